// SPDX-FileCopyrightText: 2026 The VyPrefPanes developers
// SPDX-License-Identifier: MIT

#include "vyconfighash_p.h"

#include <QRandomGenerator>
#include <QtEndian>

#include <cstring>

namespace
{
// Computes a keyed 32-bit hash of UTF-16 or Latin-1 text. Both functions start a SipState from the
// process-wide key, feed it words of four code units, then a last word with the rest and the
// length. They must build the same words for the same text, or their hashes no longer agree.
struct SipKey
{
    quint64 k0;
    quint64 k1;
};

const SipKey &sipKey()
{
    // Drawn on first use and then fixed, so hashes are comparable within one run but must not be
    // saved.
    static const SipKey key { QRandomGenerator::system()->generate64(), QRandomGenerator::system()->generate64() };
    return key;
}

inline quint64 rotl(quint64 x, int bits)
{
    // The count must be 1 to 63, as a shift by 64 is undefined.
    return (x << bits) | (x >> (64 - bits));
}

struct SipState
{
    quint64 v0, v1, v2, v3;

    SipState()
    {
        const SipKey &key = sipKey();
        v0 = key.k0 ^ 0x736f6d6570736575ull;
        v1 = key.k1 ^ 0x646f72616e646f6dull;
        v2 = key.k0 ^ 0x6c7967656e657261ull;
        v3 = key.k1 ^ 0x7465646279746573ull;
    }
    void round()
    {
        v0 += v1;
        v1 = rotl(v1, 13);
        v1 ^= v0;
        v0 = rotl(v0, 32);
        v2 += v3;
        v3 = rotl(v3, 16);
        v3 ^= v2;
        v0 += v3;
        v3 = rotl(v3, 21);
        v3 ^= v0;
        v2 += v1;
        v1 = rotl(v1, 17);
        v1 ^= v2;
        v2 = rotl(v2, 32);
    }
    void compress(quint64 m)
    {
        v3 ^= m;
        round();
        v0 ^= m;
    }
    uint finish()
    {
        v2 ^= 0xff;
        round();
        round();
        round();
        const quint64 h = v0 ^ v1 ^ v2 ^ v3;
        // Folds both halves together, so all 64 bits affect the result.
        return uint(h) ^ uint(h >> 32);
    }
};
} // namespace

uint vyConfigHash(QStringView text)
{
    // Four code units at a time, as one little-endian word.
    const char *bytes = reinterpret_cast<const char *>(text.data());
    const qsizetype size = text.size();
    SipState state;
    qsizetype i = 0;
    for (; i + 4 <= size; i += 4) {
        quint64 word;
        std::memcpy(&word, bytes + 2 * i, sizeof word);
        state.compress(qFromLittleEndian(word));
    }
    // The length in bytes, modulo 256, sits in the top byte. Six units leave two after the loop,
    // at bits 0 and 16, with 12 on top; even three leftover units end below bit 48.
    quint64 last = quint64(size * 2) << 56;
    for (int shift = 0; i < size; ++i, shift += 16) {
        last |= quint64(text[i].unicode()) << shift;
    }
    state.compress(last);
    return state.finish();
}

uint vyConfigHash(QLatin1String text)
{
    // Four bytes at a time, each widened to the code unit it stands for.
    const char *bytes = text.data();
    const qsizetype size = text.size();
    SipState state;
    qsizetype i = 0;
    for (; i + 4 <= size; i += 4) {
        quint32 four;
        std::memcpy(&four, bytes + i, sizeof four);
        four = qFromLittleEndian(four);
        // The bytes 41 42 43 44 become 0x0044004300420041, the word the other overload reads for
        // the same text.
        const quint64 word = quint64(four & 0xff) | quint64(four & 0xff00) << 8 | quint64(four & 0xff0000) << 16
            | quint64(four & 0xff000000u) << 24;
        state.compress(word);
    }
    quint64 last = quint64(size * 2) << 56;
    for (int shift = 0; i < size; ++i, shift += 16) {
        // Without the uchar cast, a byte above 0x7f could be sign-extended and overwrite the
        // higher bits.
        last |= quint64(uchar(bytes[i])) << shift;
    }
    state.compress(last);
    return state.finish();
}
