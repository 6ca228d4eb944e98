// SPDX-FileCopyrightText: 2026 The VyPrefPanes developers
// SPDX-License-Identifier: MIT

#include "vyconfigskeletonfontitem.h"

// Binds a QFont variable to an entry; a change is noticed by comparing the whole font with the one
// last loaded or saved.
VyConfigSkeletonFontItem::VyConfigSkeletonFontItem(const QString &group, const QString &key, QFont &reference,
                                                   const QFont &defaultValue)
    : VyConfigSkeletonGenericItem<QFont>(group, key, reference, defaultValue)
{ }

VyConfigSkeletonFontItem::~VyConfigSkeletonFontItem() = default;
