// SPDX-FileCopyrightText: 2026 The VyPrefPanes developers
// SPDX-License-Identifier: MIT

#include "vyconfigskeletondoubleitem.h"

// Binds a double variable to an entry; it starts without bounds, and values are limited only once
// setMinValue() or setMaxValue() is called.
VyConfigSkeletonDoubleItem::VyConfigSkeletonDoubleItem(const QString &group, const QString &key, double &reference,
                                                       const double &defaultValue)
    : VyConfigSkeletonBoundedItem<double>(group, key, reference, defaultValue)
{ }

VyConfigSkeletonDoubleItem::~VyConfigSkeletonDoubleItem() = default;
