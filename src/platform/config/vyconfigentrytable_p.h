// SPDX-FileCopyrightText: 2026 The VyPrefPanes developers
// SPDX-License-Identifier: MIT

#pragma once

//
//  W A R N I N G
//  -------------
//
// This file is not part of the VyPlatform API. It exists for the implementation of
// the configuration classes and may change from version to version without notice.
//

#include "vyconfighash_p.h"
#include "vyconfigkey_p.h"
#include "vyconfigtext_p.h"

#include <QAtomicInteger>
#include <QStringList>

#include <algorithm>
#include <vector>

/** One key of a group, merged over every file read, as stored (still escaped). */
struct VyConfigEntry
{
    enum Flag : quint8 {
        HasValue = 0x01, ///< an untranslated "Key=value" line exists
        Immutable = 0x02, ///< "Key[$i]": files above this one cannot change it
        Expand = 0x04, ///< "Key[$e]": a path whose variables are expanded on read
        HasDefault = 0x08, ///< a file below the user's copy has the key
        HasLocalized = 0x10, ///< the translation for the locale is the item at `localized`
        IsTranslation = 0x20, ///< a "Key[locale]" item of the table, not a key of its own
    };
    VyConfigText value;
    uint hash = 0; ///< vyConfigHash() of the item's key
    int localized = -1; ///< key items: the position of the translation chosen for the locale
    int link = -1; ///< key items: the first translation; translations: the next one of the key
    quint8 flags = 0;
    quint8 layer = 0; ///< the file the value came from, 0 = the lowest
    /**
     * Set by the first read of the value, which decodes it for itself only: the decoded
     * copy is kept from the second read on, so a value read once is not held twice.
     */
    mutable QAtomicInteger<quint8> readBefore { 0 };

    /** The value as stored, kept decoded once it is read again; safe from many readers. */
    QString read() const
    {
        if (readBefore.loadRelaxed()) {
            return value.toString();
        }
        readBefore.storeRelaxed(1);
        return value.decodeOnce();
    }
};

/**
 * The entries of one group in file order, with an open-addressing index on top keyed by
 * vyConfigHash(). Translations are items too, under "Key\x1flocale", chained from their
 * key. Removing leaves a hole that later compaction drops, so removals cost O(1).
 */
class VyConfigEntryTable
{
public:
    /** The position of \a key, or -1. */
    int indexOf(QStringView key) const { return indexOf(key, vyConfigHash(key)); }
    int indexOf(QStringView key, uint hash) const;
    /**
     * indexOf() that first tries \a hint, where the caller found a key before, and the item
     * after it (reads in file order); a hint is checked, never trusted.
     */
    int indexOf(QStringView key, int hint) const
    {
        // Reads in file order want the item after the hint, repeated reads the hint itself.
        // Keys handed out by keys() are the table's own strings: same data, no compare.
        for (const int position : { hint + 1, hint }) {
            if (position >= 0 && position < end() && holdsTheVeryString(position, key)) {
                return position;
            }
        }
        return indexOfComparing(key, hint);
    }
    /**
     * The position of \a key, whose vyConfigHash() is \a hash, appended at the end when new
     * (then \a added is set); a new item shares the block of \a key.
     */
    int insert(const VyConfigKey &key, uint hash, bool *added = nullptr)
    {
        return insert(key.text(), hash, &key, added);
    }
    /** insert() of a key without a block: one is made for a new item only. */
    int insert(const QString &key, bool *added = nullptr) { return insert(key, vyConfigHash(key), nullptr, added); }
    VyConfigEntry &at(int position) { return m_items[size_t(position)].entry; }
    const VyConfigEntry &at(int position) const { return m_items[size_t(position)].entry; }
    const QString &keyAt(int position) const { return m_items[size_t(position)].key.text(); }
    /** Positions run from 0 to end() - 1; removed ones are holes. */
    int end() const { return int(m_items.size()); }
    bool isLive(int position) const { return !m_items[size_t(position)].key.isNull(); }

    const VyConfigEntry *find(QStringView key) const;
    VyConfigEntry *find(QStringView key);
    /** True when the table holds no key (translations come with their key). */
    bool isEmpty() const { return m_live == 0; }
    /** True when some key has a translation. */
    bool hasTranslations() const { return m_translations > 0; }
    void clear();
    /** The keys in file order, without the translations. */
    QStringList keys() const;

