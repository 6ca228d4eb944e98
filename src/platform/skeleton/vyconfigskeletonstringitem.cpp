// SPDX-FileCopyrightText: 2026 The VyPrefPanes developers
// SPDX-License-Identifier: MIT

#include "vyconfigskeletonstringitem.h"

// Binds a QString variable to a group and key by handing the arguments unchanged to the generic
// item, and adds no behaviour of its own.
VyConfigSkeletonStringItem::VyConfigSkeletonStringItem(const QString &group, const QString &key, QString &reference,
                                                       const QString &defaultValue)
    : VyConfigSkeletonGenericItem<QString>(group, key, reference, defaultValue)
{ }

VyConfigSkeletonStringItem::~VyConfigSkeletonStringItem() = default;
