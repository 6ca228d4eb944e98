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

#include <QList>
#include <QPair>
#include <QString>

class QAction;
class QWidget;

/** \brief The actions a window offers, grouped by the menus they are in. */
namespace WindowActions
{
using Groups = QList<QPair<QString, QList<QAction *>>>;

/**
 * The actions reachable from \a window: each menu of its menu bar and every submenu below
 * (disabled ones too; an empty one gets its aboutToShow() first, as menus that fill themselves
 * when shown need) is a group titled by the menu; then the tool bars' actions, one group
 * per tool bar; then the window's own actions. Separators and actions without text are
 * left out, and so are the actions that only open a submenu (the submenu is a group). An
 * action may be in several groups; the first is where it belongs.
 */
Groups collect(QWidget *window);
} // namespace WindowActions
