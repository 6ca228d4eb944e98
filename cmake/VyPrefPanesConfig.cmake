# SPDX-FileCopyrightText: 2026 The VyPrefPanes developers
# SPDX-License-Identifier: MIT

# find_package(VyPrefPanes [version]): loads the package of VyPrefPanes built with the Qt
# the project uses, VyPrefPanes5 or VyPrefPanes6, whose targets VyPrefPanes::VyPrefPanes and
# VyPrefPanes::VyPlatform are the same in both. Both packages install this file, so it is
# found whichever of them is installed. The Qt major version is, in this order:
# 1. VY_QT_MAJOR, when the project sets it;
# 2. the Qt the project has found already, when that is one of Qt 5 and Qt 6;
# 3. QT_DEFAULT_MAJOR_VERSION, when set;
# 4. otherwise 5, or 6 when only VyPrefPanes6 is installed.
# Sets VyPrefPanes_QT_MAJOR, VyPrefPanes_INCLUDE_DIR and VyPrefPanes_PLATFORM_INCLUDE_DIR.
set(_vy_majors)
if(DEFINED VY_QT_MAJOR)
    set(_vy_majors ${VY_QT_MAJOR})
    set(_vy_reason "VY_QT_MAJOR is ${VY_QT_MAJOR}")
elseif(TARGET Qt6::Core AND NOT TARGET Qt5::Core)
    set(_vy_majors 6)
    set(_vy_reason "the project uses Qt 6")
elseif(TARGET Qt5::Core AND NOT TARGET Qt6::Core)
    set(_vy_majors 5)
    set(_vy_reason "the project uses Qt 5")
elseif(DEFINED QT_DEFAULT_MAJOR_VERSION)
    set(_vy_majors ${QT_DEFAULT_MAJOR_VERSION})
    set(_vy_reason "QT_DEFAULT_MAJOR_VERSION is ${QT_DEFAULT_MAJOR_VERSION}")
else()
    set(_vy_majors 5 6)
    set(_vy_reason "neither VY_QT_MAJOR nor QT_DEFAULT_MAJOR_VERSION is set")
endif()

set(${CMAKE_FIND_PACKAGE_NAME}_FOUND FALSE)
if(NOT _vy_majors MATCHES "^(5|6)(;6)?$")
    string(CONCAT ${CMAKE_FIND_PACKAGE_NAME}_NOT_FOUND_MESSAGE "VyPrefPanes is built for Qt 5 and Qt 6 only, "
        "not for Qt ${_vy_majors} (${_vy_reason})")
else()
    set(_vy_arguments ${${CMAKE_FIND_PACKAGE_NAME}_FIND_VERSION})
    if(${CMAKE_FIND_PACKAGE_NAME}_FIND_VERSION_EXACT)
        list(APPEND _vy_arguments EXACT)
    endif()
    foreach(_vy_major ${_vy_majors})
        # The sibling package of the same prefix first.
        find_package(VyPrefPanes${_vy_major} ${_vy_arguments} QUIET CONFIG HINTS "${CMAKE_CURRENT_LIST_DIR}/..")
        if(VyPrefPanes${_vy_major}_FOUND)
            set(${CMAKE_FIND_PACKAGE_NAME}_FOUND TRUE)
            set(${CMAKE_FIND_PACKAGE_NAME}_QT_MAJOR ${_vy_major})
            set(${CMAKE_FIND_PACKAGE_NAME}_INCLUDE_DIR "${VyPrefPanes${_vy_major}_INCLUDE_DIR}")
            set(${CMAKE_FIND_PACKAGE_NAME}_PLATFORM_INCLUDE_DIR "${VyPrefPanes${_vy_major}_PLATFORM_INCLUDE_DIR}")
            break()
        endif()
    endforeach()
    if(NOT ${CMAKE_FIND_PACKAGE_NAME}_FOUND)
        list(JOIN _vy_majors " or " _vy_wanted)
        string(CONCAT ${CMAKE_FIND_PACKAGE_NAME}_NOT_FOUND_MESSAGE "VyPrefPanes for Qt ${_vy_wanted} was not found "
            "(${_vy_reason}): install the package VyPrefPanes${_vy_major} ${_vy_arguments}, or pick the other Qt "
            "with -DVY_QT_MAJOR=5 or 6. ${VyPrefPanes${_vy_major}_NOT_FOUND_MESSAGE}")
    endif()
endif()
unset(_vy_majors)
unset(_vy_major)
unset(_vy_reason)
unset(_vy_arguments)
unset(_vy_wanted)
