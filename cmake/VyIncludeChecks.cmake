# SPDX-FileCopyrightText: 2026 The VyPrefPanes developers
# SPDX-License-Identifier: MIT

# Helpers of the layering checks (cmake -P scripts beside this file).

# vy_included_headers(<out-var> <file>)
#
# The headers <file> includes, as its #include lines write them.
function(vy_included_headers out file)
    file(STRINGS "${file}" lines REGEX "^[ \t]*#[ \t]*include[ \t]*[<\"][^>\"]+[>\"]")
    set(headers)
    foreach(line ${lines})
        string(REGEX REPLACE "^[ \t]*#[ \t]*include[ \t]*[<\"]([^>\"]+)[>\"].*$" "\\1" header "${line}")
        list(APPEND headers "${header}")
    endforeach()
    set(${out} ${headers} PARENT_SCOPE)
endfunction()

# vy_fail_on_violations(<title> [<violation>...])
#
# Fails the script with <title> and one violation a line, if there is any.
function(vy_fail_on_violations title)
    if(ARGN)
        list(JOIN ARGN "\n  " text)
        message(FATAL_ERROR "${title}:\n  ${text}")
    endif()
endfunction()
