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

#include <vystandardaction.h>

#include <QKeySequence>
#include <QList>
#include <QString>
#include <QStringList>

class QAction;
class QIcon;

namespace VyStandardAction
{
/** One row of the catalogue: plain strings, translated only when an action is built. */
struct StandardActionInfo
{
    StandardAction id;
    VyStandardShortcut::StandardShortcut shortcut;
    const char *objectName;
    const char *label; ///< source text in "vyprefpanes5", or null
    const char *toolTip; ///< source text in "vyprefpanes5", or null
    const char *iconName; ///< themed icon name, or null
};

/** The rows in catalogue order (begin and one past the end). */
const StandardActionInfo *catalogueBegin();
const StandardActionInfo *catalogueEnd();
/** The row of \a id, or null for ActionNone and every value without a row. */
const StandardActionInfo *infoPtr(StandardAction id);

/**
 * \a iconName followed by the names of the same meaning that other common icon themes
 * use, best first; empty for an empty name.
 */
QStringList iconNameWithFallbacks(const QString &iconName);
/**
 * The icon of the first of \a names that the icon theme has, else the icon of the last
 * name (which may be null). Empty for no name.
 */
QIcon themedIcon(const QStringList &names);
/** \a text (may be null) translated in the library's domain; empty for a null or empty text. */
QString translated(const char *text);
/** Sets \a shortcuts on \a action and stores them in its "defaultShortcuts" property. */
void setDefaultShortcuts(QAction *action, const QList<QKeySequence> &shortcuts);
/**
 * Replaces the shortcuts of \a action whenever the watcher announces new ones for \a id;
 * only its "defaultShortcuts" when the user chose its shortcuts.
 */
void followShortcutChanges(QAction *action, VyStandardShortcut::StandardShortcut id);
/**
 * Hands \a action to \a parent's addAction() if \a parent inherits "VyActionCollection".
 * Returns \a action, or null when the collection destroyed it meanwhile.
 */
QAction *addToCollection(QObject *parent, QAction *action);
} // namespace VyStandardAction
