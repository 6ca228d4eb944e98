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

class QAction;
class QKeySequence;

/**
 * \brief Where shortcuts can fire, and so which of them can stand in each other's way.
 *
 * A shortcut fires in the windows its action was added to (through a menu bar, a menu
 * below one, a tool bar or the window itself): window and widget shortcuts only in those,
 * application shortcuts everywhere. An action added nowhere yet may be added anywhere, so
 * it is taken to meet every other.
 */
namespace ShortcutScope
{
/** Whether the shortcuts of \a a and \a b can be pressed in the same place. */
bool canMeet(const QAction *a, const QAction *b);
/**
 * Whether \a a and \a b cannot both work: the same key sequence, or one the start of the
 * other (pressing the shorter one waits for the rest of the longer).
 */
bool overlap(const QKeySequence &a, const QKeySequence &b);
} // namespace ShortcutScope
