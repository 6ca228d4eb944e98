# SPDX-FileCopyrightText: 2026 The VyPrefPanes developers
# SPDX-License-Identifier: MIT

"""The configuration store from Python: handles and groups, typed entries, option sets, shortcuts."""

import gc

import pytest
from PyQt5 import QtCore, QtGui

from vyprefpanes import (VyConfig, VyConfigBase, VyConfigGroup, VyDesktopFile, VySharedConfig,
                         VyStandardShortcut)


def config_file(home, name='testrc'):
    return str(home / name)


def test_a_group_keeps_its_shared_configuration_alive(home):
    group = VySharedConfig.openConfig(config_file(home)).group('General')
    gc.collect()
    group.writeEntry('Width', 800)
    # Still the same configuration: the unsaved entry is there.
    assert VySharedConfig.openConfig(config_file(home)).group('General').readEntry('Width', 0) == 800


def test_the_last_reference_syncs_the_configuration(home):
    config = VySharedConfig.openConfig(config_file(home))
    same = VySharedConfig.openConfig(config_file(home))
    assert same is config
    group = VyConfigGroup(config, 'General')
    group.writeEntry('Height', 600)
    del config, same, group
    gc.collect()
    assert 'Height=600' in (home / 'testrc').read_text()


def test_groups_of_a_plain_configuration_keep_it_alive(home):
    nested = VyConfig(config_file(home)).group('Outer').group('Inner')
    gc.collect()
    nested.writeEntry('Key', 'value')
    parent = nested.parent()
    del nested
    gc.collect()
    assert parent.group('Inner').readEntry('Key') == 'value'
    assert parent.config().filePath() == config_file(home)


@pytest.mark.parametrize('value', [
    'text', '', True, False, 42, -7, 2 ** 40, 2.5, ['a', '', 'b,c'], [],
    QtGui.QColor(10, 20, 30, 40), QtGui.QFont('DejaVu Sans', 13), QtCore.QDateTime(2026, 1, 2, 3, 4, 5),
    QtCore.QSize(3, 4), QtCore.QUrl('https://example.org/a b'), b'\x00bytes\xff',
], ids=lambda value: type(value).__name__ + repr(value)[:20])
def test_an_entry_reads_back_as_written_by_the_type_of_the_default(home, value):
    group = VyConfig(config_file(home), VyConfig.OpenFlag.SimpleConfig).group('Values')
    group.writeEntry('Entry', value)
    assert group.sync()
    reread = VyConfig(config_file(home), VyConfig.OpenFlag.SimpleConfig).group('Values')
    default = type(value)() if not isinstance(value, bool) else (not value)
    result = reread.readEntry('Entry', default)
    assert result == value and type(result) is type(value)


def test_one_entry_is_read_from_a_file_without_a_configuration(home):
    (home / 'Ocean.colors').write_text('[General]\nName=Ocean\nName[de]=Ozean\n[Colors:View]\nBackgroundNormal=1,2,3\n')
    path = str(home / 'Ocean.colors')
    assert VyConfig.readGroupEntry(path, 'General', 'Name', '') == 'Ocean'
    assert VyConfig.readGroupEntry(path, 'General', 'Name', '', 'de') == 'Ozean'
    assert VyConfig.readGroupEntry(str(home / 'missing'), 'General', 'Name', 'none') == 'none'


def test_missing_or_unreadable_entries_give_the_default(home):
    group = VyConfig(config_file(home)).group('G')
    group.writeEntry('Text', 'not a number')
    assert group.readEntry('Text', 5) == 5
    assert group.readEntry('Missing') == ''
    assert group.readEntry('Missing', QtGui.QColor('red')) == QtGui.QColor('red')


def test_option_sets_are_int_flags(home):
    mode = VyConfig.OpenFlag.IncludeGlobals | VyConfig.OpenFlag.CascadeConfig
    assert isinstance(mode, VyConfig.OpenFlag) and mode == VyConfig.OpenFlag.FullConfig
    assert VyConfig(config_file(home), mode).openFlags() is VyConfig.OpenFlag.FullConfig
    assert VyConfig(config_file(home), VyConfig.OpenFlag.SimpleConfig).openFlags() == 0
    with pytest.raises(TypeError):
        VyConfig(config_file(home), 3)
    group = VyConfig(config_file(home)).group('G')
    group.writeEntry('Name', 'Name', VyConfigBase.WriteConfigFlag.Normal | VyConfigBase.WriteConfigFlag.Localized)
    assert group.keyList() == ['Name']


def test_bad_values_raise(home):
    group = VyConfig(config_file(home)).group('G')
    with pytest.raises(TypeError):
        group.writeEntry('Entry', None)
    with pytest.raises(TypeError):
        group.writeEntry(3, 'value')
    with pytest.raises(TypeError):
        VyConfigGroup(object(), 'G')


def test_a_desktop_file_group_keeps_the_file_open(home):
    path = home / 'app.desktop'
    path.write_text('[Desktop Entry]\nName=Editor\nX-Custom=yes\n')
    group = VyDesktopFile(str(path)).desktopGroup()
    gc.collect()
    assert group.readEntry('X-Custom', False) is True


def test_saved_shortcuts_are_announced_with_python_types(qtbot):
    Shortcut = VyStandardShortcut.StandardShortcut
    keys = [QtGui.QKeySequence('Ctrl+Shift+O')]
    with qtbot.waitSignal(VyStandardShortcut.shortcutWatcher().shortcutChanged) as changed:
        VyStandardShortcut.saveShortcut(Shortcut.Open, keys)
    assert changed.args == [Shortcut.Open, keys]
    assert VyStandardShortcut.shortcut(Shortcut.Open) == keys
    assert VyStandardShortcut.find(keys[0]) is Shortcut.Open
    VyStandardShortcut.saveShortcut(Shortcut.Open, VyStandardShortcut.hardcodedDefaultShortcut(Shortcut.Open))
