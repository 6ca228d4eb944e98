# Package files: VyPrefPanesConfig.cmake (+ version) and vyprefpanes.pc.
