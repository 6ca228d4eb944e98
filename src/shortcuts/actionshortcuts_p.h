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

#include <vyconfiggroup.h>

#include <QKeySequence>
#include <QList>
#include <QString>

class QAction;

/**
 * \brief The shortcuts of actions beyond what QAction knows: their defaults, the user's
 * choice, and how both are stored.
 *
 * An action's default is its dynamic property "defaultShortcuts"; an action without one
 * gets its shortcuts of the moment recorded there the first time the editor or a load sees
 * it. Shortcuts the user chose mark the action with "_vyra_user_shortcuts", which keeps
 * standard actions from taking later changes of the standard shortcuts over them.
 */
namespace ActionShortcuts
{
/** The default shortcuts of \a action: "defaultShortcuts", or its shortcuts when it has none. */
QList<QKeySequence> defaults(const QAction *action);
/** Stores the shortcuts of \a action as its default, unless it has one. */
void recordDefaults(QAction *action);
/** Gives \a action the user's \a shortcuts, marked as chosen unless they are its default. */
void setUserShortcuts(QAction *action, const QList<QKeySequence> &shortcuts);
/** Why the user cannot change the shortcuts of \a action (translated), or empty when they can. */
QString readOnlyReason(const QAction *action);

/** The stored text of \a shortcuts: their portable texts joined with "; ", or "none". */
QString toStoredText(const QList<QKeySequence> &shortcuts);
/**
 * The key sequences of the stored \a text ("none": no shortcut). \a readable is false when
 * the text is not "none" and holds no readable key sequence; unreadable ones are left out.
 */
QList<QKeySequence> fromStoredText(const QString &text, bool *readable);

/** "Shortcuts" of the application's configuration. */
VyConfigGroup applicationGroup();
/**
 * Gives every action of \a actions whose object name is a key of \a group the stored
 * shortcuts; an action the user had given shortcuts that \a group no longer holds gets
 * its default back.
 */
void load(const QList<QAction *> &actions, const VyConfigGroup &group);
/**
 * Writes the shortcuts of the actions of \a actions that differ from their default, keyed
 * by object name, removes the keys of those at their default, and syncs. False (with a
 * warning) when \a group is invalid, the configuration could not be written or an object
 * name cannot be a key of it.
 */
bool save(const QList<QAction *> &actions, VyConfigGroup group);
} // namespace ActionShortcuts
