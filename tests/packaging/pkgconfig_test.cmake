# SPDX-FileCopyrightText: 2026 The VyPrefPanes developers
# SPDX-License-Identifier: MIT

# cmake -DPKG_CONFIG=... -DPREFIX=... -DPC_NAME=... -P pkgconfig_test.cmake
# The installed .pc file points into the prefix it was moved to.
file(GLOB_RECURSE pc_files "${PREFIX}/*/${PC_NAME}.pc")
if(NOT pc_files)
    message(FATAL_ERROR "${PC_NAME}.pc not installed under ${PREFIX}")
endif()
list(GET pc_files 0 pc_file)
get_filename_component(pc_dir "${pc_file}" DIRECTORY)
set(ENV{PKG_CONFIG_PATH} "${pc_dir}")
execute_process(COMMAND ${PKG_CONFIG} --cflags --libs ${PC_NAME} RESULT_VARIABLE result OUTPUT_VARIABLE flags)
string(FIND "${flags}" "${PREFIX}/lib" found)
if(NOT result EQUAL 0 OR found EQUAL -1)
    message(FATAL_ERROR "pkg-config does not point into the prefix (${result}): ${flags}")
endif()
