// SPDX-FileCopyrightText: 2026 The VyPrefPanes developers
// SPDX-License-Identifier: MIT

#pragma once

#include "vyprefpanes_export.h"

#include <vyconfiggroup.h>

#include <QDialog>
#include <QList>
#include <QPair>
#include <QScopedPointer>

class QAction;
class VyShortcutsEditor;
class VyShortcutsDialogPrivate;

/**
 * \brief The dialog that configures keyboard shortcuts: a VyShortcutsEditor with OK,
 * Cancel, Apply, Restore Defaults and Help.
 *
 * OK and Apply give the actions their edited shortcuts and store them in configGroup()
 * ("Shortcuts" of the application's configuration unless set); when they cannot be stored
 * the dialog says so and stays open. Cancel, Escape and closing the window leave every
 * action as it was. Restore Defaults shows every action's default
 * shortcuts, which OK or Apply then apply. At the next start the application gives its
 * actions the stored shortcuts with VyShortcutsEditor::loadShortcuts().
 *
 * \code
 * VyShortcutsDialog::showDialog({ { tr("File"), fileMenu->actions() } }, window);
 * \endcode
 */
class VYPREFPANES_EXPORT VyShortcutsDialog : public QDialog
{
    Q_OBJECT
public:
    explicit VyShortcutsDialog(QWidget *parent = nullptr);
    ~VyShortcutsDialog() override;

    /** VyShortcutsEditor::addActions(). */
    void addActions(const QString &title, const QList<QAction *> &actions);
    /** QWidget's addActions(), for the dialog's own actions. */
    using QWidget::addActions;
    /** VyShortcutsEditor::addCollection(): every action reachable from \a window. */
    void addCollection(QWidget *window);
    /** The editor inside the dialog, owned by it. */
    VyShortcutsEditor *editor() const;

    /** Where OK and Apply store the shortcuts. */
    VyConfigGroup configGroup() const;
    void setConfigGroup(const VyConfigGroup &group);
    /** VyShortcutsEditor::save(): applies the edits and stores them in \a group, whatever configGroup() is. */
    bool save(VyConfigGroup group);
    /** Where the Help button opens the application's documentation (VyHelpClient::invokeHelp()). */
    void setHelp(const QString &anchor, const QString &appname = QString());

    /**
     * Opens a dialog over the actions of \a groups (title, actions) and returns it. It is
     * not modal, and deletes itself when closed.
     */
    static VyShortcutsDialog *showDialog(const QList<QPair<QString, QList<QAction *>>> &groups,
                                         QWidget *parent = nullptr);
    /** VyShortcutsEditor::loadShortcuts(), for applications that use the dialog alone. */
    static void loadShortcuts(const QList<QAction *> &actions, const VyConfigGroup &group);
    /** VyShortcutsEditor::loadShortcuts() from "Shortcuts" of the application's configuration. */
    static void loadShortcuts(const QList<QAction *> &actions);

public Q_SLOTS:
    /** Applies and stores the edits, then closes the dialog. */
    void accept() override;
    /** Drops the edits, then closes the dialog. */
    void reject() override;

Q_SIGNALS:
    /** OK or Apply gave the actions their new shortcuts and stored them. */
    void saved();

private:
    Q_DISABLE_COPY(VyShortcutsDialog)
    QScopedPointer<VyShortcutsDialogPrivate> d_ptr;
    Q_DECLARE_PRIVATE(VyShortcutsDialog)
};
