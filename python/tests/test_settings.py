# SPDX-FileCopyrightText: 2026 The VyPrefPanes developers
# SPDX-License-Identifier: MIT

"""Settings from Python: skeletons whose items keep their values, pages bound by widget
names, the dialog's and the module's hooks overridden in Python, view state."""

import gc

import pytest
from PyQt5 import QtCore, QtGui, QtWidgets, sip

from vyprefpanes import (VyCModule, VyConfigDialog, VyConfigDialogManager, VyConfigGroup, VyConfigSkeleton,
                         VyConfigSkeletonBoolItem, VyConfigSkeletonChoiceItem, VyConfigSkeletonIntItem,
                         VyConfigViewStateSaver, VyCoreConfigSkeleton, VySharedConfig)


class EditorSettings(VyConfigSkeleton):
    def __init__(self, path):
        super().__init__(path)
        self.setCurrentGroup('Editor')
        self.autosave = self.addItemBool('Autosave', False)
        self.tabWidth = self.addItemInt('TabWidth', 4)
        self.tabWidth.setMinValue(1)
        self.tabWidth.setMaxValue(16)
        self.indentation = self.addItemChoice('Indentation', ['Tabs', VyConfigSkeletonChoiceItem.Choice('Spaces')], 1)
        self.color = self.addItemColor('Color', QtGui.QColor('red'))
        self.saved = 0

    def usrSave(self):
        self.saved += 1
        return True


@pytest.fixture
def settings_file(home):
    return str(home / 'editorrc')


def test_items_keep_their_values_and_the_skeleton_saves_them(settings_file):
    settings = EditorSettings(settings_file)
    assert (settings.autosave.value(), settings.tabWidth.value(), settings.indentation.value()) == (False, 4, 1)
    settings.autosave.setValue(True)
    settings.tabWidth.setValue(99)
    assert settings.tabWidth.value() == 16
    assert settings.save() and settings.saved == 1
    reread = EditorSettings(settings_file)
    assert (reread.autosave.value(), reread.tabWidth.value(), reread.color.value()) == (True, 16, QtGui.QColor('red'))
    assert [choice.name for choice in reread.indentation.choices()] == ['Tabs', 'Spaces']


def test_the_skeleton_hands_out_items_as_their_typed_class(settings_file):
    settings = EditorSettings(settings_file)
    assert type(settings.findItem('Autosave')) is VyConfigSkeletonBoolItem
    assert [type(item) for item in settings.items()][:3] == [VyConfigSkeletonBoolItem, VyConfigSkeletonIntItem,
                                                            VyConfigSkeletonChoiceItem]
    assert settings.findItem('TabWidth').value() == 4


def test_a_skeleton_shares_its_configuration_with_python(settings_file):
    skeleton = VyCoreConfigSkeleton(VySharedConfig.openConfig(settings_file))
    item = skeleton.addItemString('Name', 'nobody')
    item.setValue('somebody')
    skeleton.save()
    assert VyConfigGroup(skeleton.sharedConfig(), 'General').readEntry('Name') == 'somebody'
    config = skeleton.config()
    assert config is skeleton.sharedConfig()
    sip.delete(skeleton)
    assert config.group('General').readEntry('Name') == 'somebody'


def test_an_item_of_a_deleted_skeleton_raises_instead_of_crashing(settings_file):
    settings = EditorSettings(settings_file)
    width = settings.tabWidth
    assert settings.removeItem('TabWidth')
    with pytest.raises(RuntimeError):
        width.value()
    autosave = settings.autosave
    sip.delete(settings)
    with pytest.raises(RuntimeError):
        autosave.setValue(True)


def test_an_item_belongs_to_one_skeleton(settings_file):
    first, second = EditorSettings(settings_file), VyCoreConfigSkeleton(settings_file)
    with pytest.raises(ValueError):
        second.addItem(first.autosave)
    with pytest.raises(TypeError):
        second.addItem(None)
    first.addItem(first.autosave)  # held already: left as it is
    assert len(first.items()) == 4


def editor_page():
    page = QtWidgets.QWidget()
    layout = QtWidgets.QVBoxLayout(page)
    for widget, name in ((QtWidgets.QCheckBox('Autosave'), 'vycfg_Autosave'), (QtWidgets.QSpinBox(), 'vycfg_TabWidth')):
        widget.setObjectName(name)
        layout.addWidget(widget)
    return page


def test_a_manager_binds_the_widgets_by_name(settings_file, qtbot):
    settings = EditorSettings(settings_file)
    page = editor_page()
    qtbot.addWidget(page)
    manager = VyConfigDialogManager(page, settings)
    spin = page.findChild(QtWidgets.QSpinBox)
    assert (spin.value(), spin.maximum()) == (4, 16)
    with qtbot.waitSignal(manager.widgetModified):
        spin.setValue(8)
    assert manager.hasChanged() and not manager.isDefault()
    manager.updateSettings()
    assert settings.tabWidth.value() == 8 and not manager.hasChanged()


