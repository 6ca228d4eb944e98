# SPDX-FileCopyrightText: 2026 The VyPrefPanes developers
# SPDX-License-Identifier: MIT

# Package files: <package>Config.cmake (+ version file) exporting <package>::VyPrefPanes
# and <package>::VyPlatform with their version-free aliases VyPrefPanes::VyPrefPanes and
# VyPrefPanes::VyPlatform, where <package> is VyPrefPanes5 for Qt 5 and VyPrefPanes6 for
# Qt 6; beside it the version-free VyPrefPanesConfig.cmake, which picks the package of the
# consumer's Qt; and vyprefpanes.pc (vyprefpanes6.pc) for pkg-config users.
install(EXPORT VyPrefPanesTargets
    NAMESPACE ${VY_PACKAGE_NAME}::
    FILE ${VY_PACKAGE_NAME}Targets.cmake
    DESTINATION ${VY_INSTALL_CMAKEDIR})

configure_package_config_file(${PROJECT_SOURCE_DIR}/cmake/VyPrefPanesQtConfig.cmake.in
    ${PROJECT_BINARY_DIR}/${VY_PACKAGE_NAME}Config.cmake
    INSTALL_DESTINATION ${VY_INSTALL_CMAKEDIR}
    PATH_VARS VY_INSTALL_INCLUDEDIR VY_INSTALL_PLATFORM_INCLUDEDIR)
# While the major version is 0, every minor release may break the interface.
if(PROJECT_VERSION_MAJOR EQUAL 0)
    set(vy_compatibility SameMinorVersion)
else()
    set(vy_compatibility SameMajorVersion)
endif()
foreach(package ${VY_PACKAGE_NAME} VyPrefPanes)
    write_basic_package_version_file(${PROJECT_BINARY_DIR}/${package}ConfigVersion.cmake
        VERSION ${PROJECT_VERSION}
        COMPATIBILITY ${vy_compatibility})
endforeach()
install(FILES
    ${PROJECT_BINARY_DIR}/${VY_PACKAGE_NAME}Config.cmake
    ${PROJECT_BINARY_DIR}/${VY_PACKAGE_NAME}ConfigVersion.cmake
    ${PROJECT_SOURCE_DIR}/cmake/VyPrefPanesConfig.cmake
    ${PROJECT_BINARY_DIR}/VyPrefPanesConfigVersion.cmake
    ${PROJECT_SOURCE_DIR}/cmake/VyTranslations.cmake
    ${PROJECT_SOURCE_DIR}/cmake/VyExtractMessages.cmake
    ${PROJECT_SOURCE_DIR}/cmake/VyBindTranslations.cpp.in
    DESTINATION ${VY_INSTALL_CMAKEDIR})

# The .pc file finds the prefix relative to its own folder, so the package can be moved
# (or installed with `cmake --install --prefix`) without rewriting it.
set(vy_pc_name vyprefpanes${VY_LIBRARY_SUFFIX})
file(RELATIVE_PATH VY_PC_PREFIX_FROM_PCDIR "/prefix/${CMAKE_INSTALL_LIBDIR}/pkgconfig" "/prefix")
set(VY_PC_LIBDIR "\${prefix}/${CMAKE_INSTALL_LIBDIR}")
set(VY_PC_INCLUDEDIR "\${prefix}/${VY_INSTALL_INCLUDE_ROOT}")
set(VY_PC_QT_REQUIRES ${VY_QT_COMPONENTS})
list(TRANSFORM VY_PC_QT_REQUIRES REPLACE "^(.+)$" "Qt${VY_QT_MAJOR}\\1 >= ${VY_QT_MIN_VERSION}")
list(JOIN VY_PC_QT_REQUIRES " " VY_PC_QT_REQUIRES)
configure_file(${PROJECT_SOURCE_DIR}/cmake/vyprefpanes.pc.in ${PROJECT_BINARY_DIR}/${vy_pc_name}.pc @ONLY)
install(FILES ${PROJECT_BINARY_DIR}/${vy_pc_name}.pc DESTINATION ${CMAKE_INSTALL_LIBDIR}/pkgconfig)
install(FILES ${PROJECT_SOURCE_DIR}/LICENSE DESTINATION ${CMAKE_INSTALL_DOCDIR})
