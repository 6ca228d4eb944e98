// SPDX-FileCopyrightText: 2026 The VyPrefPanes developers
// SPDX-License-Identifier: MIT

#include "vyconfigskeletonboolitem.h"

// Binds a bool variable to an entry; loading, saving and the comparison with the last loaded value
// come from the generic item.
VyConfigSkeletonBoolItem::VyConfigSkeletonBoolItem(const QString &group, const QString &key, bool &reference,
                                                   const bool &defaultValue)
    : VyConfigSkeletonGenericItem<bool>(group, key, reference, defaultValue)
{ }

VyConfigSkeletonBoolItem::~VyConfigSkeletonBoolItem() = default;
