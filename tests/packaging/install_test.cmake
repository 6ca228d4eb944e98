# SPDX-FileCopyrightText: 2026 The VyPrefPanes developers
# SPDX-License-Identifier: MIT

# cmake -DBUILD_DIR=... -DPREFIX=... -DINCLUDE_ROOT=... -P install_test.cmake
# Installs the build into PREFIX afresh; the headers and both package configurations are there.
file(REMOVE_RECURSE "${PREFIX}")
execute_process(COMMAND ${CMAKE_COMMAND} --install "${BUILD_DIR}" --prefix "${PREFIX}"
    RESULT_VARIABLE result OUTPUT_QUIET)
if(NOT result EQUAL 0)
    message(FATAL_ERROR "Installing ${BUILD_DIR} into ${PREFIX} failed (${result})")
endif()
foreach(expected
        ${INCLUDE_ROOT}/VyPrefPanes/vyprefpanesversion.h
        ${INCLUDE_ROOT}/VyPlatform/vyconfiggroup.h
        ${INCLUDE_ROOT}/VyPlatform/vyi18n.h
        ${INCLUDE_ROOT}/VyPlatform/vyplatform_export.h)
    if(NOT EXISTS "${PREFIX}/${expected}")
        message(FATAL_ERROR "Not installed: ${expected}")
    endif()
endforeach()
file(GLOB_RECURSE configs RELATIVE "${PREFIX}" "${PREFIX}/*Config.cmake")
if(NOT configs MATCHES "cmake/VyPrefPanes[56]/VyPrefPanes[56]Config.cmake"
   OR NOT configs MATCHES "cmake/VyPrefPanes[56]/VyPrefPanesConfig.cmake")
    message(FATAL_ERROR "Package configurations missing: ${configs}")
endif()
