// SPDX-FileCopyrightText: 2026 The VyPrefPanes developers
// SPDX-License-Identifier: MIT

#pragma once

#include <vyconfigskeletonboundeditem.h>

extern template class VYPLATFORM_EXPORT VyConfigSkeletonGenericItem<int>;
extern template class VYPLATFORM_EXPORT VyConfigSkeletonBoundedItem<int>;

/**
 * \brief A skeleton item bound to an int variable, with optional bounds.
 */
class VYPLATFORM_EXPORT VyConfigSkeletonIntItem : public VyConfigSkeletonBoundedItem<int>
{
public:
    VyConfigSkeletonIntItem(const QString &group, const QString &key, int &reference, const int &defaultValue = int());
    ~VyConfigSkeletonIntItem() override;
};
