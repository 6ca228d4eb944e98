#!/usr/bin/env python3
# SPDX-FileCopyrightText: 2026 The VyPrefPanes developers
# SPDX-License-Identifier: MIT

"""A settings dialog from Python whose page comes from a Designer form (the C++ example's
editorpage.ui): the widgets named "vycfg_<Setting>" are bound to the settings of a skeleton
by their names alone. The skeleton's items keep the values; read them with value().

Run with --quit-after-show to open the window and the dialog and quit at once.
"""

import pathlib
import sys
import traceback

from PyQt5 import QtCore, QtWidgets, uic

from vyprefpanes import VyConfigDialog, VyConfigSkeleton, VyStandardAction

FORM = pathlib.Path(__file__).resolve().parent.parent / 'settingsdialog' / 'editorpage.ui'


class EditorSettings(VyConfigSkeleton):
    """The editor's settings, in group "Editor" of the application's settings file
    ("vyexample-settingsdialogrc" in the user's configuration folder)."""

    def __init__(self):
        super().__init__()
        self.setCurrentGroup('Editor')
        self.autosave = self.addItemBool('Autosave', False)
        self.autosave_interval = self.addItemInt('AutosaveInterval', 5)
        self.autosave_interval.setMinValue(1)  # the spin box gets the bounds
        self.autosave_interval.setMaxValue(60)
        self.autosave_interval.setToolTip('Minutes between two automatic saves')
        # A choice is stored by its name ("Spaces"); the page shows it as radio buttons.
        self.indentation = self.addItemChoice('Indentation', ['Tabs', 'Spaces'], 1)
        self.tab_width = self.addItemInt('TabWidth', 4)
        self.tab_width.setMinValue(1)
        self.tab_width.setMaxValue(16)
        self.encoding = self.addItemInt('Encoding', 0)  # the combo box's index
        self.author = self.addItemString('Author')


def main():
    # PyQt ends the program on an exception in its own slots unless this is replaced.
    sys.excepthook = traceback.print_exception
    app = QtWidgets.QApplication(sys.argv)
    app.setApplicationName('vyexample-settingsdialog')
    app.setApplicationDisplayName('Settings Dialog Example')

    settings = EditorSettings()
    window = QtWidgets.QMainWindow()
    summary = QtWidgets.QLabel(window)
    summary.setMargin(12)
    window.setCentralWidget(summary)

    def show_settings():
        summary.setText(f'Autosave {"on" if settings.autosave.value() else "off"} every '
                        f'{settings.autosave_interval.value()} min, indentation {settings.indentation.value()}, '
                        f'tab width {settings.tab_width.value()}, encoding {settings.encoding.value()}, '
                        f'author "{settings.author.value()}"')

    show_settings()

    def configure():
        # One dialog at a time: showDialog() raises the open one, if any.
        if VyConfigDialog.showDialog('settings'):
            return
        dialog = VyConfigDialog(window, 'settings', settings)
        page = uic.loadUi(str(FORM), QtWidgets.QWidget())
        dialog.addPage(page, 'Editor', 'accessories-text-editor')
        dialog.setAttribute(QtCore.Qt.WA_DeleteOnClose)
        dialog.settingsChanged.connect(show_settings)
        dialog.show()

    window.menuBar().addMenu('&File').addAction(VyStandardAction.quit(app.quit, window))
    window.menuBar().addMenu('&Settings').addAction(VyStandardAction.preferences(configure, window))
    window.resize(640, 200)
    window.show()
    configure()

    if '--quit-after-show' in app.arguments():
        QtCore.QTimer.singleShot(0, app.quit)
    return app.exec()


if __name__ == '__main__':
    sys.exit(main())
