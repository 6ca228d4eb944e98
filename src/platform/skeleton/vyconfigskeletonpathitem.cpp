// SPDX-FileCopyrightText: 2026 The VyPrefPanes developers
// SPDX-License-Identifier: MIT

#include "vyconfigskeletonpathitem.h"

// Stores a string setting as a path entry: only the reading and writing steps differ from the
// string item, which keeps the binding and the default.
VyConfigSkeletonPathItem::VyConfigSkeletonPathItem(const QString &group, const QString &key, QString &reference,
                                                   const QString &defaultValue)
    : VyConfigSkeletonStringItem(group, key, reference, defaultValue)
{ }

VyConfigSkeletonPathItem::~VyConfigSkeletonPathItem() = default;

QString VyConfigSkeletonPathItem::readValue(const VyConfigGroup &group) const
{
    // The default is handed along as the fallback for an absent entry.
    return group.readPathEntry(key(), m_default);
}

void VyConfigSkeletonPathItem::writeValue(VyConfigGroup &group) const
{
    group.writePathEntry(key(), m_reference);
}
