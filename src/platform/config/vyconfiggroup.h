// SPDX-FileCopyrightText: 2026 The VyPrefPanes developers
// SPDX-License-Identifier: MIT

#pragma once

#include "vyconfigbase.h"
#include "vysharedconfig.h"

#include <QColor>
#include <QExplicitlySharedDataPointer>
#include <QMap>
#include <QStringList>
#include <QVariant>

#include <cstddef>

class VyConfig;
class VyConfigGroupPrivate;

/**
 * \brief A named group of entries in a configuration, possibly nested in another group.
 *
 * Cheap to copy; copies refer to the same group. A group built on a shared handle keeps
 * the configuration alive; one built on a plain VyConfig pointer must not outlive it. A
 * move allocates nothing and leaves an invalid group behind.
 * Typed reads return the caller's default when the key is absent or its value cannot
 * be converted to the default's type.
 */
class VYPLATFORM_EXPORT VyConfigGroup : public VyConfigBase
{
public:
    /** An invalid group: reads give the defaults, writes do nothing. */
    VyConfigGroup();
    /** The group \a group of a configuration, or nested in a group when \a master is one. */
    VyConfigGroup(VyConfigBase *master, const QString &group);
    VyConfigGroup(const VyConfigBase *master, const QString &group);
    VyConfigGroup(const QExplicitlySharedDataPointer<VySharedConfig> &master, const QString &group);
    VyConfigGroup(const VyConfigGroup &);
    VyConfigGroup(VyConfigGroup &&other) noexcept;
    VyConfigGroup &operator=(const VyConfigGroup &);
    /** The group held so far is let go at once: releasing a configuration's last handle syncs it. */
    VyConfigGroup &operator=(VyConfigGroup &&other) noexcept;
    ~VyConfigGroup() override;

    void swap(VyConfigGroup &other) noexcept { d.swap(other.d); }

    /** False for a default-constructed group. */
    bool isValid() const;
    /** The group's own name (for a nested group, the innermost part). */
    QString name() const;
    /** True when the group holds at least one entry or a group below it does. */
    bool exists() const;
    VyConfig *config();
    const VyConfig *config() const;
    /** The group this one is nested in, or an invalid group at the top level. */
    VyConfigGroup parent() const;

    QStringList groupList() const override;
    /** The keys of this group, in file order. */
    QStringList keyList() const;
    /** The entries of this group as stored (localized for the configuration's locale). */
    QMap<QString, QString> entryMap() const;
    bool hasKey(const QString &key) const;
    /** True when the key has a default from a system file below the user's copy. */
    bool hasDefault(const QString &key) const;

    bool isImmutable() const override;
    bool isEntryImmutable(const QString &key) const;

    QString readEntry(const QString &key, const QString &aDefault) const;
    QString readEntry(const QString &key, const char *aDefault = nullptr) const;
    /** readEntry(key, nullptr): the value as a string, empty when absent (not the template below). */
    QString readEntry(const QString &key, std::nullptr_t) const;
    QStringList readEntry(const QString &key, const QStringList &aDefault) const;
    bool readEntry(const QString &key, bool aDefault) const;
    int readEntry(const QString &key, int aDefault) const;
    double readEntry(const QString &key, double aDefault) const;
    QColor readEntry(const QString &key, const QColor &aDefault) const;
    /**
     * The value converted to the type of \a aDefault (strings, lists, numbers of every
     * width, bool, QColor, QFont, QDateTime, QDate, QSize, QPoint, QRect, QUrl,
     * QByteArray...); \a aDefault when absent or not convertible.
     */
    QVariant readEntry(const QString &key, const QVariant &aDefault) const;
    /** Any type QVariant converts to and from: readEntry(key, QVariant::fromValue(def)). */
    template<typename T>
    T readEntry(const QString &key, const T &aDefault) const
    {
        return readEntry(key, QVariant::fromValue(aDefault)).template value<T>();
    }
    /** The value in the file's language, ignoring localized variants. */
    QString readEntryUntranslated(const QString &key, const QString &aDefault = QString()) const;
    /** A path: "$HOME", "~/" and "$VAR" are expanded. */
    QString readPathEntry(const QString &key, const QString &aDefault) const;
    QStringList readPathEntry(const QString &key, const QStringList &aDefault) const;

    void writeEntry(const QString &key, const QString &value, WriteConfigFlags flags = Normal);
    void writeEntry(const QString &key, const char *value, WriteConfigFlags flags = Normal);
    void writeEntry(const QString &key, const QStringList &value, WriteConfigFlags flags = Normal);
    void writeEntry(const QString &key, const QVariant &value, WriteConfigFlags flags = Normal);
    void writeEntry(const QString &key, int value, WriteConfigFlags flags = Normal);
    void writeEntry(const QString &key, bool value, WriteConfigFlags flags = Normal);
    void writeEntry(const QString &key, double value, WriteConfigFlags flags = Normal);
    void writeEntry(const QString &key, const QColor &value, WriteConfigFlags flags = Normal);
    template<typename T>
    void writeEntry(const QString &key, const T &value, WriteConfigFlags flags = Normal)
    {
        writeEntry(key, QVariant::fromValue(value), flags);
    }
    /** Stores a path, replacing the home folder by "$HOME" so the entry moves with the user. */
    void writePathEntry(const QString &key, const QString &path, WriteConfigFlags flags = Normal);
    void writePathEntry(const QString &key, const QStringList &paths, WriteConfigFlags flags = Normal);

    void deleteEntry(const QString &key, WriteConfigFlags flags = Normal);
    /** Deletes this group with all its entries and nested groups. */
    void deleteGroup(WriteConfigFlags flags = Normal);
    using VyConfigBase::deleteGroup;

    bool sync() override;

protected:
    bool hasGroupImpl(const QString &name) const override;
    VyConfigGroup groupImpl(const QString &name) override;
    VyConfigGroup groupImpl(const QString &name) const override;
    void deleteGroupImpl(const QString &name, WriteConfigFlags flags) override;
    bool isGroupImmutableImpl(const QString &name) const override;

private:
    /** Hidden, so that the reads of this file can inline it: it is the path of every read. */
    Q_DECL_HIDDEN bool findStored(const QString &key, bool localized, QString *stored, quint8 *flags) const;
    /** The value of \a key read by \a convert, or \a aDefault when absent or unreadable. */
    template<typename T>
    T readConverted(const QString &key, const T &aDefault, T (*convert)(QStringView, bool *)) const;
    void writeStored(const QString &key, const QString &stored, WriteConfigFlags flags, bool expand);

    QExplicitlySharedDataPointer<VyConfigGroupPrivate> d;
    friend class VyConfigGroupPrivate;
};

Q_DECLARE_SHARED(VyConfigGroup)
