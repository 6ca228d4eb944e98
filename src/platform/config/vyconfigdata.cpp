#include "vyconfigdata_p.h"

#include "vylogging.h"

#include <QSet>

#include <cstring>

namespace
{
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
 * Hands out one shared QString per distinct ASCII key of a parse: groups of one file
 * mostly repeat the same keys, and each copy would cost an allocation.
 */
class KeyInterner
{
public:
    QString key(const char *begin, const char *end)
    {
        const int size = int(end - begin);
        uint hash = 2166136261u;
        for (const char *p = begin; p < end; ++p) {
            if (uchar(*p) >= 0x80) {
                return utf8(begin, end);
            }
            hash = (hash ^ uchar(*p)) * 16777619u;
        }
        if (m_slots.size() < 2 * (m_used + 1)) {
            grow();
        }
        const size_t mask = m_slots.size() - 1;
        for (size_t i = hash & mask;; i = (i + 1) & mask) {
            Slot &slot = m_slots[i];
            if (slot.key.isNull()) {
                slot.key = utf8(begin, end);
                slot.hash = hash;
                ++m_used;
                return slot.key;
            }
            if (slot.hash == hash && equalsAscii(slot.key, begin, size)) {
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

enum class LineKind { Ignorable, Header, FileImmutable, Entry, Malformed };

struct ParsedLine
{
    LineKind kind = LineKind::Ignorable;
    QString group; // Header
    bool immutable = false; // Header, Entry
    QString key; // Entry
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
    line.kind = LineKind::Malformed;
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
                line.kind = LineKind::Malformed;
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
    line.key = interner ? interner->key(keyBegin, keyEnd) : utf8(keyBegin, keyEnd);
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

void reportMalformed(const QString &origin, int number)
{
    qCDebug(VYPREFPANES_LOG) << "Malformed line" << number << "kept in" << origin;
}

void storeEntry(VyConfigGroupData &group, const ParsedLine &line, int layer, bool isDefault)
{
    VyConfigEntry *entry = group.entries.find(line.key);
    if (!entry) {
        entry = &group.entries.insert(line.key);
    } else if ((entry->flags & VyConfigEntry::Immutable) && entry->layer < layer) {
        return;
    }
    const QString value = utf8(line.valueBegin, line.valueEnd);
    if (line.locale.isNull()) {
        entry->value = value;
        entry->flags =
            (entry->flags & (VyConfigEntry::HasDefault | VyConfigEntry::HasLocalized)) | VyConfigEntry::HasValue;
    } else {
        vySetTranslation(group.translations[line.key], line.locale, value, layer);
    }
    if (line.immutable) {
        entry->flags |= VyConfigEntry::Immutable;
    }
    if (line.expand) {
        entry->flags |= VyConfigEntry::Expand;
    }
    if (isDefault) {
        entry->flags |= VyConfigEntry::HasDefault;
    }
    entry->layer = quint8(layer);
}

/** A run of lines from one header (or the start of the file) up to the next header. */
struct Section
{
    QString group;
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
        parseHeader(begin, end, line);
        if (line.kind == LineKind::Header) {
            sections.last().end = cursor.lineStart();
            Section section;
            section.group = line.group;
            section.begin = cursor.lineStart();
            section.bodyBegin = cursor.nextLineStart();
            sections.append(section);
        }
        line = ParsedLine();
    }
    sections.last().end = bytes.size();
    return sections;
}

bool isDeleted(const QString &path, const VyConfigJournal &journal)
{
    return std::any_of(journal.deletedGroups.cbegin(), journal.deletedGroups.cend(),
                       [&](const QString &deleted) { return vyConfigPathWithin(path, deleted); });
}

void ensureNewline(QByteArray &out)
{
    if (!out.isEmpty() && !out.endsWith('\n')) {
        out += '\n';
    }
}

/** Rewrites the lines of one section that has pending changes. */
void rewriteSection(const QByteArray &bytes, const Section &section, const VyConfigPendingGroup &pending,
                    QVector<bool> &applied, bool appendNew, bool dropEntries, QByteArray &out)
{
    QByteArray text = bytes.mid(section.begin, section.bodyBegin - section.begin);
    qsizetype insertAt = text.size();
    const QByteArray body = bytes.mid(section.bodyBegin, section.end - section.bodyBegin);
    LineCursor cursor(body);
    ParsedLine line;
    while (cursor.next()) {
        parseLine(cursor.begin(), cursor.end(), line);
        const QByteArray raw = body.mid(cursor.lineStart(), cursor.nextLineStart() - cursor.lineStart());
        if (line.kind == LineKind::Entry) {
            if (dropEntries) {
                continue;
            }
            int index = pending.index.value(vyConfigIdentity(line.key, line.locale), -1);
            if (index < 0 && !line.locale.isNull()) {
                const int whole = pending.index.value(vyConfigIdentity(line.key, QString()), -1);
                if (whole >= 0 && pending.changes.at(whole).dropTranslations) {
                    continue;
                }
            }
            if (index >= 0) {
                const VyConfigChange &change = pending.changes.at(index);
                if (change.deleted || applied.at(index)) {
                    continue;
                }
                applied[index] = true;
                text += vyConfigEntryLine(change) + '\n';
                insertAt = text.size();
                continue;
            }
        }
        text += raw;
        const char *b = cursor.begin();
        const char *e = cursor.end();
        trim(b, e);
        if (b != e) {
            insertAt = text.size();
        }
    }
    if (appendNew) {
        QByteArray added;
        for (int i = 0; i < pending.changes.size(); ++i) {
            const VyConfigChange &change = pending.changes.at(i);
            if (!change.deleted && !applied.at(i)) {
                applied[i] = true;
                added += vyConfigEntryLine(change) + '\n';
            }
        }
        if (!added.isEmpty()) {
            if (insertAt > 0 && text.at(insertAt - 1) != '\n') {
                added.prepend('\n');
            }
            text.insert(int(insertAt), added);
        }
    }
    out += text;
}
} // namespace

const VyConfigEntry *VyConfigEntryTable::find(const QString &key) const
{
    if (m_index.empty()) {
        return nullptr;
    }
    const int slot = slotOf(key, qHash(key));
    return m_index[size_t(slot)] < 0 ? nullptr : &m_items[size_t(m_index[size_t(slot)])].entry;
}

VyConfigEntry *VyConfigEntryTable::find(const QString &key)
{
    return const_cast<VyConfigEntry *>(static_cast<const VyConfigEntryTable *>(this)->find(key));
}

VyConfigEntry &VyConfigEntryTable::insert(const QString &key)
{
    const uint hash = qHash(key);
    if (!m_index.empty()) {
        const int slot = slotOf(key, hash);
        if (m_index[size_t(slot)] >= 0) {
            return m_items[size_t(m_index[size_t(slot)])].entry;
        }
    }
    if (m_index.size() < 2 * (m_items.size() + 1)) {
        rebuildIndex(std::max<size_t>(8, m_index.size() * 2));
    }
    m_index[size_t(slotOf(key, hash))] = int(m_items.size());
    m_items.push_back(Item { key, VyConfigEntry(), hash });
    return m_items.back().entry;
}

void VyConfigEntryTable::remove(const QString &key)
{
    const auto item = std::find_if(m_items.begin(), m_items.end(), [&](const Item &i) { return i.key == key; });
    if (item != m_items.end()) {
        m_items.erase(item);
        rebuildIndex(m_index.size());
    }
}

QStringList VyConfigEntryTable::keys() const
{
    QStringList keys;
    keys.reserve(int(m_items.size()));
    for (const Item &item : m_items) {
        keys.append(item.key);
    }
    return keys;
}

int VyConfigEntryTable::slotOf(const QString &key, uint hash) const
{
    const size_t mask = m_index.size() - 1;
    for (size_t i = hash & mask;; i = (i + 1) & mask) {
        const int position = m_index[i];
        if (position < 0) {
            return int(i);
        }
        const Item &item = m_items[size_t(position)];
        if (item.hash == hash && item.key == key) {
            return int(i);
        }
    }
}

void VyConfigEntryTable::rebuildIndex(size_t size)
{
    m_index.assign(size, -1);
    const size_t mask = size - 1;
    for (size_t position = 0; position < m_items.size(); ++position) {
        size_t i = m_items[position].hash & mask;
        while (m_index[i] >= 0) {
            i = (i + 1) & mask;
        }
        m_index[i] = int(position);
    }
}

void VyConfigGroupData::removeKey(const QString &key)
{
    entries.remove(key);
    translations.remove(key);
    localized.remove(key);
}

VyConfigGroupData &VyConfigData::groupForWrite(const QString &path)
{
    auto it = groups.find(path);
    if (it == groups.end()) {
        it = groups.insert(path, VyConfigGroupData());
        groupOrder.append(it.key());
    }
    return *it;
}

bool VyConfigData::groupExists(const QString &path) const
{
    for (auto it = groups.cbegin(); it != groups.cend(); ++it) {
        if (!it->entries.isEmpty() && vyConfigPathWithin(it.key(), path)) {
            return true;
        }
    }
    return false;
}

QStringList VyConfigData::childGroups(const QString &path) const
{
    QStringList names;
    QSet<QString> seen;
    const int start = path.isEmpty() ? 0 : path.size() + 1;
    for (const QString &candidate : groupOrder) {
        if (candidate.size() <= start || (start > 0 && !vyConfigPathWithin(candidate, path))) {
            continue;
        }
        const auto group = groups.constFind(candidate);
        if (group == groups.cend() || group->entries.isEmpty()) {
            continue;
        }
        const int separator = candidate.indexOf(vyConfigGroupSeparator(), start);
        const QString name = candidate.mid(start, separator < 0 ? -1 : separator - start);
        if (!seen.contains(name)) {
            seen.insert(name);
            names.append(name);
        }
    }
    return names;
}

void VyConfigData::resolveTranslation(VyConfigGroupData &group, const QString &key, const QStringList &candidates)
{
    VyConfigEntry *entry = group.entries.find(key);
    group.localized.remove(key);
    if (!entry) {
        return;
    }
    entry->flags &= ~VyConfigEntry::HasLocalized;
    const QVector<VyConfigTranslation> variants = group.translations.value(key);
    for (const QString &candidate : candidates) {
        for (const VyConfigTranslation &variant : variants) {
            if (variant.locale == candidate) {
                group.localized.insert(key, variant.value);
                entry->flags |= VyConfigEntry::HasLocalized;
                return;
            }
        }
    }
}

void VyConfigData::resolveTranslations(const QStringList &candidates)
{
    for (auto group = groups.begin(); group != groups.end(); ++group) {
        const QList<QString> keys = group->translations.keys();
        for (const QString &key : keys) {
            resolveTranslation(*group, key, candidates);
        }
    }
}

void VyConfigJournal::clear()
{
    groups.clear();
    groupOrder.clear();
    deletedGroups.clear();
}

void VyConfigJournal::record(const QString &group, const VyConfigChange &change)
{
    ++generation;
    auto pending = groups.find(group);
    if (pending == groups.end()) {
        pending = groups.insert(group, VyConfigPendingGroup());
        groupOrder.append(group);
    }
    const QString identity = vyConfigIdentity(change.key, change.locale);
    const int index = pending->index.value(identity, -1);
    if (index < 0) {
        pending->index.insert(identity, pending->changes.size());
        pending->changes.append(change);
        return;
    }
    VyConfigChange &existing = pending->changes[index];
    const bool dropTranslations = existing.dropTranslations || change.dropTranslations;
    existing = change;
    existing.dropTranslations = dropTranslations;
}

void VyConfigJournal::recordGroupDeletion(const QString &path)
{
    ++generation;
    for (auto it = groups.begin(); it != groups.end();) {
        if (vyConfigPathWithin(it.key(), path)) {
            groupOrder.removeOne(it.key());
            it = groups.erase(it);
        } else {
            ++it;
        }
    }
    if (!deletedGroups.contains(path)) {
        deletedGroups.append(path);
    }
}

void vySetTranslation(QVector<VyConfigTranslation> &variants, const QString &locale, const QString &value, int layer)
{
    const auto variant = std::find_if(variants.begin(), variants.end(),
                                      [&](const VyConfigTranslation &t) { return t.locale == locale; });
    if (variant == variants.end()) {
        variants.append(VyConfigTranslation { locale, value, quint8(layer) });
    } else {
        variant->value = value;
        variant->layer = quint8(layer);
    }
}

QString vyConfigIdentity(const QString &key, const QString &locale)
{
    return locale.isNull() ? key : key + QChar(0x1f) + locale;
}

bool vyConfigPathWithin(const QString &path, const QString &ancestor)
{
    if (ancestor.isEmpty()) {
        return path.isEmpty();
    }
    return path.startsWith(ancestor)
        && (path.size() == ancestor.size() || path.at(ancestor.size()) == vyConfigGroupSeparator());
}

void vyParseConfig(const QByteArray &bytes, VyConfigData &data, int layer, bool isDefault, const QString &origin)
{
    if (data.immutableLayer < layer) {
        return;
    }
    QString current;
    bool groupLocked = false;
    bool seenHeader = false;
    bool fileImmutable = false;
    QVector<QString> immutableGroups;
    VyConfigGroupData *group = nullptr;
    KeyInterner interner;
    LineCursor cursor(bytes);
    ParsedLine line;
    while (cursor.next()) {
        parseLine(cursor.begin(), cursor.end(), line, &interner);
        switch (line.kind) {
        case LineKind::Ignorable:
            break;
        case LineKind::FileImmutable:
            if (seenHeader) {
                reportMalformed(origin, cursor.number());
            } else {
                fileImmutable = true;
            }
            break;
        case LineKind::Header:
            seenHeader = true;
            current = line.group;
            group = &data.groupForWrite(current);
            groupLocked = group->immutableLayer < layer;
            if (line.immutable) {
                immutableGroups.append(current);
            }
            break;
        case LineKind::Entry:
            if (!group) {
                group = &data.groupForWrite(current);
                groupLocked = group->immutableLayer < layer;
            }
            if (!groupLocked) {
                storeEntry(*group, line, layer, isDefault);
            }
            break;
        case LineKind::Malformed:
            reportMalformed(origin, cursor.number());
            break;
        }
    }
    for (const QString &path : qAsConst(immutableGroups)) {
        VyConfigGroupData &locked = data.groupForWrite(path);
        locked.immutableLayer = qMin(locked.immutableLayer, layer);
    }
    if (fileImmutable) {
        data.immutableLayer = qMin(data.immutableLayer, layer);
    }
}

QByteArray vyRewriteConfig(const QByteArray &original, const VyConfigJournal &journal)
{
    const QVector<Section> sections = splitSections(original);
    QHash<QString, int> lastSection;
    for (int i = 0; i < sections.size(); ++i) {
        if (i == 0 || !isDeleted(sections.at(i).group, journal)) {
            lastSection.insert(sections.at(i).group, i);
        }
    }
    QHash<QString, QVector<bool>> applied;
    for (auto it = journal.groups.cbegin(); it != journal.groups.cend(); ++it) {
        applied.insert(it.key(), QVector<bool>(it->changes.size(), false));
    }

    QByteArray out;
    out.reserve(original.size() + 256);
    for (int i = 0; i < sections.size(); ++i) {
        const Section &section = sections.at(i);
        const bool deleted = isDeleted(section.group, journal);
        if (deleted && i > 0) {
            continue;
        }
        const auto pending = journal.groups.constFind(section.group);
        if (!deleted && pending == journal.groups.cend()) {
            out += original.mid(section.begin, section.end - section.begin);
            continue;
        }
        static const VyConfigPendingGroup nothing;
        QVector<bool> none;
        const bool hasPending = pending != journal.groups.cend();
        rewriteSection(original, section, hasPending ? *pending : nothing, hasPending ? applied[section.group] : none,
                       lastSection.value(section.group) == i, deleted, out);
    }

    for (const QString &path : journal.groupOrder) {
        const VyConfigPendingGroup &pending = journal.groups[path];
        QVector<bool> &done = applied[path];
        QByteArray lines;
        for (int i = 0; i < pending.changes.size(); ++i) {
            if (!pending.changes.at(i).deleted && !done.at(i)) {
                lines += vyConfigEntryLine(pending.changes.at(i)) + '\n';
            }
        }
        if (lines.isEmpty()) {
            continue;
        }
        ensureNewline(out);
        if (!out.isEmpty() && !out.endsWith("\n\n")) {
            out += '\n';
        }
        out += vyConfigGroupHeader(path) + '\n' + lines;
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
