// A private header of a VyPrefPanes subsystem.
