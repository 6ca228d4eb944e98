# SPDX-FileCopyrightText: 2026 The VyPrefPanes developers
# SPDX-License-Identifier: MIT

"""The Python examples start, show their windows and quit without an error."""

import pathlib

import pytest

EXAMPLES = pathlib.Path(__file__).resolve().parents[2] / 'examples' / 'python'


@pytest.mark.parametrize('example', ['standardactions', 'settingsdialog', 'commandbar'])
def test_the_example_starts(run_python, example):
    finished = run_python(str(EXAMPLES / f'{example}.py'), '--quit-after-show')
    assert finished.returncode == 0, finished.stderr
    assert 'Traceback' not in finished.stderr
