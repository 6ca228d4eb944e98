// SPDX-FileCopyrightText: 2026 The VyPrefPanes developers
// SPDX-License-Identifier: MIT

#pragma once

#include <vyconfigskeletonboundeditem.h>

extern template class VYPLATFORM_EXPORT VyConfigSkeletonGenericItem<uint>;
extern template class VYPLATFORM_EXPORT VyConfigSkeletonBoundedItem<uint>;

/**
 * \brief A skeleton item bound to an unsigned int variable, with optional bounds.
 */
class VYPLATFORM_EXPORT VyConfigSkeletonUIntItem : public VyConfigSkeletonBoundedItem<uint>
{
public:
    VyConfigSkeletonUIntItem(const QString &group, const QString &key, uint &reference,
                             const uint &defaultValue = uint());
    ~VyConfigSkeletonUIntItem() override;
};
