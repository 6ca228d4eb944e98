# SPDX-FileCopyrightText: 2026 The VyPrefPanes developers
# SPDX-License-Identifier: MIT

# cmake -DCODE=<code> -DNAME=<English name> -DOUTPUT=<file> -DMSGUNFMT=<msgunfmt>
#       -DCATALOGS=<iso_639 .mo files, ;-separated> -P languageentry.cmake
#
# Writes the language entry file of <code>: its English name as "Name" and, for every
# language the iso-codes catalogs translate it into, "Name[<locale>]".
cmake_minimum_required(VERSION 3.21)

# Turns a value into the configuration file's escaped form.
function(vy_escape_value out value)
    string(REPLACE "\\" "\\\\" value "${value}")
    string(REGEX REPLACE "^ " "\\\\s" value "${value}")
    string(REGEX REPLACE " $" "\\\\s" value "${value}")
    set(${out} "${value}" PARENT_SCOPE)
endfunction()

set(lines "[VyCM Locale]\nName=${NAME}\n")
list(SORT CATALOGS)
foreach(catalog ${CATALOGS})
    # <localedir>/<locale>/LC_MESSAGES/iso_639-2.mo
    get_filename_component(messages "${catalog}" DIRECTORY)
    get_filename_component(localedir "${messages}" DIRECTORY)
    get_filename_component(locale "${localedir}" NAME)
    execute_process(COMMAND ${MSGUNFMT} --no-wrap "${catalog}"
        OUTPUT_VARIABLE po RESULT_VARIABLE status ERROR_QUIET)
    if(NOT status EQUAL 0)
        continue()
    endif()
    string(REGEX MATCH "\nmsgid \"${NAME}\"\nmsgstr \"([^\"\n]+)\"" found "\n${po}")
    if(found)
        vy_escape_value(translation "${CMAKE_MATCH_1}")
        string(APPEND lines "Name[${locale}]=${translation}\n")
    endif()
endforeach()
file(WRITE "${OUTPUT}.tmp" "${lines}")
file(RENAME "${OUTPUT}.tmp" "${OUTPUT}")
