// SPDX-FileCopyrightText: 2026 The VyPrefPanes developers
// SPDX-License-Identifier: MIT

#include "vyconfigentrytable_p.h"

// Keeps the entries in insertion order in one vector and finds them by linear probing through a
// second vector that holds only positions. Callers and the `link` and `localized` fields refer to
// items by position, so a removal empties the item in place and shifts nothing. Positions change
// only when compactIfSparse() runs, which is the last step of removeTranslation() and removeKey(),
// or when clear() empties the table.
QString vyConfigIdentity(const QString &key, const QString &locale)
{
    // A null locale gives the plain key, while an empty but non-null one still appends the
    // separator.
    return locale.isNull() ? key : key + QChar(0x1f) + locale;
}

int VyConfigEntryTable::indexOf(QStringView key, uint hash) const
{
    if (m_index.empty()) {
        return -1;
    }
    return m_index[slotOf(key, hash, nullptr)];
}

int VyConfigEntryTable::indexOfComparing(QStringView key, int hint) const
{
    // A hint of -1 is fine: position 0 is tried, then -1 fails the range check.
    for (const int position : { hint + 1, hint }) {
        if (position >= 0 && position < end() && isLive(position) && keyAt(position) == key) {
            return position;
        }
    }
    return indexOf(key);
}

void VyConfigEntryTable::reserve(int count)
{
    m_items.reserve(size_t(count));
    size_t size = 8;
    // For a count of 10 the size must reach 22, so it goes 8, 16, 32.
    while (size < 2 * (size_t(count) + 1)) {
        size *= 2;
    }
    if (size > m_index.size()) {
        rebuildIndex(size);
    }
}

const VyConfigEntry *VyConfigEntryTable::find(QStringView key) const
{
    const int position = indexOf(key);
    return position < 0 || (at(position).flags & VyConfigEntry::IsTranslation) ? nullptr : &at(position);
}

VyConfigEntry *VyConfigEntryTable::find(QStringView key)
{
    return const_cast<VyConfigEntry *>(static_cast<const VyConfigEntryTable *>(this)->find(key));
}

void VyConfigEntryTable::clear()
{
    m_items.clear();
    m_index.clear();
    m_live = 0;
    m_translations = 0;
}

QStringList VyConfigEntryTable::keys() const
{
    QStringList keys;
    keys.reserve(m_live);
    for (const Item &item : m_items) {
        if (!item.key.isNull() && !(item.entry.flags & VyConfigEntry::IsTranslation)) {
            keys.append(item.key.text());
        }
    }
    return keys;
}

void VyConfigEntryTable::setTranslation(int position, const QString &locale, const VyConfigText &value, int layer)
{
    bool added = false;
    const QString identity = vyConfigIdentity(keyAt(position), locale);
    const int translation = insert(identity, &added);
    VyConfigEntry &entry = at(translation);
    entry.value = value;
    entry.layer = quint8(layer);
    if (!(entry.flags & VyConfigEntry::IsTranslation)) {
        ++m_translations;
    }
    entry.flags = VyConfigEntry::IsTranslation;
    if (added) {
        entry.link = at(position).link;
        at(position).link = translation;
    }
}

void VyConfigEntryTable::removeTranslation(const QString &key, const QString &locale)
{
    const int position = indexOf(key);
    const int translation = indexOf(vyConfigIdentity(key, locale));
    if (position < 0 || translation < 0) {
        return;
    }
    // Unlinking comes first because removeAt() resets the item and its link with it.
    unlinkTranslation(position, translation);
    removeAt(translation);
    if (!(at(position).flags & VyConfigEntry::HasValue) && at(position).link < 0) {
        removeAt(position);
    }
    // Must stay last, as it can move the items behind both positions.
    compactIfSparse();
}

void VyConfigEntryTable::removeKey(QStringView key)
{
    const int position = indexOf(key);
    if (position < 0 || (at(position).flags & VyConfigEntry::IsTranslation)) {
        return;
    }
    for (int translation = at(position).link; translation >= 0;) {
        // Read before removeAt() wipes the link.
        const int next = at(translation).link;
        removeAt(translation);
        translation = next;
    }
    removeAt(position);
    compactIfSparse();
}

