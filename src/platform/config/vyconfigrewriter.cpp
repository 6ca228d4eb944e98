// SPDX-FileCopyrightText: 2026 The VyPrefPanes developers
// SPDX-License-Identifier: MIT

#include "vyconfigrewriter_p.h"

#include "vyconfigsyntax_p.h"

using namespace VyConfigSyntax;

namespace
{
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
