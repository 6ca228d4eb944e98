#pragma once

#include "vyconfigskeletongenericitem.h"

/**
 * \brief A skeleton item bound to a QStringList variable; every list, empty strings included, survives a round trip.
 */
class VYPLATFORM_EXPORT VyConfigSkeletonStringListItem : public VyConfigSkeletonGenericItem<QStringList>
{
public:
    VyConfigSkeletonStringListItem(const QString &group, const QString &key, QStringList &reference,
                                   const QStringList &defaultValue = QStringList());
    ~VyConfigSkeletonStringListItem() override;
};
