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

#include "vyconfiggrouptree_p.h"
#include "vyconfigtext_p.h"

#include <QByteArray>
#include <QString>

#include <cstring>

/** The line syntax of configuration files, which the parser and the rewriter share. */
namespace VyConfigSyntax
{
inline bool isBlank(char c)
{
    return c == ' ' || c == '\t' || c == '\r' || c == '\f' || c == '\v';
}

inline void trim(const char *&begin, const char *&end)
{
    while (begin < end && isBlank(*begin)) {
        ++begin;
    }
    while (end > begin && isBlank(end[-1])) {
        --end;
    }
}

inline QString utf8(const char *begin, const char *end)
{
    return VyConfigText::decode(begin, int(end - begin));
}

/** The size of the byte-order mark that \a bytes start with: 3, or 0 without one. */
inline int byteOrderMarkSize(const QByteArray &bytes)
{
    return VyConfigText::startsWithByteOrderMark(bytes.constData(), bytes.size()) ? 3 : 0;
}

/** Walks the lines of a buffer; a line's range excludes its newline. */
class LineCursor
{
public:
    /** Starts at \a start, past a byte-order mark for instance. */
    explicit LineCursor(const QByteArray &bytes, qsizetype start = 0)
        : m_data(bytes.constData())
        , m_size(bytes.size())
        , m_pos(start)
    { }

    bool next()
    {
        if (m_pos >= m_size) {
            return false;
        }
        m_lineStart = m_pos;
        const void *newline = std::memchr(m_data + m_pos, '\n', size_t(m_size - m_pos));
        const qsizetype stop = newline ? static_cast<const char *>(newline) - m_data : m_size;
        m_lineEnd = stop;
        m_pos = newline ? stop + 1 : m_size;
        ++m_number;
        return true;
    }

    const char *begin() const { return m_data + m_lineStart; }
    const char *end() const { return m_data + m_lineEnd; }
    qsizetype lineStart() const { return m_lineStart; }
    /** Just past the newline of the current line. */
    qsizetype nextLineStart() const { return m_pos; }
    int number() const { return m_number; }

private:
    const char *m_data;
    qsizetype m_size;
    qsizetype m_pos = 0;
    qsizetype m_lineStart = 0;
    qsizetype m_lineEnd = 0;
    int m_number = 0;
};

enum class LineKind { Ignorable, Header, FileImmutable, BadHeader, Entry, Malformed };

/** One line taken apart; the key, locale and value are ranges of the buffer. */
struct ParsedLine
{
    LineKind kind = LineKind::Ignorable;
    QString group; // Header
    bool immutable = false; // Header, Entry
    bool expand = false; // Entry
    const char *keyBegin = nullptr;
    const char *keyEnd = nullptr;
    const char *localeBegin = nullptr; ///< null without a locale
    const char *localeEnd = nullptr;
    const char *valueBegin = nullptr;
    const char *valueEnd = nullptr;

    bool hasLocale() const { return localeBegin != nullptr; }
    QString key() const { return utf8(keyBegin, keyEnd); }
    /** Null without a locale. */
    QString locale() const { return hasLocale() ? utf8(localeBegin, localeEnd) : QString(); }
};

void parseHeader(const char *begin, const char *end, ParsedLine &line);

/** Takes the line apart; \a line may hold a line before, every field that matters is set. */
void parseLine(const char *begin, const char *end, ParsedLine &line);

/**
 * What a line starting with '[' does: begin a group, mark the whole file immutable (only
 * before the first header), or begin a run of lines that belongs to no group.
 */
enum class HeaderRole { Group, FileImmutable, NoGroup };

HeaderRole headerRole(const ParsedLine &line, bool sectionStarted);
} // namespace VyConfigSyntax
