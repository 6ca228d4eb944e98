// SPDX-FileCopyrightText: 2026 The VyPrefPanes developers
// SPDX-License-Identifier: MIT

#pragma once

#include <vyconfigskeletonboundeditem.h>

extern template class VYPLATFORM_EXPORT VyConfigSkeletonGenericItem<double>;
extern template class VYPLATFORM_EXPORT VyConfigSkeletonBoundedItem<double>;

/**
 * \brief A skeleton item bound to a double variable, with optional bounds.
 */
class VYPLATFORM_EXPORT VyConfigSkeletonDoubleItem : public VyConfigSkeletonBoundedItem<double>
{
public:
    VyConfigSkeletonDoubleItem(const QString &group, const QString &key, double &reference,
                               const double &defaultValue = double());
    ~VyConfigSkeletonDoubleItem() override;
};
