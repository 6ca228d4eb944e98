// SPDX-FileCopyrightText: 2026 The VyPrefPanes developers
// SPDX-License-Identifier: MIT

#include "windowactions_p.h"

#include "guardedactions_p.h"

#include <vylocalizedstring.h>

#include <QAction>
#include <QMenu>
#include <QMenuBar>
#include <QPointer>
#include <QSet>
#include <QToolBar>

namespace
{
using Guarded = QList<QPointer<QAction>>;

// The actions of \a menu. A menu that fills itself when it is about to show is asked to
// first, as the command bar asks it; the slots that fill it may delete any menu or action.
Guarded actionsOf(QMenu *menu)
{
    const QPointer<QMenu> guard(menu);
    if (menu->isEmpty()) {
        Q_EMIT menu->aboutToShow();
    }
    return guard ? guardedActions(guard->actions()) : Guarded();
}

class Collector
{
public:
    // The group of \a menu comes before those of its submenus, as in the menu.
    void addMenu(QMenu *menu)
    {
        if (m_seenMenus.contains(menu)) {
            return; // a menu in the menu bar and in a tool button, or a cycle
        }
        m_seenMenus.insert(menu);
        const int group = m_groups.size();
        m_groups.append(qMakePair(menu->title(), Guarded()));
        // Collected apart: the submenus' groups grow the list of groups meanwhile.
        Guarded commands;
        addActions(actionsOf(menu), commands);
        m_groups[group].second = commands;
    }

    // The menus among \a actions become groups; the other commands are added to \a commands.
    void addActions(const Guarded &actions, Guarded &commands)
    {
        for (const QPointer<QAction> &action : actions) {
            if (!action) {
                continue;
            }
            if (QMenu *submenu = action->menu()) {
                addMenu(submenu);
            } else if (isCommand(action)) {
                commands.append(action);
            }
        }
    }

    void addGroup(const QString &title, const Guarded &actions) { m_groups.append(qMakePair(title, actions)); }

    // The groups, without the actions that filling a menu deleted.
    WindowActions::Groups groups() const
    {
        WindowActions::Groups groups;
        for (const auto &group : m_groups) {
            QList<QAction *> actions;
            for (const QPointer<QAction> &action : group.second) {
                if (action) {
                    actions.append(action);
                }
            }
            groups.append(qMakePair(group.first, actions));
        }
        return groups;
    }

private:
    static bool isCommand(const QAction *action) { return !action->isSeparator() && !action->text().isEmpty(); }

    QList<QPair<QString, Guarded>> m_groups;
    QSet<const QMenu *> m_seenMenus;
};

bool belongsTo(const QWidget *widget, const QWidget *window)
{
    return widget->window() == window || widget->parentWidget() == window; // a floating tool bar is a window
}

// The children of \a window of type T that belong to it, guarded as the actions are.
template<typename T>
QList<QPointer<T>> partsOf(const QWidget *window)
{
    QList<QPointer<T>> parts;
    const QList<T *> children = window->findChildren<T *>();
    for (T *child : children) {
        if (belongsTo(child, window)) {
            parts.append(child);
        }
    }
    return parts;
}
} // namespace

WindowActions::Groups WindowActions::collect(QWidget *window)
{
    // Filling a menu runs the application's slots, which may delete any part of the window.
    const QPointer<QWidget> guard(window);
    const QList<QPointer<QMenuBar>> menuBars = partsOf<QMenuBar>(window);
    const QList<QPointer<QToolBar>> toolBars = partsOf<QToolBar>(window);
    Collector collector;
    // Commands right in the menu bar and those of the window itself go last, together.
    Guarded loose;
    for (const QPointer<QMenuBar> &menuBar : menuBars) {
        if (menuBar) {
            collector.addActions(guardedActions(menuBar->actions()), loose);
        }
    }
    for (const QPointer<QToolBar> &toolBar : toolBars) {
        if (!toolBar) {
            continue;
        }
        const QString title = toolBar->windowTitle().isEmpty()
            ? vyi18ndc("vyprefpanes5", "@title:group", "Toolbar").toString()
            : toolBar->windowTitle();
        Guarded commands;
        collector.addActions(guardedActions(toolBar->actions()), commands);
        collector.addGroup(title, commands);
    }
    if (guard) {
        collector.addActions(guardedActions(window->actions()), loose);
    }
    collector.addGroup(vyi18ndc("vyprefpanes5", "@title:group Actions in no menu", "Other").toString(), loose);
    return collector.groups();
}
