#!/usr/bin/env python3
# SPDX-FileCopyrightText: 2026 The VyPrefPanes developers
# SPDX-License-Identifier: MIT

"""The command bar from Python: Ctrl+Alt+I opens a searchable list of every command of the
menus. Type part of a name, initials ("sa" for Save As) or words in any order, then Enter.

Run with --quit-after-show to open the window and quit at once.
"""

import sys
import traceback

from PyQt5 import QtCore, QtGui, QtWidgets

from vyprefpanes import VyCommandBar, VyStandardAction


def main():
    # PyQt ends the program on an exception in its own slots unless this is replaced.
    sys.excepthook = traceback.print_exception
    app = QtWidgets.QApplication(sys.argv)
    app.setApplicationName('vyexample-commandbar')
    app.setApplicationDisplayName('Command Bar Example')

    window = QtWidgets.QMainWindow()
    editor = QtWidgets.QPlainTextEdit('Press Ctrl+Alt+I and type "zoom".', window)
    window.setCentralWidget(editor)

    file_menu = window.menuBar().addMenu('&File')
    file_menu.addActions([VyStandardAction.openNew(None, window), VyStandardAction.open(None, window),
                          VyStandardAction.save(None, window), VyStandardAction.saveAs(None, window)])
    export_menu = file_menu.addMenu('E&xport')  # submenus open inside the bar
    export_menu.addActions([QtWidgets.QAction('As &PDF...', window), QtWidgets.QAction('As &Image...', window)])
    file_menu.addAction(VyStandardAction.quit(app.quit, window))
    view_menu = window.menuBar().addMenu('&View')
    view_menu.addActions([VyStandardAction.zoomIn(lambda: editor.zoomIn(), window),
                          VyStandardAction.zoomOut(lambda: editor.zoomOut(), window),
                          VyStandardAction.fullScreen(None, window, window)])

    # The bar borrows the actions: they belong to the window and outlive the bar.
    bar = VyCommandBar(window)

    def find_action():
        # A group per menu, as (title, actions): the bar fills itself and opens over the editor.
        bar.setActions([(entry.menu().title(), entry.menu().actions())
                        for entry in window.menuBar().actions() if entry.menu()])

    find = QtWidgets.QAction('&Find Action...', window)
    find.setShortcut(QtGui.QKeySequence('Ctrl+Alt+I'))
    find.triggered.connect(find_action)
    window.menuBar().addMenu('&Help').addAction(find)
    window.resize(760, 480)
    window.show()

    if '--quit-after-show' in app.arguments():
        QtCore.QTimer.singleShot(0, app.quit)
    return app.exec()


if __name__ == '__main__':
    sys.exit(main())