def test_the_widget_tables_are_the_process_wide_ones(settings_file, qtbot):
    class Dial(QtWidgets.QDial):
        pass

    table = VyConfigDialogManager.propertyMap()
    assert table['QSpinBox'] == b'value'
    table['Dial'] = b'value'
    VyConfigDialogManager.changedMap()['Dial'] = b'2valueChanged(int)'
    assert 'Dial' in VyConfigDialogManager.propertyMap()
    page = QtWidgets.QWidget()
    qtbot.addWidget(page)
    dial = Dial(page)
    dial.setObjectName('vycfg_TabWidth')
    VyConfigDialogManager(page, EditorSettings(settings_file))
    assert dial.value() == 4
    del table['Dial']
    with pytest.raises(KeyError):
        table['Dial']


class EditorDialog(VyConfigDialog):
    """A dialog with one widget the manager does not know: a line edit for a name."""

    def __init__(self, settings):
        super().__init__(None, 'editor', settings)
        self.calls = []
        self.stored = 'Ada'
        self.name = QtWidgets.QLineEdit()
        self.name.textEdited.connect(self.updateButtons)
        page = editor_page()
        page.layout().addWidget(self.name)
        self.addPage(page, 'Editor')

    def updateWidgets(self):
        self.calls.append('updateWidgets')
        self.name.setText(self.stored)

    def updateSettings(self):
        self.calls.append('updateSettings')
        self.stored = self.name.text()
        self.settingsChangedSlot()  # announced as the managers announce their saves

    def hasChanged(self):
        return self.name.text() != self.stored

    def isDefault(self):
        return self.name.text() == 'Ada'


def test_the_dialog_asks_the_python_hooks(settings_file, qtbot):
    dialog = EditorDialog(EditorSettings(settings_file))
    qtbot.addWidget(dialog)
    dialog.show()
    qtbot.waitUntil(lambda: 'updateWidgets' in dialog.calls)
    apply = dialog.buttonBox().button(QtWidgets.QDialogButtonBox.Apply)
    defaults = dialog.buttonBox().button(QtWidgets.QDialogButtonBox.RestoreDefaults)
    assert not apply.isEnabled() and not defaults.isEnabled()
    qtbot.keyClicks(dialog.name, 'x')
    assert apply.isEnabled() and defaults.isEnabled()
    with qtbot.waitSignal(dialog.settingsChanged) as saved:
        apply.click()
    assert saved.args == ['editor']
    assert dialog.stored == 'Adax' and not apply.isEnabled()
    assert VyConfigDialog.exists('editor') is dialog


class EditorModule(VyCModule):
    def __init__(self, settings):
        super().__init__()
        self.page = editor_page()
        QtWidgets.QVBoxLayout(self).addWidget(self.page)
        self.addConfig(settings, self.page)


def test_a_module_reports_its_state_from_python(settings_file, qtbot):
    settings = EditorSettings(settings_file)
    module = EditorModule(settings)
    qtbot.addWidget(module)
    assert module.buttons() == VyCModule.Button.Help | VyCModule.Button.Default | VyCModule.Button.Apply
    module.setButtons(VyCModule.Button.Apply)
    assert module.buttons() is VyCModule.Button.Apply
    module.load()
    with qtbot.waitSignal(module.changed) as changed:
        module.page.findChild(QtWidgets.QCheckBox).click()
    assert changed.args == [True]
    module.save()
    assert settings.autosave.value() is True
    assert module.aboutData() is None and module.componentData().componentName() == ''


class RowNames(VyConfigViewStateSaver):
    """Names rows by their text, as an application would."""

    def indexToConfigString(self, index):
        return index.data()

    def indexFromConfigString(self, model, key):
        matches = model.match(model.index(0, 0), QtCore.Qt.DisplayRole, key, 1, QtCore.Qt.MatchExactly)
        return matches[0] if matches else QtCore.QModelIndex()


def test_a_view_state_saver_names_items_through_python(home, qtbot):
    model = QtCore.QStringListModel(['one', 'two', 'three'])
    view = QtWidgets.QListView()
    qtbot.addWidget(view)
    view.setModel(model)
    view.selectionModel().select(model.index(2, 0), QtCore.QItemSelectionModel.Select)
    saver = RowNames()
    saver.setView(view)
    group = VySharedConfig.openStateConfig().group('View')
    saver.saveState(group)
    assert group.readEntry('Selection', []) == ['three']

    other = QtWidgets.QListView()
    qtbot.addWidget(other)
    other.setModel(model)
    restorer = RowNames()
    restorer.setView(other)
    restorer.restoreState(group)
    assert [index.row() for index in other.selectionModel().selectedRows()] == [2]
    gc.collect()
