// SPDX-FileCopyrightText: 2026 The VyPrefPanes developers
// SPDX-License-Identifier: MIT

#include "vyconfigdata_p.h"

#include "vylogging.h"

#include <algorithm>
#include <cstring>

namespace
{
// ---- Parsing -------------------------------------------------------------------------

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

QString utf8(const char *begin, const char *end)
{
    return VyConfigText::decode(begin, int(end - begin));
}

/** The size of the byte-order mark that \a bytes start with: 3, or 0 without one. */
int byteOrderMarkSize(const QByteArray &bytes)
{
    return VyConfigText::startsWithByteOrderMark(bytes.constData(), bytes.size()) ? 3 : 0;
}

/** Compares \a size bytes; keys are short, so eight at a time without a call. */
bool sameBytes(const char *a, const char *b, int size)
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

/**
 * Hands out one shared QString per distinct key of a parse, with its hash: groups of one
 * file mostly repeat the same keys, and each copy would cost an allocation. Keys are told
 * apart by their bytes, which stay in the file buffer for the whole parse. Groups also
 * tend to list their keys in the same order, so the key at the same place in the section
 * before is tried first: one compare of bytes, no hash.
 */
class KeyInterner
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
    const QString *predictedEntry(const char *begin, const char *end, uint *hash, const char **equals)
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
    const QString &key(const char *begin, const char *end, uint *hash)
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
    struct Slot
    {
        QString key;
        const char *bytes = nullptr;
        int size = 0;
        uint byteHash = 0; ///< of the bytes, for m_index
        uint hash = 0; ///< vyConfigHash() of the key
    };

