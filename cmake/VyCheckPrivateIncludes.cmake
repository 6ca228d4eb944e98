# SPDX-FileCopyrightText: 2026 The VyPrefPanes developers
# SPDX-License-Identifier: MIT

# cmake -DROOT=<source dir> -P VyCheckPrivateIncludes.cmake
#
# Fails when library code includes a private header (*_p.h) of another folder: private
# headers belong to the folder that implements them, so every subsystem and every
# library of the platform layer reaches the others through their public headers only.
# Two exceptions: the Qt 5/6 compatibility header src/platform/compat/vyqtcompat_p.h, the
# one place where the sources meet the differences between the two Qt versions, which the
# sources and private headers of both libraries may include (public headers never do); and
# src/platform/core/vyshareddata_p.h, the data access of the value classes that the
# sources of every platform folder share.
include("${CMAKE_CURRENT_LIST_DIR}/VyIncludeChecks.cmake")
file(GLOB_RECURSE sources LIST_DIRECTORIES false
    "${ROOT}/src/*.h" "${ROOT}/src/*.cpp" "${ROOT}/include/*.h" "${ROOT}/examples/*.h" "${ROOT}/examples/*.cpp")
set(violations)
foreach(source ${sources})
    vy_included_headers(headers "${source}")
    list(FILTER headers INCLUDE REGEX "_p\\.h$")
    get_filename_component(folder "${source}" DIRECTORY)
    file(RELATIVE_PATH where "${ROOT}" "${source}")
    set(compat_allowed FALSE)
    if(where MATCHES "^src/.*(\\.cpp|_p\\.h)$")
        set(compat_allowed TRUE)
    endif()
    set(shared_data_allowed FALSE)
    if(where MATCHES "^src/platform/.*\\.cpp$")
        set(shared_data_allowed TRUE)
    endif()
    foreach(header ${headers})
        if(header STREQUAL "vyqtcompat_p.h" AND compat_allowed)
            continue()
        endif()
        if(header STREQUAL "vyshareddata_p.h" AND shared_data_allowed)
            continue()
        endif()
        if(NOT EXISTS "${folder}/${header}")
            list(APPEND violations "${where}: ${header}")
        endif()
    endforeach()
endforeach()
vy_fail_on_violations("Private headers of another folder included" ${violations})
