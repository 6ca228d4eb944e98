// SPDX-FileCopyrightText: 2026 The VyPrefPanes developers
// SPDX-License-Identifier: MIT

#pragma once

//
//  W A R N I N G
//  -------------
//
// This file is not part of the VyPrefPanes API. It exists purely as an
// implementation detail and may change from version to version without notice.
//

#include <vystandardshortcut.h>

#include <QAction>

namespace VyStandardAction
{
/**
 * \brief An edit action without a receiver: triggering it calls the slot of the same
 * name on the widget that has the keyboard focus at that moment.
 *
 * Its shortcuts follow the standard shortcut it was built with; the property
 * "defaultShortcuts" is set even when that shortcut has no key sequence.
 */
class AutomaticAction : public QAction
{
    Q_OBJECT
public:
    /** Connects triggered() to this action's own \a slot (one of the slots below, as SLOT() gives it). */
    AutomaticAction(const QIcon &icon, const QString &text, VyStandardShortcut::StandardShortcut shortcut,
                    const char *slot, QObject *parent);
    ~AutomaticAction() override;

public Q_SLOTS:
    void cut();
    void copy();
    void paste();
    void clear();
    void selectAll();
    /** Invokes \a slot (a method name without arguments) on the focus widget; nothing without one. */
    void invokeEditSlot(const char *slot);
};
} // namespace VyStandardAction