    /** The key of \a slot for the next entry line of the section. */
    const QString &use(int slot, uint *hash)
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
            slot.key = QString::fromLatin1(bytes, size);
            slot.hash = byteHash;
        } else {
            slot.key = utf8(bytes, bytes + size);
            slot.hash = vyConfigHash(slot.key);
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

void parseHeader(const char *begin, const char *end, ParsedLine &line)
{
    line.kind = LineKind::BadHeader;
    line.group.clear();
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
            if (close + 1 != end) {
                return;
            }
            parseFlags(partBegin, close, line);
            line.kind = hasPart ? LineKind::Header : LineKind::FileImmutable;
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

void parseEntry(const char *begin, const char *end, ParsedLine &line)
{
    line.kind = LineKind::Malformed;
    const char *equals = static_cast<const char *>(std::memchr(begin, '=', size_t(end - begin)));
    if (!equals) {
        return;
    }
    const char *keyBegin = begin;
    const char *keyEnd = equals;
    trim(keyBegin, keyEnd);
    while (keyEnd - keyBegin >= 3 && keyEnd[-1] == ']') {
        const char *open = keyEnd - 2;
        while (open > keyBegin && *open != '[' && *open != ']') {
            --open;
        }
        if (*open != '[' || open == keyEnd - 2) {
            break;
        }
        if (open[1] == '$') {
            parseFlags(open + 1, keyEnd - 1, line);
        } else if (!line.hasLocale()) {
            line.localeBegin = open + 1;
            line.localeEnd = keyEnd - 1;
        } else {
            break;
        }
        keyEnd = open;
        trim(keyBegin, keyEnd);
    }
    if (keyEnd == keyBegin) {
        return;
    }
    line.keyBegin = keyBegin;
    line.keyEnd = keyEnd;
    line.valueBegin = equals + 1;
    line.valueEnd = end;
    trim(line.valueBegin, line.valueEnd);
    line.kind = LineKind::Entry;
}

/** Takes the line apart; \a line may hold a line before, every field that matters is set. */
void parseLine(const char *begin, const char *end, ParsedLine &line)
{
    line.immutable = false;
    line.expand = false;
    line.localeBegin = nullptr;
    line.localeEnd = nullptr;
    trim(begin, end);
    if (begin == end || *begin == '#') {
        line.kind = LineKind::Ignorable;
    } else if (*begin == '[') {
        parseHeader(begin, end, line);
    } else {
        parseEntry(begin, end, line);
    }
}

/**
 * What a line starting with '[' does: begin a group, mark the whole file immutable (only
 * before the first header), or begin a run of lines that belongs to no group.
 */
enum class HeaderRole { Group, FileImmutable, NoGroup };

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

inline void storeEntry(VyConfigGroupData &group, const ParsedLine &line, const QString &key, uint hash, int layer,
                       bool isDefault)
{
    VyConfigEntryTable &table = group.entries;
    bool added = false;
    const int position = table.insert(key, hash, &added);
    if (!added && (table.at(position).flags & VyConfigEntry::Immutable) && table.at(position).layer < layer) {
        return;
    }
    const int marks = (line.immutable ? VyConfigEntry::Immutable : 0) | (line.expand ? VyConfigEntry::Expand : 0)
        | (isDefault ? VyConfigEntry::HasDefault : 0);
    VyConfigText value = VyConfigText::view(line.valueBegin, int(line.valueEnd - line.valueBegin));
    if (line.hasLocale()) {
        table.setTranslation(position, line.locale(), value, layer);
    }
    VyConfigEntry &entry = table.at(position);
    if (!line.hasLocale()) {
        entry.value = std::move(value);
        entry.flags &= VyConfigEntry::HasDefault | VyConfigEntry::HasLocalized;
        entry.flags |= VyConfigEntry::HasValue;
    }
    entry.flags |= quint8(marks);
    entry.layer = quint8(layer);
}

// ---- Rewriting -----------------------------------------------------------------------

/** A run of lines from one header (or the start of the file) up to the next header. */
struct Section
{
    QString group;
    bool noGroup = false; ///< under a header that does not parse: kept as it is
    qsizetype begin = 0;
    qsizetype bodyBegin = 0;
    qsizetype end = 0;
};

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
        line.immutable = false;
        parseHeader(begin, end, line);
        const HeaderRole role = headerRole(line, sections.size() > 1);
        if (role == HeaderRole::FileImmutable) {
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
    if (rewrite.dropEntries) {
        return true;
    }
    const VyConfigPendingGroup &pending = *rewrite.pending;
    const QString key = line.key();
    const int index = pending.indexOf(key, line.locale());
    if (index < 0) {
        if (!line.hasLocale()) {
            return false;
        }
        const int whole = pending.indexOf(key, QString());
        return whole >= 0 && pending.changes.at(whole).dropTranslations;
    }
    const VyConfigChange &change = pending.changes.at(index);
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
            if (!changes.at(i).deleted && !(*rewrite.applied)[size_t(i)]) {
                (*rewrite.applied)[size_t(i)] = true;
                added += vyConfigEntryLine(changes.at(i)) + eol;
            }
        }
        if (!added.isEmpty()) {
            if (insertAt > 0 && text.at(insertAt - 1) != '\n') {
                added.prepend(eol);
            }
            text.insert(int(insertAt), added);
        }
    }
    out += text;
}
} // namespace

// ---- VyConfigData --------------------------------------------------------------------

VyConfigData::VyConfigData()
    : groups(1)
    , filled(1, 0)
    , m_counted(1, false)
{ }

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
        if (!entries.hasTranslations()) {
            continue;
        }
        for (int position = 0; position < entries.end(); ++position) {
            if (entries.isLive(position) && entries.at(position).link >= 0
                && !(entries.at(position).flags & VyConfigEntry::IsTranslation)) {
                entries.resolveTranslation(position, candidates);
            }
        }
    }
}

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
    // The generation goes on counting: a sync compares it to tell whether changes came in
    // while it wrote.
    const quint64 kept = generation;
    *this = VyConfigJournal();
    generation = kept;
}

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
    const bool dropTranslations = existing.dropTranslations || change.dropTranslations;
    existing = change;
    existing.dropTranslations = dropTranslations;
}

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

// ---- Parsing and rewriting -----------------------------------------------------------

namespace
{
/** One parse of one file on top of the data of the files below it. */
class FileParser
{
public:
    /** The most entries a group is reserved for before they are seen; beyond it, it grows. */
    static constexpr int reserveLimit = 1024;

    FileParser(VyConfigData &data, int layer, bool isDefault, const QString &origin)
        : m_data(data)
        , m_layer(layer)
        , m_isDefault(isDefault)
        , m_origin(origin)
    { }

