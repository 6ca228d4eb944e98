// SPDX-FileCopyrightText: 2026 The VyPrefPanes developers
// SPDX-License-Identifier: MIT

#pragma once

#include <vyconfigskeletongenericitem.h>

extern template class VYPLATFORM_EXPORT VyConfigSkeletonGenericItem<QStringList>;

/**
 * \brief A skeleton item bound to a QStringList variable.
 *
 * Every list, empty strings included, survives a round trip through the file.
 */
class VYPLATFORM_EXPORT VyConfigSkeletonStringListItem : public VyConfigSkeletonGenericItem<QStringList>
{
public:
    VyConfigSkeletonStringListItem(const QString &group, const QString &key, QStringList &reference,
                                   const QStringList &defaultValue = QStringList());
    ~VyConfigSkeletonStringListItem() override;
};
