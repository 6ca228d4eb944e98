# SPDX-FileCopyrightText: 2026 The VyPrefPanes developers
# SPDX-License-Identifier: MIT

"""Languages and tips of the day from Python."""

import gc
import pathlib

import pytest
from PyQt5 import QtCore, QtWidgets

from vyprefpanes import VyConfigGroup, VyLanguageButton, VyLanguageName, VySharedConfig, VyTipDatabase, VyTipDialog


@pytest.fixture
def data_folder(home):
    return pathlib.Path(QtCore.QStandardPaths.writableLocation(QtCore.QStandardPaths.GenericDataLocation))


def test_installed_languages_and_their_names(data_folder):
    entry = data_folder / 'locale' / 'eo' / 'vykit5_entry.desktop'
    entry.parent.mkdir(parents=True)
    entry.write_text('[VyCM Locale]\nName=Esperanto\nName[de]=Esperanto-Sprache\n')
    assert 'eo' in VyLanguageName.allLanguageCodes()
    assert VyLanguageName.nameForCodeInLocale('eo', 'de') == 'Esperanto-Sprache'
    assert VyLanguageName.nameForCodeInLocale('de', 'de') == 'Deutsch'


def test_the_language_button_emits_the_code_picked(qtbot):
    button = VyLanguageButton('Language')
    qtbot.addWidget(button)
    button.insertLanguage('de', 'Deutsch')
    button.insertLanguage('fr', 'Français')
    assert button.count() == 2 and button.contains('fr') and button.current() == 'en'
    menu = button.findChild(QtWidgets.QMenu)
    with qtbot.waitSignal(button.activated) as picked:
        next(action for action in menu.actions() if action.text() == 'Français').trigger()
    assert picked.args == ['fr'] and button.current() == 'fr'


@pytest.fixture
def tips(home):
    path = home / 'tips'
    path.write_text('<html><p>First tip</p></html>\n<html><p>Second tip</p></html>\n')
    return str(path)


def test_the_database_walks_the_tips_in_a_ring(tips):
    database = VyTipDatabase(tips)
    first = database.tip()
    database.nextTip()
    assert {first.strip(), database.tip().strip()} == {'<p>First tip</p>', '<p>Second tip</p>'}
    database.nextTip()
    assert database.tip() == first
    assert VyTipDatabase([tips, tips]).tip()


def test_the_dialog_owns_the_database_and_the_start_up_setting_is_stored(tips, qtbot):
    database = VyTipDatabase(tips)
    dialog = VyTipDialog(database)
    qtbot.addWidget(dialog)
    del database
    gc.collect()
    browser = dialog.findChild(QtWidgets.QTextBrowser)
    assert 'tip' in browser.toPlainText()
    VyTipDialog.setShowOnStart(False)
    assert VyConfigGroup(VySharedConfig.openConfig(), 'TipOfDay').readEntry('RunOnStart', True) is False
