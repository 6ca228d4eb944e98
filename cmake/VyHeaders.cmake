# SPDX-FileCopyrightText: 2026 The VyPrefPanes developers
# SPDX-License-Identifier: MIT

# vy_forward_headers(<library> <headers...>)
#
# Lays out the public headers of one of our libraries in the build tree the way they are
# installed: <build>/include/<library>/<name>.h includes the source file, so code of the
# project and of add_subdirectory users includes <name>.h or <library>/<name>.h exactly
# as an installed application does, and never reaches a source folder (or its private
# headers) by accident.
function(vy_forward_headers library)
    foreach(header ${ARGN})
        get_filename_component(name "${header}" NAME)
        get_filename_component(path "${header}" ABSOLUTE)
        file(GENERATE OUTPUT "${PROJECT_BINARY_DIR}/include/${library}/${name}"
            CONTENT "#include \"${path}\"\n")
    endforeach()
endfunction()

# vy_public_headers(<out-var> <target>)
#
# The public headers among the sources of <target>: every header but the private ones
# (*_p.h), as absolute paths.
function(vy_public_headers out target)
    get_target_property(sources ${target} SOURCES)
    get_target_property(dir ${target} SOURCE_DIR)
    set(headers)
    foreach(source ${sources})
        if(source MATCHES "\\.h$" AND NOT source MATCHES "_p\\.h$")
            get_filename_component(path "${source}" ABSOLUTE BASE_DIR "${dir}")
            list(APPEND headers "${path}")
        endif()
    endforeach()
    set(${out} ${headers} PARENT_SCOPE)
endfunction()
