// SPDX-FileCopyrightText: 2026 The VyPrefPanes developers
// SPDX-License-Identifier: MIT

#include "colorschemename_p.h"

#include <QFile>
#include <QScopeGuard>
#include <QStringList>

#include <cerrno>
#include <cstring>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace
{
constexpr int chunkSize = 16 * 1024;
// A line this long is no scheme's: the file is given up rather than held in memory.
constexpr int lineLimit = 256 * 1024 * 1024;

bool isBlank(char c)
{
    return c == ' ' || c == '\t' || c == '\r' || c == '\f' || c == '\v';
}

void trim(const char *&begin, const char *&end)
{
    while (begin < end && isBlank(*begin)) {
        ++begin;
    }
    while (end > begin && isBlank(end[-1])) {
        --end;
    }
}

/** The lines of an open file, read a chunk at a time so that the reader can stop early. */
class LineReader
{
public:
    explicit LineReader(int fd)
        : m_fd(fd)
    { }

    /** The next line without its newline, valid until the next call; false at the end of the file. */
    bool next(const char **begin, const char **end)
    {
        for (;;) {
            const char *data = m_buffer.constData();
            const void *newline = std::memchr(data + m_scanned, '\n', size_t(m_buffer.size() - m_scanned));
            if (newline) {
                *begin = data + m_start;
                *end = static_cast<const char *>(newline);
                m_start = m_scanned = int(*end - data) + 1;
                return true;
            }
            m_scanned = m_buffer.size();
            if (!fill()) {
                // The last line may lack its newline.
                *begin = m_buffer.constData() + m_start;
                *end = m_buffer.constData() + m_buffer.size();
                const bool last = !m_failed && m_start < m_buffer.size();
                m_start = m_scanned = m_buffer.size();
                return last;
            }
        }
    }

    /** True when reading failed or a line went beyond the limit. */
    bool failed() const { return m_failed; }

private:
    /** Appends the next chunk, dropping the lines already handed out; false at the end. */
    bool fill()
    {
        if (m_atEnd) {
            return false;
        }
        m_buffer.remove(0, m_start);
        m_scanned -= m_start;
        m_start = 0;
        const int kept = m_buffer.size();
        if (kept > lineLimit) {
            m_failed = m_atEnd = true;
            return false;
        }
        ssize_t got;
        do {
            got = ::read(m_fd, m_chunk, sizeof m_chunk);
        } while (got < 0 && errno == EINTR);
        if (got > 0) {
            m_buffer.append(m_chunk, int(got));
        }
        m_failed = got < 0;
        m_atEnd = got <= 0;
        return !m_atEnd;
    }

    const int m_fd;
    char m_chunk[chunkSize];
    QByteArray m_buffer;
    int m_start = 0; ///< where the line not handed out yet begins
    int m_scanned = 0; ///< no newline from m_start up to here
    bool m_atEnd = false;
    bool m_failed = false;
};

/** A descriptor of \a path if it is a regular file; -1 otherwise. A FIFO is never waited on. */
int openRegularFile(const QString &path)
{
    // Non-blocking, which regular files ignore: opening a FIFO does not wait for a writer.
    const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
    if (fd < 0) {
        return -1;
    }
    struct stat info;
    if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
        ::close(fd);
        return -1;
    }
    return fd;
}

/**
 * Whether the header line (trimmed, starting with '[') opens the group "General": that
 * one part, optionally followed by a last part of marks such as "[$i]".
 */
bool opensGeneral(const char *begin, const char *end)
{
    static constexpr char header[] = "[General]";
    constexpr int size = sizeof header - 1;
    if (end - begin < size || std::memcmp(begin, header, size) != 0) {
        return false;
    }
    const char *marks = begin + size;
    return marks == end
        || (end - marks >= 3 && marks[0] == '[' && marks[1] == '$' && end[-1] == ']'
            && !std::memchr(marks + 2, ']', size_t(end - marks - 3)));
}

int hexValue(QChar c)
{
    const ushort u = c.unicode();
    if (u >= '0' && u <= '9') {
        return u - '0';
    }
    const ushort lower = u | 0x20;
    return lower >= 'a' && lower <= 'f' ? lower - 'a' + 10 : -1;
}

/** What a backslash followed by \a code stands for; null when that is no escape. */
QChar escaped(QChar code)
{
    switch (code.unicode()) {
    case '\\':
    case ',':
        return code;
    case 's':
        return QLatin1Char(' ');
    case 't':
        return QLatin1Char('\t');
    case 'n':
        return QLatin1Char('\n');
    case 'r':
        return QLatin1Char('\r');
    default:
        return QChar();
    }
}

/**
 * The text of a stored value, its escapes decoded as the configuration store decodes
 * them: blank, tab, newline, return, backslash, comma and a hexadecimal byte; an unknown
 * escape stays as written.
 */
QString unescape(const QString &stored)
{
    if (!stored.contains(QLatin1Char('\\'))) {
        return stored;
    }
    QString text;
    text.reserve(stored.size());
    const int size = stored.size();
    for (int i = 0; i < size; ++i) {
        const QChar c = stored.at(i);
        if (c != QLatin1Char('\\') || i + 1 == size) {
            text += c;
        } else if (const QChar simple = escaped(stored.at(i + 1)); !simple.isNull()) {
            text += simple;
            ++i;
        } else if (stored.at(i + 1) == QLatin1Char('x') && i + 3 < size && hexValue(stored.at(i + 2)) >= 0
                   && hexValue(stored.at(i + 3)) >= 0) {
            text += QChar(ushort(hexValue(stored.at(i + 2)) * 16 + hexValue(stored.at(i + 3))));
            i += 3;
        } else {
            text += c;
        }
    }
    return text;
}

