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

#include <QByteArray>
#include <QString>

/**
 * Picks out of a file, handed over a chunk at a time, what a configuration of one
 * top-level group reads: the first section of that group, from its header up to the next
 * header, and the "[$i]" lines before the first section, which lock the whole file.
 * Everything else passes by: a line is held only while it may be one of those, so a huge
 * file costs a scan of what comes before the section and no memory.
 */
class VyConfigSectionScanner
{
public:
    /** The most bytes held; a section beyond it is not read. */
    static constexpr qsizetype sizeLimit = 1 << 30;

    explicit VyConfigSectionScanner(const QString &group);

    /** Takes the next \a size bytes of the file; false when nothing more is needed (see failed()). */
    bool take(const char *data, qsizetype size);
    /** Takes the last line of a file that does not end with a newline. */
    void finish();

    /** True when the section went beyond sizeLimit. */
    bool failed() const { return m_failed; }
    /** The lines picked, each with its newline, for the parser. */
    const QByteArray &bytes() const { return m_kept; }
    /** What to add to the number of a line of bytes() for its number in the file. */
    qint64 lineOffset() const { return m_lineOffset; }

private:
    enum class LineState {
        Undecided, ///< blanks only so far: nothing is held
        Pending, ///< may be a header that is wanted: held in m_pending
        Kept, ///< a line of the section: appended to m_kept as it comes
        Skipped ///< not wanted: passes by up to its newline
    };

    /** Takes \a begin up to \a end of the current line; false when nothing more is needed. */
    bool takeLinePart(const char *begin, const char *end);
    void endLine();
    /**
     * Whether a line before the section that starts, blanks stripped, with \a begin up to
     * \a end may still be wanted: the group's header, or a "[$i]" line before the first
     * section. Any other header begins a section, which m_sectionStarted notes.
     */
    bool isStillWanted(const char *begin, const char *end);
    /** A header line held before the section: kept when it is wanted. */
    void takeHeader(const QByteArray &line);
    /** True, and failed(), when \a more bytes would go beyond sizeLimit. */
    bool holdsTooMuch(qsizetype more);

    QString m_group;
    QByteArray m_header; ///< "[group]", which the wanted header starts with
    QByteArray m_kept;
    QByteArray m_pending;
    LineState m_state = LineState::Undecided;
    qint64 m_number = 1; ///< of the current line in the file
    qint64 m_prologueLines = 0; ///< "[$i]" lines kept before the section
    qint64 m_lineOffset = 0;
    int m_markBytes = 0; ///< of the byte-order mark seen at the start of the file; 3: done
    bool m_sectionStarted = false; ///< a header has begun a section: "[$i]" no longer locks the file
    bool m_inSection = false;
    bool m_failed = false;
};
