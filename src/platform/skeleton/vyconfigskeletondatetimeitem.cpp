// SPDX-FileCopyrightText: 2026 The VyPrefPanes developers
// SPDX-License-Identifier: MIT

#include "vyconfigskeletondatetimeitem.h"

// Binds a QDateTime variable to an entry; with no default given, an absent entry leaves the
// variable a null date and time.
VyConfigSkeletonDateTimeItem::VyConfigSkeletonDateTimeItem(const QString &group, const QString &key,
                                                           QDateTime &reference, const QDateTime &defaultValue)
    : VyConfigSkeletonGenericItem<QDateTime>(group, key, reference, defaultValue)
{ }

VyConfigSkeletonDateTimeItem::~VyConfigSkeletonDateTimeItem() = default;
