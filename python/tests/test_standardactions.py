# SPDX-FileCopyrightText: 2026 The VyPrefPanes developers
# SPDX-License-Identifier: MIT

"""Standard actions from Python: every creator, callables and their arguments, lifetimes."""

import gc
import weakref

import pytest
from PyQt5 import QtCore, QtWidgets, sip

from vyprefpanes import (VyActionMenu, VyHamburgerMenu, VyRecentFilesAction, VyStandardAction, VyToggleAction,
                         VyToggleFullScreenAction)

Command = VyStandardAction.StandardAction


def creator_of(command):
    """The creator named after the command: quit() for Quit, openNew() for OpenNew."""
    return getattr(VyStandardAction, command.name[0].lower() + command.name[1:])


def test_every_command_has_its_creator_and_builds_its_action(window):
    commands = [command for command in Command if command not in (Command.ActionNone, Command.ShowToolbar)]
    assert set(VyStandardAction.actionIds()) == set(Command) - {Command.ActionNone}
    for command in commands:
        if command == Command.FullScreen:
            action = VyStandardAction.fullScreen(None, window, window)
        else:
            action = creator_of(command)(None, window)
        assert action.objectName() == VyStandardAction.name(command), command
        assert action.parent() is window


@pytest.mark.parametrize('command, kind', [
    (Command.OpenRecent, VyRecentFilesAction),
    (Command.ShowMenubar, VyToggleAction),
    (Command.ShowStatusbar, VyToggleAction),
    (Command.FullScreen, VyToggleFullScreenAction),
    (Command.HamburgerMenu, VyHamburgerMenu),
])
def test_special_commands_come_as_their_own_class(window, command, kind):
    assert type(VyStandardAction.create(command, None, window)) is kind


def test_the_catalogue_answers_in_python_types():
    assert VyStandardAction.name(Command.Open) == 'file_open'
    assert VyStandardAction.name(Command.ActionNone) is None
    assert VyStandardAction.shortcutForActionId(Command.Open).name == 'Open'
    assert all(isinstance(name, str) and name for name in VyStandardAction.stdNames())


def test_a_callable_gets_what_the_command_passes(window, home, qtbot):
    calls = []
    VyStandardAction.quit(lambda: calls.append('quit'), window).trigger()
    menubar = VyStandardAction.showMenubar(lambda checked: calls.append(checked), window)
    menubar.trigger()
    recent = VyStandardAction.openRecent(lambda url: calls.append(url), window)
    recent.addUrl(QtCore.QUrl.fromLocalFile(str(home / 'notes.txt')))
    recent.actions()[0].trigger()
    assert calls == ['quit', menubar.isChecked(), QtCore.QUrl.fromLocalFile(str(home / 'notes.txt'))]


def test_configure_toolbars_calls_its_slot_once_control_returns_to_the_event_loop(window, qtbot):
    calls = []
    VyStandardAction.configureToolbars(lambda: calls.append(True), window).trigger()
    assert calls == []
    qtbot.waitUntil(lambda: calls == [True])


class Receiver(QtCore.QObject):
    fired = QtCore.pyqtSignal()

    def __init__(self):
        super().__init__()
        self.calls = []

    @QtCore.pyqtSlot()
    def decorated(self):
        self.calls.append('decorated')

    def plain(self, checked):
        self.calls.append(checked)


def test_methods_cpp_slots_and_signals_all_connect(window, qtbot):
    receiver = Receiver()
    with qtbot.waitSignal(receiver.fired):
        VyStandardAction.find(receiver.fired, window).trigger()
    VyStandardAction.save(receiver.decorated, window).trigger()
    VyStandardAction.saveAs(receiver.plain, window).trigger()
    assert receiver.calls == ['decorated', False]
    window.show()
    VyStandardAction.close(window.close, window).trigger()
    assert not window.isVisible()


class Counter:
    def __init__(self):
        self.count = 0

    def __call__(self):
        self.count += 1


def test_the_callable_lives_as_long_as_the_action(qtbot):
    counter = Counter()
    action = VyStandardAction.save(counter, None)
    alive = weakref.ref(counter)
    del counter
    gc.collect()
    action.trigger()
    assert alive().count == 1
    sip.delete(action)
    QtCore.QCoreApplication.sendPostedEvents(None, QtCore.QEvent.DeferredDelete)
    gc.collect()
    assert alive() is None


def test_a_bound_method_does_not_keep_its_object_alive():
    receiver = Receiver()
    action = VyStandardAction.save(receiver.plain, None)
    alive = weakref.ref(receiver)
    del receiver
    gc.collect()
    assert alive() is None
    action.trigger()  # the connection ended with its receiver: nothing happens


def test_a_cpp_slot_outlives_the_python_object_it_was_taken_from(window):
    menu = VyActionMenu(window)
    menu.addSeparator().setCheckable(True)
    # The separator was made by C++: PyQt makes a new Python object each time Python asks.
    toggle = VyStandardAction.showMenubar(menu.menu().actions()[0].setChecked, window)
    gc.collect()
    toggle.trigger()
    assert menu.menu().actions()[0].isChecked() is toggle.isChecked()
    toggle.trigger()
    assert menu.menu().actions()[0].isChecked() is toggle.isChecked()


def test_a_parentless_action_belongs_to_python_and_a_child_to_its_parent(window, goes_with_last_reference):
    assert goes_with_last_reference(lambda: VyStandardAction.quit(None, None))
    VyStandardAction.quit(None, window)
    gc.collect()
    assert window.findChild(QtWidgets.QAction, 'file_quit') is not None


def test_a_slot_may_delete_its_own_action(window, qtbot):
    actions = []

    def delete_the_action():
        sip.delete(actions[0])

    actions.append(VyStandardAction.revert(delete_the_action, window))
    actions[0].trigger()
    assert sip.isdeleted(actions[0])


def test_focus_actions_act_on_the_focused_widget(window, qtbot):
    editor = QtWidgets.QLineEdit('text')
    window.setCentralWidget(editor)
    window.show()
    editor.setFocus()
    qtbot.waitUntil(editor.hasFocus)
    VyStandardAction.selectAll(window).trigger()
    assert editor.selectedText() == 'text'


@pytest.mark.parametrize('call', [
    lambda window: VyStandardAction.quit(42, window),
    lambda window: VyStandardAction.quit(None, 'window'),
    lambda window: VyStandardAction.create(1, None, window),
    lambda window: VyStandardAction.name(1),
    lambda window: VyStandardAction.fullScreen(None, 'window', window),
], ids=['slot that is no callable', 'parent that is no QObject', 'id that is an int', 'name of an int',
        'window that is no widget'])
def test_bad_arguments_raise_type_error(window, call):
    with pytest.raises(TypeError):
        call(window)
