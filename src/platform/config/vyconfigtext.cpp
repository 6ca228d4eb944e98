// SPDX-FileCopyrightText: 2026 The VyPrefPanes developers
// SPDX-License-Identifier: MIT

#include "vyconfigtext_p.h"

#include <memory>

VyConfigText::VyConfigText(const QString &stored)
{
    // A null string stays a null text; anything else, the empty string included, is kept.
    if (!stored.isNull()) {
        m_decoded.store(new QString(stored), std::memory_order_relaxed);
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
    if (const QString *decoded = other.m_decoded.load(std::memory_order_acquire)) {
        m_decoded.store(new QString(*decoded), std::memory_order_relaxed);
    }
}

// Moves and destruction never race with readers: the table they belong to is written. So
// they take plain loads and stores, not exchanges: an exchange is a locked instruction,
// and a parse moves every value into place.
VyConfigText::VyConfigText(VyConfigText &&other) noexcept
    : m_utf8(other.m_utf8)
    , m_decoded(other.m_decoded.load(std::memory_order_relaxed))
    , m_size(other.m_size)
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
    delete m_decoded.load(std::memory_order_relaxed);
    m_decoded.store(nullptr, std::memory_order_relaxed);
}

QString VyConfigText::toString() const
{
    if (const QString *decoded = m_decoded.load(std::memory_order_acquire)) {
        return *decoded;
    }
    if (!m_utf8) {
        return QString();
    }
    // Readers may race here: the first to publish its decoded copy wins, the others drop theirs.
    auto fresh = std::make_unique<QString>(decode(m_utf8, m_size));
    QString *expected = nullptr;
    if (m_decoded.compare_exchange_strong(expected, fresh.get(), std::memory_order_acq_rel)) {
        return *fresh.release();
    }
    return *expected;
}

QString VyConfigText::decodeOnce() const
{
    if (const QString *decoded = m_decoded.load(std::memory_order_acquire)) {
        return *decoded;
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
