# SPDX-FileCopyrightText: 2026 The VyPrefPanes developers
# SPDX-License-Identifier: MIT

"""What every test of the Python module shares.

The tests run on the offscreen platform in QStandardPaths' test mode, where the library
reads only the test's folders, and each test gets a home folder of its own (every folder
of the test mode lies below it), so tests never see the user's files nor each other's.
"""

import os
import pathlib
import shutil
import sys
import tempfile

import pytest

# Before the QApplication exists: pytest-qt makes it at the first test that asks for it.
os.environ['QT_QPA_PLATFORM'] = 'offscreen'
os.environ['LANG'] = 'C.UTF-8'
os.environ.pop('LANGUAGE', None)
os.environ.pop('LC_ALL', None)
_session_folder = pathlib.Path(tempfile.mkdtemp(prefix='vyprefpanes-python-'))
_runtime = _session_folder / 'runtime'
_runtime.mkdir(mode=0o700)
os.environ['XDG_RUNTIME_DIR'] = str(_runtime)

from PyQt5 import QtCore  # noqa: E402

import vyprefpanes  # noqa: E402

QtCore.QStandardPaths.setTestModeEnabled(True)


def pytest_unconfigure(config):
    shutil.rmtree(_session_folder, ignore_errors=True)


@pytest.fixture(autouse=True)
def home(tmp_path, monkeypatch):
    """A home folder of the test's own, with empty system-wide folders.

    The temporary folder is beside it, not around it: recent files refuse files in there.
    """
    folder = tmp_path / 'home'
    folder.mkdir()
    (tmp_path / 'tmp').mkdir()
    monkeypatch.setenv('HOME', str(folder))
    monkeypatch.setenv('TMPDIR', str(tmp_path / 'tmp'))
    monkeypatch.setenv('XDG_CONFIG_DIRS', str(tmp_path / 'etc-xdg'))
    monkeypatch.setenv('XDG_DATA_DIRS', str(tmp_path / 'share'))
    for variable in ('XDG_CONFIG_HOME', 'XDG_DATA_HOME', 'XDG_STATE_HOME', 'XDG_CACHE_HOME'):
        monkeypatch.delenv(variable, raising=False)
    return folder


@pytest.fixture
def window(qtbot):
    """A main window, deleted after the test."""
    from PyQt5 import QtWidgets
    main = QtWidgets.QMainWindow()
    qtbot.addWidget(main)
    return main


@pytest.fixture
def goes_with_last_reference():
    """Whether the QObject that make() returns is deleted with its last Python reference."""
    import gc

    def check(make):
        destroyed = []
        made = make()
        made.destroyed.connect(lambda: destroyed.append(True))
        del made
        gc.collect()
        return destroyed == [True]
    return check


@pytest.fixture
def run_python():
    """Runs a program in a new interpreter that finds the module; returns the finished process."""
    import subprocess

    def run(*arguments):
        path = os.pathsep.join(filter(None, [os.path.dirname(vyprefpanes.__file__), os.environ.get('PYTHONPATH')]))
        return subprocess.run([sys.executable, *arguments], capture_output=True, text=True, timeout=60,
                              env=dict(os.environ, PYTHONPATH=path))
    return run
