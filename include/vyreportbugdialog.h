// SPDX-FileCopyrightText: 2026 The VyPrefPanes developers
// SPDX-License-Identifier: MIT

#pragma once

#include "vyprefpanes_export.h"

#include <QDialog>
#include <QScopedPointer>
#include <QUrl>

class VyAboutData;
class VyReportBugDialogPrivate;

/**
 * \brief The dialog behind "Report Bug...": what a report needs (the application and its
 * version, Qt's version, the platform) and a button that opens where bugs are reported.
 *
 * The address is the about data's bug address: a web address opens in the browser, an
 * e-mail address in the mail program with the versions already in the message. Without
 * a usable address the dialog says so and offers nothing to open.
 */
class VYPREFPANES_EXPORT VyReportBugDialog : public QDialog
{
    Q_OBJECT
public:
    /** The dialog for the application (VyAboutData::applicationData()). */
    explicit VyReportBugDialog(QWidget *parent = nullptr);
    explicit VyReportBugDialog(const VyAboutData &aboutData, QWidget *parent = nullptr);
    ~VyReportBugDialog() override;

    /**
     * Where a report about \a aboutData goes: its bug address when that is a web address
     * (http or https), a mailto: URL with a subject and the versions in the body when it is
     * an e-mail address (plain, or as a mailto: URL); invalid when there is no such address.
     */
    static QUrl reportUrl(const VyAboutData &aboutData);

private:
    Q_DISABLE_COPY(VyReportBugDialog)
    QScopedPointer<VyReportBugDialogPrivate> d_ptr;
    Q_DECLARE_PRIVATE(VyReportBugDialog)
};
