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

    // A receiver and a slot in the SLOT() text form...
    QAction *quit = VyStandardAction::quit(&app, SLOT(quit()), &window);
    QAction *undo = VyStandardAction::undo(editor, SLOT(undo()), &window);
    QAction *redo = VyStandardAction::redo(editor, SLOT(redo()), &window);
    QAction *zoomIn = VyStandardAction::zoomIn(editor, SLOT(zoomIn()), &window);
    QAction *zoomOut = VyStandardAction::zoomOut(editor, SLOT(zoomOut()), &window);
    // ... or none, and a function connected to the action's own signal.
    QAction *openNew = VyStandardAction::openNew(nullptr, nullptr, &window);
    QObject::connect(openNew, &QAction::triggered, editor, &QPlainTextEdit::clear);
    QAction *open = VyStandardAction::open(nullptr, nullptr, &window);
    QObject::connect(open, &QAction::triggered, &window, [&window, editor] {
        QFile file(QFileDialog::getOpenFileName(&window));
        if (file.open(QIODevice::ReadOnly | QIODevice::Text)) {
            editor->setPlainText(QString::fromUtf8(file.readAll()));
        }
    });
    undo->setEnabled(false);
    redo->setEnabled(false);
    QObject::connect(editor, &QPlainTextEdit::undoAvailable, undo, &QAction::setEnabled);
    QObject::connect(editor, &QPlainTextEdit::redoAvailable, redo, &QAction::setEnabled);
    QAction *showStatusbar = VyStandardAction::showStatusbar(nullptr, nullptr, &window);
    QObject::connect(showStatusbar, &QAction::toggled, window.statusBar(), &QStatusBar::setVisible);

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
