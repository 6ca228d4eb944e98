// SPDX-FileCopyrightText: 2026 The VyPrefPanes developers
// SPDX-License-Identifier: MIT

// The command bar: Ctrl+Alt+I opens a searchable list of every command of the menus.
// Type part of a name, initials ("sa" for Save As) or words in any order, then Enter.
#include <vycommandbar.h>
#include <vystandardaction.h>

#include <QAction>
#include <QApplication>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QTimer>

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("vyexample-commandbar"));
    QApplication::setApplicationDisplayName(QStringLiteral("Command Bar Example"));

    QMainWindow window;
    auto *editor = new QPlainTextEdit(QStringLiteral("Press Ctrl+Alt+I and type \"zoom\"."), &window);
    window.setCentralWidget(editor);

    QMenu *file = window.menuBar()->addMenu(QStringLiteral("&File"));
    file->addActions(
        { VyStandardAction::openNew(nullptr, nullptr, &window), VyStandardAction::open(nullptr, nullptr, &window),
          VyStandardAction::save(nullptr, nullptr, &window), VyStandardAction::saveAs(nullptr, nullptr, &window) });
    QMenu *exportMenu = file->addMenu(QStringLiteral("E&xport")); // submenus open inside the bar
    exportMenu->addActions(
        { new QAction(QStringLiteral("As &PDF..."), &window), new QAction(QStringLiteral("As &Image..."), &window) });
    file->addAction(VyStandardAction::quit(&app, SLOT(quit()), &window));
    QMenu *view = window.menuBar()->addMenu(QStringLiteral("&View"));
    view->addActions({ VyStandardAction::zoomIn(editor, SLOT(zoomIn()), &window),
                       VyStandardAction::zoomOut(editor, SLOT(zoomOut()), &window),
                       VyStandardAction::fullScreen(nullptr, nullptr, &window, &window) });

    // The bar borrows the actions: they belong to the window and outlive the bar.
    auto *bar = new VyCommandBar(&window);
    auto *findAction = new QAction(QStringLiteral("&Find Action..."), &window);
    findAction->setShortcut(QKeySequence(Qt::CTRL | Qt::ALT | Qt::Key_I));
    QObject::connect(findAction, &QAction::triggered, bar, [&window, bar] {
        QVector<VyCommandBar::ActionGroup> groups;
        for (QAction *entry : window.menuBar()->actions()) {
            if (QMenu *menu = entry->menu()) {
                groups.append({ menu->title(), menu->actions() });
            }
        }
        bar->setActions(groups); // fills the bar and opens it over the central widget
    });
    window.menuBar()->addMenu(QStringLiteral("&Help"))->addAction(findAction);
    window.resize(760, 480);
    window.show();

    if (QCoreApplication::arguments().contains(QStringLiteral("--quit-after-show"))) {
        QTimer::singleShot(0, &app, &QCoreApplication::quit);
    }
    return app.exec();
}
