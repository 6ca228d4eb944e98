// SPDX-FileCopyrightText: 2026 The VyPrefPanes developers
// SPDX-License-Identifier: MIT

#include "vyconfigparser_p.h"

#include "vyconfigkeyinterner_p.h"
#include "vyconfigsyntax_p.h"
#include "vylogging.h"

#include <cstring>

using namespace VyConfigSyntax;

namespace
{
// Reads config lines into entry tables, one file on top of the result of the lower ones.
// FileParser walks the lines: a header selects the current group, and entry lines get their key
// from the interner and go to storeEntry(), which respects entries locked by a lower layer. Group
// and file locks found on the way are applied in finish(), after the last line.
// vyParseConfigSection() shares storeEntry() but fills one group given by the caller.
void reportMalformed(const QString &origin, qint64 number)
{
    qCDebug(VYPREFPANES_LOG) << "Malformed line" << number << "kept in" << origin;
}

inline void storeEntry(VyConfigGroupData &group, const ParsedLine &line, const VyConfigKey &key, uint hash, int layer,
                       bool isDefault)
{
    VyConfigEntryTable &table = group.entries;
    bool added = false;
    const int position = table.insert(key, hash, &added);
    // Only a lock from a lower layer holds: an entry locked in layer 1 ignores layer 2, while a
    // later line of layer 1 still replaces it.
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
        // An untranslated value replaces the old one together with its marks, so after "Key[$e]=a"
        // a plain "Key=b" is no longer expanded. The two flags kept tell of a default and of
        // translations, which this line does not undo. A translated line skips this and only adds
        // its marks.
        entry.flags &= VyConfigEntry::HasDefault | VyConfigEntry::HasLocalized;
        entry.flags |= VyConfigEntry::HasValue;
    }
    entry.flags |= quint8(marks);
    entry.layer = quint8(layer);
}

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
        // Lines before the first header belong to the top level, node 0. m_end has to be set by
        // now, as enter() may count lines up to it.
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
            // Entries that follow are reported and dropped until a header names a group, rather
            // than landing in the group before.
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
        const VyConfigKey *key = m_interner.predictedEntry(begin, end, &hash, &equals);
        // A failed prediction leaves the interner unchanged, so after the full parse entry() can
        // still ask it for the key at the same place.
        if (!key) {
            return false;
        }
        // The line object is reused, so each field storeEntry() reads is set here: a locale left
        // from an earlier line would turn this value into a translation.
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
            const VyConfigKey &key = m_interner.key(line.keyBegin, line.keyEnd, &hash);
            storeEntry(m_data.groups[size_t(m_group)], line, key, hash, m_layer, m_isDefault);
        }
    }

    /** A section of the group \a node begins; its lines follow \a from. */
    void enter(int node, const char *from)
    {
        // m_group is still the section just left. When its group is empty, m_filled keeps the
        // earlier one, so an empty section does not spoil the size guess below.
        if (m_group >= 0 && !m_data.groups[size_t(m_group)].entries.isEmpty()) {
            m_filled = m_group;
        }
        m_group = node;
        // A group locked by this same layer stays open, so a file can fill a group that it locks
        // itself.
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
        // Each round counts one line, so with a limit of 1024 the scan of a section of 5000
        // entries stops after 1024 of them.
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
            // The lowest lock wins: a group locked by layer 1 stays at 1 when layer 3 locks it
            // too. A group listed twice does no harm either.
            locked.immutableLayer = qMin(locked.immutableLayer, m_layer);
        }
        // This waits for the end of the file because a group can have several sections, and its
        // table may grow until the last one.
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
    VyConfigKeyInterner m_interner;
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
    // A lower file locked everything, so this one adds nothing, not even its buffer. That relies
    // on files being parsed from the lowest layer up.
    if (data.immutableLayer < layer) {
        return;
    }
    data.buffers.append(bytes);
    FileParser(data, layer, isDefault, origin).parse(bytes);
}

void vyParseConfigSection(const QByteArray &bytes, VyConfigGroupData &group, const QString &origin, qint64 lineOffset)
{
    // There is only one section, so startSection() is not called and no key is predicted; the
    // interner still gives repeated keys one shared block.
    VyConfigKeyInterner interner;
    LineCursor cursor(bytes);
    ParsedLine line;
    while (cursor.next()) {
        parseLine(cursor.begin(), cursor.end(), line);
        if (line.kind == LineKind::Entry) {
            uint hash = 0;
            const VyConfigKey &key = interner.key(line.keyBegin, line.keyEnd, &hash);
            // With layer 0 throughout, no lock can hold in storeEntry(), so the last of several
            // lines for the same key and locale wins.
            storeEntry(group, line, key, hash, 0, false);
        } else if (line.kind == LineKind::Malformed) {
            reportMalformed(origin, lineOffset + cursor.number());
        }
    }
}
