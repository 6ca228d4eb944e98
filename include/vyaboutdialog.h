// SPDX-FileCopyrightText: 2026 The VyPrefPanes developers
// SPDX-License-Identifier: MIT

#pragma once

#include "vyprefpanes_export.h"

#include <QDialog>
#include <QScopedPointer>

class VyAboutData;
class VyAboutDialogPrivate;

/**
 * \brief The about box of an application, built from its VyAboutData.
 *
 * Above, the program's icon, name, version and short description; below, the tabs
 * About (description, other text, copyright, home page, bug address, the versions of Qt
 * and of this library), Authors, Credits and Licence, each shown when the about data has
 * something for it. Links open in the browser or the mail program; Tab reaches them.
 */
class VYPREFPANES_EXPORT VyAboutDialog : public QDialog
{
    Q_OBJECT
public:
    /** The about box of the application (VyAboutData::applicationData()). */
    explicit VyAboutDialog(QWidget *parent = nullptr);
    explicit VyAboutDialog(const VyAboutData &aboutData, QWidget *parent = nullptr);
    ~VyAboutDialog() override;

private:
    Q_DISABLE_COPY(VyAboutDialog)
    QScopedPointer<VyAboutDialogPrivate> d_ptr;
    Q_DECLARE_PRIVATE(VyAboutDialog)
};
