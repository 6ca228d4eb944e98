# SPDX-FileCopyrightText: 2026 The VyPrefPanes developers
# SPDX-License-Identifier: MIT

# Script run by the python_install test (cmake -P): installs the build into a prefix, moves
# the prefix, and imports the module from there with the PYTHONPATH that the README names.
set(moved "${PREFIX}-moved")
file(REMOVE_RECURSE "${PREFIX}" "${moved}")
execute_process(COMMAND ${CMAKE_COMMAND} --install "${BUILD_DIR}" --prefix "${PREFIX}" OUTPUT_QUIET
    COMMAND_ERROR_IS_FATAL ANY)
file(RENAME "${PREFIX}" "${moved}")
if(NOT EXISTS "${moved}/${PYTHONDIR}/vyprefpanes.pyi")
    message(FATAL_ERROR "The stubs were not installed beside the module in ${PYTHONDIR}")
endif()

set(ENV{PYTHONPATH} "${moved}/${PYTHONDIR}")
set(ENV{LANG} C.UTF-8)
set(ENV{LANGUAGE} de)
# From the prefix: "python -c" puts the working folder first on sys.path, and the test's
# own folder holds the module of the build tree.
execute_process(COMMAND "${PYTHON}" -c [[
from PyQt5 import QtWidgets
import vyprefpanes
app = QtWidgets.QApplication([])
print(vyprefpanes.__file__, vyprefpanes.VyStandardAction.quit(None, None).text())
]]
    WORKING_DIRECTORY "${moved}" OUTPUT_VARIABLE output COMMAND_ERROR_IS_FATAL ANY)
# The module is the installed one, and finds the libraries and their catalogs there.
if(NOT output MATCHES "^${moved}/${PYTHONDIR}/vyprefpanes[.]abi3[.]so &Beenden")
    message(FATAL_ERROR "The installed module did not run from the moved prefix: ${output}")
endif()
