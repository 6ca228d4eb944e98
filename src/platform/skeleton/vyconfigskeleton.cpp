// SPDX-FileCopyrightText: 2026 The VyPrefPanes developers
// SPDX-License-Identifier: MIT

#include "vyconfigskeleton.h"

// Builds a core skeleton from a configuration name or a shared configuration and extends it with
// color and font items, which take the same addTypedItem() route.
VyConfigSkeleton::VyConfigSkeleton(const QString &configName, QObject *parent)
    : VyCoreConfigSkeleton(configName, parent)
{ }

VyConfigSkeleton::VyConfigSkeleton(VySharedConfig::Ptr config, QObject *parent)
    : VyCoreConfigSkeleton(std::move(config), parent)
{ }

VyConfigSkeleton::~VyConfigSkeleton() = default;

VyConfigSkeletonColorItem *VyConfigSkeleton::addItemColor(const QString &name, QColor &reference,
                                                          const QColor &defaultValue, const QString &key)
{
    // The returned item keeps a reference to the caller's variable, so that variable must live as
    // long as the item.
    return addTypedItem<VyConfigSkeletonColorItem>(name, reference, defaultValue, key);
}

VyConfigSkeletonFontItem *VyConfigSkeleton::addItemFont(const QString &name, QFont &reference,
                                                        const QFont &defaultValue, const QString &key)
{
    return addTypedItem<VyConfigSkeletonFontItem>(name, reference, defaultValue, key);
}
