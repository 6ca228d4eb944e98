// SPDX-FileCopyrightText: 2026 The VyPrefPanes developers
// SPDX-License-Identifier: MIT

#pragma once

#include "vyprefpanes_export.h"

#include <QDialog>

/**
 * \brief The box behind "About Vyra": what the family's libraries are, their version and
 * their home page.
 */
class VYPREFPANES_EXPORT VyAboutVyraDialog : public QDialog
{
    Q_OBJECT
public:
    explicit VyAboutVyraDialog(QWidget *parent = nullptr);
    ~VyAboutVyraDialog() override;

private:
    Q_DISABLE_COPY(VyAboutVyraDialog)
};
