# SPDX-FileCopyrightText: 2026 The VyPrefPanes developers
# SPDX-License-Identifier: MIT

# Warning flags, strict Qt defines and sanitizers shared by every target of the project.
add_library(vy_compile_options INTERFACE)
target_compile_options(vy_compile_options INTERFACE -Wall -Wextra -Woverloaded-virtual -Wshadow)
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

# Applies the library flags to one of our shared libraries.
function(vy_setup_library target export_name)
    target_link_libraries(${target} PRIVATE
        $<BUILD_INTERFACE:vy_compile_options> $<BUILD_INTERFACE:vy_library_defines>)
    set_target_properties(${target} PROPERTIES
        VERSION ${PROJECT_VERSION}
        SOVERSION ${PROJECT_VERSION_MAJOR}
        EXPORT_NAME ${export_name}
        # libVyPrefPanes.so for Qt 5, libVyPrefPanes6.so for Qt 6: both install side by side.
        OUTPUT_NAME ${export_name}${VY_LIBRARY_SUFFIX}
        # VyPrefPanes finds VyPlatform beside itself wherever the package is installed.
        INSTALL_RPATH "$ORIGIN")
endfunction()
