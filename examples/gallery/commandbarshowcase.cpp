// SPDX-FileCopyrightText: 2026 The VyPrefPanes developers
// SPDX-License-Identifier: MIT

#include "gallerysettingsdialog.h"
#include "showcaserecorder.h"
#include "showcases.h"
#include "standardmenus.h"

#include <vycommandbar.h>
#include <vyconfigdialog.h>
#include <vystandardaction.h>

#include <QAction>
#include <QApplication>
#include <QIcon>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMainWindow>
#include <QMap>
#include <QMenu>
#include <QMenuBar>
#include <QPainter>
#include <QPlainTextEdit>
#include <QWidgetAction>

namespace VSA = VyStandardAction;

namespace
{
// A main window whose menus hold every standard action but the toolbar-only hamburger
// button (a widget action), File with an Export submenu too;
// returns the menus' actions grouped as the command bar takes them.
QVector<VyCommandBar::ActionGroup> fillMenus(QMainWindow *window)
{
    const QMap<QString, QMenu *> menus = addStandardMenus(window->menuBar(), window);
    QMenu *exportMenu = menus.value(QStringLiteral("&File"))->addMenu(QStringLiteral("E&xport"));
    exportMenu->addAction(QIcon::fromTheme(QStringLiteral("application-pdf")), QStringLiteral("As &PDF..."));
    exportMenu->addAction(QIcon::fromTheme(QStringLiteral("image-x-generic")), QStringLiteral("As &Image..."));

    QVector<VyCommandBar::ActionGroup> groups;
    for (QMenu *menu : window->menuBar()->findChildren<QMenu *>(QString(), Qt::FindDirectChildrenOnly)) {
        groups.append({ menu->title(), menu->actions() });
    }
    return groups;
}

// Offscreen the bar is a window of its own: paint it over the main window's picture.
void snapshotOverWindow(ShowcaseRecorder &recorder, QMainWindow *window, VyCommandBar *bar, const QString &name)
{
    QPixmap picture = window->grab();
    QPainter painter(&picture);
    painter.drawPixmap(bar->geometry().topLeft() - window->geometry().topLeft(), bar->grab());
    painter.end();
    auto *label = new QLabel;
    recorder.keep(label);
    label->setPixmap(picture);
    label->resize(window->size());
    recorder.snapshot(label, name);
}
} // namespace

void showCommandBar(ShowcaseRecorder &recorder)
{
    auto *window = new QMainWindow;
    recorder.keep(window);
    window->setWindowTitle(QStringLiteral("Command bar"));
    window->menuBar()->setNativeMenuBar(false);
    auto *editor = new QPlainTextEdit(window);
    editor->setPlainText(QStringLiteral("Every command of the menus, searchable: type part of a name,\n"
                                        "initials (\"sa\" for Save As) or words in any order."));
    window->setCentralWidget(editor);
    QVector<VyCommandBar::ActionGroup> groups = fillMenus(window);
    // Every setting of the settings dialog is a command too: it opens the dialog there.
    VyConfigDialog *settings = createGallerySettingsDialog();
    recorder.keep(settings);
    groups.append({ QStringLiteral("Settings"), settings->settingActions() });
    window->resize(900, 620);
    window->show();

    auto *bar = new VyCommandBar(window);
    bar->setActions(groups);
    auto *lineEdit = bar->findChild<QLineEdit *>();
    lineEdit->setText(QStringLiteral("sa"));
    if (recorder.interactive()) {
        return;
    }
    snapshotOverWindow(recorder, window, bar, QStringLiteral("commandbar-initials"));
    lineEdit->setText(QStringLiteral("page fit"));
    snapshotOverWindow(recorder, window, bar, QStringLiteral("commandbar-terms"));

    // A setting, found and opened: the dialog shows its page, the spin box focused and flashing.
    lineEdit->setText(QStringLiteral("font size"));
    snapshotOverWindow(recorder, window, bar, QStringLiteral("commandbar-settings"));
    QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
    QCoreApplication::sendEvent(lineEdit, &enter);
    QApplication::processEvents(); // the bar runs the command once the key is handled
    recorder.snapshot(settings, QStringLiteral("commandbar-settings-opened"));
    bar->hide();
}
