// SPDX-FileCopyrightText: 2026 The VyPrefPanes developers
// SPDX-License-Identifier: MIT

#include "vyconfigbase.h"

#include "vyconfiggroup.h"

// Each public group call is forwarded to its protected virtual counterpart, so subclasses override
// only the Impl methods, while the const and non-const overloads of group() and the default flags
// of deleteGroup() stay declared here once.
VyConfigBase::VyConfigBase() = default;

VyConfigBase::~VyConfigBase() = default;

VyConfigGroup VyConfigBase::group(const QString &name)
{
    return groupImpl(name);
}

VyConfigGroup VyConfigBase::group(const QString &name) const
{
    return groupImpl(name);
}

bool VyConfigBase::hasGroup(const QString &name) const
{
    return hasGroupImpl(name);
}

void VyConfigBase::deleteGroup(const QString &name, WriteConfigFlags flags)
{
    deleteGroupImpl(name, flags);
}

bool VyConfigBase::isGroupImmutable(const QString &name) const
{
    return isGroupImmutableImpl(name);
}
