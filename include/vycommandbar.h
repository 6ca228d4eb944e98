// SPDX-FileCopyrightText: 2026 The VyPrefPanes developers
// SPDX-License-Identifier: MIT

#pragma once

#include "vyprefpanes_export.h"

#include <QList>
#include <QMenu>
#include <QScopedPointer>
#include <QString>
#include <QVector>

class QAction;
class VyCommandBarPrivate;

/**
 * \brief A searchable command palette: type part of a command's name, pick it from the
 * ranked list, press Enter.
 *
 * A frameless popup with a line edit above a list of commands and their shortcuts. The
 * commands come from groups of actions (typically one per menu); commands with submenus
 * open them inside the bar. The last six commands used are kept in the application's state
 * configuration ("General"/"CommandBarLastUsedActions") and listed first while nothing is
 * typed. The bar never owns the actions; they must outlive the next setActions().
 */
class VYPREFPANES_EXPORT VyCommandBar : public QMenu
{
    Q_OBJECT
public:
    /** A group of commands, shown as "name: action text" in every row of the group. */
    struct ActionGroup
    {
        QString name; ///< accelerator markers allowed
        QList<QAction *> actions; ///< not owned; actions with submenus are expanded
    };

    /** A hidden bar; \a parent decides where it opens (see show()). */
    explicit VyCommandBar(QWidget *parent = nullptr);
    /** Saves the history to the state configuration. */
    ~VyCommandBar() override;

    /** Lists the commands of \a actions, the recently used first, and opens the bar. */
    void setActions(const QVector<ActionGroup> &actions);

    bool eventFilter(QObject *watched, QEvent *event) override;

public Q_SLOTS:
    /**
     * Sizes and opens the bar: centred at the top of the parent main window's central
     * widget, over another parent, or at the top of the screen without a parent.
     */
    void show();

private:
    QScopedPointer<VyCommandBarPrivate> d_ptr;
    Q_DECLARE_PRIVATE(VyCommandBar)
};
