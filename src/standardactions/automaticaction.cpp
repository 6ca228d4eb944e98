// SPDX-FileCopyrightText: 2026 The VyPrefPanes developers
// SPDX-License-Identifier: MIT

#include "automaticaction_p.h"

#include "vystandardaction_p.h"

#include <QApplication>
#include <QIcon>
#include <QWidget>

namespace VyStandardAction
{
// Edit actions that need no receiver: a trigger runs the action's own slot, and that slot calls
// the slot of the same name on whichever widget has the keyboard focus at that moment. The free
// functions at the end pair a catalogue row with the SLOT() string of the matching slot, and the
// constructor connects triggered() to it.
AutomaticAction::AutomaticAction(const QIcon &icon, const QString &text, VyStandardShortcut::StandardShortcut shortcut,
                                 const char *slot, QObject *parent)
    : QAction(parent)
{
    setText(text);
    setIcon(icon);
    setDefaultShortcuts(this, VyStandardShortcut::shortcut(shortcut));
    followShortcutChanges(this, shortcut);
    connect(this, SIGNAL(triggered()), this, slot);
}

AutomaticAction::~AutomaticAction() = default;

void AutomaticAction::cut()
{
    invokeEditSlot("cut");
}

void AutomaticAction::copy()
{
    invokeEditSlot("copy");
}

void AutomaticAction::paste()
{
    invokeEditSlot("paste");
}

void AutomaticAction::clear()
{
    invokeEditSlot("clear");
}

void AutomaticAction::selectAll()
{
    invokeEditSlot("selectAll");
}

// The target is looked up on each call, so one action serves any number of widgets. The slot goes
// by its bare name, "cut" and not SLOT(cut()), as invokeMethod() expects. A focus widget without
// such a slot is left as it is, since the result is not checked.
void AutomaticAction::invokeEditSlot(const char *slot)
{
    if (QWidget *focus = QApplication::focusWidget()) {
        QMetaObject::invokeMethod(focus, slot, Qt::AutoConnection);
    }
}

namespace
{
QAction *createAutomaticAction(StandardAction id, const char *slot, QObject *parent)
{
    const StandardActionInfo *row = infoPtr(id);
    const QIcon icon = themedIcon(iconNameWithFallbacks(QLatin1String(row->iconName)));
    QAction *action = new AutomaticAction(icon, translated(row->label), row->shortcut, slot, parent);
    action->setObjectName(QLatin1String(row->objectName));
    const QString toolTip = translated(row->toolTip);
    if (!toolTip.isEmpty()) {
        action->setToolTip(toolTip);
    }
    // Handed over last, with object name and tool tip already set.
    return addToCollection(parent, action);
}
} // namespace

QAction *cut(QObject *parent)
{
    return createAutomaticAction(Cut, SLOT(cut()), parent);
}

QAction *copy(QObject *parent)
{
    return createAutomaticAction(Copy, SLOT(copy()), parent);
}

QAction *paste(QObject *parent)
{
    return createAutomaticAction(Paste, SLOT(paste()), parent);
}

QAction *clear(QObject *parent)
{
    return createAutomaticAction(Clear, SLOT(clear()), parent);
}

QAction *selectAll(QObject *parent)
{
    return createAutomaticAction(SelectAll, SLOT(selectAll()), parent);
}
} // namespace VyStandardAction