    /** Sets the translation of the key at \a position for \a locale. */
    void setTranslation(int position, const QString &locale, const VyConfigText &value, int layer);
    /** Removes the translation of \a key for \a locale; the key goes too when nothing is left of it. */
    void removeTranslation(const QString &key, const QString &locale);
    /** Removes \a key with all its translations. */
    void removeKey(QStringView key);
    /**
     * The stored value of the key at \a position and its flags: with \a localized, the
     * translation picked for the locale when there is one. False for a translation's item
     * and for a key with translations only.
     */
    bool readValue(int position, bool localized, QString *value, quint8 *flags) const
    {
        const VyConfigEntry &entry = at(position);
        if (entry.flags & VyConfigEntry::IsTranslation) {
            return false;
        }
        if (localized && (entry.flags & VyConfigEntry::HasLocalized)) {
            *value = at(entry.localized).read();
        } else if (entry.flags & VyConfigEntry::HasValue) {
            *value = entry.read();
        } else {
            return false;
        }
        *flags = entry.flags;
        return true;
    }
    /** Picks the translation of the key at \a position for \a candidates, best first. */
    void resolveTranslation(int position, const QStringList &candidates);
    /** Frees the room kept for growth (after a file is parsed). */
    void squeeze();
    /** Makes room for \a count items. */
    void reserve(int count);

private:
    struct Item
    {
        Item() = default;
        Item(const VyConfigKey &itemKey, uint hash)
            : key(itemKey)
        {
            entry.hash = hash;
        }

        VyConfigKey key;
        VyConfigEntry entry;
    };

    bool holdsTheVeryString(int position, QStringView key) const
    {
        const QString &own = keyAt(position);
        return own.constData() == key.data() && own.size() == key.size() && !own.isNull();
    }
    /** The index slot holding \a key, or the free slot where it would go (-1 in it). */
    size_t slotOf(QStringView key, uint hash, const VyConfigKey *block) const;
    /** insert() that gives a new item \a block, or a block made of \a key without one. */
    int insert(const QString &key, uint hash, const VyConfigKey *block, bool *added);
    /** Appends \a key at the free index slot \a slot, making room first when the index is full. */
    int append(const VyConfigKey &key, uint hash, size_t slot);
    /** indexOf() with a hint, comparing the text of the keys. */
    int indexOfComparing(QStringView key, int hint) const;
    void removeAt(int position);
    void unlinkTranslation(int key, int translation);
    void compactIfSparse();
    void rebuildIndex(size_t size);

    std::vector<Item> m_items;
    std::vector<int> m_index; ///< positions in m_items, -1 for a free slot; size a power of two
    int m_live = 0; ///< keys and translations that are not holes
    int m_translations = 0; ///< the live items that are translations
};

inline size_t VyConfigEntryTable::slotOf(QStringView key, uint hash, const VyConfigKey *block) const
{
    const size_t mask = m_index.size() - 1;
    size_t slot = hash & mask;
    for (; m_index[slot] >= 0; slot = (slot + 1) & mask) {
        // The keys a parse shares are told by their block without a compare.
        const Item &item = m_items[size_t(m_index[slot])];
        if (item.entry.hash == hash && ((block && item.key.isSameBlock(*block)) || item.key.text() == key)) {
            break;
        }
    }
    return slot;
}

inline int VyConfigEntryTable::insert(const QString &key, uint hash, const VyConfigKey *block, bool *added)
{
    // One probe run finds the key or the free slot it goes to.
    const size_t slot = m_index.empty() ? 0 : slotOf(key, hash, block);
    const bool isNew = m_index.empty() || m_index[slot] < 0;
    if (added) {
        *added = isNew;
    }
    if (!isNew) {
        return m_index[slot];
    }
    // Not one conditional expression: its temporary copy of the block would cost two more
    // atomic reference counts per item of a parse.
    if (block) {
        return append(*block, hash, slot);
    }
    return append(VyConfigKey(key), hash, slot);
}

inline int VyConfigEntryTable::append(const VyConfigKey &key, uint hash, size_t slot)
{
    if (m_index.size() < 2 * (size_t(m_live) + 1)) {
        rebuildIndex(std::max<size_t>(8, m_index.size() * 2));
        slot = slotOf(key.text(), hash, &key);
    }
    const int position = int(m_items.size());
    m_index[slot] = position;
    m_items.emplace_back(key, hash);
    ++m_live;
    return position;
}

/** The identity of an entry: its key, and "\x1f" and the locale for a translation. */
QString vyConfigIdentity(const QString &key, const QString &locale);
