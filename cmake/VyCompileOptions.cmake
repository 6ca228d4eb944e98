# SPDX-FileCopyrightText: 2026 The VyPrefPanes developers
# SPDX-License-Identifier: MIT

# Warning flags, strict Qt defines and sanitizers shared by every target of the project.
add_library(vy_compile_options INTERFACE)
target_compile_options(vy_compile_options INTERFACE -Wall -Wextra -Woverloaded-virtual -Wshadow
    -Wnon-virtual-dtor -Wsuggest-override -Wzero-as-null-pointer-constant -Wold-style-cast -Wextra-semi)
if(VY_WERROR)
    target_compile_options(vy_compile_options INTERFACE -Werror)
endif()
if(VY_SANITIZE)
    target_compile_options(vy_compile_options INTERFACE
        -fsanitize=address,undefined -fno-omit-frame-pointer -fno-sanitize-recover=undefined)
    target_link_options(vy_compile_options INTERFACE -fsanitize=address,undefined)
endif()
if(VY_BUILD_FUZZ)
    # Every target of a fuzzing build carries libFuzzer's coverage instrumentation, so the
    # fuzzers see into the libraries' code that they link.
    target_compile_options(vy_compile_options INTERFACE
        -fsanitize=fuzzer-no-link,address,undefined -fno-omit-frame-pointer)
    target_link_options(vy_compile_options INTERFACE -fsanitize=address,undefined)
endif()

# Library targets only: string conversions must be explicit about their encoding.
add_library(vy_library_defines INTERFACE)
target_compile_definitions(vy_library_defines INTERFACE
    QT_RESTRICTED_CAST_FROM_ASCII
    QT_NO_CAST_TO_ASCII
    QT_NO_NARROWING_CONVERSIONS_IN_CONNECT
    QT_USE_QSTRINGBUILDER
    QT_NO_FOREACH
    QT_NO_URL_CAST_FROM_STRING)

# vy_add_shared_library(<name> OBJECTS <object library> LINK <public libraries...>
#                       BUILD_INCLUDEDIR <dir> INSTALL_INCLUDEDIR <dir>)
#
# One of our shared libraries, linked from the internal object library that the white-box
# tests and fuzzers link too: VyPrefPanes::<name> and <package>::<name> (VyPrefPanes5:: or
# VyPrefPanes6::), its include folders in the build tree and once installed, its library flags
# and its installation.
function(vy_add_shared_library name)
    cmake_parse_arguments(ARG "" "OBJECTS;BUILD_INCLUDEDIR;INSTALL_INCLUDEDIR" "LINK" ${ARGN})
    add_library(${name} SHARED)
    add_library(VyPrefPanes::${name} ALIAS ${name})
    add_library(${VY_PACKAGE_NAME}::${name} ALIAS ${name})
    # Our headers need C++17 (fold expressions, if constexpr): so do their users.
    target_compile_features(${name} PUBLIC cxx_std_17)
    target_link_libraries(${name}
        PUBLIC ${ARG_LINK}
        PRIVATE $<BUILD_INTERFACE:${ARG_OBJECTS}>
            $<BUILD_INTERFACE:vy_compile_options> $<BUILD_INTERFACE:vy_library_defines>)
    target_include_directories(${name} PUBLIC
        $<BUILD_INTERFACE:${ARG_BUILD_INCLUDEDIR}>
        $<BUILD_INTERFACE:${PROJECT_BINARY_DIR}/include>
        $<INSTALL_INTERFACE:${ARG_INSTALL_INCLUDEDIR}>
        $<INSTALL_INTERFACE:${VY_INSTALL_INCLUDE_ROOT}>)
    # Every symbol the library uses is resolved when it is linked, so a missing source or
    # library fails its build rather than the application's. Clang leaves the sanitizer
    # runtimes of shared libraries to the executable, so its sanitizer builds do without.
    if(NOT ((VY_SANITIZE OR VY_BUILD_FUZZ) AND CMAKE_CXX_COMPILER_ID MATCHES "Clang"))
        target_link_options(${name} PRIVATE LINKER:--no-undefined)
    endif()
    set_target_properties(${name} PROPERTIES
        VERSION ${PROJECT_VERSION}
        SOVERSION ${PROJECT_VERSION_MAJOR}
        EXPORT_NAME ${name}
        # libVyPrefPanes.so for Qt 5, libVyPrefPanes6.so for Qt 6: both install side by side.
        OUTPUT_NAME ${name}${VY_LIBRARY_SUFFIX}
        # VyPrefPanes finds VyPlatform beside itself wherever the package is installed.
        INSTALL_RPATH "$ORIGIN")
    install(TARGETS ${name} EXPORT VyPrefPanesTargets
        LIBRARY DESTINATION ${CMAKE_INSTALL_LIBDIR}
        ARCHIVE DESTINATION ${CMAKE_INSTALL_LIBDIR}
        RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
endfunction()
