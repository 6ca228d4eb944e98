// SPDX-FileCopyrightText: 2026 The VyPrefPanes developers
// SPDX-License-Identifier: MIT

#pragma once

#include "vyplatform_export.h"
#include <vytoggleaction.h>

#include <QScopedPointer>

class VyToggleFullScreenActionPrivate;

/**
 * \brief A checkable action that switches a window in and out of full-screen mode.
 *
 * Checking the action (by triggering it or with setChecked()) sets Qt::WindowFullScreen
 * on the window, unchecking it clears that flag; the other window state flags stay. The
 * check mark follows the window's state also when something else changes it, such as the
 * window manager. The text and icon are the caller's: one text serves both states.
 *
 * The window is not owned and may be destroyed at any time; without a window the action
 * only toggles its check mark.
 */
class VYPLATFORM_EXPORT VyToggleFullScreenAction : public VyToggleAction
{
    Q_OBJECT
    Q_PROPERTY(QWidget *window READ window WRITE setWindow)

public:
    explicit VyToggleFullScreenAction(QObject *parent);
    ~VyToggleFullScreenAction() override;

    /** The window switched by this action; null when none was given or it was destroyed. */
    QWidget *window() const;
    /** Switches \a window from now on and takes its current full-screen state as the check mark. */
    void setWindow(QWidget *window);

protected:
    /** Follows the window's state changes; never consumes an event. */
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    Q_DISABLE_COPY(VyToggleFullScreenAction)
    QScopedPointer<VyToggleFullScreenActionPrivate> d_ptr;
    Q_DECLARE_PRIVATE(VyToggleFullScreenAction)
};
