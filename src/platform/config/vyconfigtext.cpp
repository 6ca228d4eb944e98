// SPDX-FileCopyrightText: 2026 The VyPrefPanes developers
// SPDX-License-Identifier: MIT

#include "vyconfigtext_p.h"

using VyQtCompat::StringData;

namespace
{
/** One more reference to \a data, as adoptStringData() hands it over: no allocation. */
StringData *shareData(StringData *data, int length)
{
    QString string = VyQtCompat::shareStringData(data, length);
    return VyQtCompat::adoptStringData(string);
}
} // namespace

VyConfigText::VyConfigText(const QString &stored)
    : m_length(int(stored.size()))
{
    QString string = stored;
    StringData *data = VyQtCompat::adoptStringData(string);
    m_decoded.store(data, std::memory_order_relaxed);
    // An empty string may have no data to hold: an empty view decodes to it again.
    if (!data && !stored.isNull()) {
        m_utf8 = "";
    }
}

VyConfigText VyConfigText::view(const char *utf8, int size)
{
    VyConfigText text;
    text.m_utf8 = utf8;
    text.m_size = size;
    return text;
}

VyConfigText::VyConfigText(const VyConfigText &other)
    : m_utf8(other.m_utf8)
    , m_size(other.m_size)
{
    if (StringData *decoded = other.m_decoded.load(std::memory_order_acquire)) {
        const int length = other.m_length.load(std::memory_order_relaxed);
        m_length.store(length, std::memory_order_relaxed);
        m_decoded.store(shareData(decoded, length), std::memory_order_relaxed);
    }
}

// Moves and destruction never race with readers: the table they belong to is written.
VyConfigText::VyConfigText(VyConfigText &&other) noexcept
    : m_utf8(other.m_utf8)
    , m_decoded(other.m_decoded.load(std::memory_order_relaxed))
    , m_size(other.m_size)
    , m_length(other.m_length.load(std::memory_order_relaxed))
{
    other.m_decoded.store(nullptr, std::memory_order_relaxed);
}

VyConfigText &VyConfigText::operator=(const VyConfigText &other)
{
    if (this != &other) {
        VyConfigText copy(other);
        *this = std::move(copy);
    }
    return *this;
}

VyConfigText &VyConfigText::operator=(VyConfigText &&other) noexcept
{
    if (this != &other) {
        reset();
        m_utf8 = other.m_utf8;
        m_size = other.m_size;
        m_length.store(other.m_length.load(std::memory_order_relaxed), std::memory_order_relaxed);
        m_decoded.store(other.m_decoded.load(std::memory_order_relaxed), std::memory_order_relaxed);
        other.m_decoded.store(nullptr, std::memory_order_relaxed);
    }
    return *this;
}

VyConfigText::~VyConfigText()
{
    reset();
}

void VyConfigText::reset()
{
    VyQtCompat::releaseStringData(m_decoded.load(std::memory_order_relaxed));
    m_decoded.store(nullptr, std::memory_order_relaxed);
}

QString VyConfigText::toString() const
{
    if (StringData *decoded = m_decoded.load(std::memory_order_acquire)) {
        return VyQtCompat::shareStringData(decoded, m_length.load(std::memory_order_relaxed));
    }
    if (!m_utf8) {
        return QString();
    }
    // Readers may race here: one decoded copy wins, the others are dropped. Every reader
    // stores the same length, before the exchange that publishes the data.
    QString string = decode(m_utf8, m_size);
    const int length = int(string.size());
    StringData *fresh = VyQtCompat::adoptStringData(string);
    if (!fresh) {
        return string;
    }
    m_length.store(length, std::memory_order_relaxed);
    StringData *expected = nullptr;
    if (!m_decoded.compare_exchange_strong(expected, fresh, std::memory_order_acq_rel)) {
        VyQtCompat::releaseStringData(fresh);
        return VyQtCompat::shareStringData(expected, m_length.load(std::memory_order_relaxed));
    }
    return VyQtCompat::shareStringData(fresh, length);
}

QString VyConfigText::decodeOnce() const
{
    if (StringData *decoded = m_decoded.load(std::memory_order_acquire)) {
        return VyQtCompat::shareStringData(decoded, m_length.load(std::memory_order_relaxed));
    }
    return m_utf8 ? decode(m_utf8, m_size) : QString();
}

bool VyConfigText::startsWithByteOrderMark(const char *utf8, qsizetype size)
{
    return size >= 3 && uchar(utf8[0]) == 0xef && uchar(utf8[1]) == 0xbb && uchar(utf8[2]) == 0xbf;
}

QString VyConfigText::decode(const char *utf8, int size)
{
    // QString::fromUtf8() drops one leading U+FEFF, and only one: put it back.
    if (startsWithByteOrderMark(utf8, size)) {
        return QChar(0xfeff) + QString::fromUtf8(utf8, size);
    }
    return QString::fromUtf8(utf8, size);
}
