/*
 * Turns configuration text into groups of entries and applies recorded changes to such text,
 * keeping the lines they do not concern. vyParseConfig() adds one file as a layer on a
 * VyConfigData: FileParser walks the lines, finds the group's node in the tree and stores values
 * as views into the buffer, which VyConfigText decodes on first use. Changes are collected in a
 * VyConfigJournal, and vyRewriteConfig() merges them into the original bytes section by section.
 * Reading and rewriting share the line parser, so both see the same groups and keys. The lookup
 * tables rest on a seeded hash that holds only within the process.
 */
#include "vyconfigdata_p.h"

#include "vylogging.h"

#include <QRandomGenerator>
#include <QtEndian>

#include <algorithm>
#include <cstring>

namespace
{
// ---- Seeded hashing ------------------------------------------------------------------

struct SipKey
{
    quint64 k0;
    quint64 k1;
};

// The key is drawn from the system generator on the first call and then kept for the life of the
// process. The same text hashes differently from one run to the next, so a hash must not be stored
// or passed to another process.
const SipKey &sipKey()
{
    static const SipKey key { QRandomGenerator::system()->generate64(), QRandomGenerator::system()->generate64() };
    return key;
}

// The count must lie between 1 and 63: for 0 the right shift would be by 64, which is undefined.
inline quint64 rotl(quint64 x, int bits)
{
    return (x << bits) | (x >> (64 - bits));
}

// State of a SipHash computation with one round for each 64-bit word and three rounds at the end.
// The constructor mixes the process key into the constants of the algorithm, compress() takes the
// words in order, and finish() is called once after the last of them.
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
        // The 64-bit result is folded to 32 bits by combining its halves, so both have a say in
        // the low bits that choose a slot.
        return uint(h) ^ uint(h >> 32);
    }
};

// ---- Parsing -------------------------------------------------------------------------

bool isBlank(char c)
{
    // A newline is missing here because LineCursor has already cut it off. '\r' is included, so
    // lines ending in "\r\n" parse like those ending in "\n".
    return c == ' ' || c == '\t' || c == '\r' || c == '\f' || c == '\v';
}

// Both pointers move inwards, and a range of nothing but blanks ends up empty. The bytes are not
// copied, so the result still points into the caller's buffer.
void trim(const char *&begin, const char *&end)
{
    while (begin < end && isBlank(*begin)) {
        ++begin;
    }
    while (end > begin && isBlank(end[-1])) {
        --end;
    }
}

QString utf8(const char *begin, const char *end)
{
    return QString::fromUtf8(begin, int(end - begin));
}

/**
 * Hands out one shared QString per distinct ASCII key of a parse, with its hash: groups of
 * one file mostly repeat the same keys, and each copy would cost an allocation. Groups
 * also tend to list them in the same order, so the key at the same place in the group
 * before is tried first, which spares hashing it again.
 */
class KeyInterner
{
public:
    /** The key the next line probably has (null when there is no guess). */
    void predict(const QString *key, uint hash)
    {
        m_predicted = key;
        m_predictedHash = hash;
    }

    QString key(const char *begin, const char *end, uint *hash)
    {
        const int size = int(end - begin);
        for (const char *p = begin; p < end; ++p) {
            // From 0x80 on, a byte is no longer one code unit by itself, so such a key is decoded
            // first and hashed as UTF-16. It is returned without entering the table.
            if (uchar(*p) >= 0x80) {
                const QString key = utf8(begin, end);
                *hash = vyConfigHash(key);
                return key;
            }
        }
        const QLatin1String text(begin, size);
        // A right guess returns the shared string with its known hash; the size is compared first
        // as the cheapest test.
        if (m_predicted && m_predicted->size() == size && *m_predicted == text) {
            *hash = m_predictedHash;
            return *m_predicted;
        }
        *hash = vyConfigHash(text);
        // Growing before the table is more than half full leaves the free slots that end the probe
        // loop below. With 64 slots and 32 keys in use, 64 < 66 makes it grow to 128.
        if (m_slots.size() < 2 * (m_used + 1)) {
            grow();
        }
        const size_t mask = m_slots.size() - 1;
        for (size_t i = *hash & mask;; i = (i + 1) & mask) {
            Slot &slot = m_slots[i];
            // A null key marks a free slot. Stored keys are not null, since parseEntry() rejects
            // an empty key before asking for it.
            if (slot.key.isNull()) {
                slot.key = utf8(begin, end);
                slot.hash = *hash;
                ++m_used;
                return slot.key;
            }
            if (slot.hash == *hash && slot.key == QLatin1String(begin, size)) {
                return slot.key;
            }
        }
    }

private:
    struct Slot
    {
        QString key;
        uint hash = 0;
    };

    void grow()
    {
        // The larger table is created in old and swapped in, which leaves the previous slots in
        // old to be placed again. Sizes stay powers of two, as the mask requires.
        std::vector<Slot> old(std::max<size_t>(64, m_slots.size() * 2));
        old.swap(m_slots);
        const size_t mask = m_slots.size() - 1;
        for (Slot &slot : old) {
            if (!slot.key.isNull()) {
                size_t i = slot.hash & mask;
                while (!m_slots[i].key.isNull()) {
                    i = (i + 1) & mask;
                }
                m_slots[i] = std::move(slot);
            }
        }
    }

    std::vector<Slot> m_slots;
    size_t m_used = 0;
    const QString *m_predicted = nullptr;
    uint m_predictedHash = 0;
};

/** Walks the lines of a buffer; a line's range excludes its newline. */
class LineCursor
{
public:
    // Only the pointer and size are kept, so the bytes must outlive the cursor.
    explicit LineCursor(const QByteArray &bytes)
        : m_data(bytes.constData())
        , m_size(bytes.size())
    { }

