// SPDX-FileCopyrightText: 2026 The VyPrefPanes developers
// SPDX-License-Identifier: MIT

#pragma once

#include "vyplatform_export.h"
#include <vyconfigskeletonboolitem.h>
#include <vyconfigskeletonchoiceitem.h>
#include <vyconfigskeletondatetimeitem.h>
#include <vyconfigskeletondoubleitem.h>
#include <vyconfigskeletonintitem.h>
#include <vyconfigskeletonpathitem.h>
#include <vyconfigskeletonstringitem.h>
#include <vyconfigskeletonstringlistitem.h>
#include <vyconfigskeletonuintitem.h>
#include <vysharedconfig.h>

#include <QList>
#include <QObject>
#include <QScopedPointer>

class VyCoreConfigSkeletonPrivate;

/**
 * \brief A set of typed settings bound to variables of the application, read from and
 * written to one configuration.
 *
 * Settings are added with the addItem...() calls, each in the current group
 * (setCurrentGroup()); every new item reads its stored value into its variable at once.
 * The skeleton owns its items. load() re-reads the file, save() writes the changed items
 * and syncs. While switchToDefaults(true) is on, the variables hold the defaults.
 */
class VYPLATFORM_EXPORT VyCoreConfigSkeleton : public QObject
{
    Q_OBJECT
public:
    /** A skeleton over the configuration file \a configName (the application's own when empty). */
    explicit VyCoreConfigSkeleton(const QString &configName = QString(), QObject *parent = nullptr);
    /** A skeleton over \a config; a null handle means the application's own configuration. */
    explicit VyCoreConfigSkeleton(VySharedConfig::Ptr config, QObject *parent = nullptr);
    ~VyCoreConfigSkeleton() override;

    VyConfig *config() const;
    VySharedConfig::Ptr sharedConfig() const;

    /** The group that items added from now on belong to. */
    void setCurrentGroup(const QString &group);
    QString currentGroup() const;

    /**
     * Adds \a item, takes ownership of it and reads its value (an item already held is
     * left as it is). Its name is \a name, or its key when \a name is empty; an item added
     * under a name already taken replaces the older one in findItem() (both stay owned, a
     * warning is logged).
     */
    void addItem(VyConfigSkeletonItem *item, const QString &name = QString());
    /** Removes and deletes the item named \a name; false when there is none. */
    bool removeItem(const QString &name);
    /** The item named \a name, or null. */
    VyConfigSkeletonItem *findItem(const QString &name) const;
    /** Every item, in the order added. */
    QList<VyConfigSkeletonItem *> items() const;

    // Each creator adds an item in the current group; \a key defaults to \a name.
    VyConfigSkeletonBoolItem *addItemBool(const QString &name, bool &reference, bool defaultValue = false,
                                          const QString &key = QString());
    VyConfigSkeletonIntItem *addItemInt(const QString &name, int &reference, int defaultValue = 0,
                                        const QString &key = QString());
    VyConfigSkeletonUIntItem *addItemUInt(const QString &name, uint &reference, uint defaultValue = 0,
                                          const QString &key = QString());
    VyConfigSkeletonDoubleItem *addItemDouble(const QString &name, double &reference, double defaultValue = 0.0,
                                              const QString &key = QString());
    VyConfigSkeletonStringItem *addItemString(const QString &name, QString &reference,
                                              const QString &defaultValue = QString(), const QString &key = QString());
    VyConfigSkeletonPathItem *addItemPath(const QString &name, QString &reference,
                                          const QString &defaultValue = QString(), const QString &key = QString());
    VyConfigSkeletonStringListItem *addItemStringList(const QString &name, QStringList &reference,
                                                      const QStringList &defaultValue = QStringList(),
                                                      const QString &key = QString());
    VyConfigSkeletonDateTimeItem *addItemDateTime(const QString &name, QDateTime &reference,
                                                  const QDateTime &defaultValue = QDateTime(),
                                                  const QString &key = QString());
    VyConfigSkeletonChoiceItem *addItemChoice(const QString &name, int &reference,
                                              const QList<VyConfigSkeletonChoiceItem::Choice> &choices,
                                              int defaultValue = 0, const QString &key = QString());

    /** Re-reads the configuration from disk (dropping unsaved changes) and every item from it. */
    void load();
    /** Reads every item from the configuration as it is in memory (kept aside while the defaults are shown). */
    void read();
    /**
     * Writes the items whose value changed, syncs the configuration and emits configChanged().
     * Returns false, without the signal, when writing the file failed.
     */
    bool save();

    /** Sets every variable to its item's default. */
    virtual void setDefaults();
    /**
     * With \a useDefaults, the variables show the defaults (their values are kept aside);
     * without, the kept values come back. Returns the previous state.
     */
    virtual bool switchToDefaults(bool useDefaults);
    /** Same as switchToDefaults(). */
    bool useDefaults(bool useDefaults);
    /** True when every item holds its default. */
    bool isDefaults() const;
    /** True when some item differs from what was last read or written. */
    bool isSaveNeeded() const;

Q_SIGNALS:
    /** Emitted by a successful save(). */
    void configChanged();

protected:
    /** Called by read() after the items were read: the place for settings that are no items. */
    virtual void usrRead();
    /** Called by save() after the items were written and before the sync; false makes save() fail. */
    virtual bool usrSave();

    /** Adds a new item of type \a Item for \a reference in the current group. */
    template<typename Item, typename T>
    Item *addTypedItem(const QString &name, T &reference, const T &defaultValue, const QString &key)
    {
        auto *item = new Item(currentGroup(), key.isEmpty() ? name : key, reference, defaultValue);
        addItem(item, name);
        return item;
    }

private:
    Q_DISABLE_COPY(VyCoreConfigSkeleton)
    QScopedPointer<VyCoreConfigSkeletonPrivate> d_ptr;
    Q_DECLARE_PRIVATE(VyCoreConfigSkeleton)
};
