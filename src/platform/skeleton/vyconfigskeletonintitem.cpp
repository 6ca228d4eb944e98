// SPDX-FileCopyrightText: 2026 The VyPrefPanes developers
// SPDX-License-Identifier: MIT

#include "vyconfigskeletonintitem.h"

// Binds an int variable to an entry, unbounded until a limit is set; the choice item builds on it
// to store list indexes.
VyConfigSkeletonIntItem::VyConfigSkeletonIntItem(const QString &group, const QString &key, int &reference,
                                                 const int &defaultValue)
    : VyConfigSkeletonBoundedItem<int>(group, key, reference, defaultValue)
{ }

VyConfigSkeletonIntItem::~VyConfigSkeletonIntItem() = default;
