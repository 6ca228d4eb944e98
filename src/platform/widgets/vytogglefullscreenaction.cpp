// SPDX-FileCopyrightText: 2026 The VyPrefPanes developers
// SPDX-License-Identifier: MIT

#include "vytogglefullscreenaction.h"

#include <QEvent>
#include <QPointer>
#include <QWidget>

// Ties a check mark to a window's full-screen state in both directions. Toggling the action sets
// the state of the window, while an event filter on that window updates the check mark when the
// state changes by other means. The window is held by a guarded pointer, so its destruction leaves
// null.
class VyToggleFullScreenActionPrivate
{
public:
    bool windowIsFullScreen() const { return window && window->windowState().testFlag(Qt::WindowFullScreen); }

    QPointer<QWidget> window;
};

VyToggleFullScreenAction::VyToggleFullScreenAction(QObject *parent)
    : VyToggleAction(parent)
    , d_ptr(new VyToggleFullScreenActionPrivate)
{
    connect(this, &QAction::toggled, this, [this](bool fullScreen) {
        Q_D(VyToggleFullScreenAction);
        // Setting the state the window already has changes nothing, so the check mark
        // following the window does not come back here.
        if (QWidget *target = d->window) {
            const Qt::WindowStates state = target->windowState();
            // Only the full-screen bit changes: a maximized window that went full screen is
            // maximized again afterwards.
            target->setWindowState(fullScreen ? state | Qt::WindowFullScreen : state & ~Qt::WindowFullScreen);
        }
    });
}

VyToggleFullScreenAction::~VyToggleFullScreenAction() = default;

QWidget *VyToggleFullScreenAction::window() const
{
    Q_D(const VyToggleFullScreenAction);
    return d->window;
}

void VyToggleFullScreenAction::setWindow(QWidget *window)
{
    Q_D(VyToggleFullScreenAction);
    if (d->window) {
        d->window->removeEventFilter(this);
    }
    // Stored before setChecked() below, whose toggled signal would otherwise act on the previous
    // window.
    d->window = window;
    if (window) {
        window->installEventFilter(this);
        setChecked(d->windowIsFullScreen());
    }
}

bool VyToggleFullScreenAction::eventFilter(QObject *watched, QEvent *event)
{
    Q_D(VyToggleFullScreenAction);
    if (event->type() == QEvent::WindowStateChange && watched == d->window) {
        setChecked(d->windowIsFullScreen());
    }
    return VyToggleAction::eventFilter(watched, event);
}
