// SPDX-FileCopyrightText: 2026 The VyPrefPanes developers
// SPDX-License-Identifier: MIT

#pragma once

#include "vyplatform_export.h"

#include <QFlags>
#include <QStringList>

class VyConfigGroup;

/**
 * \brief What configuration handles and groups have in common: a tree of named groups.
 */
class VYPLATFORM_EXPORT VyConfigBase
{
public:
    /** How a write is treated. */
    enum WriteConfigFlag {
        Persistent = 0x01, ///< the change is written to the file on sync()
        Global = 0x02, ///< the change goes to the session-wide "vyglobals" file (see VyConfig) instead of this file
        Localized = 0x04, ///< the entry is written for the handle's locale, as Key[locale]
        Normal = Persistent
    };
    Q_DECLARE_FLAGS(WriteConfigFlags, WriteConfigFlag)

    virtual ~VyConfigBase();

    /** The group \a name below this one (below the top level for a configuration). */
    VyConfigGroup group(const QString &name);
    VyConfigGroup group(const QString &name) const;
    /** True when the group \a name exists below this one and holds at least one entry. */
    bool hasGroup(const QString &name) const;
    /** The names of the groups directly below this one, in file order. */
    virtual QStringList groupList() const = 0;
    /** Deletes the group \a name below this one, with everything below it. */
    void deleteGroup(const QString &name, WriteConfigFlags flags = Normal);
    /** True when the group \a name below this one cannot be changed. */
    bool isGroupImmutable(const QString &name) const;
    /** Writes pending changes; false when that failed (a warning is logged). */
    virtual bool sync() = 0;
    /** True when nothing written below this level can be changed. */
    virtual bool isImmutable() const = 0;

protected:
    VyConfigBase();
    VyConfigBase(const VyConfigBase &) = default;
    VyConfigBase &operator=(const VyConfigBase &) = default;

    virtual bool hasGroupImpl(const QString &name) const = 0;
    virtual VyConfigGroup groupImpl(const QString &name) = 0;
    virtual VyConfigGroup groupImpl(const QString &name) const = 0;
    virtual void deleteGroupImpl(const QString &name, WriteConfigFlags flags) = 0;
    virtual bool isGroupImmutableImpl(const QString &name) const = 0;
};

Q_DECLARE_OPERATORS_FOR_FLAGS(VyConfigBase::WriteConfigFlags)
