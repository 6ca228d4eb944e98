# SPDX-FileCopyrightText: 2026 The VyPrefPanes developers
# SPDX-License-Identifier: MIT

# cmake -DSCRIPT=<VyExtractMessages.cmake> -DXGETTEXT=... -DEXTRACTOR=...
#       -DOPTIONS=... -DFIXTURE=<folder> -DWORK_DIR=... -P extraction_test.cmake
# Extracts FIXTURE's main.cpp, form.ui and tips as the <target>_pot step does, with
# references relative to FIXTURE, and compares the template (without its dated header)
# with FIXTURE/expected.pot.
file(REMOVE_RECURSE "${WORK_DIR}")
file(MAKE_DIRECTORY "${WORK_DIR}")
# A relative and an absolute source, and one generated in the build folder, left out.
file(WRITE "${WORK_DIR}/build/generated.cpp" "void f() { vyi18n(\"Generated\"); }\n")
file(WRITE "${WORK_DIR}/sources.txt" "main.cpp\n${FIXTURE}/form.ui\n${WORK_DIR}/build/generated.cpp\n")
file(WRITE "${WORK_DIR}/in-source.txt" "main.cpp\n${FIXTURE}/form.ui\n")

# extract(<build folder> <list of sources>): the template's body (without its dated header)
# is the expected one.
function(extract binary_dir sources)
    file(REMOVE_RECURSE "${WORK_DIR}/po" "${WORK_DIR}/parts")
    execute_process(COMMAND ${CMAKE_COMMAND} "-DXGETTEXT=${XGETTEXT}" "-DEXTRACTOR=${EXTRACTOR}"
            "-DOPTIONS=${OPTIONS}" -DPACKAGE=fixture "-DBASE_DIR=${FIXTURE}" "-DBINARY_DIR=${binary_dir}"
            "-DSOURCE_DIR=${FIXTURE}" "-DSOURCES_FILE=${sources}" "-DTIPS=${FIXTURE}/tips"
            "-DOUTPUT=${WORK_DIR}/po/fixture.pot" "-DWORK_DIR=${WORK_DIR}/parts" -P "${SCRIPT}"
        RESULT_VARIABLE result)
    if(NOT result EQUAL 0)
        message(FATAL_ERROR "The extraction failed (${result})")
    endif()
    file(READ "${WORK_DIR}/po/fixture.pot" template)
    string(FIND "${template}" "\n\n" header_end)
    math(EXPR body_start "${header_end} + 2")
    string(SUBSTRING "${template}" ${body_start} -1 body)
    file(WRITE "${WORK_DIR}/body.pot" "${body}")
    execute_process(COMMAND ${CMAKE_COMMAND} -E compare_files "${WORK_DIR}/body.pot" "${FIXTURE}/expected.pot"
        RESULT_VARIABLE different)
    if(different)
        message(FATAL_ERROR "${WORK_DIR}/body.pot differs from ${FIXTURE}/expected.pot:\n${body}")
    endif()
endfunction()

extract("${WORK_DIR}/build" "${WORK_DIR}/sources.txt")
# Built in its source folder, the project's sources are all still read.
extract("${FIXTURE}" "${WORK_DIR}/in-source.txt")
