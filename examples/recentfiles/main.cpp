// SPDX-FileCopyrightText: 2026 The VyPrefPanes developers
// SPDX-License-Identifier: MIT

// Open Recent and the hamburger menu: the documents opened last, kept in the state file,
// and a menu button that offers the menu bar's commands while the menu bar is hidden.
#include <vyconfiggroup.h>
#include <vyhamburgermenu.h>
#include <vyrecentfilesaction.h>
#include <vysharedconfig.h>
#include <vystandardaction.h>

#include <QApplication>
#include <QFile>
#include <QFileDialog>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QTimer>
#include <QToolBar>

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("vyexample-recentfiles"));
    QApplication::setApplicationDisplayName(QStringLiteral("Recent Files Example"));

    // The list lives in group "RecentFiles" of "vyexample-recentfilesstaterc".
    VyConfigGroup recentGroup(VySharedConfig::openStateConfig(), QStringLiteral("RecentFiles"));
    QMainWindow window;
    auto *editor = new QPlainTextEdit(&window);
    window.setCentralWidget(editor);
    auto *recent = qobject_cast<VyRecentFilesAction *>(VyStandardAction::openRecent(nullptr, nullptr, &window));
    recent->loadEntries(recentGroup);
    const auto openUrl = [editor, recent, &recentGroup](const QUrl &url) {
        QFile file(url.toLocalFile());
        if (!file.open(QIODevice::ReadOnly | QIODevice::Text)) {
            recent->removeUrl(url); // gone since: forget it
        } else {
            editor->setPlainText(QString::fromUtf8(file.readAll()));
            recent->addUrl(url);
        }
        recent->saveEntries(recentGroup);
        recentGroup.sync();
    };
    QObject::connect(recent, &VyRecentFilesAction::urlSelected, &window, openUrl);
    QAction *open = VyStandardAction::open(nullptr, nullptr, &window);
    QObject::connect(open, &QAction::triggered, &window, [&window, openUrl] {
        const QUrl url = QFileDialog::getOpenFileUrl(&window);
        if (url.isLocalFile()) {
            openUrl(url);
        }
    });
    QAction *quit = VyStandardAction::quit(&app, SLOT(quit()), &window);

    QMenuBar *menuBar = window.menuBar();
    QMenu *file = menuBar->addMenu(QStringLiteral("&File"));
    file->addActions({ open, recent });
    file->addSeparator();
    file->addAction(quit);
    QAction *showMenubar = VyStandardAction::showMenubar(nullptr, nullptr, &window);
    QObject::connect(showMenubar, &QAction::toggled, menuBar, &QMenuBar::setVisible);
    menuBar->addMenu(QStringLiteral("&Settings"))->addAction(showMenubar);
    menuBar->addMenu(QStringLiteral("&Help"))->addAction(VyStandardAction::aboutApp(nullptr, nullptr, &window));

    // The hamburger menu offers the application menu, minus what the toolbar shows, then
    // the menu bar's last menu and "More" with the rest and the way back to the menu bar.
    auto *hamburger = qobject_cast<VyHamburgerMenu *>(VyStandardAction::hamburgerMenu(nullptr, nullptr, &window));
    auto *applicationMenu = new QMenu(&window);
    applicationMenu->addActions({ open, recent, quit });
    hamburger->setMenu(applicationMenu);
    hamburger->setMenuBar(menuBar);
    hamburger->setShowMenuBarAction(showMenubar);
    QToolBar *toolBar = window.addToolBar(QStringLiteral("Main"));
    toolBar->addAction(open);
    auto *spacer = new QWidget(toolBar);
    spacer->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    toolBar->addWidget(spacer);
    toolBar->addAction(hamburger);
    showMenubar->setChecked(false); // starts without the menu bar: the button shows
    window.resize(640, 400);
    window.show();

    if (QCoreApplication::arguments().contains(QStringLiteral("--quit-after-show"))) {
        QTimer::singleShot(0, &app, &QCoreApplication::quit);
    }
    return app.exec();
}
