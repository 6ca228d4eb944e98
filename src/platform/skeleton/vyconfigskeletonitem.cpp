// SPDX-FileCopyrightText: 2026 The VyPrefPanes developers
// SPDX-License-Identifier: MIT

#include "vyconfigskeletonitem.h"

#include <vyconfig.h>
#include <vyconfiggroup.h>
#include <vylogging.h>
#include <vyqtcompat_p.h>

// Holds the type-independent part of a setting: where its entry lives, the texts shown for it and
// whether it is locked. The typed subclasses own the value and call back here while loading and
// saving, first for the group and, when loading, then for the lock state. That state is therefore
// only as fresh as the last readConfig().
class VyConfigSkeletonItemPrivate
{
public:
    QString group;
    QString key;
    QString name;
    QString label;
    QString toolTip;
    QString whatsThis;
    bool immutable = false;
};

VyConfigSkeletonItem::VyConfigSkeletonItem(const QString &group, const QString &key)
    : d_ptr(new VyConfigSkeletonItemPrivate)
{
    Q_D(VyConfigSkeletonItem);
    d->group = group;
    d->key = key;
    // Only the starting name: a later setKey() leaves the name as it is.
    d->name = key;
}

// Defaulted here, where the private class is complete, because QScopedPointer must be able to
// delete it.
VyConfigSkeletonItem::~VyConfigSkeletonItem() = default;

QString VyConfigSkeletonItem::name() const
{
    Q_D(const VyConfigSkeletonItem);
    return d->name;
}

void VyConfigSkeletonItem::setName(const QString &name)
{
    Q_D(VyConfigSkeletonItem);
    d->name = name;
}

QString VyConfigSkeletonItem::key() const
{
    Q_D(const VyConfigSkeletonItem);
    return d->key;
}

void VyConfigSkeletonItem::setKey(const QString &key)
{
    Q_D(VyConfigSkeletonItem);
    d->key = key;
}

QString VyConfigSkeletonItem::group() const
{
    Q_D(const VyConfigSkeletonItem);
    return d->group;
}

void VyConfigSkeletonItem::setGroup(const QString &group)
{
    Q_D(VyConfigSkeletonItem);
    d->group = group;
}

QString VyConfigSkeletonItem::label() const
{
    Q_D(const VyConfigSkeletonItem);
    return d->label;
}

void VyConfigSkeletonItem::setLabel(const QString &label)
{
    Q_D(VyConfigSkeletonItem);
    d->label = label;
}

QString VyConfigSkeletonItem::toolTip() const
{
    Q_D(const VyConfigSkeletonItem);
    return d->toolTip;
}

void VyConfigSkeletonItem::setToolTip(const QString &toolTip)
{
    Q_D(VyConfigSkeletonItem);
    d->toolTip = toolTip;
}

QString VyConfigSkeletonItem::whatsThis() const
{
    Q_D(const VyConfigSkeletonItem);
    return d->whatsThis;
}

void VyConfigSkeletonItem::setWhatsThis(const QString &whatsThis)
{
    Q_D(VyConfigSkeletonItem);
    d->whatsThis = whatsThis;
}

bool VyConfigSkeletonItem::isImmutable() const
{
    Q_D(const VyConfigSkeletonItem);
    return d->immutable;
}

QVariant VyConfigSkeletonItem::getDefault() const
{
    // Subclasses answer from their stored default, not the bound variable, so switchToDefault()
    // does not affect the result.
    return defaultAsVariant();
}

QVariant VyConfigSkeletonItem::minimumValue() const
{
    // An invalid variant means "no limit"; bounded items override this.
    return QVariant();
}

QVariant VyConfigSkeletonItem::maximumValue() const
{
    return QVariant();
}

VyConfigGroup VyConfigSkeletonItem::configGroup(VyConfig *config) const
{
    Q_D(const VyConfigSkeletonItem);
    // Built anew on each call, so a changed group name counts from the next read or write.
    return VyConfigGroup(config, d->group);
}

void VyConfigSkeletonItem::readImmutability(const VyConfigGroup &group)
{
    Q_D(VyConfigSkeletonItem);
    // A locked group locks the entry too; writeConfig() then returns without writing.
    d->immutable = group.isImmutable() || group.isEntryImmutable(d->key);
}

void VyConfigSkeletonItem::warnUnconvertible(const QVariant &value) const
{
    Q_D(const VyConfigSkeletonItem);
    // Logs the value's type, not its content.
    qCWarning(VYPREFPANES_LOG) << "Ignoring a value of type" << value.typeName() << "for the setting" << d->name;
}

bool VyConfigSkeletonItem::convertVariant(QVariant &value, int typeId)
{
    return VyQtCompat::convert(value, typeId);
}
