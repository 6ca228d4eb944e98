// SPDX-FileCopyrightText: 2026 The VyPrefPanes developers
// SPDX-License-Identifier: MIT

#pragma once

#include "vyplatform_export.h"

#include <QAction>

/**
 * \brief A checkable action, for settings that are on or off (Show Toolbar, Show Statusbar...).
 *
 * It starts unchecked; the action is a child of \a parent.
 */
class VYPLATFORM_EXPORT VyToggleAction : public QAction
{
    Q_OBJECT
public:
    explicit VyToggleAction(QObject *parent);
    VyToggleAction(const QString &text, QObject *parent);
    VyToggleAction(const QIcon &icon, const QString &text, QObject *parent);
    ~VyToggleAction() override;
};
