#include "vyconfigtext_p.h"

namespace
{
/** The data of \a string, taken over with its reference, which release() drops. */
QStringData *adopt(QString string)
{
    QStringData *data = string.data_ptr();
    string.data_ptr() = QStringData::sharedNull();
    return data;
}

void release(QStringData *data)
{
    if (data && !data->ref.deref()) {
        QStringData::deallocate(data);
    }
}

/** A string sharing \a data: no allocation. */
QString share(QStringData *data)
{
    data->ref.ref();
    return QString(QStringDataPtr { data });
}
} // namespace

VyConfigText::VyConfigText(const QString &stored)
    : m_decoded(adopt(stored))
{ }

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
    if (QStringData *decoded = other.m_decoded.load(std::memory_order_acquire)) {
        decoded->ref.ref();
        m_decoded.store(decoded, std::memory_order_relaxed);
    }
}

// Moves and destruction never race with readers: the table they belong to is written.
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
    release(m_decoded.load(std::memory_order_relaxed));
    m_decoded.store(nullptr, std::memory_order_relaxed);
}

QString VyConfigText::toString() const
{
    if (QStringData *decoded = m_decoded.load(std::memory_order_acquire)) {
        return share(decoded);
    }
    if (!m_utf8) {
        return QString();
    }
    // Readers may race here: one decoded copy wins, the others are dropped.
    QStringData *fresh = adopt(QString::fromUtf8(m_utf8, m_size));
    QStringData *expected = nullptr;
    if (!m_decoded.compare_exchange_strong(expected, fresh, std::memory_order_acq_rel)) {
        release(fresh);
        return share(expected);
    }
    return share(fresh);
}

QString VyConfigText::decodeOnce() const
{
    if (QStringData *decoded = m_decoded.load(std::memory_order_acquire)) {
        return share(decoded);
    }
    return m_utf8 ? QString::fromUtf8(m_utf8, m_size) : QString();
}
