# SPDX-FileCopyrightText: 2026 The VyPrefPanes developers
# SPDX-License-Identifier: MIT

"""Menus and menu actions from Python: recent files, encodings, select actions, the hamburger menu."""

import pytest
from PyQt5 import QtCore, QtWidgets, sip

from vyprefpanes import (VyActionMenu, VyCodecAction, VyEncodingProber, VyHamburgerMenu, VyRecentFilesAction,
                         VySelectAction, VySharedConfig, VyStandardAction, VyToggleFullScreenAction)


def test_recent_files_are_stored_in_a_group_and_picked(home, window, qtbot):
    recent = VyRecentFilesAction(window)
    files = [QtCore.QUrl.fromLocalFile(str(home / name)) for name in ('a.txt', 'b.txt')]
    for url in files:
        recent.addUrl(url)
    assert recent.urls() == files[::-1]
    group = VySharedConfig.openStateConfig().group('RecentFiles')
    recent.saveEntries(group)
    again = VyRecentFilesAction('Open &Recent', window)
    again.loadEntries(group)
    assert again.urls() == files[::-1]
    with qtbot.waitSignal(again.urlSelected) as picked:
        again.actions()[1].trigger()
    assert picked.args == [files[0]]
    with qtbot.waitSignal(again.recentListCleared):
        again.clear()
    assert again.urls() == [] and not again.isEnabled()


def test_a_slot_of_url_selected_may_delete_the_action(home, window, qtbot):
    recent = VyRecentFilesAction(window)
    recent.addUrl(QtCore.QUrl.fromLocalFile(str(home / 'a.txt')))
    recent.urlSelected.connect(lambda url: sip.delete(recent))
    recent.actions()[0].trigger()
    assert sip.isdeleted(recent)
    QtCore.QCoreApplication.sendPostedEvents(None, QtCore.QEvent.DeferredDelete)


def test_the_encoding_menu_passes_python_enums_and_codecs(window, qtbot):
    encodings = VyCodecAction(window, True)
    Prober = VyEncodingProber.ProberType
    with qtbot.waitSignals([encodings.encodingProberTriggered, encodings.defaultItemTriggered]):
        assert encodings.setCurrentProberType(Prober.Universal)
    received = []
    # PyQt picks an overload of a signal by a Python type it knows, or by the C++ name.
    encodings.triggered['VyEncodingProber::ProberType'].connect(received.append)
    encodings.setCurrentProberType(Prober.Universal)
    assert received == [Prober.Universal] and isinstance(received[0], Prober)
    assert encodings.mibForName('UTF-8') == (106, True)
    assert encodings.mibForName('no such encoding')[1] is False
    assert encodings.codecForMib(106).name() == b'UTF-8'
    assert encodings.setCurrentCodec('ISO-8859-1') and encodings.currentCodecName() == 'ISO-8859-1'
    assert VyEncodingProber.proberTypeForName(VyEncodingProber.nameForProberType(Prober.Cyrillic)) is Prober.Cyrillic
    with pytest.raises(TypeError):
        encodings.setCurrentProberType(1)


def test_the_prober_reports_in_python_types():
    prober = VyEncodingProber(VyEncodingProber.ProberType.Universal)
    assert prober.feed('Grüße aus Köln, '.encode('utf-8') * 20) is VyEncodingProber.ProberState.FoundIt
    assert prober.encoding() == b'UTF-8' and 0 < prober.confidence() <= 1


class Picker(VySelectAction):
    """Overrides the protected slot that turns a picked item into the signals."""

    def __init__(self, parent):
        super().__init__('&Size', parent)
        self.picked = []

    def actionTriggered(self, action):
        self.picked.append(action.text())
        super().actionTriggered(action)


def test_a_select_action_offers_items_and_its_slot_can_be_overridden(window, qtbot):
    picker = Picker(window)
    picker.setItems(['&Small', 'Large'])
    assert picker.items() == ['Small', 'Large']
    with qtbot.waitSignal(picker.triggered[str]) as text:
        picker.action(1).trigger()
    assert text.args == ['Large'] and picker.picked == ['Large'] and picker.currentText() == 'Large'
    assert picker.toolBarMode() is VySelectAction.ToolBarMode.MenuMode
    picker.setToolBarMode(VySelectAction.ToolBarMode.ComboBoxMode)
    combo = QtWidgets.QToolBar(window)
    combo.addAction(picker)
    assert isinstance(combo.widgetForAction(picker), QtWidgets.QComboBox)


def test_an_action_menu_holds_actions_it_does_not_own(window):
    menu = VyActionMenu('&View', window)
    zoom = QtWidgets.QAction('Zoom', window)
    menu.addAction(zoom)
    separator = menu.addSeparator()
    assert menu.menu().actions() == [zoom, separator]
    menu.removeAction(zoom)
    assert menu.menu().actions() == [separator] and not sip.isdeleted(zoom)


def test_the_full_screen_action_switches_its_window(window, qtbot):
    action = VyStandardAction.fullScreen(None, window, window)
    assert isinstance(action, VyToggleFullScreenAction) and action.window() is window
    window.show()
    action.trigger()
    qtbot.waitUntil(lambda: window.isFullScreen())
    action.trigger()
    qtbot.waitUntil(lambda: not window.isFullScreen())


def test_the_hamburger_menu_offers_what_the_menu_bar_hides(window, qtbot):
    window.menuBar().setNativeMenuBar(False)
    window.menuBar().addMenu('&File').addAction('Print')
    hamburger = VyStandardAction.hamburgerMenu(None, window)
    assert isinstance(hamburger, VyHamburgerMenu)
    application_menu = QtWidgets.QMenu(window)
    application_menu.addAction('New Tab')
    hamburger.setMenu(application_menu)
    hamburger.setMenuBar(window.menuBar())
    assert hamburger.menuBar() is window.menuBar()
    toolbar = window.addToolBar('Main')
    toolbar.addAction(hamburger)
    window.show()
    assert not hamburger.isVisible()
    window.menuBar().hide()
    qtbot.waitUntil(hamburger.isVisible)
    # The button pops the menu up in an event loop of its own: close it from there.
    closer = QtCore.QTimer(interval=10)
    closer.timeout.connect(lambda: QtWidgets.QApplication.activePopupWidget()
                           and QtWidgets.QApplication.activePopupWidget().close())
    closer.start()
    with qtbot.waitSignal(hamburger.aboutToShowMenu):
        qtbot.mouseClick(toolbar.widgetForAction(hamburger), QtCore.Qt.LeftButton)
    closer.stop()
    assert [action.text() for action in hamburger.menu().actions()][0] == 'New Tab'
