# SPDX-FileCopyrightText: 2026 The VyPrefPanes developers
# SPDX-License-Identifier: MIT

# Script run by the packaging_consumer test (cmake -P).
function(run_step)
    execute_process(COMMAND ${ARGN} RESULT_VARIABLE result OUTPUT_VARIABLE out ERROR_VARIABLE err)
    if(NOT result EQUAL 0)
        message(FATAL_ERROR "Step failed (${result}): ${ARGN}\n${out}\n${err}")
    endif()
    set(step_output "${out}" PARENT_SCOPE)
endfunction()

file(REMOVE_RECURSE "${PREFIX}" "${CONSUMER_BUILD}")
run_step(${CMAKE_COMMAND} --install "${BUILD_DIR}" --prefix "${PREFIX}")

foreach(expected
        ${INCLUDE_ROOT}/VyPrefPanes/vyprefpanesversion.h
        ${INCLUDE_ROOT}/VyPlatform/vyconfiggroup.h
        ${INCLUDE_ROOT}/VyPlatform/vyplatform_export.h)
    if(NOT EXISTS "${PREFIX}/${expected}")
        message(FATAL_ERROR "Not installed: ${expected}")
    endif()
endforeach()

set(flags "${CXX_FLAGS}")
if(SANITIZE)
    string(APPEND flags " -fsanitize=address,undefined")
endif()
run_step(${CMAKE_COMMAND} -S "${CONSUMER_SOURCE}" -B "${CONSUMER_BUILD}" -G "${GENERATOR}"
    -DCMAKE_PREFIX_PATH=${PREFIX} -DCMAKE_CXX_COMPILER=${CXX} "-DCMAKE_CXX_FLAGS=${flags}"
    -DVY_PACKAGE=${PACKAGE})
run_step(${CMAKE_COMMAND} --build "${CONSUMER_BUILD}")
# The installed catalogs are found from the moved prefix: German is asked for and given.
set(ENV{LANG} C.UTF-8)
set(ENV{LANGUAGE} de)
run_step("${CONSUMER_BUILD}/consumer")
message(STATUS "${step_output}")
if(NOT step_output MATCHES " 42 Standard")
    message(FATAL_ERROR "The consumer did not run translated from the installed package: ${step_output}")
endif()
# vy_add_translations(): the application's own texts, from its build tree...
if(NOT step_output MATCHES "Hallo vom Verbraucher")
    message(FATAL_ERROR "The consumer's own catalog was not used in its build tree: ${step_output}")
endif()
# ... and from wherever it is installed (its catalogs relative to the program).
set(app_prefix "${CONSUMER_BUILD}-installed")
file(REMOVE_RECURSE "${app_prefix}")
run_step(${CMAKE_COMMAND} --install "${CONSUMER_BUILD}" --prefix "${app_prefix}")
run_step("${app_prefix}/bin/consumer")
if(NOT step_output MATCHES "Hallo vom Verbraucher")
    message(FATAL_ERROR "The installed consumer did not find its own catalog: ${step_output}")
endif()

# pkg-config sees the same package from the relocated prefix.
find_program(PKG_CONFIG pkg-config REQUIRED)
string(TOLOWER "${PACKAGE}" pc_name)
file(GLOB_RECURSE pc_files "${PREFIX}/*/${pc_name}.pc")
list(GET pc_files 0 pc_file)
get_filename_component(pc_dir "${pc_file}" DIRECTORY)
set(ENV{PKG_CONFIG_PATH} "${pc_dir}")
run_step(${PKG_CONFIG} --cflags --libs ${pc_name})
string(FIND "${step_output}" "${PREFIX}/lib" found)
if(found EQUAL -1)
    message(FATAL_ERROR "pkg-config does not point into the prefix: ${step_output}")
endif()