    bool next()
    {
        if (m_pos >= m_size) {
            return false;
        }
        m_lineStart = m_pos;
        // The last line may lack a newline and then runs to the end of the buffer. A newline at
        // the very end does not start another, empty line.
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

// What one line says. valueBegin and valueEnd point into the parsed buffer, and a null locale
// means that the line holds the plain value of its key, not a translation.
struct ParsedLine
{
    LineKind kind = LineKind::Ignorable;
    QString group; // Header
    bool immutable = false; // Header, Entry
    QString key; // Entry
    uint keyHash = 0;
    QString locale;
    bool expand = false;
    const char *valueBegin = nullptr;
    const char *valueEnd = nullptr;
};

// Letters other than 'i' and 'e' are skipped, so "$ie" sets both flags and "$x" sets none.
void parseFlags(const char *begin, const char *end, ParsedLine &line)
{
    // begin points at '$'
    for (const char *p = begin + 1; p < end; ++p) {
        if (*p == 'i') {
            line.immutable = true;
        } else if (*p == 'e') {
            line.expand = true;
        }
    }
}

// Reads the bracketed parts from left to right: "[a][b][$i]" gives group b inside a with the
// immutable flag, and "[$i]" alone marks the file. The kind starts as BadHeader, so a return
// before it is changed rejects the line.
void parseHeader(const char *begin, const char *end, ParsedLine &line)
{
    line.kind = LineKind::BadHeader;
    bool hasPart = false;
    const char *p = begin;
    while (p < end) {
        if (*p != '[') {
            return;
        }
        const char *close = static_cast<const char *>(std::memchr(p + 1, ']', size_t(end - p - 1)));
        if (!close) {
            return;
        }
        const char *partBegin = p + 1;
        if (close > partBegin && *partBegin == '$') {
            // A flag part is accepted only at the end: "[a][$i][b]" is a bad header.
            if (close + 1 != end) {
                return;
            }
            parseFlags(partBegin, close, line);
            line.kind = hasPart ? LineKind::Header : LineKind::FileImmutable;
            // "[$e]" alone names no group and does not lock the file either, so it counts as bad.
            if (!hasPart && !line.immutable) {
                line.kind = LineKind::BadHeader;
            }
            return;
        }
        // Empty names, and names holding the nesting separator, could not be written back.
        if (close == partBegin || std::memchr(partBegin, 0x1d, size_t(close - partBegin))) {
            return;
        }
        if (hasPart) {
            line.group += vyConfigGroupSeparator();
        }
        line.group += utf8(partBegin, close);
        hasPart = true;
        p = close + 1;
    }
    line.kind = LineKind::Header;
}

// Splits "key[locale][$flags]=value" at the first '=', so further ones belong to the value.
// keyHash is filled in only when an interner is given; otherwise it stays 0.
void parseEntry(const char *begin, const char *end, ParsedLine &line, KeyInterner *interner)
{
    line.kind = LineKind::Malformed;
    const char *equals = static_cast<const char *>(std::memchr(begin, '=', size_t(end - begin)));
    if (!equals) {
        return;
    }
    const char *keyBegin = begin;
    const char *keyEnd = equals;
    trim(keyBegin, keyEnd);
    const char *localeBegin = nullptr;
    const char *localeEnd = nullptr;
    // Suffixes are peeled off from the right. For "Name[de][$e]=x" the first pass finds "[$e]" and
    // sets expand, the second takes "de" as the locale, and "Name" is left as the key.
    while (keyEnd - keyBegin >= 3 && keyEnd[-1] == ']') {
        const char *open = keyEnd - 2;
        while (open > keyBegin && *open != '[' && *open != ']') {
            --open;
        }
        // An empty "[]", or a ']' without its '[', is no suffix and stays part of the key.
        if (*open != '[' || open == keyEnd - 2) {
            break;
        }
        if (open[1] == '$') {
            parseFlags(open + 1, keyEnd - 1, line);
        } else if (!localeBegin) {
            localeBegin = open + 1;
            localeEnd = keyEnd - 1;
        } else {
            // A second locale ends the loop: "a[b][c]" is the key "a[b]" with the locale "c".
            break;
        }
        keyEnd = open;
        trim(keyBegin, keyEnd);
    }
    if (keyEnd == keyBegin) {
        return;
    }
    if (interner) {
        line.key = interner->key(keyBegin, keyEnd, &line.keyHash);
    } else {
        line.key = utf8(keyBegin, keyEnd);
    }
    if (localeBegin) {
        line.locale = utf8(localeBegin, localeEnd);
    }
    line.valueBegin = equals + 1;
    line.valueEnd = end;
    trim(line.valueBegin, line.valueEnd);
    line.kind = LineKind::Entry;
}

void parseLine(const char *begin, const char *end, ParsedLine &line, KeyInterner *interner = nullptr)
{
    // Callers reuse the same object for each line; without this reset, flags and group names would
    // carry over to the next one.
    line = ParsedLine();
    trim(begin, end);
    if (begin == end || *begin == '#') {
        line.kind = LineKind::Ignorable;
    } else if (*begin == '[') {
        parseHeader(begin, end, line);
    } else {
        parseEntry(begin, end, line, interner);
    }
}

/**
 * What a line starting with '[' does: begin a group, mark the whole file immutable (only
 * before the first header), or begin a run of lines that belongs to no group.
 */
enum class HeaderRole { Group, FileImmutable, NoGroup };

// The parser and the rewriter both decide here, so they divide a file into the same sections. A
// "[$i]" after the first header starts a run without a group.
HeaderRole headerRole(const ParsedLine &line, bool sectionStarted)
{
    if (line.kind == LineKind::Header) {
        return HeaderRole::Group;
    }
    return line.kind == LineKind::FileImmutable && !sectionStarted ? HeaderRole::FileImmutable : HeaderRole::NoGroup;
}

void reportMalformed(const QString &origin, int number)
{
    qCDebug(VYPREFPANES_LOG) << "Malformed line" << number << "kept in" << origin;
}

// Stores one parsed line in its group. A later line for the same key wins, unless a lower layer
// has marked the entry immutable; within the layer that set the mark it can still be replaced.
void storeEntry(VyConfigGroupData &group, const ParsedLine &line, int layer, bool isDefault)
{
    VyConfigEntryTable &table = group.entries;
    const int position = table.insert(line.key, line.keyHash);
    if ((table.at(position).flags & VyConfigEntry::Immutable) && table.at(position).layer < layer) {
        return;
    }
    const VyConfigText value = VyConfigText::view(line.valueBegin, int(line.valueEnd - line.valueBegin));
    if (line.locale.isNull()) {
        VyConfigEntry &entry = table.at(position);
        entry.value = value;
        // A new plain value drops the Immutable and Expand flags of the one it replaces. Only the
        // marks for a default and for a chosen translation carry over.
        entry.flags =
            (entry.flags & (VyConfigEntry::HasDefault | VyConfigEntry::HasLocalized)) | VyConfigEntry::HasValue;
    } else {
        table.setTranslation(position, line.locale, value, layer);
    }
    // Fetched again because setTranslation() may have added an item and moved the table's storage,
    // which would leave an earlier reference dangling.
    VyConfigEntry &entry = table.at(position);
    if (line.immutable) {
        entry.flags |= VyConfigEntry::Immutable;
    }
    if (line.expand) {
        entry.flags |= VyConfigEntry::Expand;
    }
    if (isDefault) {
        entry.flags |= VyConfigEntry::HasDefault;
    }
    entry.layer = quint8(layer);
}

// ---- Rewriting -----------------------------------------------------------------------

/** A run of lines from one header (or the start of the file) up to the next header. */
struct Section
{
    QString group;
    bool noGroup = false; ///< under a header that does not parse: kept as it is
    qsizetype begin = 0;
    // Start of the first line after the header; in the first section it equals begin, as there is
    // no header.
    qsizetype bodyBegin = 0;
    qsizetype end = 0;
};

// The sections cover the bytes without gaps or overlap, so copying them in order gives back the
// file. The first one holds the lines before the first header and exists even for an empty file.
QVector<Section> splitSections(const QByteArray &bytes)
{
    QVector<Section> sections(1);
    LineCursor cursor(bytes);
    ParsedLine line;
    while (cursor.next()) {
        const char *begin = cursor.begin();
        const char *end = cursor.end();
        trim(begin, end);
        if (begin == end || *begin != '[') {
            continue;
        }
        line = ParsedLine();
        parseHeader(begin, end, line);
        const HeaderRole role = headerRole(line, sections.size() > 1);
        if (role == HeaderRole::FileImmutable) {
            // The line that marks the whole file immutable stays in the body of the first section.
            continue;
        }
        sections.last().end = cursor.lineStart();
        Section section;
        section.group = line.group;
        section.noGroup = role == HeaderRole::NoGroup;
        section.begin = cursor.lineStart();
        section.bodyBegin = cursor.nextLineStart();
        sections.append(section);
    }
    sections.last().end = bytes.size();
    return sections;
}

/** The line ending of the file: that of its first line, else "\n". */
QByteArray lineEndingOf(const QByteArray &bytes)
{
    const int newline = bytes.indexOf('\n');
    return newline > 0 && bytes.at(newline - 1) == '\r' ? QByteArrayLiteral("\r\n") : QByteArrayLiteral("\n");
}

/** The ending of the line \a raw (with its newline), or \a fallback for a last line without one. */
QByteArray endingOfLine(const QByteArray &raw, const QByteArray &fallback)
{
    if (raw.endsWith("\r\n")) {
        return QByteArrayLiteral("\r\n");
    }
    return raw.endsWith('\n') ? QByteArrayLiteral("\n") : fallback;
}

void ensureNewline(QByteArray &out, const QByteArray &eol)
{
    if (!out.isEmpty() && !out.endsWith('\n')) {
        out += eol;
    }
}

// How to rewrite one section. pending and applied are both null when a deleted top level has no
// new changes; dropEntries alone decides then.
struct SectionRewrite
{
    const VyConfigPendingGroup *pending = nullptr;
    std::vector<bool> *applied = nullptr;
    bool appendNew = false; ///< the last section of its group: new keys go here
    bool dropEntries = false; ///< the group was deleted (only for the top level, which stays)
};

/** The replacement of the entry line \a line, false when it is kept as it is. */
bool replaceEntry(const ParsedLine &line, const SectionRewrite &rewrite, QByteArray *replacement)
{
    // Tested first because pending may be null in this case.
    if (rewrite.dropEntries) {
        return true;
    }
    const VyConfigPendingGroup &pending = *rewrite.pending;
    const int index = pending.indexOf(line.key, line.locale);
    if (index < 0) {
        if (line.locale.isNull()) {
            return false;
        }
        // A translation without a change of its own still goes when the change of its key asks to
        // drop the translations.
        const int whole = pending.indexOf(line.key, QString());
        return whole >= 0 && pending.changes.at(whole).dropTranslations;
    }
    const VyConfigChange &change = pending.changes.at(index);
    // The first matching line takes the new value. A later duplicate gets an empty replacement and
    // is removed, so one line remains; lines of a deleted key disappear in the same way.
    if (!change.deleted && !(*rewrite.applied)[size_t(index)]) {
        (*rewrite.applied)[size_t(index)] = true;
        *replacement = vyConfigEntryLine(change);
    }
    return true;
}

/** Rewrites the lines of one section that has pending changes. */
void rewriteSection(const QByteArray &bytes, const Section &section, const SectionRewrite &rewrite,
                    const QByteArray &eol, QByteArray &out)
{
    QByteArray text = bytes.mid(section.begin, section.bodyBegin - section.begin);
    // New lines go after the last line that is not blank, so the empty lines before the next
    // header keep their place. Adding b=2 to "[G]", "a=1", blank gives "[G]", "a=1", "b=2", blank.
    qsizetype insertAt = text.size();
    const QByteArray body = bytes.mid(section.bodyBegin, section.end - section.bodyBegin);
    LineCursor cursor(body);
    ParsedLine line;
    while (cursor.next()) {
        parseLine(cursor.begin(), cursor.end(), line);
        const QByteArray raw = body.mid(cursor.lineStart(), cursor.nextLineStart() - cursor.lineStart());
        QByteArray replacement;
        if (line.kind == LineKind::Entry && replaceEntry(line, rewrite, &replacement)) {
            if (!replacement.isEmpty()) {
                text += replacement + endingOfLine(raw, eol);
                insertAt = text.size();
            }
            continue;
        }
        text += raw;
        const char *b = cursor.begin();
        const char *e = cursor.end();
        trim(b, e);
        if (b != e) {
            insertAt = text.size();
        }
    }
    if (rewrite.appendNew && rewrite.pending) {
        QByteArray added;
        const QVector<VyConfigChange> &changes = rewrite.pending->changes;
        for (int i = 0; i < changes.size(); ++i) {
            // Marking the change here keeps vyRewriteConfig() from writing it again in a new
            // section at the end.
            if (!changes.at(i).deleted && !(*rewrite.applied)[size_t(i)]) {
                (*rewrite.applied)[size_t(i)] = true;
                added += vyConfigEntryLine(changes.at(i)) + eol;
            }
        }
        if (!added.isEmpty()) {
            // The last line of a file may have no newline; without this one the first added entry
            // would run into it.
            if (insertAt > 0 && text.at(insertAt - 1) != '\n') {
                added.prepend(eol);
            }
            text.insert(int(insertAt), added);
        }
    }
    out += text;
}
} // namespace

// Has to agree with the QLatin1String overload for the same text: the interner hashes ASCII keys
// as bytes, while a lookup by QStringView hashes UTF-16.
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
    // The last word takes the up to three units left over, with the length in bytes in its top
    // byte. For "ab" that is 'a' from bit 0, 'b' from bit 16 and 4 from bit 56, so "ab" followed
    // by a null unit gives a different word.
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
        // Spreads the bytes to steps of 16 bits: 61 62 63 64 in hexadecimal become the word
        // 0x0064006300620061.
        const quint64 word = quint64(four & 0xff) | quint64(four & 0xff00) << 8 | quint64(four & 0xff0000) << 16
            | quint64(four & 0xff000000u) << 24;
        state.compress(word);
    }
    quint64 last = quint64(size * 2) << 56;
    for (int shift = 0; i < size; ++i, shift += 16) {
        // Without the cast to uchar, a byte from 0x80 up could be sign-extended and spill over the
        // bits above it.
        last |= quint64(uchar(bytes[i])) << shift;
    }
    state.compress(last);
    return state.finish();
}

