// SPDX-FileCopyrightText: 2026 The VyPrefPanes developers
// SPDX-License-Identifier: MIT

#pragma once

#include "vyplatform_export.h"

#include <QAction>
#include <QScopedPointer>

class VyActionMenuPrivate;

/**
 * \brief An action that opens a submenu holding other actions.
 *
 * The submenu (QAction::menu()) belongs to the action and is deleted with it; the actions
 * added to it are not owned: give them a parent of their own (the action menu will do).
 */
class VYPLATFORM_EXPORT VyActionMenu : public QAction
{
    Q_OBJECT
public:
    explicit VyActionMenu(QObject *parent);
    VyActionMenu(const QString &text, QObject *parent);
    VyActionMenu(const QIcon &icon, const QString &text, QObject *parent);
    ~VyActionMenu() override;

    /** Appends \a action to the submenu. */
    void addAction(QAction *action);
    /** Appends a separator to the submenu; the separator belongs to this action. */
    QAction *addSeparator();
    /** Inserts \a action before \a before (at the end when \a before is not in the submenu). */
    void insertAction(QAction *before, QAction *action);
    /** Takes \a action out of the submenu without deleting it. */
    void removeAction(QAction *action);

private:
    Q_DISABLE_COPY(VyActionMenu)
    QScopedPointer<VyActionMenuPrivate> d_ptr;
    Q_DECLARE_PRIVATE(VyActionMenu)
};
