// SPDX-FileCopyrightText: 2026 The VyPrefPanes developers
// SPDX-License-Identifier: MIT

#pragma once

#include <QList>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QString>

/** Adds a menu \a title to \a menuBar holding \a actions in order; a null entry is a separator. */
inline QMenu *addMenu(QMenuBar *menuBar, const QString &title, const QList<QAction *> &actions)
{
    QMenu *menu = menuBar->addMenu(title);
    for (QAction *action : actions) {
        if (action) {
            menu->addAction(action);
        } else {
            menu->addSeparator();
        }
    }
    return menu;
}

/**
 * Where \a menu opens below \a rect of \a widget, as a menu bar opens its menus: the edges
 * the layout direction starts at line up (the left one, or the right one right to left).
 */
inline QPoint menuPositionBelow(const QWidget *widget, const QRect &rect, QMenu *menu)
{
    if (widget->isRightToLeft()) {
        return widget->mapToGlobal(rect.bottomRight()) - QPoint(menu->sizeHint().width() - 1, -1);
    }
    return widget->mapToGlobal(rect.bottomLeft()) + QPoint(0, 1);
}

/** The same in \a window's menu bar. */
inline QMenu *addMenu(QMainWindow *window, const QString &title, const QList<QAction *> &actions)
{
    return addMenu(window->menuBar(), title, actions);
}
