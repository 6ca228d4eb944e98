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

#include <QObject>

class QAction;

namespace VyStandardAction
{
/**
 * \brief Keeps the Show Menubar action truthful where menu bars are native.
 *
 * While every main window's menu bar is native (drawn by the platform outside the
 * window), the action is checked and hidden; once a non-native menu bar shows up, the
 * action gets back the checked and visible states it had before. The filter is a child
 * of the action it controls and watches the show events of the main windows; it never
 * consumes an event.
 */
class ShowMenubarActionFilter : public QObject
{
public:
    /** Watches the current main windows and updates \a action at once. */
    explicit ShowMenubarActionFilter(QAction *action);
    ~ShowMenubarActionFilter() override;

    /** Re-reads the menu bars of all main windows and overrides or restores the action. */
    void updateAction();

    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    QAction *action() const;

    bool m_nativeOverride = false;
    bool m_savedChecked = false;
    bool m_savedVisible = false;
};
} // namespace VyStandardAction
