# SPDX-FileCopyrightText: 2026 The VyPrefPanes developers
# SPDX-License-Identifier: MIT

# cmake -DSOURCE_DIR=... -DWORK_DIR=... -DPREFIX=... -DGENERATOR=... -DCXX=... -DQT_MAJOR=5|6
#       -P findpackage_test.cmake
# Configures findpackage/ against the prefix holding the package for Qt QT_MAJOR, once for
# each way of choosing the Qt, and checks the errors for a Qt that is not there.
if(QT_MAJOR EQUAL 5)
    set(other 6)
else()
    set(other 5)
endif()

# configure(<name> <expected output regex or "">  <-D options...>): an empty regex means success.
function(configure name failure)
    set(build "${WORK_DIR}/${name}")
    file(REMOVE_RECURSE "${build}")
    execute_process(COMMAND ${CMAKE_COMMAND} -S "${SOURCE_DIR}" -B "${build}" -G "${GENERATOR}"
            "-DCMAKE_PREFIX_PATH=${PREFIX}" "-DCMAKE_CXX_COMPILER=${CXX}" "-DEXPECTED_QT_MAJOR=${QT_MAJOR}" ${ARGN}
        RESULT_VARIABLE result OUTPUT_VARIABLE out ERROR_VARIABLE err)
    if(failure STREQUAL "" AND NOT result EQUAL 0)
        message(FATAL_ERROR "${name}: configuring failed:\n${out}\n${err}")
    elseif(NOT failure STREQUAL "" AND (result EQUAL 0 OR NOT err MATCHES "${failure}"))
        message(FATAL_ERROR "${name}: expected the error \"${failure}\", got (${result}):\n${err}")
    endif()
    message(STATUS "${name}: as expected")
endfunction()

configure(nothing_said "")
configure(vy_qt_major "" -DVY_QT_MAJOR=${QT_MAJOR})
configure(qt_default_major_version "" -DQT_DEFAULT_MAJOR_VERSION=${QT_MAJOR})
configure(qt_found_first "" -DFIND_QT_FIRST=${QT_MAJOR})
configure(vy_qt_major_beats_the_default "" -DVY_QT_MAJOR=${QT_MAJOR} -DQT_DEFAULT_MAJOR_VERSION=${other})
configure(without_gettext "" -DCMAKE_DISABLE_FIND_PACKAGE_Gettext=ON)
configure(translations_without_gettext "vy_add_translations\\(translated\\) needs GNU gettext's msgfmt"
    -DCMAKE_DISABLE_FIND_PACKAGE_Gettext=ON -DADD_TRANSLATIONS=ON)
configure(translations_with_gettext "" -DADD_TRANSLATIONS=ON)
configure(unknown_qt "built for Qt 5 and Qt 6 only,[ \n]+not for Qt 4" -DVY_QT_MAJOR=4)
# Only the package for Qt QT_MAJOR is in the prefix; one installed in the system would be found.
file(GLOB system_packages /usr/lib/cmake/VyPrefPanes${other} /usr/lib/*/cmake/VyPrefPanes${other}
    /usr/local/lib/cmake/VyPrefPanes${other} /usr/local/lib/*/cmake/VyPrefPanes${other})
if(NOT system_packages)
    configure(other_qt_missing "VyPrefPanes for Qt ${other} was not found[ \n]+\\(VY_QT_MAJOR is ${other}\\)"
        -DVY_QT_MAJOR=${other})
endif()
