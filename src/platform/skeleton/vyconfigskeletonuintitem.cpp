// SPDX-FileCopyrightText: 2026 The VyPrefPanes developers
// SPDX-License-Identifier: MIT

#include "vyconfigskeletonuintitem.h"

// Binds an unsigned int variable to a group and key through the bounded item, and sets no bounds
// itself when it is created.
VyConfigSkeletonUIntItem::VyConfigSkeletonUIntItem(const QString &group, const QString &key, uint &reference,
                                                   const uint &defaultValue)
    : VyConfigSkeletonBoundedItem<uint>(group, key, reference, defaultValue)
{ }

VyConfigSkeletonUIntItem::~VyConfigSkeletonUIntItem() = default;
