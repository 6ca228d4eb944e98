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

#include <QMenu>

/**
 * A menu of ours that knows whether it is inside its own event handling.
 *
 * Qt goes on using a menu after it triggered one of its actions, and so after every slot
 * of that action ran: a slot of the application may delete what owns the menu right
 * there. Such a menu, or one that is open, must not be deleted at once; dispose() tells.
 */
class DisposableMenu : public QMenu
{
    Q_OBJECT
public:
    explicit DisposableMenu(QWidget *parent = nullptr);

    /** Whether \a menu, or one of the menus it owns, is open or inside its own event handling. */
    static bool isInUse(const QMenu *menu);
    /**
     * Deletes \a menu (null allowed) at once when it is not in use. An open menu goes
     * once it closes, a busy one on the next pass of the event loop.
     */
    static void dispose(QMenu *menu);

protected:
    bool event(QEvent *event) override;

private:
    int m_eventDepth = 0;
};
