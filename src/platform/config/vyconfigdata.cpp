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
            if (uchar(*p) >= 0x80) {
                const QString key = utf8(begin, end);
                *hash = vyConfigHash(key);
                return key;
            }
        }
        if (m_predicted && equalsAscii(*m_predicted, begin, size)) {
            *hash = m_predictedHash;
            return *m_predicted;
        }
        *hash = vyConfigHash(QLatin1String(begin, size));
        if (m_slots.size() < 2 * (m_used + 1)) {
            grow();
        }
        const size_t mask = m_slots.size() - 1;
        for (size_t i = *hash & mask;; i = (i + 1) & mask) {
            Slot &slot = m_slots[i];
            if (slot.key.isNull()) {
                slot.key = utf8(begin, end);
                slot.hash = *hash;
                ++m_used;
                return slot.key;
            }
            if (slot.hash == *hash && equalsAscii(slot.key, begin, size)) {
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

    static bool equalsAscii(const QString &key, const char *bytes, int size)
    {
        if (key.size() != size) {
            return false;
        }
        const QChar *chars = key.constData();
        for (int i = 0; i < size; ++i) {
            if (chars[i].unicode() != uchar(bytes[i])) {
                return false;
            }
        }
        return true;
    }

    void grow()
    {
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
        } else if (!localeBegin) {
            localeBegin = open + 1;
            localeEnd = keyEnd - 1;
        } else {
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

void storeEntry(VyConfigGroupData &group, const ParsedLine &line, int layer, bool isDefault)
{
    VyConfigEntryTable &table = group.entries;
    const int position = table.insert(line.key, line.keyHash);
    if ((table.at(position).flags & VyConfigEntry::Immutable) && table.at(position).layer < layer) {
        return;
    }
    VyConfigText value = VyConfigText::view(line.valueBegin, int(line.valueEnd - line.valueBegin));
    if (line.locale.isNull()) {
        VyConfigEntry &entry = table.at(position);
        entry.value = std::move(value);
        entry.flags =
            (entry.flags & (VyConfigEntry::HasDefault | VyConfigEntry::HasLocalized)) | VyConfigEntry::HasValue;
    } else {
        table.setTranslation(position, line.locale, value, layer);
    }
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
        line = ParsedLine();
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
    const int index = pending.indexOf(line.key, line.locale);
    if (index < 0) {
        if (line.locale.isNull()) {
            return false;
        }
        const int whole = pending.indexOf(line.key, QString());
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
    FileParser(VyConfigData &data, int layer, bool isDefault, const QString &origin)
        : m_data(data)
        , m_layer(layer)
        , m_isDefault(isDefault)
        , m_origin(origin)
    { }

    void parse(const QByteArray &bytes)
    {
        enter(0);
        LineCursor cursor(bytes);
        ParsedLine line;
        while (cursor.next()) {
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
            m_group = -1;
            reportMalformed(m_origin, number);
            break;
        }
    }

    void entry(const ParsedLine &line, int number)
    {
        ++m_ordinal;
        if (m_group < 0) {
            reportMalformed(m_origin, number);
        } else if (!m_groupLocked) {
            storeEntry(m_data.groups[size_t(m_group)], line, m_layer, m_isDefault);
        }
    }

    void enter(int node)
    {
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
        if (m_previous >= 0 && m_previous != node && entries.isEmpty()) {
            entries.reserve(m_data.groups[size_t(m_previous)].entries.end());
        }
    }

    /** The key at the same place in the group before is the likely next one. */
    void predictKey()
    {
        const VyConfigEntryTable *before = m_previous >= 0 ? &m_data.groups[size_t(m_previous)].entries : nullptr;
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
    if (data.immutableLayer < layer) {
        return;
    }
    data.buffers.append(bytes);
    FileParser(data, layer, isDefault, origin).parse(bytes);
}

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
