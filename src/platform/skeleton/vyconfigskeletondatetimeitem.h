// SPDX-FileCopyrightText: 2026 The VyPrefPanes developers
// SPDX-License-Identifier: MIT

#pragma once

#include <vyconfigskeletongenericitem.h>

#include <QDateTime>

extern template class VYPLATFORM_EXPORT VyConfigSkeletonGenericItem<QDateTime>;

/**
 * \brief A skeleton item bound to a QDateTime variable.
 */
class VYPLATFORM_EXPORT VyConfigSkeletonDateTimeItem : public VyConfigSkeletonGenericItem<QDateTime>
{
public:
    VyConfigSkeletonDateTimeItem(const QString &group, const QString &key, QDateTime &reference,
                                 const QDateTime &defaultValue = QDateTime());
    ~VyConfigSkeletonDateTimeItem() override;
};
