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
#include "vyconfigsyntax_p.h"

#include <QString>

#include <algorithm>
#include <cstring>
#include <vector>

/**
 * Hands out one shared key block per distinct key of a parse, with its hash: groups of one
 * file mostly repeat the same keys, and each copy would cost memory and an allocation. Keys are told
 * apart by their bytes, which stay in the file buffer for the whole parse. Groups also
 * tend to list their keys in the same order, so the key at the same place in the section
 * before is tried first: one compare of bytes, no hash.
 */
class VyConfigKeyInterner
{
public:
    static constexpr size_t predictionLimit = 65536;

    /** A new section begins: the last one that held entries predicts its keys. */
    void startSection()
    {
        if (!m_current.empty()) {
            m_previous.swap(m_current);
            m_current.clear();
        }
        m_ordinal = 0;
    }

    /**
     * The key of the next entry line when the line \a begin to \a end (trimmed at the
     * start) is that key followed by '=' (then at \a equals), as the key at the same place
     * in the section before predicts; null otherwise. Such a line parses to that key, no locale and no flags: a
     * key neither starts with '#' or '[' nor holds '=', and one that ends with ']' is left
     * to the parse.
     */
    const VyConfigKey *predictedEntry(const char *begin, const char *end, uint *hash, const char **equals)
    {
        if (m_ordinal >= m_previous.size()) {
            return nullptr;
        }
        const Slot &predicted = m_slots[size_t(m_previous[m_ordinal])];
        if (predicted.size >= end - begin || begin[predicted.size] != '=' || predicted.bytes[predicted.size - 1] == ']'
            || !sameBytes(predicted.bytes, begin, predicted.size)) {
            return nullptr;
        }
        *equals = begin + predicted.size;
        return &use(m_previous[m_ordinal], hash);
    }

    /** The key of the next entry line of the section, and its vyConfigHash() in \a hash. */
    const VyConfigKey &key(const char *begin, const char *end, uint *hash)
    {
        const int size = int(end - begin);
        if (m_ordinal < m_previous.size()) {
            const int slot = m_previous[m_ordinal];
            if (m_slots[size_t(slot)].size == size && sameBytes(m_slots[size_t(slot)].bytes, begin, size)) {
                return use(slot, hash);
            }
        }
        return use(find(begin, size), hash);
    }

private:
    /** Compares \a size bytes; keys are short, so eight at a time without a call. */
    static bool sameBytes(const char *a, const char *b, int size)
    {
        int i = 0;
        for (; i + 8 <= size; i += 8) {
            quint64 wordA;
            quint64 wordB;
            std::memcpy(&wordA, a + i, sizeof wordA);
            std::memcpy(&wordB, b + i, sizeof wordB);
            if (wordA != wordB) {
                return false;
            }
        }
        for (; i < size; ++i) {
            if (a[i] != b[i]) {
                return false;
            }
        }
        return true;
    }

    struct Slot
    {
        VyConfigKey key;
        const char *bytes = nullptr;
        int size = 0;
        uint byteHash = 0; ///< of the bytes, for m_index
        uint hash = 0; ///< vyConfigHash() of the key
    };

    /** The key of \a slot for the next entry line of the section. */
    const VyConfigKey &use(int slot, uint *hash)
    {
        // Only the start of a long section is remembered: a file of one key repeated
        // millions of times must not cost memory per line.
        if (m_ordinal++ < predictionLimit) {
            m_current.push_back(slot);
        }
        *hash = m_slots[size_t(slot)].hash;
        return m_slots[size_t(slot)].key;
    }

    /** The slot of the key made of \a size bytes at \a bytes, created when new. */
    int find(const char *bytes, int size)
    {
        // Seeded like every table fed from a file: colliding keys cannot be planted.
        const uint byteHash = vyConfigHash(QLatin1String(bytes, size));
        if (m_index.size() < 2 * (m_slots.size() + 1)) {
            grow();
        }
        const size_t mask = m_index.size() - 1;
        size_t i = byteHash & mask;
        for (; m_index[i] >= 0; i = (i + 1) & mask) {
            const Slot &slot = m_slots[size_t(m_index[i])];
            if (slot.byteHash == byteHash && slot.size == size && sameBytes(slot.bytes, bytes, size)) {
                return m_index[i];
            }
        }
        Slot slot;
        slot.bytes = bytes;
        slot.size = size;
        slot.byteHash = byteHash;
        if (std::all_of(bytes, bytes + size, [](char c) { return uchar(c) < 0x80; })) {
            // ASCII: the hash of the bytes as Latin-1 is the hash of the key.
            slot.key = VyConfigKey(QString::fromLatin1(bytes, size));
            slot.hash = byteHash;
        } else {
            slot.key = VyConfigKey(VyConfigSyntax::utf8(bytes, bytes + size));
            slot.hash = vyConfigHash(slot.key.text());
        }
        m_index[i] = int(m_slots.size());
        m_slots.push_back(std::move(slot));
        return m_index[i];
    }

    void grow()
    {
        m_index.assign(std::max<size_t>(64, m_index.size() * 2), -1);
        const size_t mask = m_index.size() - 1;
        for (size_t slot = 0; slot < m_slots.size(); ++slot) {
            size_t i = m_slots[slot].byteHash & mask;
            while (m_index[i] >= 0) {
                i = (i + 1) & mask;
            }
            m_index[i] = int(slot);
        }
    }

    std::vector<Slot> m_slots;
    std::vector<int> m_index; ///< positions in m_slots, -1 for a free slot; size a power of two
    std::vector<int> m_previous; ///< the slots of the entry lines of the section before, in order
    std::vector<int> m_current; ///< the same for this section so far
    size_t m_ordinal = 0; ///< entry lines of this section so far
};
