// SPDX-FileCopyrightText: 2026 The VyPrefPanes developers
// SPDX-License-Identifier: MIT

#pragma once

#include "vyprefpanes_export.h"

#include <QDialog>
#include <QScopedPointer>
#include <QStringList>

class VyTipDatabase;
class VyTipDialogPrivate;

/**
 * \brief The tip-of-the-day dialog: one tip at a time, Previous, Next, Close and a
 * "Show tips on startup" check box stored as "TipOfDay"/"RunOnStart" in the
 * application's settings.
 *
 * Applications call showTip() or showMultiTip() at start-up: the dialog appears unless
 * the user switched it off. Those functions build at most one dialog per process and
 * show that one again on later calls; it lives until the application deletes it (with
 * its parent, for instance). Tips are translated in the application's own domain.
 */
class VYPREFPANES_EXPORT VyTipDialog : public QDialog
{
    Q_OBJECT
public:
    /** Builds the dialog and shows the tip after the database's start; takes \a database. */
    explicit VyTipDialog(VyTipDatabase *database, QWidget *parent = nullptr);
    ~VyTipDialog() override;

    /** showTip(nullptr, tipFile, force). */
    static void showTip(const QString &tipFile = QString(), bool force = false);
    /** showMultiTip(parent, QStringList(tipFile), force). */
    static void showTip(QWidget *parent, const QString &tipFile = QString(), bool force = false);
    /**
     * Shows the process-wide dialog, built from \a tipFiles with \a parent on the first
     * call, unless "RunOnStart" is off and \a force is false. A later call shows and
     * raises the same dialog and ignores \a parent and \a tipFiles.
     */
    static void showMultiTip(QWidget *parent, const QStringList &tipFiles, bool force = false);
    /**
     * Stores whether tips are shown on start-up ("TipOfDay"/"RunOnStart") at once: only
     * this entry is written to the file; the application's other unsaved changes stay
     * unsaved.
     */
    static void setShowOnStart(bool show);

    /** Return or Space in the tip view accepts the dialog (where installed on the view); never consumes the event. */
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    Q_DISABLE_COPY(VyTipDialog)
    QScopedPointer<VyTipDialogPrivate> d_ptr;
    Q_DECLARE_PRIVATE(VyTipDialog)
};
