// SPDX-FileCopyrightText: 2026 The VyPrefPanes developers
// SPDX-License-Identifier: MIT

#include "vycoreconfigskeleton.h"

#include <vylogging.h>

#include <QHash>

#include <algorithm>

// Keeps a list of items, each tied to a variable of the application, in step with one shared
// configuration. An item enters through addItem(), which names it, takes ownership and reads it at
// once; load() and read() later refresh the items, and save() has them write to the configuration,
// then calls usrSave() and syncs. The private class holds the shared state: the configuration
// handle, the owned items in order, an index by name, the current group and the flag for showing
// defaults. Reads go through readItem(), so that flag is honoured on each of these paths.
class VyCoreConfigSkeletonPrivate
{
public:
    // The list owns the items. itemsByName only refers to them and loses sight of an older item
    // when a name is used twice, so the deletion goes through the list.
    ~VyCoreConfigSkeletonPrivate() { qDeleteAll(items); }

    /** Reads \a item from the configuration; while the defaults are shown, it shows its default. */
    void readItem(VyConfigSkeletonItem *item)
    {
        item->readConfig(config.data());
        // Reading puts the stored value into the item, so the default has to be shown again
        // afterwards.
        if (useDefaults) {
            item->switchToDefault(true);
        }
    }

    VySharedConfig::Ptr config;
    QString currentGroup = QStringLiteral("General");
    QList<VyConfigSkeletonItem *> items;
    QHash<QString, VyConfigSkeletonItem *> itemsByName;
    bool useDefaults = false;
};

VyCoreConfigSkeleton::VyCoreConfigSkeleton(const QString &configName, QObject *parent)
    : VyCoreConfigSkeleton(VySharedConfig::openConfig(configName), parent)
{ }

VyCoreConfigSkeleton::VyCoreConfigSkeleton(VySharedConfig::Ptr config, QObject *parent)
    : QObject(parent)
    , d_ptr(new VyCoreConfigSkeletonPrivate)
{
    Q_D(VyCoreConfigSkeleton);
    d->config = config ? config : VySharedConfig::openConfig();
}

VyCoreConfigSkeleton::~VyCoreConfigSkeleton() = default;

VyConfig *VyCoreConfigSkeleton::config() const
{
    Q_D(const VyCoreConfigSkeleton);
    // The pointer belongs to the shared handle; sharedConfig() is the call for code that needs the
    // configuration longer than the skeleton lives.
    return d->config.data();
}

VySharedConfig::Ptr VyCoreConfigSkeleton::sharedConfig() const
{
    Q_D(const VyCoreConfigSkeleton);
    return d->config;
}

void VyCoreConfigSkeleton::setCurrentGroup(const QString &group)
{
    Q_D(VyCoreConfigSkeleton);
    // Items created earlier keep their group, because the creators pass the current one to the
    // item's constructor.
    d->currentGroup = group;
}

QString VyCoreConfigSkeleton::currentGroup() const
{
    Q_D(const VyCoreConfigSkeleton);
    return d->currentGroup;
}

void VyCoreConfigSkeleton::addItem(VyConfigSkeletonItem *item, const QString &name)
{
    Q_D(VyCoreConfigSkeleton);
    // An item listed twice would be deleted twice by the private destructor.
    if (!item || d->items.contains(item)) {
        return;
    }
    const QString itemName = name.isEmpty() ? item->key() : name;
    if (d->itemsByName.contains(itemName)) {
        qCWarning(VYPREFPANES_LOG) << "A setting named" << itemName << "was added twice";
    }
    item->setName(itemName);
    d->items.append(item);
    // QHash::insert() replaces the value of a known name, so findItem() gives the newest item
    // while the older one stays in the list.
    d->itemsByName.insert(itemName, item);
    d->readItem(item);
}

bool VyCoreConfigSkeleton::removeItem(const QString &name)
{
    Q_D(VyCoreConfigSkeleton);
    // take() also removes the name from the index, so the index holds no pointer to the item
    // deleted below.
    VyConfigSkeletonItem *item = d->itemsByName.take(name);
    if (!item) {
        return false;
    }
    d->items.removeOne(item);
    delete item;
    return true;
}

VyConfigSkeletonItem *VyCoreConfigSkeleton::findItem(const QString &name) const
{
    Q_D(const VyCoreConfigSkeleton);
    return d->itemsByName.value(name);
}

QList<VyConfigSkeletonItem *> VyCoreConfigSkeleton::items() const
{
    Q_D(const VyCoreConfigSkeleton);
    // This is a copy of the list: it does not follow later additions, and a pointer in it dangles
    // once removeItem() has deleted that item.
    return d->items;
}

VyConfigSkeletonBoolItem *VyCoreConfigSkeleton::addItemBool(const QString &name, bool &reference, bool defaultValue,
                                                            const QString &key)
{
    return addTypedItem<VyConfigSkeletonBoolItem>(name, reference, defaultValue, key);
}

VyConfigSkeletonIntItem *VyCoreConfigSkeleton::addItemInt(const QString &name, int &reference, int defaultValue,
                                                          const QString &key)
{
    return addTypedItem<VyConfigSkeletonIntItem>(name, reference, defaultValue, key);
}

