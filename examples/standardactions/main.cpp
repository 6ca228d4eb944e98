// SPDX-FileCopyrightText: 2026 The VyPrefPanes developers
// SPDX-License-Identifier: MIT

// Standard actions in a main window: every menu entry and tool button comes from the
// catalogue, with its translated text, themed icon, standard shortcut and object name.
#include <vystandardaction.h>

#include <QAction>
#include <QApplication>
#include <QFile>
#include <QFileDialog>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QStatusBar>
#include <QTimer>
#include <QToolBar>

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("vyexample-standardactions"));
    QApplication::setApplicationDisplayName(QStringLiteral("Standard Actions Example"));

    QMainWindow window;
    auto *editor = new QPlainTextEdit(&window);
    window.setCentralWidget(editor);

    // A receiver and a member function, as with QObject::connect...
    QAction *quit = VyStandardAction::quit(&app, &QApplication::quit, &window);
    QAction *undo = VyStandardAction::undo(editor, &QPlainTextEdit::undo, &window);
    QAction *redo = VyStandardAction::redo(editor, &QPlainTextEdit::redo, &window);
    // ... a slot in the SLOT() text form...
    QAction *zoomIn = VyStandardAction::zoomIn(editor, SLOT(zoomIn()), &window);
    QAction *zoomOut = VyStandardAction::zoomOut(editor, SLOT(zoomOut()), &window);
    // ... or a context object and a function.
    QAction *openNew = VyStandardAction::openNew(
        editor, [editor] { editor->clear(); }, &window);
    QAction *open = VyStandardAction::open(
        &window,
        [&window, editor] {
            QFile file(QFileDialog::getOpenFileName(&window));
            if (file.open(QIODevice::ReadOnly | QIODevice::Text)) {
                editor->setPlainText(QString::fromUtf8(file.readAll()));
            }
        },
        &window);
    undo->setEnabled(false);
    redo->setEnabled(false);
    QObject::connect(editor, &QPlainTextEdit::undoAvailable, undo, &QAction::setEnabled);
    QObject::connect(editor, &QPlainTextEdit::redoAvailable, redo, &QAction::setEnabled);
    // The toggles hand their new checked state to the slot.
    QAction *showStatusbar = VyStandardAction::showStatusbar(window.statusBar(), &QStatusBar::setVisible, &window);

    QMenu *file = window.menuBar()->addMenu(QStringLiteral("&File"));
    file->addActions({ openNew, open });
    file->addSeparator();
    file->addAction(quit);
    // Cut, Copy, Paste and Select All without a receiver act on the widget with the focus.
    QMenu *edit = window.menuBar()->addMenu(QStringLiteral("&Edit"));
    edit->addActions({ undo, redo });
    edit->addSeparator();
    edit->addActions({ VyStandardAction::cut(&window), VyStandardAction::copy(&window),
                       VyStandardAction::paste(&window), VyStandardAction::selectAll(&window) });
    QMenu *view = window.menuBar()->addMenu(QStringLiteral("&View"));
    view->addActions({ zoomIn, zoomOut, VyStandardAction::fullScreen(nullptr, nullptr, &window, &window) });
    window.menuBar()->addMenu(QStringLiteral("&Settings"))->addAction(showStatusbar);

    QToolBar *toolBar = window.addToolBar(QStringLiteral("Main"));
    toolBar->addActions({ openNew, open, undo, redo, zoomIn, zoomOut });
    window.statusBar()->showMessage(
        QStringLiteral("%1 standard commands in the catalogue").arg(VyStandardAction::actionIds().size()));
    window.resize(640, 400);
    window.show();

    if (QCoreApplication::arguments().contains(QStringLiteral("--quit-after-show"))) {
        QTimer::singleShot(0, &app, &QCoreApplication::quit);
    }
    return app.exec();
}
