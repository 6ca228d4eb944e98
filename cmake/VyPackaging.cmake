# Package files: VyPrefPanesConfig.cmake (+ version file) exporting VyPrefPanes::VyPrefPanes
# and VyPrefPanes::VyPlatform, and vyprefpanes.pc for pkg-config users.
install(EXPORT VyPrefPanesTargets
    NAMESPACE VyPrefPanes::
    FILE VyPrefPanesTargets.cmake
    DESTINATION ${VY_INSTALL_CMAKEDIR})

configure_package_config_file(${PROJECT_SOURCE_DIR}/cmake/VyPrefPanesConfig.cmake.in
    ${PROJECT_BINARY_DIR}/VyPrefPanesConfig.cmake
    INSTALL_DESTINATION ${VY_INSTALL_CMAKEDIR}
    PATH_VARS VY_INSTALL_INCLUDEDIR VY_INSTALL_PLATFORM_INCLUDEDIR)
# While the major version is 0, every minor release may break the interface.
if(PROJECT_VERSION_MAJOR EQUAL 0)
    set(vy_compatibility SameMinorVersion)
else()
    set(vy_compatibility SameMajorVersion)
endif()
write_basic_package_version_file(${PROJECT_BINARY_DIR}/VyPrefPanesConfigVersion.cmake
    VERSION ${PROJECT_VERSION}
    COMPATIBILITY ${vy_compatibility})
install(FILES
    ${PROJECT_BINARY_DIR}/VyPrefPanesConfig.cmake
    ${PROJECT_BINARY_DIR}/VyPrefPanesConfigVersion.cmake
    ${PROJECT_SOURCE_DIR}/cmake/VyTranslations.cmake
    ${PROJECT_SOURCE_DIR}/cmake/VyBindTranslations.cpp.in
    DESTINATION ${VY_INSTALL_CMAKEDIR})

# The .pc file finds the prefix relative to its own folder, so the package can be moved
# (or installed with `cmake --install --prefix`) without rewriting it.
file(RELATIVE_PATH VY_PC_PREFIX_FROM_PCDIR "/prefix/${CMAKE_INSTALL_LIBDIR}/pkgconfig" "/prefix")
set(VY_PC_LIBDIR "\${prefix}/${CMAKE_INSTALL_LIBDIR}")
set(VY_PC_INCLUDEDIR "\${prefix}/${CMAKE_INSTALL_INCLUDEDIR}")
configure_file(${PROJECT_SOURCE_DIR}/cmake/vyprefpanes.pc.in ${PROJECT_BINARY_DIR}/vyprefpanes.pc @ONLY)
install(FILES ${PROJECT_BINARY_DIR}/vyprefpanes.pc DESTINATION ${CMAKE_INSTALL_LIBDIR}/pkgconfig)
