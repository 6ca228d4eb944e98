// SPDX-FileCopyrightText: 2026 The VyPrefPanes developers
// SPDX-License-Identifier: MIT

#pragma once

#include "vyplatform_export.h"

#include <QByteArray>
#include <QLatin1String>
#include <QString>
#include <QStringView>
#include <QVector>

/**
 * \brief Fuzzy matching of a typed pattern against texts such as command names.
 *
 * Matching ignores case and diacritics ("offnen" finds "Öffnen"). A pattern with blanks is
 * a set of terms that must all match, in any order ("tab close" finds "Close Tab"). Each
 * term matches when its characters appear in the text in order; the best placement is
 * scored as a person reads a command: a term found as a whole word or a word's start beats
 * its letters spread over words, a run beats gapped letters, and initials of consecutive
 * words beat initials that skip words or take inner letters ("sa" finds "Save As" first).
 * Terms in the order of the text beat the same terms out of order, and of two equal matches
 * the text with fewer words and letters left over ranks first. A text "Menu: Command" (the
 * first colon followed by a blank) is a line: a match in the menu name counts half, so that
 * it does not outweigh a match in the command. Higher scores are better matches.
 *
 * match() and matchSimple() allocate nothing; call them from any thread.
 */
namespace VyFuzzyMatcher
{
/** The outcome of match(). */
struct Result
{
    int score = 0; ///< higher is better; only comparable between results of one pattern
    bool matched = false; ///< whether every term of the pattern matched
};

/** Which ranges matchedRanges() reports. */
enum class RangeType {
    WholeMatch = 0, ///< ranges only when the whole pattern matches
    Partial = 1, ///< ranges of whatever part of each term matched
};

/** A run of matched characters, in characters (UTF-16 code units) of the text. */
struct Range
{
    int start;
    int length;
};

/**
 * \brief A pattern prepared once for many matches: its terms, folded.
 *
 * Filtering a list matches one pattern against every row; a prepared pattern is split and
 * folded once instead of per row.
 */
class FoldedTextList;
struct Result;

class VYPLATFORM_EXPORT Pattern
{
public:
    Pattern() = default;
    explicit Pattern(QStringView pattern);

    /** Whether there is no term: such a pattern matches everything with score 0. */
    bool isEmpty() const { return m_termEnds.isEmpty(); }
    int termCount() const { return m_termEnds.size(); }
    /** The term \a index (0 <= index < termCount()), folded. */
    QStringView term(int index) const
    {
        const int start = index > 0 ? m_termEnds[index - 1] : 0;
        return QStringView(m_folded.constData() + start, m_termEnds[index] - start);
    }

private:
    friend VYPLATFORM_EXPORT Result match(const Pattern &pattern, const FoldedTextList &texts, int index);
    QString m_folded; // the terms' characters, one after the other
    QVector<int> m_termEnds;
    quint64 m_characters = 0; // which characters the terms hold, a bit per class (see FoldedTextList)
};

/**
 * \brief A text prepared once for many matches: folded characters, word starts and shape.
 *
 * Lists filtered as the user types keep one per row and match the prepared text on every
 * keystroke, so nothing is folded again.
 */
class VYPLATFORM_EXPORT FoldedText
{
public:
    FoldedText() = default;
    explicit FoldedText(QStringView text);

    int size() const { return m_folded.size(); }

private:
    friend VYPLATFORM_EXPORT Result match(QStringView pattern, const FoldedText &text);
    friend VYPLATFORM_EXPORT Result match(const Pattern &pattern, const FoldedText &text);
    QString m_folded; // case and diacritics folded, one unit per unit of the text
    QByteArray m_bonus; // per character: its kind, whether it ends a word, its word-start bonus
    int m_commandStart = 0; // where the command of "Menu: Command" starts, 0 without a menu
    int m_words = 0; // words and letters of the command
    int m_letters = 0;
};

/**
 * \brief Many texts prepared once and kept together, as FoldedText prepares one.
 *
 * A long list filtered as the user types keeps one of these instead of a FoldedText per
 * row: the texts share two buffers, so preparing them allocates nothing per text.
 */
class VYPLATFORM_EXPORT FoldedTextList
{
public:
    /** Appends \a text, prepared; its index is the count before. */
    void append(QStringView text);
    /** Replaces the text at \a index (0 <= index < count()) by \a text, prepared. */
    void replace(int index, QStringView text);
    int count() const { return m_entries.size(); }
    /** Removes every text, keeping the buffers' room. */
    void clear();
    /** Makes room for \a texts more texts of \a characters characters in all. */
    void reserve(int texts, int characters);

private:
    friend VYPLATFORM_EXPORT Result match(const Pattern &pattern, const FoldedTextList &texts, int index);
    struct Entry
    {
        int start; // in the buffers
        int size;
        int commandStart;
        int words;
        int letters;
        quint64 characters; // which characters the text holds: a pattern needs all of its own
    };
    Entry prepared(QStringView text);
    QVector<char16_t> m_folded; // every text's folded characters, one after the other
    QVector<quint8> m_flags; // and their flags
    QVector<Entry> m_entries;
};

/** Scores \a text against \a pattern. An empty pattern matches everything with score 0. */
VYPLATFORM_EXPORT Result match(QStringView pattern, QStringView text);
/** The same for a prepared text: same result as matching the text it was made from. */
VYPLATFORM_EXPORT Result match(QStringView pattern, const FoldedText &text);
/** The same for a prepared pattern. */
VYPLATFORM_EXPORT Result match(const Pattern &pattern, QStringView text);
/** The same for a prepared pattern and prepared text. */
VYPLATFORM_EXPORT Result match(const Pattern &pattern, const FoldedText &text);
/** The same for a prepared pattern and a Latin-1 text (such as the ASCII lines of a file). */
VYPLATFORM_EXPORT Result match(const Pattern &pattern, QLatin1String text);
/** The same for the text at \a index (0 <= index < texts.count()) of a prepared list. */
VYPLATFORM_EXPORT Result match(const Pattern &pattern, const FoldedTextList &texts, int index);

/** Whether \a pattern is an in-order subsequence of \a text, ignoring case and diacritics. */
VYPLATFORM_EXPORT bool matchSimple(QStringView pattern, QStringView text);

/**
 * The characters of \a text that the best placement of \a pattern matched, as ranges sorted
 * by start and merged (no two overlap or touch). Every term contributes its characters.
 * Empty for an empty pattern, and for a pattern that does not match under WholeMatch.
 */
VYPLATFORM_EXPORT QVector<Range> matchedRanges(QStringView pattern, QStringView text,
                                               RangeType type = RangeType::WholeMatch);
} // namespace VyFuzzyMatcher

Q_DECLARE_TYPEINFO(VyFuzzyMatcher::Range, Q_PRIMITIVE_TYPE);
