// SPDX-FileCopyrightText: 2026 The VyPrefPanes developers
// SPDX-License-Identifier: MIT

#include "windowactions_p.h"

#include <vylocalizedstring.h>

#include <QAction>
#include <QMenu>
#include <QMenuBar>
#include <QSet>
#include <QToolBar>

namespace
{
class Collector
{
public:
    WindowActions::Groups groups;

    // The group of \a menu comes before those of its submenus, as in the menu.
    void addMenu(QMenu *menu)
    {
        if (m_seenMenus.contains(menu)) {
            return; // a menu in the menu bar and in a tool button, or a cycle
        }
        m_seenMenus.insert(menu);
        const int group = groups.size();
        groups.append(qMakePair(menu->title(), QList<QAction *>()));
        const QList<QAction *> actions = menu->actions();
        for (QAction *action : actions) {
            if (QMenu *submenu = action->menu()) {
                addMenu(submenu);
            } else if (isCommand(action)) {
                groups[group].second.append(action);
            }
        }
    }

    // The menus among \a actions become groups; the other commands are added to \a commands.
    void addActions(const QList<QAction *> &actions, QList<QAction *> &commands)
    {
        for (QAction *action : actions) {
            if (QMenu *submenu = action->menu()) {
                addMenu(submenu);
            } else if (isCommand(action)) {
                commands.append(action);
            }
        }
    }

private:
    static bool isCommand(const QAction *action) { return !action->isSeparator() && !action->text().isEmpty(); }

    QSet<const QMenu *> m_seenMenus;
};

bool belongsTo(const QWidget *widget, const QWidget *window)
{
    return widget->window() == window || widget->parentWidget() == window; // a floating tool bar is a window
}
} // namespace

WindowActions::Groups WindowActions::collect(QWidget *window)
{
    Collector collector;
    // Commands right in the menu bar and those of the window itself go last, together.
    QList<QAction *> loose;
    const QList<QMenuBar *> menuBars = window->findChildren<QMenuBar *>();
    for (QMenuBar *menuBar : menuBars) {
        if (belongsTo(menuBar, window)) {
            collector.addActions(menuBar->actions(), loose);
        }
    }
    const QList<QToolBar *> toolBars = window->findChildren<QToolBar *>();
    for (QToolBar *toolBar : toolBars) {
        if (belongsTo(toolBar, window)) {
            QList<QAction *> commands;
            collector.addActions(toolBar->actions(), commands);
            const QString title = toolBar->windowTitle().isEmpty()
                ? vyi18ndc("vyprefpanes5", "@title:group", "Toolbar").toString()
                : toolBar->windowTitle();
            collector.groups.append(qMakePair(title, commands));
        }
    }
    collector.addActions(window->actions(), loose);
    collector.groups.append(
        qMakePair(vyi18ndc("vyprefpanes5", "@title:group Actions in no menu", "Other").toString(), loose));
    return collector.groups;
}
