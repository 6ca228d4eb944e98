// SPDX-FileCopyrightText: 2026 The VyPrefPanes developers
// SPDX-License-Identifier: MIT

#pragma once

#include <vyconfigskeletongenericitem.h>

#include <QFont>

extern template class VYPLATFORM_EXPORT VyConfigSkeletonGenericItem<QFont>;

/**
 * \brief A skeleton item bound to a QFont variable.
 */
class VYPLATFORM_EXPORT VyConfigSkeletonFontItem : public VyConfigSkeletonGenericItem<QFont>
{
public:
    VyConfigSkeletonFontItem(const QString &group, const QString &key, QFont &reference,
                             const QFont &defaultValue = QFont());
    ~VyConfigSkeletonFontItem() override;
};