void VyConfigEntryTable::resolveTranslation(int position, const QStringList &candidates)
{
    VyConfigEntry &entry = at(position);
    entry.flags &= ~VyConfigEntry::HasLocalized;
    entry.localized = -1;
    const int keySize = keyAt(position).size();
    int best = candidates.size();
    for (int translation = entry.link; translation >= 0; translation = at(translation).link) {
        // Skips the key and the separator: for "Name\x1fde" the key size is 4, so the locale
        // starts at 5.
        const QStringView locale = QStringView(keyAt(translation)).mid(keySize + 1);
        // Only ranks better than the best so far are compared. With candidates "de_AT" and "de",
        // finding "de" sets best to 1, and later translations are checked against "de_AT" alone.
        for (int rank = 0; rank < best; ++rank) {
            if (candidates.at(rank) == locale) {
                best = rank;
                entry.localized = translation;
                break;
            }
        }
    }
    if (entry.localized >= 0) {
        entry.flags |= VyConfigEntry::HasLocalized;
    }
}

void VyConfigEntryTable::squeeze()
{
    m_items.shrink_to_fit();
    // An index reserved for a larger group than this one turned out to be.
    if (m_index.size() > 8 * (size_t(m_live) + 1)) {
        // With 10 live items an index of 128 slots exceeds the limit of 88 and shrinks to 32.
        size_t size = 8;
        while (size < 2 * (size_t(m_live) + 1)) {
            size *= 2;
        }
        rebuildIndex(size);
    }
}

// The position must be live and indexed, or the search for its slot would not end. Links pointing
// to it are left to the caller.
void VyConfigEntryTable::removeAt(int position)
{
    // Backward-shift deletion keeps every probe run without gaps.
    const size_t mask = m_index.size() - 1;
    size_t hole = at(position).hash & mask;
    while (m_index[hole] != position) {
        hole = (hole + 1) & mask;
    }
    // With 8 slots and the hole at 2, an item in slot 3 whose home is 1 moves to 2, since 2 >= 1.
    // One whose home is 3 stays, since 0 < 1, as a probe for it never passes the hole.
    for (size_t next = (hole + 1) & mask; m_index[next] >= 0; next = (next + 1) & mask) {
        const size_t home = at(m_index[next]).hash & mask;
        // Move the item back when its home slot is not between the hole and its slot.
        if (((next - home) & mask) >= ((next - hole) & mask)) {
            m_index[hole] = m_index[next];
            hole = next;
        }
    }
    m_index[hole] = -1;
    if (at(position).flags & VyConfigEntry::IsTranslation) {
        --m_translations;
    }
    // The null key is what marks a hole.
    m_items[size_t(position)] = Item();
    --m_live;
}

void VyConfigEntryTable::unlinkTranslation(int key, int translation)
{
    // Pointing at the link field itself lets the head of the chain and its middle be handled
    // alike.
    int *link = &at(key).link;
    while (*link >= 0 && *link != translation) {
        link = &at(*link).link;
    }
    if (*link == translation) {
        *link = at(translation).link;
    }
    if (at(key).localized == translation) {
        at(key).localized = -1;
        at(key).flags &= ~VyConfigEntry::HasLocalized;
    }
}

void VyConfigEntryTable::compactIfSparse()
{
    const size_t holes = m_items.size() - size_t(m_live);
    // With 30 live items, 20 holes are kept and 30 trigger compaction, so its cost is spread over
    // many removals.
    if (holes < 16 || holes < size_t(m_live)) {
        return;
    }
    // Maps old positions to new ones. Links are rewritten in a second pass because they can point
    // to items further on, whose new position is not known yet.
    std::vector<int> moved(m_items.size(), -1);
    std::vector<Item> kept;
    kept.reserve(size_t(m_live));
    for (size_t position = 0; position < m_items.size(); ++position) {
        if (!m_items[position].key.isNull()) {
            moved[position] = int(kept.size());
            kept.push_back(std::move(m_items[position]));
        }
    }
    for (Item &item : kept) {
        if (item.entry.link >= 0) {
            item.entry.link = moved[size_t(item.entry.link)];
        }
        if (item.entry.localized >= 0) {
            item.entry.localized = moved[size_t(item.entry.localized)];
        }
    }
    m_items.swap(kept);
    rebuildIndex(m_index.size());
}

void VyConfigEntryTable::rebuildIndex(size_t size)
{
    // The size must be a power of two for the mask to work, and larger than the number of live
    // items for the probing to end.
    m_index.assign(size, -1);
    const size_t mask = size - 1;
    for (size_t position = 0; position < m_items.size(); ++position) {
        if (m_items[position].key.isNull()) {
            continue;
        }
        size_t i = m_items[position].entry.hash & mask;
        // Keys in m_items are distinct, so a free slot is enough and no text is compared.
        while (m_index[i] >= 0) {
            i = (i + 1) & mask;
        }
        m_index[i] = int(position);
    }
}
