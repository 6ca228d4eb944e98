# SPDX-FileCopyrightText: 2026 The VyPrefPanes developers
# SPDX-License-Identifier: MIT

"""The dialogs behind the standard commands from Python: shortcuts, about, report bug,
language, help; and the short translation forms."""

import pytest
from PyQt5 import QtCore, QtGui, QtWidgets

from vyprefpanes import (VyAboutData, VyAboutDialog, VyConfigDialog, VyConfigSkeleton, VyHelpClient,
                         VyLanguageDialog, VyReportBugDialog, VySharedConfig, VyShortcutsDialog, VyShortcutsEditor,
                         VyStandardAction, vyi18n, vyi18nc, vyi18ncp, vyi18np)


def top_level(kind):
    return [widget for widget in QtWidgets.QApplication.topLevelWidgets()
            if isinstance(widget, kind) and widget.isVisible()]


def test_commands_with_a_window_bring_their_dialog_and_with_a_callable_call_it(window, qtbot):
    save = VyStandardAction.save(None, window)
    window.addAction(save)
    VyStandardAction.keyBindings(window, window).trigger()
    dialogs = top_level(VyShortcutsDialog)
    assert len(dialogs) == 1 and save in dialogs[0].editor().actions()
    dialogs[0].close()
    calls = []
    VyStandardAction.keyBindings(lambda: calls.append(True), window).trigger()
    VyStandardAction.aboutApp(lambda: calls.append(True), window).trigger()
    assert calls == [True, True]
    VyStandardAction.aboutApp(window).trigger()
    assert len(top_level(VyAboutDialog)) == 1
    for dialog in top_level(VyAboutDialog):
        dialog.close()


def test_the_shortcuts_dialog_takes_groups_as_pairs_and_stores_the_shortcuts(window, qtbot):
    save = VyStandardAction.save(None, window)
    dialog = VyShortcutsDialog.showDialog([('&File', [save])], window)
    qtbot.addWidget(dialog)
    editor = dialog.editor()
    assert editor.actions() == [save] and editor.isDefault()
    save.setShortcut(QtGui.QKeySequence('Ctrl+Alt+S'))
    group = VySharedConfig.openConfig().group('Shortcuts')
    assert editor.save(group)
    assert group.readEntry('file_save') == 'Ctrl+Alt+S'
    assert dialog.save(VySharedConfig.openConfig().group('Other'))
    assert VySharedConfig.openConfig().group('Other').readEntry('file_save') == 'Ctrl+Alt+S'
    save.setShortcut(QtGui.QKeySequence())
    VyShortcutsEditor.loadShortcuts([save], group)
    assert save.shortcut() == QtGui.QKeySequence('Ctrl+Alt+S')
    with pytest.raises(TypeError):
        VyShortcutsDialog.showDialog([('File',)], window)
    with pytest.raises(TypeError):
        VyShortcutsDialog.showDialog('File', window)


def test_the_search_mode_travels_as_a_python_enum(qtbot):
    editor = VyShortcutsEditor()
    qtbot.addWidget(editor)
    Mode = VyShortcutsEditor.SearchMode
    with qtbot.waitSignal(editor.searchModeChanged) as changed:
        editor.setSearchMode(Mode.SearchByKey)
    assert changed.args == [Mode.SearchByKey] and editor.searchMode() is Mode.SearchByKey


def test_about_data_names_its_people_and_licence(qtbot):
    about = (VyAboutData('editor', 'Editor', '2.0').setLicense('MIT').setBugAddress('bugs@example.org')
             .addAuthor('Ada', 'Maintainer', 'ada@example.org').addCredit('Grace', 'Icons'))
    assert [(person.name(), person.task()) for person in about.authors()] == [('Ada', 'Maintainer')]
    assert about.credits()[0].name() == 'Grace'
    assert about.licenseName() == 'MIT License' and about.licenseUrl().isValid()
    url = VyReportBugDialog.reportUrl(about)
    assert url.scheme() == 'mailto' and 'bugs@example.org' in url.toString()
    assert not VyReportBugDialog.reportUrl(VyAboutData('editor')).isValid()
    box = VyAboutDialog(about)
    qtbot.addWidget(box)
    assert 'Ada' in ' '.join(label.text() for label in box.findChildren(QtWidgets.QLabel))


def test_stored_languages_are_read_back(qtbot):
    group = VySharedConfig.openConfig().group('Locale')
    group.writeEntry('Language', 'de:fr')
    group.sync()
    assert VyLanguageDialog.storedLanguages() == ['de', 'fr']
    dialog = VyLanguageDialog()
    qtbot.addWidget(dialog)
    assert dialog.languages()[:2] == ['de', 'fr']


def test_help_can_point_elsewhere_or_be_switched_off():
    base = QtCore.QUrl('https://example.org/manual/')
    VyHelpClient.setApplicationHelpUrl(base)
    try:
        assert VyHelpClient.applicationHelpUrl() == base
        assert VyHelpClient.helpUrl('saving') == QtCore.QUrl('https://example.org/manual/saving.html')
        assert VyHelpClient.hasHelp()
        VyHelpClient.setHelpEnabled(False)
        assert not VyHelpClient.hasHelp() and not VyHelpClient.isHelpEnabled()
    finally:
        VyHelpClient.setHelpEnabled(True)
        VyHelpClient.setApplicationHelpUrl(QtCore.QUrl())


def test_the_settings_dialog_offers_its_settings_as_actions(home, qtbot):
    settings = VyConfigSkeleton(str(home / 'searchrc'))
    settings.addItemBool('Autosave', False).setLabel('Save automatically')
    page = QtWidgets.QWidget()
    QtWidgets.QCheckBox('Autosave', page).setObjectName('vycfg_Autosave')
    dialog = VyConfigDialog(None, 'search', settings)
    qtbot.addWidget(dialog)
    dialog.addPage(page, 'Editor')
    dialog.setSearchEnabled(True)
    assert dialog.isSearchEnabled()
    assert [action.text() for action in dialog.settingActions()] == ['Save automatically']


def test_the_short_translation_forms_fill_their_arguments():
    assert vyi18n('Hello, %1!', 'you') == 'Hello, you!'
    assert vyi18nc('@title', '%1 of %2', 3, 7.5) == '3 of 7.5'
    assert vyi18np('One file saved', '%1 files saved', 3) == '3 files saved'
    assert vyi18np('One file saved', '%1 files saved', 1) == 'One file saved'
    assert vyi18ncp('@info', 'One file in %2', '%1 files in %2', 2, 'docs') == '2 files in docs'
    with pytest.raises(TypeError):
        vyi18n('%1', True)
    with pytest.raises(TypeError):
        vyi18n('%1', object())
