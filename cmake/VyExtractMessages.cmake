# SPDX-FileCopyrightText: 2026 The VyPrefPanes developers
# SPDX-License-Identifier: MIT

# cmake -DXGETTEXT=... -DEXTRACTOR=... -DOPTIONS=<xgettext options>
#       -DPACKAGE=<name> -DBASE_DIR=<project source dir> -DBINARY_DIR=<project build dir>
#       -DSOURCE_DIR=<target source dir> -DSOURCES_FILE=<list of the target's sources>
#       [-DTIPS=<tips files>] -DOUTPUT=<template> -DWORK_DIR=<scratch folder>
#       -P VyExtractMessages.cmake
#
# The <target>_pot step of vy_add_translations(): xgettext reads the C++ sources,
# vyextractmessages the Designer forms and tips files into a template that xgettext then
# joins in (a text found in both gets the references of both).
# References are relative to BASE_DIR; files generated in BINARY_DIR are left out, unless
# the project is built in its source folder.
file(STRINGS "${SOURCES_FILE}" sources)
string(FIND "${BASE_DIR}/" "${BINARY_DIR}/" in_source_build)
set(cxx_sources)
set(forms)
foreach(source ${sources})
    get_filename_component(path "${source}" ABSOLUTE BASE_DIR "${SOURCE_DIR}")
    string(FIND "${path}" "${BINARY_DIR}/" in_build)
    if((in_build EQUAL 0 AND NOT in_source_build EQUAL 0) OR NOT EXISTS "${path}")
        continue()
    endif()
    if(path MATCHES "\\.(c|cc|cpp|cxx|c\\+\\+|h|hh|hpp|hxx)$")
        file(RELATIVE_PATH relative "${BASE_DIR}" "${path}")
        list(APPEND cxx_sources "${relative}")
    elseif(path MATCHES "\\.ui$")
        list(APPEND forms "${path}")
    endif()
endforeach()

set(work "${WORK_DIR}")
get_filename_component(output_dir "${OUTPUT}" DIRECTORY)
file(MAKE_DIRECTORY "${work}" "${output_dir}")
list(JOIN cxx_sources "\n" list_text)
file(WRITE "${work}/sources.txt" "${list_text}\n")

function(run)
    execute_process(COMMAND ${ARGN} RESULT_VARIABLE result)
    if(NOT result EQUAL 0)
        message(FATAL_ERROR "Failed (${result}): ${ARGN}")
    endif()
endfunction()

run("${XGETTEXT}" ${OPTIONS} --force-po "--package-name=${PACKAGE}" "--directory=${BASE_DIR}"
    "--files-from=${work}/sources.txt" -o "${work}/template.pot")
set(tip_options)
foreach(tip ${TIPS})
    list(APPEND tip_options --tips "${tip}")
endforeach()
run("${EXTRACTOR}" --base "${BASE_DIR}" -o "${work}/files.pot" ${tip_options} ${forms})
run("${XGETTEXT}" --join-existing --from-code=UTF-8 "--package-name=${PACKAGE}" -o "${work}/template.pot" "${work}/files.pot")
run("${CMAKE_COMMAND}" -E copy "${work}/template.pot" "${OUTPUT}")
