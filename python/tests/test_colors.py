# SPDX-FileCopyrightText: 2026 The VyPrefPanes developers
# SPDX-License-Identifier: MIT

"""Color schemes from Python: scheme values, stateful brushes, the manager and its menus."""

import pathlib

import pytest
from PyQt5 import QtCore, QtGui, QtWidgets

from vyprefpanes import (VyActionMenu, VyColorScheme, VyColorSchemeManager, VyColorSchemeMenu, VyConfig,
                         VySharedConfig, VyStatefulBrush)

Set = VyColorScheme.ColorSet
Background = VyColorScheme.BackgroundRole
Foreground = VyColorScheme.ForegroundRole

OCEAN = '''[General]
Name=Ocean

[Colors:View]
BackgroundNormal=10,20,30
ForegroundNormal=200,210,220
ForegroundNegative=250,0,0

[Colors:Window]
BackgroundNormal=40,50,60
'''


@pytest.fixture
def ocean(home, qapp):
    """An installed scheme file "Ocean" in the data folder of the test."""
    folder = pathlib.Path(QtCore.QStandardPaths.writableLocation(QtCore.QStandardPaths.GenericDataLocation))
    path = folder / 'color-schemes' / 'Ocean.colors'
    path.parent.mkdir(parents=True)
    path.write_text(OCEAN)
    yield str(path)
    qapp.setProperty('VYRA_COLOR_SCHEME_PATH', None)


def test_a_scheme_reads_its_colors_from_the_configuration_given(ocean):
    config = VySharedConfig.openConfig(ocean, VyConfig.OpenFlag.SimpleConfig)
    view = VyColorScheme(QtGui.QPalette.Active, Set.View, config)
    assert view.background().color() == QtGui.QColor(10, 20, 30)
    assert view.foreground(Foreground.ForegroundNegative).color() == QtGui.QColor(250, 0, 0)
    assert VyColorScheme(view) == view and VyColorScheme(QtGui.QPalette.Active, Set.Window, config) != view
    assert VyColorScheme.isColorSetSupported(config, Set.Window)
    assert not VyColorScheme.isColorSetSupported(config, Set.Tooltip)
    palette = VyColorScheme.createApplicationPalette(config)
    assert palette.color(QtGui.QPalette.Active, QtGui.QPalette.Base) == QtGui.QColor(10, 20, 30)


def test_adjusting_a_palette_changes_the_palette_given(ocean):
    config = VySharedConfig.openConfig(ocean, VyConfig.OpenFlag.SimpleConfig)
    palette = QtGui.QPalette()
    VyColorScheme.adjustForeground(palette, Foreground.ForegroundNegative, QtGui.QPalette.WindowText, Set.View, config)
    assert palette.color(QtGui.QPalette.Active, QtGui.QPalette.WindowText) == QtGui.QColor(250, 0, 0)


def test_a_stateful_brush_has_one_brush_per_state(ocean):
    config = VySharedConfig.openConfig(ocean, VyConfig.OpenFlag.SimpleConfig)
    brush = VyStatefulBrush(Set.View, Background.BackgroundNormal, config)
    assert brush.brush(QtGui.QPalette.Active).color() == QtGui.QColor(10, 20, 30)
    assert brush.brush(QtGui.QPalette.Disabled).color() != brush.brush(QtGui.QPalette.Active).color()
    assert brush.brush(None).style() == QtCore.Qt.NoBrush
    assert VyStatefulBrush(QtGui.QBrush(QtGui.QColor('green'))).brush(QtGui.QPalette.Active).color() == \
        QtGui.QColor('green')


def test_the_manager_lists_activates_and_remembers_schemes(ocean, qtbot):
    manager = VyColorSchemeManager()
    model = manager.model()
    assert isinstance(model, QtCore.QAbstractItemModel)
    assert [model.index(row, 0).data() for row in range(model.rowCount())][1:] == ['Ocean']
    manager.activateScheme(manager.indexForScheme('Ocean'))
    assert manager.activeSchemeId() == 'Ocean'
    base = QtWidgets.QApplication.palette().color(QtGui.QPalette.Active, QtGui.QPalette.Base)
    assert base == QtGui.QColor(10, 20, 30)
    assert VyColorSchemeManager().activeSchemeId() == 'Ocean'
    manager.activateScheme(QtCore.QModelIndex())


def test_scheme_menus_belong_to_their_parent_or_to_python(ocean, window, goes_with_last_reference):
    manager = VyColorSchemeManager(window)
    menu = manager.createSchemeSelectionMenu('Ocean', window)
    assert isinstance(menu, VyActionMenu) and menu.parent() is window
    assert [action.text() for action in menu.menu().actions() if action.isChecked()] == ['Ocean']
    assert goes_with_last_reference(lambda: VyColorSchemeMenu.createMenu(manager, None))
    assert goes_with_last_reference(lambda: manager.createSchemeSelectionMenu(None))
    assert VyColorSchemeMenu.createMenu(None, window) is None