/** "sr_RS@latin" gives "sr_RS@latin", "sr_RS", "sr@latin", "sr"; the codeset plays no part. */
QStringList localeVariants(const QString &locale)
{
    const int at = locale.indexOf(QLatin1Char('@'));
    const QString modifier = at >= 0 ? locale.mid(at) : QString();
    QString base = at >= 0 ? locale.left(at) : locale;
    const int codeset = base.indexOf(QLatin1Char('.'));
    if (codeset >= 0) {
        base.truncate(codeset);
    }
    if (base.isEmpty() || base == QLatin1String("C") || base == QLatin1String("POSIX")) {
        return QStringList();
    }
    const int underscore = base.indexOf(QLatin1Char('_'));
    const QString language = underscore > 0 ? base.left(underscore) : base;
    QStringList variants;
    if (underscore > 0 && !modifier.isEmpty()) {
        variants.append(base + modifier);
    }
    if (underscore > 0) {
        variants.append(base);
    }
    if (!modifier.isEmpty()) {
        variants.append(language + modifier);
    }
    variants.append(language);
    return variants;
}

/** The languages translations are looked for in, best first: "LANGUAGE", else the locale variables. */
QStringList environmentLanguages()
{
    const QString language = qEnvironmentVariable("LANGUAGE");
    QStringList names = language.split(QLatin1Char(':'), Qt::SkipEmptyParts);
    if (language.isEmpty()) {
        for (const char *variable : { "LC_ALL", "LC_MESSAGES", "LANG" }) {
            const QString value = qEnvironmentVariable(variable);
            if (!value.isEmpty()) {
                names.append(value);
                break;
            }
        }
    }
    QStringList languages;
    for (const QString &name : qAsConst(names)) {
        const QStringList variants = localeVariants(name);
        for (const QString &variant : variants) {
            if (!languages.contains(variant)) {
                languages.append(variant);
            }
        }
    }
    return languages;
}

/** The "Name" entries of a section: the untranslated value and the best translation so far. */
class NameEntries
{
public:
    NameEntries()
        : m_languages(environmentLanguages())
        , m_bestRank(m_languages.size())
    { }

    /** Takes the entry line (trimmed, no header or comment) if its key is "Name". */
    void take(const char *begin, const char *end)
    {
        const char *equals = static_cast<const char *>(std::memchr(begin, '=', size_t(end - begin)));
        if (!equals) {
            return;
        }
        const char *keyBegin = begin;
        const char *keyEnd = equals;
        trim(keyBegin, keyEnd);
        // "Key[locale][$marks]", the two suffixes in either order.
        const char *localeBegin = nullptr;
        const char *localeEnd = nullptr;
        while (keyEnd - keyBegin >= 3 && keyEnd[-1] == ']') {
            const char *open = keyEnd - 2;
            while (open > keyBegin && *open != '[' && *open != ']') {
                --open;
            }
            if (*open != '[' || open == keyEnd - 2) {
                break;
            }
            if (open[1] != '$') {
                if (localeBegin) {
                    break;
                }
                localeBegin = open + 1;
                localeEnd = keyEnd - 1;
            }
            keyEnd = open;
            trim(keyBegin, keyEnd);
        }
        if (keyEnd - keyBegin != 4 || std::memcmp(keyBegin, "Name", 4) != 0) {
            return;
        }
        const char *valueBegin = equals + 1;
        const char *valueEnd = end;
        trim(valueBegin, valueEnd);
        const QString value = QString::fromUtf8(valueBegin, int(valueEnd - valueBegin));
        if (!localeBegin) {
            m_untranslated = value;
            m_hasUntranslated = true;
            return;
        }
        // A later line of the same language replaces the earlier one.
        const int rank = m_languages.indexOf(QString::fromUtf8(localeBegin, int(localeEnd - localeBegin)));
        if (rank >= 0 && rank <= m_bestRank) {
            m_bestRank = rank;
            m_translated = value;
        }
    }

    /** The translation, else the untranslated value, else \a fallback. */
    QString name(const QString &fallback) const
    {
        if (m_bestRank < m_languages.size()) {
            return unescape(m_translated);
        }
        return m_hasUntranslated ? unescape(m_untranslated) : fallback;
    }

private:
    const QStringList m_languages;
    int m_bestRank;
    QString m_translated;
    QString m_untranslated;
    bool m_hasUntranslated = false;
};
} // namespace

QString ColorSchemeName::read(const QString &path, const QString &fallback)
{
    const int fd = openRegularFile(path);
    if (fd < 0) {
        return fallback;
    }
    const auto closeFile = qScopeGuard([fd] { ::close(fd); });
    LineReader lines(fd);
    NameEntries entries;
    bool inGeneral = false;
    bool firstLine = true;
    const char *begin = nullptr;
    const char *end = nullptr;
    while (lines.next(&begin, &end)) {
        if (firstLine && end - begin >= 3 && std::memcmp(begin, "\xEF\xBB\xBF", 3) == 0) {
            begin += 3;
        }
        firstLine = false;
        trim(begin, end);
        if (begin == end || *begin == '#') {
            continue;
        }
        if (*begin == '[') {
            if (inGeneral) {
                break; // the section is over: the rest of the file is not read
            }
            inGeneral = opensGeneral(begin, end);
        } else if (inGeneral) {
            entries.take(begin, end);
        }
    }
    return lines.failed() ? fallback : entries.name(fallback);
}
