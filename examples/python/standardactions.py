#!/usr/bin/env python3
# SPDX-FileCopyrightText: 2026 The VyPrefPanes developers
# SPDX-License-Identifier: MIT

"""Standard actions in a main window, from Python: every menu entry and tool button comes
from the catalogue, with its translated text, themed icon, standard shortcut and object name.

Run with --quit-after-show to open the window and quit at once.
"""

import sys
import traceback

from PyQt5 import QtCore, QtWidgets

from vyprefpanes import VyStandardAction


def main():
    # PyQt ends the program on an exception in its own slots unless this is replaced; the
    # callables handed to the library only print theirs.
    sys.excepthook = traceback.print_exception
    app = QtWidgets.QApplication(sys.argv)
    app.setApplicationName('vyexample-standardactions')
    app.setApplicationDisplayName('Standard Actions Example')

    window = QtWidgets.QMainWindow()
    editor = QtWidgets.QPlainTextEdit(window)
    window.setCentralWidget(editor)

    def open_file():
        name, _ = QtWidgets.QFileDialog.getOpenFileName(window)
        if name:
            with open(name, encoding='utf-8', errors='replace') as file:
                editor.setPlainText(file.read())

    # Any callable connects: a C++ slot, a function, a lambda. The parent owns the action.
    quit = VyStandardAction.quit(app.quit, window)
    undo = VyStandardAction.undo(editor.undo, window)
    redo = VyStandardAction.redo(editor.redo, window)
    zoom_in = VyStandardAction.zoomIn(lambda: editor.zoomIn(), window)
    zoom_out = VyStandardAction.zoomOut(lambda: editor.zoomOut(), window)
    open_new = VyStandardAction.openNew(editor.clear, window)
    open_ = VyStandardAction.open(open_file, window)
    undo.setEnabled(False)
    redo.setEnabled(False)
    editor.undoAvailable.connect(undo.setEnabled)
    editor.redoAvailable.connect(redo.setEnabled)
    # The toggles hand their new checked state to the callable.
    show_statusbar = VyStandardAction.showStatusbar(window.statusBar().setVisible, window)

    file_menu = window.menuBar().addMenu('&File')
    file_menu.addActions([open_new, open_])
    file_menu.addSeparator()
    file_menu.addAction(quit)
    # Cut, Copy, Paste and Select All without a callable act on the widget with the focus.
    edit_menu = window.menuBar().addMenu('&Edit')
    edit_menu.addActions([undo, redo])
    edit_menu.addSeparator()
    edit_menu.addActions([VyStandardAction.cut(window), VyStandardAction.copy(window),
                          VyStandardAction.paste(window), VyStandardAction.selectAll(window)])
    view_menu = window.menuBar().addMenu('&View')
    view_menu.addActions([zoom_in, zoom_out, VyStandardAction.fullScreen(None, window, window)])
    window.menuBar().addMenu('&Settings').addAction(show_statusbar)

    tool_bar = window.addToolBar('Main')
    tool_bar.addActions([open_new, open_, undo, redo, zoom_in, zoom_out])
    window.statusBar().showMessage(f'{len(VyStandardAction.actionIds())} standard commands in the catalogue')
    window.resize(640, 400)
    window.show()

    if '--quit-after-show' in app.arguments():
        QtCore.QTimer.singleShot(0, app.quit)
    return app.exec()


if __name__ == '__main__':
    sys.exit(main())
