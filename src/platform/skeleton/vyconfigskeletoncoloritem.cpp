// SPDX-FileCopyrightText: 2026 The VyPrefPanes developers
// SPDX-License-Identifier: MIT

#include "vyconfigskeletoncoloritem.h"

// Binds a QColor variable to an entry; with no default given, an absent entry leaves the variable
// an invalid color, not black.
VyConfigSkeletonColorItem::VyConfigSkeletonColorItem(const QString &group, const QString &key, QColor &reference,
                                                     const QColor &defaultValue)
    : VyConfigSkeletonGenericItem<QColor>(group, key, reference, defaultValue)
{ }

VyConfigSkeletonColorItem::~VyConfigSkeletonColorItem() = default;
