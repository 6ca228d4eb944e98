// SPDX-FileCopyrightText: 2026 The VyPrefPanes developers
// SPDX-License-Identifier: MIT

#pragma once

#include "vyplatform_export.h"

#include <QFrame>

/**
 * \brief A sunken line that separates parts of a dialog, horizontal or vertical.
 */
class VYPLATFORM_EXPORT VySeparator : public QFrame
{
    Q_OBJECT
    Q_PROPERTY(Qt::Orientation orientation READ orientation WRITE setOrientation)
public:
    explicit VySeparator(QWidget *parent = nullptr, Qt::WindowFlags flags = Qt::WindowFlags());
    explicit VySeparator(Qt::Orientation orientation, QWidget *parent = nullptr,
                         Qt::WindowFlags flags = Qt::WindowFlags());
    ~VySeparator() override;

    Qt::Orientation orientation() const;
    void setOrientation(Qt::Orientation orientation);
};
