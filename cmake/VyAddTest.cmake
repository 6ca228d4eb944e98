# SPDX-FileCopyrightText: 2026 The VyPrefPanes developers
# SPDX-License-Identifier: MIT

# vy_add_test(<name> SOURCES <files...> [LIBS <targets...>] [ENVIRONMENT <VAR=value...>]
#             [TIMEOUT <seconds>])
#
# Builds one QtTest executable and registers it with CTest (see vy_isolate_test()).
function(vy_add_test name)
    cmake_parse_arguments(ARG "" "TIMEOUT" "SOURCES;LIBS;ENVIRONMENT" ${ARGN})
    add_executable(${name} ${ARG_SOURCES})
    target_link_libraries(${name} PRIVATE Qt${VY_QT_MAJOR}::Test vy_compile_options vy_test_support ${ARG_LIBS})
    target_compile_definitions(${name} PRIVATE
        VY_TEST_DATA_DIR="${PROJECT_SOURCE_DIR}/tests/data"
        VY_TEST_BINARY_DIR="${CMAKE_CURRENT_BINARY_DIR}")
    add_test(NAME ${name} COMMAND ${name})
    vy_isolate_test(${name} TIMEOUT "${ARG_TIMEOUT}" ENVIRONMENT ${ARG_ENVIRONMENT})
endfunction()

# vy_isolate_test(<test> [ENVIRONMENT <VAR=value...>] [TIMEOUT <seconds>])
#
# Runs the CTest <test> on the offscreen platform with a home, runtime, data and temporary
# folder of its own under the build tree, so tests never see the user's files nor each
# other's, and run in parallel. The temporary folder is the home's "tmp", so a home in a
# build tree under /tmp is still not inside the temporary folder (recent files refuse
# what is). The timeout is 120 s unless given.
function(vy_isolate_test name)
    cmake_parse_arguments(ARG "" "TIMEOUT" "ENVIRONMENT" ${ARGN})
    set(home "${CMAKE_CURRENT_BINARY_DIR}/home/${name}")
    file(MAKE_DIRECTORY "${home}/runtime" "${home}/tmp")
    file(CHMOD "${home}/runtime" DIRECTORY_PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE)
    if(NOT ARG_TIMEOUT)
        set(ARG_TIMEOUT 120)
    endif()
    set_tests_properties(${name} PROPERTIES
        TIMEOUT ${ARG_TIMEOUT}
        ENVIRONMENT "QT_QPA_PLATFORM=offscreen;HOME=${home};XDG_RUNTIME_DIR=${home}/runtime;TMPDIR=${home}/tmp;XDG_CONFIG_HOME=;XDG_DATA_HOME=;XDG_STATE_HOME=;XDG_CONFIG_DIRS=${home}/etc-xdg;XDG_DATA_DIRS=${home}/share;LANG=C.UTF-8;LANGUAGE=;LC_ALL=;${ARG_ENVIRONMENT}")
endfunction()

# vy_add_valgrind_test(<test> [ENVIRONMENT <VAR=value...>])
#
# Registers valgrind_<test>: the test executable of vy_add_test(<test>) run under
# valgrind's memcheck, which sees what AddressSanitizer cannot inside Qt (Qt is not
# instrumented: a menu deleted while Qt still handles its event shows only here). Any
# error or definite leak fails it; cmake/valgrind.supp holds the known noise of Qt's
# platform plugins, none of it in our code. Builds with sanitizers leave it out.
function(vy_add_valgrind_test name)
    cmake_parse_arguments(ARG "" "" "ENVIRONMENT" ${ARGN})
    if(VY_SANITIZE OR VY_BUILD_FUZZ)
        return()
    endif()
    find_program(VY_VALGRIND_EXECUTABLE valgrind)
    if(NOT VY_VALGRIND_EXECUTABLE)
        message(WARNING "valgrind not found (deps/debian.txt): ${name} does not run under it")
        return()
    endif()
    add_test(NAME valgrind_${name}
        COMMAND ${VY_VALGRIND_EXECUTABLE} --quiet --error-exitcode=1 --leak-check=full
            --errors-for-leak-kinds=definite --suppressions=${PROJECT_SOURCE_DIR}/cmake/valgrind.supp
            $<TARGET_FILE:${name}>)
    vy_isolate_test(valgrind_${name} TIMEOUT 300 ENVIRONMENT ${ARG_ENVIRONMENT})
    set_tests_properties(valgrind_${name} PROPERTIES LABELS valgrind)
endfunction()
