# SPDX-FileCopyrightText: 2026 The VyPrefPanes developers
# SPDX-License-Identifier: MIT

"""The command bar from Python: groups of actions as tuples or ActionGroup values."""

import pytest
from PyQt5 import QtCore, QtWidgets

from vyprefpanes import VyCommandBar, VyStandardAction


@pytest.fixture
def bar(window):
    window.show()
    return VyCommandBar(window)


def rows(bar):
    view = bar.findChild(QtWidgets.QTreeView)
    model = view.model()
    return [model.index(row, 0).data() for row in range(model.rowCount())]


def test_groups_are_tuples_or_action_groups_and_a_picked_command_runs(bar, window, qtbot):
    saved = []
    save = VyStandardAction.save(lambda: saved.append(True), window)
    quit = VyStandardAction.quit(None, window)
    undo = VyStandardAction.undo(None, window)
    bar.setActions([('&File', [save, quit]), VyCommandBar.ActionGroup('&Edit', [undo])])
    assert bar.isVisible()
    assert {'File: Save', 'File: Quit', 'Edit: Undo'} <= set(rows(bar))
    line = bar.findChild(QtWidgets.QLineEdit)
    qtbot.keyClicks(line, 'sav')
    qtbot.keyClick(line, QtCore.Qt.Key_Return)
    qtbot.waitUntil(lambda: saved == [True])
    assert not bar.isVisible()


def test_an_action_group_is_a_value_with_its_fields(window):
    action = QtWidgets.QAction('Paste', window)
    group = VyCommandBar.ActionGroup('Edit', [action])
    group.name = 'Tools'
    assert (group.name, group.actions) == ('Tools', [action])


@pytest.mark.parametrize('groups', [
    'File',
    [42],
    [('File',)],
    [('File', 'not a list of actions')],
    [('File', [None, 3])],
], ids=['a string', 'a number', 'a tuple of one', 'actions that are text', 'actions that are numbers'])
def test_bad_groups_raise_type_error(bar, groups):
    with pytest.raises(TypeError):
        bar.setActions(groups)
