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

#include <QString>

#include <atomic>

/**
 * The stored (still escaped) text of a value: either UTF-8 bytes inside a file buffer
 * that the configuration data keeps, decoded on the first read and then shared, or a
 * string of its own (a value this process wrote). Reads from many threads are safe: the
 * decoded string is published once through an atomic pointer, and every later read copies
 * it, which shares its characters without an allocation.
 */
class VyConfigText
{
public:
    VyConfigText() = default;
    explicit VyConfigText(const QString &stored);
    /** Refers to \a size bytes at \a utf8, which must outlive every copy. */
    static VyConfigText view(const char *utf8, int size);
    VyConfigText(const VyConfigText &other);
    VyConfigText(VyConfigText &&other) noexcept;
    VyConfigText &operator=(const VyConfigText &other);
    VyConfigText &operator=(VyConfigText &&other) noexcept;
    ~VyConfigText();

    QString toString() const;
    /** toString() that keeps nothing: a text not decoded yet is decoded for this call only. */
    QString decodeOnce() const;

    /** True when \a utf8 starts with the UTF-8 form of U+FEFF, a byte-order mark at the start of a file. */
    static bool startsWithByteOrderMark(const char *utf8, qsizetype size);
    /**
     * The text of \a size UTF-8 bytes at \a utf8. Unlike QString::fromUtf8(), a leading
     * U+FEFF is kept: inside a file it is text, not a byte-order mark.
     */
    static QString decode(const char *utf8, int size);

private:
    void reset();

    const char *m_utf8 = nullptr;
    /** The decoded string, owned by this text; null until the first read that keeps it. */
    mutable std::atomic<QString *> m_decoded { nullptr };
    int m_size = 0;
};