    void parse(const QByteArray &bytes)
    {
        // A byte-order mark at the start of the file belongs to no line.
        const int start = byteOrderMarkSize(bytes);
        m_end = bytes.constData() + bytes.size();
        enter(0, bytes.constData() + start);
        LineCursor cursor(bytes, start);
        ParsedLine line;
        while (cursor.next()) {
            if (predictedEntry(cursor.begin(), cursor.end(), line)) {
                continue;
            }
            parseLine(cursor.begin(), cursor.end(), line);
            switch (line.kind) {
            case LineKind::Ignorable:
                break;
            case LineKind::Malformed:
                reportMalformed(m_origin, cursor.number());
                break;
            case LineKind::Header:
            case LineKind::FileImmutable:
            case LineKind::BadHeader:
                header(line, cursor.number(), cursor.end());
                break;
            case LineKind::Entry:
                entry(line, cursor.number());
                break;
            }
        }
        finish();
    }

private:
    void header(const ParsedLine &line, int number, const char *lineEnd)
    {
        switch (headerRole(line, m_sectionStarted)) {
        case HeaderRole::FileImmutable:
            m_fileImmutable = true;
            break;
        case HeaderRole::Group:
            m_sectionStarted = true;
            enter(m_data.groupForWrite(line.group), lineEnd);
            if (line.immutable) {
                m_immutableGroups.append(m_group);
            }
            break;
        case HeaderRole::NoGroup:
            m_sectionStarted = true;
            m_group = -1;
            reportMalformed(m_origin, number);
            break;
        }
    }

    /** Stores the line when it is the common "Key=value" with the key predicted; false otherwise. */
    bool predictedEntry(const char *begin, const char *end, ParsedLine &line)
    {
        if (m_group < 0 || m_groupLocked) {
            return false;
        }
        while (begin < end && isBlank(*begin)) {
            ++begin;
        }
        uint hash = 0;
        const char *equals = nullptr;
        const QString *key = m_interner.predictedEntry(begin, end, &hash, &equals);
        if (!key) {
            return false;
        }
        line.kind = LineKind::Entry;
        line.immutable = false;
        line.expand = false;
        line.localeBegin = nullptr;
        line.localeEnd = nullptr;
        line.keyBegin = begin;
        line.keyEnd = equals;
        line.valueBegin = equals + 1;
        line.valueEnd = end;
        trim(line.valueBegin, line.valueEnd);
        storeEntry(m_data.groups[size_t(m_group)], line, *key, hash, m_layer, m_isDefault);
        return true;
    }

    void entry(const ParsedLine &line, int number)
    {
        if (m_group < 0) {
            reportMalformed(m_origin, number);
        } else if (!m_groupLocked) {
            uint hash = 0;
            const QString &key = m_interner.key(line.keyBegin, line.keyEnd, &hash);
            storeEntry(m_data.groups[size_t(m_group)], line, key, hash, m_layer, m_isDefault);
        }
    }

    /** A section of the group \a node begins; its lines follow \a from. */
    void enter(int node, const char *from)
    {
        if (m_group >= 0 && !m_data.groups[size_t(m_group)].entries.isEmpty()) {
            m_filled = m_group;
        }
        m_group = node;
        m_groupLocked = m_data.groups[size_t(node)].immutableLayer < m_layer;
        if (m_seen.size() <= size_t(node)) {
            m_seen.resize(m_data.groups.size(), false);
        }
        if (!m_seen[size_t(node)]) {
            m_seen[size_t(node)] = true;
            m_touched.append(node);
        }
        m_interner.startSection();
        VyConfigEntryTable &entries = m_data.groups[size_t(node)].entries;
        if (entries.isEmpty()) {
            // Groups of one file tend to be alike: the one before tells the size, only the
            // first is counted.
            const int expected =
                m_filled >= 0 ? m_data.groups[size_t(m_filled)].entries.end() : linesAhead(from, reserveLimit);
            if (expected > 0) {
                entries.reserve(expected);
            }
        }
    }

