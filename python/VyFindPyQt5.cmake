# SPDX-FileCopyrightText: 2026 The VyPrefPanes developers
# SPDX-License-Identifier: MIT

# vy_find_pyqt5(<found-var> [REQUIRED])
#
# Looks for what the Python module is generated and built with: sip-build, the Python
# interpreter it runs with (Python3_EXECUTABLE unless set: a python3 earlier on PATH may be
# another installation without PyQt5), PyQt5 built for the Qt found here, and PyQt5's .sip
# files. Sets <found-var>, and the cache variables VY_SIP_BUILD_EXECUTABLE,
# VY_PYQT5_SIP_DIR (the folder holding QtCore/, QtWidgets/...) and VY_PYQT5_SIP_ABI (the
# ABI version of PyQt5's sip module, which the module must be generated for). With
# REQUIRED, anything missing stops the configuration with what to install.
function(vy_find_pyqt5 found)
    cmake_parse_arguments(ARG "REQUIRED" "" "" ${ARGN})
    set(${found} OFF PARENT_SCOPE)
    set(missing "")
    find_program(VY_SIP_BUILD_EXECUTABLE sip-build)
    if(NOT VY_SIP_BUILD_EXECUTABLE)
        set(missing "sip-build (Debian: sip-tools, python3-sipbuild)")
    elseif(NOT Python3_EXECUTABLE)
        file(STRINGS "${VY_SIP_BUILD_EXECUTABLE}" shebang LIMIT_COUNT 1)
        if(shebang MATCHES "^#!([^ ]+python[0-9.]*)$")
            set(Python3_EXECUTABLE "${CMAKE_MATCH_1}" CACHE FILEPATH "The Python interpreter of the module")
        endif()
    endif()
    if(NOT missing AND NOT Python3_EXECUTABLE)
        set(missing "the Python interpreter of sip-build (set Python3_EXECUTABLE)")
    endif()
    if(NOT missing)
        execute_process(
            COMMAND "${Python3_EXECUTABLE}" -c [[
import os, re
from PyQt5 import QtCore
bindings = os.path.join(os.path.dirname(QtCore.__file__), 'bindings')
with open(os.path.join(bindings, 'QtCore', 'QtCore.toml')) as toml:
    abi = re.search(r'sip-abi-version\s*=\s*"([0-9.]+)"', toml.read()).group(1)
if not os.path.isfile(os.path.join(bindings, 'QtWidgets', 'QtWidgetsmod.sip')):
    raise SystemExit('no QtWidgetsmod.sip')
print(bindings, abi, QtCore.QT_VERSION_STR, sep=';', end='')
]]
            RESULT_VARIABLE status OUTPUT_VARIABLE answer ERROR_QUIET)
        if(NOT status EQUAL 0)
            set(missing "PyQt5 with its .sip files for ${Python3_EXECUTABLE} (Debian: python3-pyqt5, pyqt5-dev)")
        else()
            list(GET answer 0 sip_dir)
            list(GET answer 1 sip_abi)
            list(GET answer 2 pyqt_qt_version)
            string(REGEX MATCH "^[0-9]+\\.[0-9]+" pyqt_qt_minor "${pyqt_qt_version}")
            string(REGEX MATCH "^[0-9]+\\.[0-9]+" qt_minor "${Qt5_VERSION}")
            if(NOT pyqt_qt_minor VERSION_EQUAL qt_minor)
                set(missing "a PyQt5 built for Qt ${qt_minor} (PyQt5 here is built for Qt ${pyqt_qt_version})")
            endif()
        endif()
    endif()
    if(missing)
        if(ARG_REQUIRED)
            message(FATAL_ERROR "VY_BUILD_PYTHON needs ${missing}")
        endif()
        return()
    endif()
    set(VY_PYQT5_SIP_DIR "${sip_dir}" CACHE PATH "PyQt5's .sip files")
    set(VY_PYQT5_SIP_ABI "${sip_abi}" CACHE STRING "The ABI version of PyQt5's sip module")
    set(${found} ON PARENT_SCOPE)
endfunction()
