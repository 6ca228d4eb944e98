// A public header of VyPrefPanes.
