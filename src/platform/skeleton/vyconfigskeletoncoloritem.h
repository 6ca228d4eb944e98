// SPDX-FileCopyrightText: 2026 The VyPrefPanes developers
// SPDX-License-Identifier: MIT

#pragma once

#include <vyconfigskeletongenericitem.h>

#include <QColor>

extern template class VYPLATFORM_EXPORT VyConfigSkeletonGenericItem<QColor>;

/**
 * \brief A skeleton item bound to a QColor variable.
 */
class VYPLATFORM_EXPORT VyConfigSkeletonColorItem : public VyConfigSkeletonGenericItem<QColor>
{
public:
    VyConfigSkeletonColorItem(const QString &group, const QString &key, QColor &reference,
                              const QColor &defaultValue = QColor());
    ~VyConfigSkeletonColorItem() override;
};
