# SPDX-FileCopyrightText: 2026 The VyPrefPanes developers
# SPDX-License-Identifier: MIT

# The "docs" target: HTML API documentation of both libraries' public headers with
# Doxygen, in <build>/docs/html. Any Doxygen warning fails the target.
find_package(Doxygen QUIET)
if(NOT DOXYGEN_FOUND)
    return()
endif()
# The headers, and the pages of docs/api/ (*.md, *.dox).
set(vy_docs_dirs "${PROJECT_SOURCE_DIR}/include" "${PROJECT_SOURCE_DIR}/docs/api")
foreach(folder ${vy_platform_folders})
    list(APPEND vy_docs_dirs "${folder}")
endforeach()
list(JOIN vy_docs_dirs " " VY_DOCS_INPUT)
list(JOIN vy_platform_folders " " VY_DOCS_STRIP_INC)
set(VY_DOCS_STRIP_INC "${PROJECT_SOURCE_DIR}/include ${VY_DOCS_STRIP_INC}")
set(VY_DOCS_OUTPUT_DIR "${PROJECT_BINARY_DIR}/docs")
configure_file("${PROJECT_SOURCE_DIR}/docs/api/Doxyfile.in" "${PROJECT_BINARY_DIR}/docs/Doxyfile" @ONLY)
add_custom_target(docs
    COMMAND ${DOXYGEN_EXECUTABLE} "${PROJECT_BINARY_DIR}/docs/Doxyfile"
    WORKING_DIRECTORY "${PROJECT_BINARY_DIR}/docs"
    COMMENT "Building the API documentation in ${PROJECT_BINARY_DIR}/docs/html" VERBATIM)