VyConfigSkeletonUIntItem *VyCoreConfigSkeleton::addItemUInt(const QString &name, uint &reference, uint defaultValue,
                                                            const QString &key)
{
    return addTypedItem<VyConfigSkeletonUIntItem>(name, reference, defaultValue, key);
}

VyConfigSkeletonDoubleItem *VyCoreConfigSkeleton::addItemDouble(const QString &name, double &reference,
                                                                double defaultValue, const QString &key)
{
    return addTypedItem<VyConfigSkeletonDoubleItem>(name, reference, defaultValue, key);
}

VyConfigSkeletonStringItem *VyCoreConfigSkeleton::addItemString(const QString &name, QString &reference,
                                                                const QString &defaultValue, const QString &key)
{
    return addTypedItem<VyConfigSkeletonStringItem>(name, reference, defaultValue, key);
}

VyConfigSkeletonPathItem *VyCoreConfigSkeleton::addItemPath(const QString &name, QString &reference,
                                                            const QString &defaultValue, const QString &key)
{
    return addTypedItem<VyConfigSkeletonPathItem>(name, reference, defaultValue, key);
}

VyConfigSkeletonStringListItem *VyCoreConfigSkeleton::addItemStringList(const QString &name, QStringList &reference,
                                                                        const QStringList &defaultValue,
                                                                        const QString &key)
{
    return addTypedItem<VyConfigSkeletonStringListItem>(name, reference, defaultValue, key);
}

VyConfigSkeletonDateTimeItem *VyCoreConfigSkeleton::addItemDateTime(const QString &name, QDateTime &reference,
                                                                    const QDateTime &defaultValue, const QString &key)
{
    return addTypedItem<VyConfigSkeletonDateTimeItem>(name, reference, defaultValue, key);
}

VyConfigSkeletonChoiceItem *
VyCoreConfigSkeleton::addItemChoice(const QString &name, int &reference,
                                    const QList<VyConfigSkeletonChoiceItem::Choice> &choices, int defaultValue,
                                    const QString &key)
{
    // Built here and not through addTypedItem(), which has no parameter for the list of choices.
    auto *item =
        new VyConfigSkeletonChoiceItem(currentGroup(), key.isEmpty() ? name : key, reference, choices, defaultValue);
    addItem(item, name);
    return item;
}

void VyCoreConfigSkeleton::load()
{
    Q_D(VyCoreConfigSkeleton);
    // The file is parsed again before the items are read; in the other order they would take the
    // old values.
    d->config->reparseConfiguration();
    read();
}

void VyCoreConfigSkeleton::read()
{
    Q_D(VyCoreConfigSkeleton);
    for (VyConfigSkeletonItem *item : qAsConst(d->items)) {
        d->readItem(item);
    }
    // Comes last, so an override finds the variables of the items already read.
    usrRead();
}

bool VyCoreConfigSkeleton::save()
{
    Q_D(VyCoreConfigSkeleton);
    for (VyConfigSkeletonItem *item : qAsConst(d->items)) {
        item->writeConfig(d->config.data());
    }
    // usrSave() runs once the items are in the configuration, so what it writes there goes out in
    // the same sync. When it returns false, sync() is not called and no signal is sent, though the
    // items have already been written to the configuration in memory.
    if (!usrSave() || !d->config->sync()) {
        return false;
    }
    Q_EMIT configChanged();
    return true;
}

void VyCoreConfigSkeleton::setDefaults()
{
    Q_D(VyCoreConfigSkeleton);
    for (VyConfigSkeletonItem *item : qAsConst(d->items)) {
        item->setDefault();
    }
}

bool VyCoreConfigSkeleton::switchToDefaults(bool useDefaults)
{
    Q_D(VyCoreConfigSkeleton);
    const bool previous = d->useDefaults;
    // A call that asks for the present state leaves the items alone.
    if (useDefaults == previous) {
        return previous;
    }
    // Kept for readItem(), so that items read or added while the defaults are shown display theirs
    // too.
    d->useDefaults = useDefaults;
    for (VyConfigSkeletonItem *item : qAsConst(d->items)) {
        item->switchToDefault(useDefaults);
    }
    return previous;
}

bool VyCoreConfigSkeleton::useDefaults(bool useDefaults)
{
    return switchToDefaults(useDefaults);
}

bool VyCoreConfigSkeleton::isDefaults() const
{
    Q_D(const VyCoreConfigSkeleton);
    // The result is true for a skeleton without items, as std::all_of() is for an empty range.
    return std::all_of(d->items.cbegin(), d->items.cend(),
                       [](const VyConfigSkeletonItem *item) { return item->isDefault(); });
}

bool VyCoreConfigSkeleton::isSaveNeeded() const
{
    Q_D(const VyCoreConfigSkeleton);
    // Without items nothing can differ, and std::any_of() gives false.
    return std::any_of(d->items.cbegin(), d->items.cend(),
                       [](const VyConfigSkeletonItem *item) { return item->isSaveNeeded(); });
}

void VyCoreConfigSkeleton::usrRead() { }

bool VyCoreConfigSkeleton::usrSave()
{
    return true;
}
