// SPDX-FileCopyrightText: 2026 The VyPrefPanes developers
// SPDX-License-Identifier: MIT

#include "vyconfigsectionscanner_p.h"

#include "vyconfigsyntax_p.h"

#include <cstring>

using namespace VyConfigSyntax;

// The header is kept as raw UTF-8 too, so that isStillWanted() can compare bytes before a line is
// complete. The scanner serves one file: take() is called with consecutive chunks until it returns
// false or the data ends, then finish(), and bytes() and lineOffset() are read after that.
VyConfigSectionScanner::VyConfigSectionScanner(const QString &group)
    : m_group(group)
    , m_header(group.toUtf8())
{
    m_header.prepend('[').append(']');
}

bool VyConfigSectionScanner::take(const char *data, qsizetype size)
{
    const char *p = data;
    const char *end = data + size;
    // A byte-order mark at the start of the file belongs to no line; it may come in pieces.
    static constexpr char byteOrderMark[] = "\xEF\xBB\xBF";
    // m_markBytes outlives the call, so a mark split over chunks is still recognized. On a
    // mismatch the bytes already passed are replayed from the constant, since their chunk may be
    // gone, and *p itself is left to the loop below.
    while (m_markBytes < 3 && p < end) {
        if (*p != byteOrderMark[m_markBytes]) {
            // No mark: what looked like its start is the first line's.
            const int taken = m_markBytes;
            m_markBytes = 3;
            if (!takeLinePart(byteOrderMark, byteOrderMark + taken)) {
                return false;
            }
            break;
        }
        ++m_markBytes;
        ++p;
    }
    while (p < end) {
        const char *newline = static_cast<const char *>(std::memchr(p, '\n', size_t(end - p)));
        if (!takeLinePart(p, newline ? newline : end)) {
            return false;
        }
        // The line goes on in the next chunk; m_state and m_pending carry it over.
        if (!newline) {
            return true;
        }
        endLine();
        p = newline + 1;
    }
    return true;
}

void VyConfigSectionScanner::finish()
{
    // Only a pending line still needs a decision: the bytes of a kept line are in m_kept already.
    if (m_state == LineState::Pending) {
        takeHeader(m_pending);
    }
    m_pending.clear();
    m_state = LineState::Undecided;
}

bool VyConfigSectionScanner::takeLinePart(const char *begin, const char *end)
{
    // The line's first non-blank byte decides its state. A part with nothing but blanks leaves the
    // line undecided, so leading blanks may span chunks too.
    if (m_state == LineState::Undecided) {
        while (begin < end && isBlank(*begin)) {
            ++begin;
        }
        if (begin == end) {
            return true;
        }
        if (m_inSection) {
            if (*begin == '[') {
                return false; // the next header: the section is over
            }
            m_state = LineState::Kept;
        } else {
            m_state = *begin == '[' ? LineState::Pending : LineState::Skipped;
        }
    }
    switch (m_state) {
    case LineState::Kept:
        if (holdsTooMuch(end - begin)) {
            return false;
        }
        m_kept.append(begin, int(end - begin));
        break;
    case LineState::Pending:
        // Most headers are told apart by their first bytes: those are never copied.
        if (m_pending.isEmpty() && !isStillWanted(begin, end)) {
            m_state = LineState::Skipped;
            break;
        }
        if (holdsTooMuch(end - begin)) {
            return false;
        }
        m_pending.append(begin, int(end - begin));
        // A header may arrive in pieces, and a later piece alone says nothing, so the whole held
        // line is checked again.
        if (!isStillWanted(m_pending.cbegin(), m_pending.cend())) {
            m_pending.clear();
            m_state = LineState::Skipped;
        }
        break;
    case LineState::Undecided:
    case LineState::Skipped:
        break;
    }
    return true;
}

void VyConfigSectionScanner::endLine()
{
    if (m_state == LineState::Pending) {
        takeHeader(m_pending);
        m_pending.clear();
    } else if (m_inSection) {
        // Blank lines and comments too: the parser numbers the lines it reports.
        m_kept += '\n';
    }
    m_state = LineState::Undecided;
    ++m_number;
}

// Compares only as many bytes as have come. For the group "Gen", "[Ge" may still match and "[Gx"
// may not; "[Gen][Sub]" passes here and is turned down by takeHeader(), which compares the parsed
// group.
bool VyConfigSectionScanner::isStillWanted(const char *begin, const char *end)
{
    const qsizetype size = end - begin;
    if (size >= 2 && begin[1] == '$') {
        return !m_sectionStarted;
    }
    if (std::memcmp(begin, m_header.constData(), size_t(qMin(size, qsizetype(m_header.size())))) == 0) {
        return true;
    }
    m_sectionStarted = true;
    return false;
}

void VyConfigSectionScanner::takeHeader(const QByteArray &line)
{
    ParsedLine parsed;
    parseLine(line.cbegin(), line.cend(), parsed);
    switch (headerRole(parsed, m_sectionStarted)) {
    case HeaderRole::FileImmutable:
        ++m_prologueLines;
        break;
    case HeaderRole::Group:
        m_sectionStarted = true;
        if (parsed.group != m_group) {
            return;
        }
        m_inSection = true;
        // The parser numbers the kept lines from 1: the "[$i]" lines, then the section.
        m_lineOffset = m_number - 1 - m_prologueLines;
        break;
    case HeaderRole::NoGroup:
        m_sectionStarted = true;
        return;
    }
    m_kept += line;
    m_kept += '\n';
}

// Asked before each append of line bytes, which also keeps the casts to int there in range.
// Exactly sizeLimit bytes still pass.
bool VyConfigSectionScanner::holdsTooMuch(qsizetype more)
{
    m_failed = m_kept.size() + m_pending.size() + more > sizeLimit;
    return m_failed;
}
