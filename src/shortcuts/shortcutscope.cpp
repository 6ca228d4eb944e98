// SPDX-FileCopyrightText: 2026 The VyPrefPanes developers
// SPDX-License-Identifier: MIT

#include "shortcutscope_p.h"

#include <vyqtcompat_p.h>

#include <QAction>
#include <QKeySequence>
#include <QMenu>
#include <QSet>
#include <QWidget>

namespace
{
using WindowSet = QSet<const QWidget *>;

void addWindowsOf(const QAction *action, WindowSet &windows, QSet<const QMenu *> &seenMenus);

// A menu is a window of its own: its actions fire where the menu is reached from.
void addWindowsOfWidget(const QWidget *widget, WindowSet &windows, QSet<const QMenu *> &seenMenus)
{
    const auto *menu = qobject_cast<const QMenu *>(widget);
    if (!menu) {
        windows.insert(widget->window());
        return;
    }
    if (seenMenus.contains(menu)) {
        return;
    }
    seenMenus.insert(menu);
    const int before = windows.size();
    addWindowsOf(menu->menuAction(), windows, seenMenus);
    // A context menu is reached from the widget that owns it.
    if (windows.size() == before && menu->parentWidget()) {
        addWindowsOfWidget(menu->parentWidget(), windows, seenMenus);
    }
}

void addWindowsOf(const QAction *action, WindowSet &windows, QSet<const QMenu *> &seenMenus)
{
    const QList<QWidget *> widgets = VyQtCompat::associatedWidgets(action);
    for (const QWidget *widget : widgets) {
        addWindowsOfWidget(widget, windows, seenMenus);
    }
}

// The windows the shortcuts of \a action fire in; empty when it was added nowhere.
WindowSet windowsOf(const QAction *action)
{
    WindowSet windows;
    QSet<const QMenu *> seenMenus;
    addWindowsOf(action, windows, seenMenus);
    return windows;
}
} // namespace

bool ShortcutScope::canMeet(const QAction *a, const QAction *b)
{
    if (a->shortcutContext() == Qt::ApplicationShortcut || b->shortcutContext() == Qt::ApplicationShortcut) {
        return true;
    }
    const WindowSet windowsA = windowsOf(a);
    const WindowSet windowsB = windowsOf(b);
    return windowsA.isEmpty() || windowsB.isEmpty() || windowsA.intersects(windowsB);
}

bool ShortcutScope::overlap(const QKeySequence &a, const QKeySequence &b)
{
    // matches() tells whether the receiver is the whole or the start of its argument.
    return a.matches(b) != QKeySequence::NoMatch || b.matches(a) != QKeySequence::NoMatch;
}
