# SPDX-FileCopyrightText: 2026 The VyPrefPanes developers
# SPDX-License-Identifier: MIT

# cmake -DROOT=<source dir> -P VyCheckPlatformIncludes.cmake
#
# Fails when code of the platform layer (src/platform/) includes a header of VyPrefPanes:
# VyPlatform is the layer VyPrefPanes stands on, and it builds, links and installs without
# it. VyPrefPanes' headers are its public ones (include/, with the generated export and
# version headers) and those of its subsystem folders (src/<subsystem>/), however the
# include names their folder (<VyPrefPanes/vycolorscheme.h>).
cmake_minimum_required(VERSION 3.21)
include("${CMAKE_CURRENT_LIST_DIR}/VyIncludeChecks.cmake")
file(GLOB public_headers LIST_DIRECTORIES false "${ROOT}/include/*.h")
file(GLOB_RECURSE subsystem_headers LIST_DIRECTORIES false "${ROOT}/src/*.h")
set(prefpanes_headers vyprefpanes_export.h vyprefpanesversion.h)
foreach(header ${public_headers} ${subsystem_headers})
    file(RELATIVE_PATH where "${ROOT}" "${header}")
    if(NOT where MATCHES "^src/platform/")
        get_filename_component(name "${header}" NAME)
        list(APPEND prefpanes_headers "${name}")
    endif()
endforeach()

file(GLOB_RECURSE sources LIST_DIRECTORIES false "${ROOT}/src/platform/*.h" "${ROOT}/src/platform/*.cpp")
set(violations)
foreach(source ${sources})
    vy_included_headers(headers "${source}")
    file(RELATIVE_PATH where "${ROOT}" "${source}")
    foreach(header ${headers})
        get_filename_component(name "${header}" NAME)
        if(name IN_LIST prefpanes_headers)
            list(APPEND violations "${where}: ${header}")
        endif()
    endforeach()
endforeach()
vy_fail_on_violations("The platform layer includes headers of VyPrefPanes" ${violations})
