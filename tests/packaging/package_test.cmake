# SPDX-FileCopyrightText: 2026 The VyPrefPanes developers
# SPDX-License-Identifier: MIT

# The script of vy_add_package_test() (tests/packaging/CMakeLists.txt):
# cmake -DSOURCE_DIR=... -DWORK_DIR=... -DPREFIX=... -DGENERATOR=... -DCXX=... -DCXX_FLAGS=...
#       -DOPTIONS=... -DRUN=... -DEXPECT=... -DINSTALL_AND_RUN=ON|OFF [-DPOT_TARGET=<target>
#       -DPOT=<template> -DPOT_EXPECT=<regex...>] -P package_test.cmake
function(run_step)
    execute_process(COMMAND ${ARGN} RESULT_VARIABLE result OUTPUT_VARIABLE out ERROR_VARIABLE err)
    if(NOT result EQUAL 0)
        message(FATAL_ERROR "Step failed (${result}): ${ARGN}\n${out}\n${err}")
    endif()
    set(step_output "${out}" PARENT_SCOPE)
endfunction()

function(check_output where)
    foreach(expected ${EXPECT})
        if(NOT step_output MATCHES "${expected}")
            message(FATAL_ERROR "${where} did not print \"${expected}\":\n${step_output}")
        endif()
    endforeach()
endfunction()

# A copy of the project alone: nothing of the tree around it can be reached.
set(source "${WORK_DIR}/source")
set(build "${WORK_DIR}/build")
file(REMOVE_RECURSE "${WORK_DIR}")
file(COPY "${SOURCE_DIR}/" DESTINATION "${source}")

run_step(${CMAKE_COMMAND} -S "${source}" -B "${build}" -G "${GENERATOR}" "-DCMAKE_PREFIX_PATH=${PREFIX}"
    "-DCMAKE_CXX_COMPILER=${CXX}" "-DCMAKE_CXX_FLAGS=${CXX_FLAGS}" ${OPTIONS})
run_step(${CMAKE_COMMAND} --build "${build}")
# The translatable texts, extracted with the installed package's tools.
if(POT_TARGET)
    run_step(${CMAKE_COMMAND} --build "${build}" --target ${POT_TARGET})
    file(READ "${source}/${POT}" step_output)
    set(EXPECT_BUILT ${EXPECT})
    set(EXPECT ${POT_EXPECT})
    check_output("${POT}")
    set(EXPECT ${EXPECT_BUILT})
endif()
if(NOT RUN)
    return()
endif()
list(POP_FRONT RUN program)
run_step("${build}/${program}" ${RUN})
message(STATUS "${step_output}")
check_output("${program} in its build folder")

if(INSTALL_AND_RUN)
    set(installed "${WORK_DIR}/installed")
    run_step(${CMAKE_COMMAND} --install "${build}" --prefix "${installed}")
    run_step("${installed}/bin/${program}" ${RUN})
    check_output("${program} installed in ${installed}")
endif()