// ---- VyConfigText --------------------------------------------------------------------

namespace
{
/** The data of \a string with a reference of its own, which release() drops. */
QStringData *adopt(QString string)
{
    QStringData *data = string.data_ptr();
    // The parameter drops its own reference on return, so this extra one is what keeps the data
    // alive.
    data->ref.ref();
    return data;
}

void release(QStringData *data)
{
    // Qt does not count references to static data, such as that of a null string: deref() returns
    // true for it, so it is not deallocated.
    if (data && !data->ref.deref()) {
        QStringData::deallocate(data);
    }
}

/** A string sharing \a data: no allocation. */
QString share(QStringData *data)
{
    data->ref.ref();
    // The new QString takes over the reference added above and drops it when it is destroyed.
    return QString(QStringDataPtr { data });
}
} // namespace

VyConfigText::VyConfigText(const QString &stored)
    : m_decoded(adopt(stored))
{ }

// Makes a text that refers to the bytes without copying them. The buffer must stay alive and
// unchanged as long as the text or a copy of it may still be decoded, which waits for the first
// toString().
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
    // Another thread may be decoding the source at this moment. The acquire load makes a string it
    // has published visible; when there is none yet, the copy stays a view and decodes for itself.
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
    // Only one reference exists for the pointer, so leaving it in the source would release it
    // twice.
    other.m_decoded.store(nullptr, std::memory_order_relaxed);
}

