#include "vyconfigskeletonfontitem.h"

VyConfigSkeletonFontItem::VyConfigSkeletonFontItem(const QString &group, const QString &key, QFont &reference,
                                                   const QFont &defaultValue)
    : VyConfigSkeletonGenericItem<QFont>(group, key, reference, defaultValue)
{ }

VyConfigSkeletonFontItem::~VyConfigSkeletonFontItem() = default;
