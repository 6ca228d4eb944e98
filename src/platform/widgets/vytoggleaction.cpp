// SPDX-FileCopyrightText: 2026 The VyPrefPanes developers
// SPDX-License-Identifier: MIT

#include "vytoggleaction.h"

// Provides a QAction that can be checked from construction on: each constructor hands its
// arguments to QAction, then switches on checkability, which is off by default.
VyToggleAction::VyToggleAction(QObject *parent)
    : QAction(parent)
{
    setCheckable(true);
}

VyToggleAction::VyToggleAction(const QString &text, QObject *parent)
    : QAction(text, parent)
{
    setCheckable(true);
}

VyToggleAction::VyToggleAction(const QIcon &icon, const QString &text, QObject *parent)
    : QAction(icon, text, parent)
{
    setCheckable(true);
}

VyToggleAction::~VyToggleAction() = default;