    /**
     * The lines from \a from up to the next header or the end of the file, at most
     * \a limit: a guess that blank lines or repeated keys cannot inflate beyond it.
     */
    int linesAhead(const char *from, int limit) const
    {
        int lines = 0;
        for (const char *p = from; p < m_end && lines < limit;) {
            const char *first = p;
            while (first < m_end && isBlank(*first)) {
                ++first;
            }
            if (first < m_end && *first == '[') {
                break;
            }
            ++lines;
            const void *newline = std::memchr(first, '\n', size_t(m_end - first));
            if (!newline) {
                break;
            }
            p = static_cast<const char *>(newline) + 1;
        }
        return lines;
    }

    void finish()
    {
        for (const int node : qAsConst(m_immutableGroups)) {
            VyConfigGroupData &locked = m_data.groups[size_t(node)];
            locked.immutableLayer = qMin(locked.immutableLayer, m_layer);
        }
        for (const int node : qAsConst(m_touched)) {
            m_data.groups[size_t(node)].entries.squeeze();
            m_data.entriesChanged(node);
        }
        if (m_fileImmutable) {
            m_data.immutableLayer = qMin(m_data.immutableLayer, m_layer);
        }
    }

    VyConfigData &m_data;
    const int m_layer;
    const bool m_isDefault;
    const QString &m_origin;
    const char *m_end = nullptr;
    KeyInterner m_interner;
    QVector<int> m_immutableGroups;
    QVector<int> m_touched; ///< every group this file has a section of, once
    std::vector<bool> m_seen;
    int m_group = -1; ///< -1: under a header that does not parse
    int m_filled = -1; ///< the group of the last section before that held entries
    bool m_groupLocked = false;
    bool m_sectionStarted = false;
    bool m_fileImmutable = false;
};
} // namespace

void vyParseConfig(const QByteArray &bytes, VyConfigData &data, int layer, bool isDefault, const QString &origin)
{
    if (data.immutableLayer < layer) {
        return;
    }
    data.buffers.append(bytes);
    FileParser(data, layer, isDefault, origin).parse(bytes);
}

namespace
{
/** vyRewriteConfig() of \a original, a file without a byte-order mark. */
QByteArray rewriteContent(const QByteArray &original, const VyConfigJournal &journal)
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
        if (nodes[size_t(i)] >= 0 && (i == 0 || !gone)) {
            lastSection[size_t(nodes[size_t(i)])] = i;
        }
    }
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
        if (gone && i > 0) {
            continue;
        }
        const bool hasPending = node >= 0 && !journal.groups[size_t(node)].changes.isEmpty();
        if (section.noGroup || (!gone && !hasPending)) {
            out.append(original.constData() + section.begin, int(section.end - section.begin));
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

    for (const int node : journal.order) {
        const VyConfigPendingGroup &pending = journal.groups[size_t(node)];
        const std::vector<bool> &done = applied[size_t(node)];
        QByteArray lines;
        for (int i = 0; i < pending.changes.size(); ++i) {
            if (!pending.changes.at(i).deleted && !done[size_t(i)]) {
                lines += vyConfigEntryLine(pending.changes.at(i)) + eol;
            }
        }
        if (lines.isEmpty()) {
            continue;
        }
        ensureNewline(out, eol);
        if (!out.isEmpty() && !out.endsWith(QByteArray(eol + eol))) {
            out += eol;
        }
        out += vyConfigGroupHeader(journal.tree.path(node)) + eol + lines;
    }
    return out;
}
} // namespace

QByteArray vyRewriteConfig(const QByteArray &original, const VyConfigJournal &journal)
{
    // The file's byte-order mark is set aside and put back. It also goes before a file that
    // would start with the bytes of one (a first key starting with U+FEFF): reads take
    // those bytes at the start of a file for a mark.
    const int markSize = byteOrderMarkSize(original);
    QByteArray out = rewriteContent(
        markSize > 0 ? QByteArray::fromRawData(original.constData() + markSize, original.size() - markSize) : original,
        journal);
    if (markSize > 0 || byteOrderMarkSize(out) > 0) {
        out.prepend("\xef\xbb\xbf");
    }
    return out;
}

QByteArray vyConfigGroupHeader(const QString &path)
{
    QByteArray header;
    const QStringList parts = path.split(vyConfigGroupSeparator());
    for (const QString &part : parts) {
        header += '[' + part.toUtf8() + ']';
    }
    return header;
}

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
