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

#include "vystandardaction_p.h"

class QAction;
class QIcon;
class QObject;
class QWidget;

// The per-command rules that the catalogue cannot express. The factory asks them at
// fixed points while it builds an action; a command without a rule gets the plain
// behaviour of its catalogue row.
namespace VyStandardAction
{
/** The text of the action of \a row (the translated label; empty for a row without one). */
QString actionText(const StandardActionInfo &row);
/**
 * The icon names to try for \a row, best first (see themedIcon()), given the catalogue's
 * \a iconName (may be empty).
 */
QStringList actionIconNames(const StandardActionInfo &row, const QString &iconName);
/**
 * A new action object for \a row, child of \a parent, with its kind's own settings made.
 * A kind may replace \a icon (the one loaded from the icon name); the factory sets it later.
 */
QAction *createActionObject(const StandardActionInfo &row, QObject *parent, QIcon &icon);
/** Gives the FullScreen \a action the \a window it switches. */
void setFullScreenWindow(QAction *action, QWidget *window);
} // namespace VyStandardAction
