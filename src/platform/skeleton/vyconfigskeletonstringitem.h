// SPDX-FileCopyrightText: 2026 The VyPrefPanes developers
// SPDX-License-Identifier: MIT

#pragma once

#include <vyconfigskeletongenericitem.h>

extern template class VYPLATFORM_EXPORT VyConfigSkeletonGenericItem<QString>;

/**
 * \brief A skeleton item bound to a QString variable.
 */
class VYPLATFORM_EXPORT VyConfigSkeletonStringItem : public VyConfigSkeletonGenericItem<QString>
{
public:
    VyConfigSkeletonStringItem(const QString &group, const QString &key, QString &reference,
                               const QString &defaultValue = QString());
    ~VyConfigSkeletonStringItem() override;
};
