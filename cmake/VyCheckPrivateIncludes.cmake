# cmake -DROOT=<source dir> -P VyCheckPrivateIncludes.cmake
#
# Fails when library code includes a private header (*_p.h) of another folder: private
# headers belong to the folder that implements them, so every subsystem and every
# library of the platform layer reaches the others through their public headers only.
file(GLOB_RECURSE sources LIST_DIRECTORIES false
    "${ROOT}/src/*.h" "${ROOT}/src/*.cpp" "${ROOT}/include/*.h" "${ROOT}/examples/*.h" "${ROOT}/examples/*.cpp")
set(violations)
foreach(source ${sources})
    file(STRINGS "${source}" includes REGEX "^[ \t]*#[ \t]*include[ \t]*[<\"][^>\"]*_p\\.h[>\"]")
    get_filename_component(folder "${source}" DIRECTORY)
    foreach(line ${includes})
        string(REGEX REPLACE "^[ \t]*#[ \t]*include[ \t]*[<\"]([^>\"]*_p\\.h)[>\"].*$" "\\1" header "${line}")
        if(NOT EXISTS "${folder}/${header}")
            file(RELATIVE_PATH where "${ROOT}" "${source}")
            list(APPEND violations "${where}: ${header}")
        endif()
    endforeach()
endforeach()
if(violations)
    list(JOIN violations "\n  " text)
    message(FATAL_ERROR "Private headers of another folder included:\n  ${text}")
endif()
