// SPDX-FileCopyrightText: 2026 The VyPrefPanes developers
// SPDX-License-Identifier: MIT

#pragma once

#include <vyconfigskeletongenericitem.h>

extern template class VYPLATFORM_EXPORT VyConfigSkeletonGenericItem<bool>;

/**
 * \brief A skeleton item bound to a bool variable.
 */
class VYPLATFORM_EXPORT VyConfigSkeletonBoolItem : public VyConfigSkeletonGenericItem<bool>
{
public:
    VyConfigSkeletonBoolItem(const QString &group, const QString &key, bool &reference,
                             const bool &defaultValue = bool());
    ~VyConfigSkeletonBoolItem() override;
};
