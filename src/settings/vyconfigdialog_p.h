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

#include "configdialogsearch_p.h"

#include <vyconfigdialog.h>

#include <QList>
#include <QPointer>
#include <QString>

#include <memory>

class QDialogButtonBox;

class VyConfigDialogPrivate
{
public:
    explicit VyConfigDialogPrivate(VyConfigDialog *q)
        : q_ptr(q)
    { }

    struct PageManager
    {
        QPointer<QWidget> page;
        // Owned by its page, which may be deleted without the dialog knowing.
        QPointer<VyConfigDialogManager> manager;
    };

    void setUp(const QString &name, VyCoreConfigSkeleton *config);
    void connectManager(VyConfigDialogManager *manager);
    /** OK: the hook, then every manager saves; the dialog is accepted last. */
    void saveAndAccept();
    VyPageWidgetItem *wrapPage(QWidget *page, const QString &title, const QString &iconName, const QString &header);
    void refreshApplyButton();
    void refreshDefaultsButton();
    /** Shows the Help button exactly when the help client has something to open. */
    void refreshHelpButton();
    /** After the first show: a page bound by \a manager may enable Restore Defaults. */
    void updateDefaultsButtonForNewPage(const VyConfigDialogManager *manager);
    /** The main manager and those of the pages still there. */
    QList<VyConfigDialogManager *> managerList() const;
    /** Gives \a manager the dialog's defaults indicator settings. */
    void applyIndicators(VyConfigDialogManager *manager) const;
    void applyIndicatorsToAll();
    /** The main manager and every page's, guarded: the application may delete pages at any time. */
    QList<QPointer<VyConfigDialogManager>> guardedManagers() const;
    /** The search, made on first use (also by a const call such as settingActions()). */
    ConfigDialogSearch *search() const;

    VyConfigDialog *const q_ptr;
    VyConfigDialogManager *mainManager = nullptr;
    QList<PageManager> pageManagers;
    QString helpAnchor;
    QString helpApp;
    bool shownOnce = false;
    bool indicatorsVisible = false;
    bool indicatorsStyled = false;
    // Destroyed with this, before the pages it watches.
    mutable std::unique_ptr<ConfigDialogSearch> settingsSearch;

    Q_DECLARE_PUBLIC(VyConfigDialog)
};