VyConfigText &VyConfigText::operator=(const VyConfigText &other)
{
    if (this != &other) {
        // The copy takes its reference before the move below releases the old data.
        VyConfigText copy(other);
        *this = std::move(copy);
    }
    return *this;
}

VyConfigText &VyConfigText::operator=(VyConfigText &&other) noexcept
{
    if (this != &other) {
        // The old reference is dropped first; overwriting the pointer alone would leak it.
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
    // With neither a buffer nor a decoded string the text reads as a null string. An empty value
    // from a file has a pointer and size 0, so it takes the path below.
    if (!m_utf8) {
        return QString();
    }
    // Readers may race here: one decoded copy wins, the others are dropped.
    QStringData *fresh = adopt(QString::fromUtf8(m_utf8, m_size));
    QStringData *expected = nullptr;
    // The thread that finds null stores its copy, and the reference from adopt() then belongs to
    // m_decoded. On failure expected holds the winner's data, and fresh, which no other thread has
    // seen, is released at once.
    if (!m_decoded.compare_exchange_strong(expected, fresh, std::memory_order_acq_rel)) {
        release(fresh);
        return share(expected);
    }
    return share(fresh);
}

// ---- VyConfigEntryTable --------------------------------------------------------------

int VyConfigEntryTable::indexOf(QStringView key, uint hash) const
{
    if (m_index.empty()) {
        return -1;
    }
    const size_t mask = m_index.size() - 1;
    // Probes slot after slot from the home slot until a free one ends the run. That end is certain
    // because the index is kept at least twice as large as the number of live items.
    for (size_t i = hash & mask;; i = (i + 1) & mask) {
        const int position = m_index[i];
        if (position < 0) {
            return -1;
        }
        const Item &item = m_items[size_t(position)];
        if (item.entry.hash == hash && item.key == key) {
            return position;
        }
    }
}

int VyConfigEntryTable::indexOf(QStringView key, int hint) const
{
    // A caller going through keys in table order can pass its last position: that key or the one
    // after it is found without hashing. A wrong hint, even a negative one, only costs these two
    // tests.
    for (const int position : { hint, hint + 1 }) {
        if (position < 0 || position >= end()) {
            continue;
        }
        const QString &candidate = keyAt(position);
        if (candidate.size() == key.size() && !candidate.isNull()
            && (candidate.constData() == key.data() || candidate == key)) {
            return position;
        }
    }
    return indexOf(key);
}

void VyConfigEntryTable::reserve(int count)
{
    m_items.reserve(size_t(count));
    size_t size = 8;
    // The size must be a power of two for the mask and leave at least half the slots free: 10
    // entries need 22 and get 32.
    while (size < 2 * (size_t(count) + 1)) {
        size *= 2;
    }
    if (size > m_index.size()) {
        rebuildIndex(size);
    }
}

// Returns the position of the key and adds an empty entry when it is new. New items go to the end
// and freed places are not refilled, so table order is insertion order. Positions hold until a
// removal compacts the table or clear() empties it; references hold only until the next insertion.
int VyConfigEntryTable::insert(const QString &key, uint hash, bool *added)
{
    const int existing = indexOf(key, hash);
    if (added) {
        *added = existing < 0;
    }
    if (existing >= 0) {
        return existing;
    }
    // Eight slots take four live items, and the fifth doubles the index. This comes before the
    // search for a slot, since rebuilding rearranges them.
    if (m_index.size() < 2 * (size_t(m_live) + 1)) {
        rebuildIndex(std::max<size_t>(8, m_index.size() * 2));
    }
    const size_t mask = m_index.size() - 1;
    size_t slot = hash & mask;
    while (m_index[slot] >= 0) {
        slot = (slot + 1) & mask;
    }
    const int position = int(m_items.size());
    m_index[slot] = position;
    m_items.push_back(Item { key, VyConfigEntry() });
    m_items.back().entry.hash = hash;
    ++m_live;
    return position;
}

const VyConfigEntry *VyConfigEntryTable::find(QStringView key) const
{
    const int position = indexOf(key);
    // Translations live in the same table under their combined identity and are not handed out as
    // keys.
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
}

QStringList VyConfigEntryTable::keys() const
{
    QStringList keys;
    for (const Item &item : m_items) {
        // A key that has only translations is listed too; freed items and the translations
        // themselves are left out.
        if (!item.key.isNull() && !(item.entry.flags & VyConfigEntry::IsTranslation)) {
            keys.append(item.key);
        }
    }
    return keys;
}

// Stores a translation as an item of its own, named by key and locale together. A new one goes to
// the front of the list that starts in the key's link field; a known one is overwritten in place
// and keeps its link.
void VyConfigEntryTable::setTranslation(int position, const QString &locale, const VyConfigText &value, int layer)
{
    bool added = false;
    const QString identity = vyConfigIdentity(keyAt(position), locale);
    // This may move the items, so both entries are reached by position from here on.
    const int translation = insert(identity, vyConfigHash(identity), &added);
    VyConfigEntry &entry = at(translation);
    entry.value = value;
    entry.layer = quint8(layer);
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
    unlinkTranslation(position, translation);
    removeAt(translation);
    // A key that was there only for its translations has nothing left after the last of them and
    // goes as well.
    if (!(at(position).flags & VyConfigEntry::HasValue) && at(position).link < 0) {
        removeAt(position);
    }
    // Comes last, because compaction renumbers the positions used above.
    compactIfSparse();
}

void VyConfigEntryTable::removeKey(QStringView key)
{
    const int position = indexOf(key);
    if (position < 0 || (at(position).flags & VyConfigEntry::IsTranslation)) {
        return;
    }
    for (int translation = at(position).link; translation >= 0;) {
        // Read before removeAt(), which resets the item together with its link.
        const int next = at(translation).link;
        removeAt(translation);
        translation = next;
    }
    removeAt(position);
    compactIfSparse();
}

// Picks the translation whose locale stands first in the candidates. With "de_AT", "de" as
// candidates and both stored, "de_AT" at rank 0 wins over "de" at rank 1 in whatever order the
// list holds them. Without a match the key has no localized value.
void VyConfigEntryTable::resolveTranslation(int position, const QStringList &candidates)
{
    VyConfigEntry &entry = at(position);
    entry.flags &= ~VyConfigEntry::HasLocalized;
    entry.localized = -1;
    const int keySize = keyAt(position).size();
    int best = candidates.size();
    for (int translation = entry.link; translation >= 0; translation = at(translation).link) {
        // Cuts off the key and the one separator character: for "Name" and "de" the locale starts
        // at index 5.
        const QStringView locale = QStringView(keyAt(translation)).mid(keySize + 1);
        // Only ranks better than the best so far are tried, so a match here is an improvement.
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
}

// Frees one item but leaves its place in m_items, so other positions stay valid. Links that point
// to it are not touched here; the callers take care of them.
void VyConfigEntryTable::removeAt(int position)
{
    // Backward-shift deletion keeps every probe run without gaps.
    const size_t mask = m_index.size() - 1;
    size_t hole = at(position).hash & mask;
    while (m_index[hole] != position) {
        hole = (hole + 1) & mask;
    }
    for (size_t next = (hole + 1) & mask; m_index[next] >= 0; next = (next + 1) & mask) {
        // With the hole at slot 2 and an item at slot 4, a home of 1 gives 3 >= 2 and the item
        // moves. A home of 3 gives 1 >= 2, which is false: placed before its home, the item could
        // no longer be found.
        const size_t home = at(m_index[next]).hash & mask;
        // Move the item back when its home slot is not between the hole and its slot.
        if (((next - home) & mask) >= ((next - hole) & mask)) {
            m_index[hole] = m_index[next];
            hole = next;
        }
    }
    m_index[hole] = -1;
    m_items[size_t(position)] = Item();
    --m_live;
}

void VyConfigEntryTable::unlinkTranslation(int key, int translation)
{
    // The pointer refers to the field that leads to the current item, first in the key and then in
    // the translations, so the head of the list needs no special case.
    int *link = &at(key).link;
    while (*link >= 0 && *link != translation) {
        link = &at(*link).link;
    }
    if (*link == translation) {
        *link = at(translation).link;
    }
    // The removed translation was the chosen one, so the key has no localized value until
    // resolveTranslation() picks again.
    if (at(key).localized == translation) {
        at(key).localized = -1;
        at(key).flags &= ~VyConfigEntry::HasLocalized;
    }
}

void VyConfigEntryTable::compactIfSparse()
{
    const size_t holes = m_items.size() - size_t(m_live);
    // Compaction waits for at least 16 freed items and at least as many freed as live ones: 60
    // freed out of 100 start it, 40 out of 100 do not.
    if (holes < 16 || holes < size_t(m_live)) {
        return;
    }
    // Maps old positions to new ones. The link and localized fields hold positions and are
    // translated below; a position that a caller still keeps is stale after this.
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

// The size must be a power of two above the number of live items. Keys are unique, so the first
// free slot is taken without comparing them.
void VyConfigEntryTable::rebuildIndex(size_t size)
{
    m_index.assign(size, -1);
    const size_t mask = size - 1;
    for (size_t position = 0; position < m_items.size(); ++position) {
        if (m_items[position].key.isNull()) {
            continue;
        }
        size_t i = m_items[position].entry.hash & mask;
        while (m_index[i] >= 0) {
            i = (i + 1) & mask;
        }
        m_index[i] = int(position);
    }
}

// ---- VyConfigGroupTree ---------------------------------------------------------------

VyConfigGroupTree::VyConfigGroupTree()
    : m_nodes(1)
{ }

int VyConfigGroupTree::find(QStringView path) const
{
    // The descent starts at node 0, the top level; a part that has no node turns the result into
    // -1.
    int node = 0;
    vyForEachGroupPart(path, [&](QStringView part) {
        node = child(node, part);
        return node >= 0;
    });
    return node;
}

// Creates the nodes missing along the path, parents before children. A node alone does not make a
// group exist: groupExists() and childGroups() go by the entry counts in VyConfigData.
int VyConfigGroupTree::findOrCreate(QStringView path)
{
    int node = 0;
    vyForEachGroupPart(path, [&](QStringView part) {
        node = addChild(node, part);
        return true;
    });
    return node;
}

uint VyConfigGroupTree::hashOf(int parent, QStringView name)
{
    // The parent's number is mixed in so that groups of the same name under different parents tend
    // to start at different slots.
    return vyConfigHash(name) ^ (uint(parent) * 0x9e3779b1u);
}

// Gives the slot that holds the child, or else the free slot where it would go. The index must not
// be empty, as there would be no slot to look at.
int VyConfigGroupTree::slotOf(int parent, QStringView name, uint hash) const
{
    const size_t mask = m_index.size() - 1;
    for (size_t i = hash & mask;; i = (i + 1) & mask) {
        const int node = m_index[i];
        if (node < 0 || (m_nodes[size_t(node)].parent == parent && m_nodes[size_t(node)].name == name)) {
            return int(i);
        }
    }
}

int VyConfigGroupTree::child(int parent, QStringView name) const
{
    if (m_index.empty()) {
        return -1;
    }
    // A free slot holds -1, which serves as the answer for a child that does not exist.
    return m_index[size_t(slotOf(parent, name, hashOf(parent, name)))];
}

int VyConfigGroupTree::addChild(int parent, QStringView name)
{
    const uint hash = hashOf(parent, name);
    if (!m_index.empty()) {
        const int existing = m_index[size_t(slotOf(parent, name, hash))];
        if (existing >= 0) {
            return existing;
        }
    }
    // m_nodes includes the top level, which takes no slot: 16 slots serve eight named groups, and
    // the ninth makes the index grow.
    if (m_index.size() < 2 * m_nodes.size()) {
        rebuildIndex(std::max<size_t>(16, m_index.size() * 2));
    }
    const int node = int(m_nodes.size());
    m_nodes.push_back(Node { name.toString(), parent, {} });
    m_nodes[size_t(parent)].children.push_back(node);
    // The slot is searched anew because a rebuild may have moved it.
    m_index[size_t(slotOf(parent, name, hash))] = node;
    return node;
}

QString VyConfigGroupTree::path(int node) const
{
    std::vector<int> parts;
    // The walk leads from the group up to the top level, so the names are joined in reverse below.
    for (; node > 0; node = parent(node)) {
        parts.push_back(node);
    }
    QString path;
    for (auto part = parts.crbegin(); part != parts.crend(); ++part) {
        // The second test matters when the first name is empty: path is still empty then, yet a
        // separator has to follow.
        if (!path.isEmpty() || part != parts.crbegin()) {
            path += vyConfigGroupSeparator();
        }
        path += name(*part);
    }
    return path;
}

void VyConfigGroupTree::rebuildIndex(size_t size)
{
    m_index.assign(size, -1);
    const size_t mask = size - 1;
    for (size_t node = 1; node < m_nodes.size(); ++node) {
        size_t i = hashOf(m_nodes[node].parent, m_nodes[node].name) & mask;
        while (m_index[i] >= 0) {
            i = (i + 1) & mask;
        }
        m_index[i] = int(node);
    }
}

// ---- VyConfigData --------------------------------------------------------------------

VyConfigData::VyConfigData()
    : groups(1)
    , filled(1, 0)
    , m_counted(1, false)
{ }

// groups, filled and m_counted are indexed by tree node and grow together here. Growing may move
// the group data, so a pointer from group() must not be kept across this call.
int VyConfigData::groupForWrite(QStringView path)
{
    const int node = tree.findOrCreate(path);
    if (size_t(tree.size()) > groups.size()) {
        groups.resize(size_t(tree.size()));
        filled.resize(size_t(tree.size()), 0);
        m_counted.resize(size_t(tree.size()), false);
    }
    return node;
}

const VyConfigGroupData *VyConfigData::group(QStringView path) const
{
    const int node = tree.find(path);
    return node < 0 ? nullptr : &groups[size_t(node)];
}

// Brings the counts up to date after entries were added or removed; only a change between empty
// and not empty matters. The first entry of b inside a adds 1 to filled for b, a and the top
// level, and removing the last one takes it off again.
void VyConfigData::entriesChanged(int node)
{
    const bool counts = !groups[size_t(node)].entries.isEmpty();
    if (counts == m_counted[size_t(node)]) {
        return;
    }
    m_counted[size_t(node)] = counts;
    for (int n = node; n >= 0; n = tree.parent(n)) {
        filled[size_t(n)] += counts ? 1 : -1;
    }
}

bool VyConfigData::groupExists(QStringView path) const
{
    const int node = tree.find(path);
    if (node < 0) {
        return false;
    }
    // The top level holds every group: it exists by its own entries only.
    return node == 0 ? m_counted[0] : filled[size_t(node)] > 0;
}

QStringList VyConfigData::childGroups(QStringView path) const
{
    QStringList names;
    const int node = tree.find(path);
    if (node < 0) {
        return names;
    }
    for (const int child : tree.children(node)) {
        // The count covers the child and the groups below it, so a child without entries is named
        // when a deeper group has some.
        if (filled[size_t(child)] > 0) {
            names.append(tree.name(child));
        }
    }
    return names;
}

void VyConfigData::resolveTranslations(const QStringList &candidates)
{
    for (VyConfigGroupData &group : groups) {
        VyConfigEntryTable &entries = group.entries;
        for (int position = 0; position < entries.end(); ++position) {
            // A translation has a link too, to the next one in the list, so its flag is needed to
            // tell it from a key.
            if (entries.isLive(position) && entries.at(position).link >= 0
                && !(entries.at(position).flags & VyConfigEntry::IsTranslation)) {
                entries.resolveTranslation(position, candidates);
            }
        }
    }
}

// Puts one group back to its state in the source, or empties it when the source has no such node.
// Nodes must have the same numbers in both, and copied values may be views into the source's
// buffers, which have to stay alive.
void VyConfigData::resetGroup(int node, const VyConfigData &source)
{
    groups[size_t(node)] = node < source.tree.size() ? source.groups[size_t(node)] : VyConfigGroupData();
    entriesChanged(node);
}

// ---- VyConfigJournal -----------------------------------------------------------------

int VyConfigPendingGroup::indexOf(const QString &key, const QString &locale) const
{
    return index.value(VyConfigHashKey { vyConfigIdentity(key, locale) }, -1);
}

VyConfigJournal::VyConfigJournal()
    : groups(1)
{ }

void VyConfigJournal::clear()
{
    *this = VyConfigJournal();
}

// Keeps one change for each key and locale: a second one replaces the first in its old place.
// order lists the groups as they were first changed, which is the order in which vyRewriteConfig()
// appends new sections.
void VyConfigJournal::record(QStringView group, const VyConfigChange &change)
{
    ++generation;
    const int node = tree.findOrCreate(group);
    groups.resize(size_t(tree.size()));
    VyConfigPendingGroup &pending = groups[size_t(node)];
    if (!pending.ordered) {
        pending.ordered = true;
        order.push_back(node);
    }
    const VyConfigHashKey identity { vyConfigIdentity(change.key, change.locale) };
    const int index = pending.index.value(identity, -1);
    if (index < 0) {
        pending.index.insert(identity, pending.changes.size());
        pending.changes.append(change);
        return;
    }
    VyConfigChange &existing = pending.changes[index];
    // An earlier request to drop translations survives a later change without it, since those in
    // the file still have to go.
    const bool dropTranslations = existing.dropTranslations || change.dropTranslations;
    existing = change;
    existing.dropTranslations = dropTranslations;
}

// Changes recorded before the deletion are forgotten, later ones are kept. Deleting G and then
// setting a=1 in it makes the rewrite drop the old "[G]" sections and append a new one with that
// line alone.
void VyConfigJournal::recordGroupDeletion(QStringView path)
{
    ++generation;
    const int node = tree.findOrCreate(path);
    groups.resize(size_t(tree.size()));
    const auto drop = [this](int below) {
        groups[size_t(below)].changes.clear();
        groups[size_t(below)].index.clear();
    };
    // The top level holds its own entries only; any other group takes its subgroups along.
    if (node == 0) {
        drop(node);
    } else {
        tree.forSubtree(node, drop);
    }
    if (!groups[size_t(node)].deleted) {
        groups[size_t(node)].deleted = true;
        ++deletions;
    }
}

// Returns the node of the path, or -1 when the journal has none. deleted is set when the group or
// a group above it was deleted, even if the walk then ends without a node; a deleted top level
// counts for the top level alone.
int VyConfigJournal::lookup(QStringView path, bool *deleted) const
{
    *deleted = path.isEmpty() && groups[0].deleted;
    int node = 0;
    vyForEachGroupPart(path, [&](QStringView part) {
        node = tree.child(node, part);
        *deleted = *deleted || (node >= 0 && groups[size_t(node)].deleted);
        return node >= 0;
    });
    return node;
}

QString vyConfigIdentity(const QString &key, const QString &locale)
{
    // A null locale gives the plain key. resolveTranslation() relies on the separator being
    // exactly one character long.
    return locale.isNull() ? key : key + QChar(0x1f) + locale;
}

// ---- Parsing and rewriting -----------------------------------------------------------

namespace
{
/** One parse of one file on top of the data of the files below it. */
class FileParser
{
public:
    FileParser(VyConfigData &data, int layer, bool isDefault, const QString &origin)
        : m_data(data)
        , m_layer(layer)
        , m_isDefault(isDefault)
        , m_origin(origin)
    { }

    void parse(const QByteArray &bytes)
    {
        // Lines before the first header belong to the top level, node 0.
        enter(0);
        LineCursor cursor(bytes);
        ParsedLine line;
        while (cursor.next()) {
            // Renewed for each line, because storing an entry or entering a group can move the
            // string the guess points to.
            predictKey();
            parseLine(cursor.begin(), cursor.end(), line, &m_interner);
            switch (line.kind) {
            case LineKind::Ignorable:
                break;
            case LineKind::Malformed:
                reportMalformed(m_origin, cursor.number());
                break;
            case LineKind::Header:
            case LineKind::FileImmutable:
            case LineKind::BadHeader:
                header(line, cursor.number());
                break;
            case LineKind::Entry:
                entry(line, cursor.number());
                break;
            }
        }
        finish();
    }

private:
    void header(const ParsedLine &line, int number)
    {
        switch (headerRole(line, m_sectionStarted)) {
        case HeaderRole::FileImmutable:
            m_fileImmutable = true;
            break;
        case HeaderRole::Group:
            m_sectionStarted = true;
            enter(m_data.groupForWrite(line.group));
            if (line.immutable) {
                m_immutableGroups.append(m_group);
            }
            break;
        case HeaderRole::NoGroup:
            m_sectionStarted = true;
            // Entries that follow are skipped until a header names a group again, so they do not
            // land in the group above.
            m_group = -1;
            reportMalformed(m_origin, number);
            break;
        }
    }

    void entry(const ParsedLine &line, int number)
    {
        // Counted for lines that are not stored as well, since it stands for the place within the
        // section.
        ++m_ordinal;
        if (m_group < 0) {
            reportMalformed(m_origin, number);
        } else if (!m_groupLocked) {
            storeEntry(m_data.groups[size_t(m_group)], line, m_layer, m_isDefault);
        }
    }

    void enter(int node)
    {
        // A group left without entries predicts nothing, so m_previous then keeps the last one
        // that had some.
        if (m_group >= 0 && !m_data.groups[size_t(m_group)].entries.isEmpty()) {
            m_previous = m_group;
        }
        m_group = node;
        m_ordinal = 0;
        m_groupLocked = m_data.groups[size_t(node)].immutableLayer < m_layer;
        if (m_seen.size() <= size_t(node)) {
            m_seen.resize(m_data.groups.size(), false);
        }
        if (!m_seen[size_t(node)]) {
            m_seen[size_t(node)] = true;
            m_touched.append(node);
        }
        VyConfigEntryTable &entries = m_data.groups[size_t(node)].entries;
        // An empty group gets room for as many items as the group before, which saves growing in
        // steps.
        if (m_previous >= 0 && m_previous != node && entries.isEmpty()) {
            entries.reserve(m_data.groups[size_t(m_previous)].entries.end());
        }
    }

    /** The key at the same place in the group before is the likely next one. */
    void predictKey()
    {
        const VyConfigEntryTable *before = m_previous >= 0 ? &m_data.groups[size_t(m_previous)].entries : nullptr;
        // The guess can miss, for instance where translations take up positions in the table; the
        // interner then hashes the key as usual.
        if (before && m_ordinal < before->end() && before->isLive(m_ordinal)) {
            m_interner.predict(&before->keyAt(m_ordinal), before->at(m_ordinal).hash);
        } else {
            m_interner.predict(nullptr, 0);
        }
    }

    void finish()
    {
        for (const int node : qAsConst(m_immutableGroups)) {
            VyConfigGroupData &locked = m_data.groups[size_t(node)];
            // The lowest locking layer is kept. enter() compares it with "less than", so the layer
            // that sets the lock can still fill the group while higher ones cannot.
            locked.immutableLayer = qMin(locked.immutableLayer, m_layer);
        }
        for (const int node : qAsConst(m_touched)) {
            m_data.groups[size_t(node)].entries.squeeze();
            // The counts change here and not with each line, so groupExists() gives its final
            // answer only after the parse.
            m_data.entriesChanged(node);
        }
        if (m_fileImmutable) {
            m_data.immutableLayer = qMin(m_data.immutableLayer, m_layer);
        }
    }

    VyConfigData &m_data;
    const int m_layer;
    const bool m_isDefault;
    // Held by reference, so the caller's string must outlive the parser.
    const QString &m_origin;
    KeyInterner m_interner;
    QVector<int> m_immutableGroups;
    QVector<int> m_touched; ///< every group this file has a section of, once
    std::vector<bool> m_seen;
    int m_group = -1; ///< -1: under a header that does not parse
    int m_previous = -1; ///< the group of the section before, which predicts keys and sizes
    int m_ordinal = 0; ///< entry lines so far in this section
    bool m_groupLocked = false;
    bool m_sectionStarted = false;
    bool m_fileImmutable = false;
};
} // namespace

void vyParseConfig(const QByteArray &bytes, VyConfigData &data, int layer, bool isDefault, const QString &origin)
{
    // A lower layer has locked the whole configuration, so this file is skipped entirely. For this
    // to work, layers have to be parsed from the lowest up.
    if (data.immutableLayer < layer) {
        return;
    }
    // Entries hold views into these bytes. The list shares them, which keeps the views valid after
    // the caller lets go of its own copy.
    data.buffers.append(bytes);
    FileParser(data, layer, isDefault, origin).parse(bytes);
}

// Matches each section with its group in the journal, then copies, rewrites or drops the sections
// in file order. Changes that found no place get new sections at the end.
QByteArray vyRewriteConfig(const QByteArray &original, const VyConfigJournal &journal)
{
    const QByteArray eol = lineEndingOf(original);
    const QVector<Section> sections = splitSections(original);
    std::vector<int> nodes(size_t(sections.size()), -1);
    std::vector<bool> deleted(size_t(sections.size()), false);
    std::vector<int> lastSection(size_t(journal.tree.size()), -1);
    for (int i = 0; i < sections.size(); ++i) {
        if (sections.at(i).noGroup) {
            continue;
        }
        bool gone = false;
        nodes[size_t(i)] = journal.lookup(sections.at(i).group, &gone);
        deleted[size_t(i)] = gone;
        // Remembers the last surviving section of a group, where its new keys go. The first
        // section outlives a deletion of the top level, so it still counts.
        if (nodes[size_t(i)] >= 0 && (i == 0 || !gone)) {
            lastSection[size_t(nodes[size_t(i)])] = i;
        }
    }
    // One mark for each change, shared by the sections of a group, so a change is written once
    // even when the group's header appears twice.
    std::vector<std::vector<bool>> applied(size_t(journal.tree.size()));
    for (size_t node = 0; node < applied.size(); ++node) {
        applied[node].assign(size_t(journal.groups[node].changes.size()), false);
    }

    QByteArray out;
    out.reserve(original.size() + 256);
    for (int i = 0; i < sections.size(); ++i) {
        const Section &section = sections.at(i);
        const int node = nodes[size_t(i)];
        const bool gone = deleted[size_t(i)];
        // A deleted group loses its whole section, comments included. The first section loses only
        // its entries, through dropEntries below.
        if (gone && i > 0) {
            continue;
        }
        const bool hasPending = node >= 0 && !journal.groups[size_t(node)].changes.isEmpty();
        if (section.noGroup || (!gone && !hasPending)) {
            out += original.mid(section.begin, section.end - section.begin);
            continue;
        }
        SectionRewrite rewrite;
        if (hasPending) {
            rewrite.pending = &journal.groups[size_t(node)];
            rewrite.applied = &applied[size_t(node)];
            rewrite.appendNew = lastSection[size_t(node)] == i;
        }
        rewrite.dropEntries = gone;
        rewriteSection(original, section, rewrite, eol, out);
    }

    // What is left are changes of groups without a surviving section. The top level is not among
    // them, because the first section exists in each file and has taken its changes.
    for (const int node : journal.order) {
        const VyConfigPendingGroup &pending = journal.groups[size_t(node)];
        const std::vector<bool> &done = applied[size_t(node)];
        QByteArray lines;
        for (int i = 0; i < pending.changes.size(); ++i) {
            if (!pending.changes.at(i).deleted && !done[size_t(i)]) {
                lines += vyConfigEntryLine(pending.changes.at(i)) + eol;
            }
        }
        // A deleted key needs no line, so a group with nothing but deletions gets no header.
        if (lines.isEmpty()) {
            continue;
        }
        ensureNewline(out, eol);
        // An empty line sets the new section apart: "a=1" with a new b=2 in G becomes "a=1",
        // blank, "[G]", "b=2".
        if (!out.isEmpty() && !out.endsWith(eol + eol)) {
            out += eol;
        }
        out += vyConfigGroupHeader(journal.tree.path(node)) + eol + lines;
    }
    return out;
}

// The reverse of parseHeader(): the path of b inside a becomes "[a][b]".
QByteArray vyConfigGroupHeader(const QString &path)
{
    QByteArray header;
    const QStringList parts = path.split(vyConfigGroupSeparator());
    for (const QString &part : parts) {
        header += '[' + part.toUtf8() + ']';
    }
    return header;
}

// Builds the form that parseEntry() reads, such as "Name[de][$e]=x", and leaves the line ending to
// the caller. The value goes out as it is, so it must already be in its stored form and hold no
// line break.
QByteArray vyConfigEntryLine(const VyConfigChange &change)
{
    QByteArray line = change.key.toUtf8();
    if (!change.locale.isNull()) {
        line += '[' + change.locale.toUtf8() + ']';
    }
    if (change.expand) {
        line += "[$e]";
    }
    line += '=';
    line += change.value.toUtf8();
    return line;
}
