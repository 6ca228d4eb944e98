// SPDX-FileCopyrightText: 2026 The VyPrefPanes developers
// SPDX-License-Identifier: MIT

#include "vyconfigskeletonstringlistitem.h"

// Binds a QStringList variable to a group and key by passing the arguments on to the generic item,
// with no list handling of its own here.
VyConfigSkeletonStringListItem::VyConfigSkeletonStringListItem(const QString &group, const QString &key,
                                                               QStringList &reference, const QStringList &defaultValue)
    : VyConfigSkeletonGenericItem<QStringList>(group, key, reference, defaultValue)
{ }

VyConfigSkeletonStringListItem::~VyConfigSkeletonStringListItem() = default;
