// SPDX-FileCopyrightText: 2026 The VyPrefPanes developers
// SPDX-License-Identifier: MIT

#include "vyfuzzymatcher.h"

#include <QChar>
#include <QtAlgorithms>

#ifdef __SSE2__
#include <emmintrin.h>
#endif

#include <algorithm>
#include <array>
#include <climits>

namespace VyFuzzyMatcher
{
namespace
{
// Scoring. A matched character is worth ScoreMatch plus the bonus of its position; the
// first character of a term counts its bonus twice. Word starts outweigh a run inside a
// word plus the gap to the next word, so "sa" in "Save As" takes the two initials.
constexpr int ScoreMatch = 16;
constexpr int BonusWhite = 14; // at the text's start or after a blank
constexpr int BonusDelimiter = 13; // after punctuation: "_", "-", "/", ":", "." ...
constexpr int BonusCamel = 11; // an upper-case letter after a lower-case one, a digit after a letter
constexpr int BonusConsecutive = 5; // a character right after the previous match
constexpr int BonusWordEnd = 8; // a run reaching the end of a word: "fit" takes all of "Fit to"
constexpr int FirstCharMultiplier = 2;
constexpr int GapStart = -3;
constexpr int GapExtend = -1;
constexpr int GapMax = -6; // a gap costs at most this: skipping a long word is no worse than a short one
constexpr int LeadingPenalty = -1; // per unmatched character before the first match
constexpr int LeadingPenaltyMax = -8;
constexpr int PrefixBonus = 12; // the text starts with the term
constexpr int UnmatchedPerPenalty = 5; // -1 per this many characters left unmatched, so of two
constexpr int UnmatchedPenaltyMax = -4; // equal placements the shorter text wins
constexpr int Unreachable = INT_MIN / 2;

// Terms up to this length are placed by dynamic programming on the stack; longer ones
// (nobody types them) are placed greedily.
constexpr int MaxTermLength = 128;

enum Kind : quint8 { Blank, Delimiter, Lower, Upper, Digit, Letter };

inline int countTrailingZeros(uint mask)
{
    return int(qCountTrailingZeroBits(quint32(mask)));
}

Kind kindOf(QChar c)
{
    if (c.isSpace()) {
        return Blank;
    }
    if (c.isDigit()) {
        return Digit;
    }
    if (c.isLower()) {
        return Lower;
    }
    if (c.isUpper() || c.isTitleCase()) {
        return Upper;
    }
    if (c.isLetterOrNumber() || c.isMark() || c.isSurrogate()) {
        return Letter;
    }
    return Delimiter;
}

int bonusFor(Kind previous, Kind current)
{
    if (current == Blank || current == Delimiter) {
        return 0;
    }
    switch (previous) {
    case Blank:
        return BonusWhite;
    case Delimiter:
        return BonusDelimiter;
    case Lower:
        return current == Upper || current == Digit ? BonusCamel : 0;
    case Upper:
    case Letter:
        return current == Digit ? BonusCamel : 0;
    case Digit:
        return 0;
    }
    return 0;
}

// Whether a character of kind \a current is the last of its word when \a next follows.
bool endsWordBefore(Kind current, Kind next)
{
    return next == Blank || next == Delimiter || bonusFor(current, next) > 0;
}

// The base letter of a character: canonical decompositions followed to their first
// character ("Ö" -> "O", "ǖ" -> "u"), plus the letters with a stroke that have none.
char16_t baseLetter(char16_t c)
{
    switch (c) {
    case 0x00D8:
    case 0x00F8:
        return u'o'; // Ø ø
    case 0x0110:
    case 0x0111:
        return u'd'; // Đ đ
    case 0x0126:
    case 0x0127:
        return u'h'; // Ħ ħ
    case 0x0131:
        return u'i'; // dotless i
    case 0x0141:
    case 0x0142:
        return u'l'; // Ł ł
    default:
        break;
    }
    for (int depth = 0; depth < 4 && QChar::decompositionTag(c) == QChar::Canonical; ++depth) {
        const QString decomposition = QChar::decomposition(c);
        if (decomposition.isEmpty() || decomposition.at(0).isSurrogate()) {
            break;
        }
        c = decomposition.at(0).unicode();
    }
    return c;
}

// Folded character and kind of every unit below the table's end, built once per process.
// Above it (CJK and beyond) units are case-folded on the fly; they have no diacritics.
constexpr int TableSize = 0x3000;

struct CharTable
{
    std::array<char16_t, TableSize> folded;
    std::array<Kind, TableSize> kind;

    CharTable()
    {
        for (int c = 0; c < TableSize; ++c) {
            const char16_t base = baseLetter(char16_t(c));
            folded[c] = QChar::toCaseFolded(base);
            kind[c] = kindOf(QChar(char16_t(c)));
        }
    }
    char16_t fold(QChar c) const
    {
        const char16_t u = c.unicode();
        return u < TableSize ? folded[u] : QChar::toCaseFolded(u);
    }
    Kind kindAt(QChar c) const
    {
        const char16_t u = c.unicode();
        return u < TableSize ? kind[u] : kindOf(c);
    }
};

inline const CharTable &charTable()
{
    static const CharTable table;
    return table;
}

// Text accessors for the matcher: a raw text is folded as it is read, a prepared one was
// folded before.
class RawText
{
public:
    RawText(QStringView text, const CharTable &table)
        : m_text(text.data())
        , m_size(int(std::min<qsizetype>(text.size(), INT_MAX)))
        , m_table(table)
    { }
    int size() const { return m_size; }
    char16_t at(int j) const { return m_table.fold(m_text[j]); }
    int bonus(int j) const
    {
        return bonusFor(j > 0 ? m_table.kindAt(m_text[j - 1]) : Blank, m_table.kindAt(m_text[j]));
    }
    bool endsWord(int j) const
    {
        return j + 1 == m_size || endsWordBefore(m_table.kindAt(m_text[j]), m_table.kindAt(m_text[j + 1]));
    }
#ifdef __SSE2__
    // Which of the Block units from \a start on may fold to \a wanted, one bit each: its
    // ASCII forms and every unit above ASCII (to be checked by the fold table).
    static constexpr int Block = 8;
    uint candidates(int start, char16_t wanted) const
    {
        const char16_t upper = wanted >= u'a' && wanted <= u'z' ? char16_t(wanted - 0x20) : wanted;
        const __m128i block = _mm_loadu_si128(reinterpret_cast<const __m128i *>(m_text + start));
        const __m128i zero = _mm_setzero_si128();
        const __m128i ascii = _mm_cmpeq_epi16(_mm_and_si128(block, _mm_set1_epi16(short(0xFF80))), zero);
        const __m128i hits =
            _mm_or_si128(_mm_or_si128(_mm_cmpeq_epi16(block, _mm_set1_epi16(short(wanted < 0x80 ? wanted : 0x80))),
                                      _mm_cmpeq_epi16(block, _mm_set1_epi16(short(upper < 0x80 ? upper : 0x80)))),
                         _mm_cmpeq_epi16(ascii, zero));
        return uint(_mm_movemask_epi8(_mm_packs_epi16(hits, zero)));
    }
#endif

private:
    const QChar *m_text;
    int m_size;
    const CharTable &m_table;
};

// A prepared text's byte per character: the bonus, and whether the character ends a word.
constexpr char BonusMask = 0x3f;
constexpr char EndsWordFlag = 0x40;

class PreparedText
{
public:
    PreparedText(const QString &folded, const QByteArray &bonus)
        : m_folded(folded.constData())
        , m_bonus(bonus.constData())
        , m_size(folded.size())
    { }
    int size() const { return m_size; }
    char16_t at(int j) const { return m_folded[j].unicode(); }
    int bonus(int j) const { return m_bonus[j] & BonusMask; }
    bool endsWord(int j) const { return m_bonus[j] & EndsWordFlag; }
#ifdef __SSE2__
    // Which of the Block units from \a start on are \a wanted, one bit each.
    static constexpr int Block = 8;
    uint candidates(int start, char16_t wanted) const
    {
        const __m128i block = _mm_loadu_si128(reinterpret_cast<const __m128i *>(m_folded + start));
        const __m128i hits = _mm_cmpeq_epi16(block, _mm_set1_epi16(short(wanted)));
        return uint(_mm_movemask_epi8(_mm_packs_epi16(hits, _mm_setzero_si128())));
    }
#endif

private:
    const QChar *m_folded;
    const char *m_bonus;
    int m_size;
};

class Latin1Text
{
public:
    Latin1Text(QLatin1String text, const CharTable &table)
        : m_text(reinterpret_cast<const uchar *>(text.data()))
        , m_size(text.size())
        , m_table(table)
    { }
    int size() const { return m_size; }
    char16_t at(int j) const { return m_table.folded[m_text[j]]; }
    int bonus(int j) const { return bonusFor(j > 0 ? m_table.kind[m_text[j - 1]] : Blank, m_table.kind[m_text[j]]); }
    bool endsWord(int j) const
    {
        return j + 1 == m_size || endsWordBefore(m_table.kind[m_text[j]], m_table.kind[m_text[j + 1]]);
    }
#ifdef __SSE2__
    // Which of the Block bytes from \a start on may fold to \a wanted, one bit each: its
    // ASCII forms and every byte above ASCII (accented letters fold to ASCII ones), to be
    // checked by the fold table.
    static constexpr int Block = 16;
    uint candidates(int start, char16_t wanted) const
    {
        const char16_t upper = wanted >= u'a' && wanted <= u'z' ? char16_t(wanted - 0x20) : wanted;
        const __m128i block = _mm_loadu_si128(reinterpret_cast<const __m128i *>(m_text + start));
        const __m128i hits = _mm_or_si128(_mm_cmpeq_epi8(block, _mm_set1_epi8(char(wanted < 0x80 ? wanted : 0x80))),
                                          _mm_cmpeq_epi8(block, _mm_set1_epi8(char(upper < 0x80 ? upper : 0x80))));
        return uint(_mm_movemask_epi8(hits) | _mm_movemask_epi8(block));
    }
#endif

private:
    const uchar *m_text;
    int m_size;
    const CharTable &m_table;
};

int leadingPenalty(int position)
{
    return std::max(LeadingPenaltyMax, position * LeadingPenalty);
}

// One term of a pattern: its characters folded (in the reader's buffer or a prepared
// pattern), or, for a raw term too long for the buffer, folded as they are read.
struct Term
{
    const char16_t *folded = nullptr;
    QStringView raw;
    int length = 0;
    char16_t buffer[MaxTermLength];

    // Whether the placement table takes it.
    bool placeable() const { return length <= MaxTermLength; }
    char16_t at(int i, const CharTable &table) const { return folded ? folded[i] : table.fold(raw[i]); }
    // Folds a raw term into the buffer, once it is known to be needed whole.
    void fold(const CharTable &table)
    {
        if (!folded && placeable()) {
            for (int i = 0; i < length; ++i) {
                buffer[i] = table.fold(raw[i]);
            }
            folded = buffer;
        }
    }
};

// Walks the blank-separated terms of a pattern given as text.
class TermReader
{
public:
    explicit TermReader(QStringView pattern)
        : m_pattern(pattern)
    { }
    // The term's characters are folded only as far as matching needs them.
    bool next(Term &term)
    {
        const QChar *pattern = m_pattern.data();
        const qsizetype size = m_pattern.size();
        while (m_position < size && pattern[m_position].isSpace()) {
            ++m_position;
        }
        if (m_position == size) {
            return false;
        }
        const qsizetype start = m_position;
        while (m_position < size && !pattern[m_position].isSpace()) {
            ++m_position;
        }
        term.raw = QStringView(pattern + start, m_position - start);
        term.length = int(std::min<qsizetype>(term.raw.size(), INT_MAX));
        term.folded = nullptr;
        return true;
    }

private:
    QStringView m_pattern;
    qsizetype m_position = 0;
};

// Walks the terms of a prepared pattern.
class PreparedTerms
{
public:
    explicit PreparedTerms(const Pattern &pattern)
        : m_pattern(pattern)
    { }
    bool next(Term &term)
    {
        if (m_index == m_pattern.termCount()) {
            return false;
        }
        const QStringView folded = m_pattern.term(m_index++);
        term.folded = folded.utf16();
        term.raw = folded;
        term.length = int(folded.size());
        return true;
    }

private:
    const Pattern &m_pattern;
    int m_index = 0;
};

// The first position at which the whole term has been found in order, greedily; -1 if
// it is not a subsequence. first receives the position of the term's first character.
template<class Text>
int greedyEnd(const Term &term, const Text &text, const CharTable &table, int &first)
{
    int i = 0;
    int j = 0;
    const int size = text.size();
    char16_t wanted = term.at(0, table);
#ifdef __SSE2__
    // A block at a time: its candidates for the wanted character, and after each hit the
    // candidates for the next one behind it.
    for (; j + Text::Block <= size; j += Text::Block) {
        uint mask = text.candidates(j, wanted);
        while (mask) {
            const int offset = countTrailingZeros(mask);
            if (text.at(j + offset) != wanted) {
                mask &= mask - 1;
                continue;
            }
            if (i == 0) {
                first = j + offset;
            }
            if (++i == term.length) {
                return j + offset;
            }
            wanted = term.at(i, table);
            mask = offset + 1 < Text::Block ? text.candidates(j, wanted) & (~0u << (offset + 1)) : 0;
        }
    }
#endif
    for (; j < size; ++j) {
        if (text.at(j) == wanted) {
            if (i == 0) {
                first = j;
            }
            if (++i == term.length) {
                return j;
            }
            wanted = term.at(i, table);
        }
    }
    return -1;
}

template<class Text>
bool hasPrefix(const char16_t *term, int length, const Text &text)
{
    if (length > text.size()) {
        return false;
    }
    for (int i = 0; i < length; ++i) {
        if (text.at(i) != term[i]) {
            return false;
        }
    }
    return true;
}

// A single character: its best occurrence, no table needed.
template<class Text>
int scoreSingle(char16_t c, int first, const Text &text)
{
    int best = Unreachable;
    const int size = text.size();
    for (int j = first; j < size; ++j) {
        if (text.at(j) != c) {
            continue;
        }
        const int score = ScoreMatch + text.bonus(j) * FirstCharMultiplier + leadingPenalty(j);
        best = std::max(best, score);
        if (j == 0) {
            break; // nothing later beats the first character with its full bonus
        }
    }
    return best + (text.at(0) == c ? PrefixBonus : 0);
}

// Where backtracking needs it, the predecessor column of every cell of the table.
struct Trace
{
    QVector<int> previous; // [i * width + (j - first)]: column of term[i - 1], or -1
    int first = 0;
    int width = 0;
    int end = -1; // column of the last character in the best placement
};

// The best placement of a term over the columns first..last. Per column and term character
// it keeps the best score with that character matched in the previous column (a run goes
// on) and the best with a gap since: a short gap's cost grows with its length, any longer
// one costs GapMax. Memory is a few values per term character.
template<bool Tracing, class Text>
int scorePlacement(const char16_t *term, int length, const Text &text, int first, int last, Trace *trace)
{
    int consecutive[MaxTermLength];
    int growing[MaxTermLength];
    int capped[MaxTermLength];
    int growingFrom[Tracing ? MaxTermLength : 1];
    int cappedFrom[Tracing ? MaxTermLength : 1];
    std::fill_n(consecutive, length, Unreachable);
    std::fill_n(growing, length, Unreachable);
    std::fill_n(capped, length, Unreachable);
    int best = Unreachable;
    for (int j = first; j <= last; ++j) {
        const char16_t c = text.at(j);
        int bonus = -1;
        int runBonus = 0;
        const int top = std::min(length - 1, j - first);
        for (int i = top; i >= 0; --i) {
            int here = Unreachable;
            int from = -1;
            if (c == term[i]) {
                if (bonus < 0) {
                    bonus = text.bonus(j);
                    runBonus = std::max(bonus, BonusConsecutive) + (text.endsWord(j) ? BonusWordEnd : 0);
                }
                if (i == 0) {
                    here = ScoreMatch + bonus * FirstCharMultiplier + leadingPenalty(j);
                } else {
                    const int run =
                        consecutive[i - 1] > Unreachable ? consecutive[i - 1] + ScoreMatch + runBonus : Unreachable;
                    const bool fromGrowing = growing[i - 1] >= capped[i - 1];
                    const int gapped = fromGrowing ? growing[i - 1] : capped[i - 1];
                    const int jump = gapped > Unreachable ? gapped + ScoreMatch + bonus : Unreachable;
                    if (run >= jump) {
                        here = run;
                        from = j - 1;
                    } else {
                        here = jump;
                        if constexpr (Tracing) {
                            from = fromGrowing ? growingFrom[i - 1] : cappedFrom[i - 1];
                        }
                    }
                }
            }
            // The gap states for the next column: older gaps grow by one, and the match of
            // the previous column opens a gap.
            if (growing[i] > Unreachable) {
                growing[i] += GapExtend;
            }
            if (consecutive[i] > Unreachable) {
                if (consecutive[i] + GapStart > growing[i]) {
                    growing[i] = consecutive[i] + GapStart;
                    if constexpr (Tracing) {
                        growingFrom[i] = j - 1;
                    }
                }
                if (consecutive[i] + GapMax > capped[i]) {
                    capped[i] = consecutive[i] + GapMax;
                    if constexpr (Tracing) {
                        cappedFrom[i] = j - 1;
                    }
                }
            }
            consecutive[i] = here;
            if constexpr (Tracing) {
                if (here > Unreachable) {
                    trace->previous[i * trace->width + (j - first)] = from;
                }
            }
            if (i == length - 1 && here > best) {
                best = here;
                if constexpr (Tracing) {
                    trace->end = j;
                }
            }
        }
    }
    return best;
}

// Scores a term placed greedily: for terms too long for the table.
template<class Text>
int scoreGreedy(const Term &term, const Text &text, const CharTable &table, int *positions)
{
    int score = 0;
    int i = 0;
    int previous = -2;
    const int size = text.size();
    for (int j = 0; j < size && i < term.length; ++j) {
        if (text.at(j) != term.at(i, table)) {
            continue;
        }
        const int bonus = text.bonus(j);
        if (i == 0) {
            score += ScoreMatch + bonus * FirstCharMultiplier + leadingPenalty(j);
        } else if (previous == j - 1) {
            score += ScoreMatch + std::max(bonus, BonusConsecutive) + (text.endsWord(j) ? BonusWordEnd : 0);
        } else {
            score += ScoreMatch + bonus + std::max(GapMax, GapStart + (j - previous - 2) * GapExtend);
        }
        if (positions) {
            positions[i] = j;
        }
        previous = j;
        ++i;
    }
    return i == term.length ? score : Unreachable;
}

// The score of one term, or Unreachable when it does not match.
template<class Text>
int scoreTerm(Term &term, const Text &text, const CharTable &table)
{
    if (!term.placeable()) {
        return scoreGreedy(term, text, table, nullptr);
    }
    int first = 0;
    if (greedyEnd(term, text, table, first) < 0) {
        return Unreachable;
    }
    term.fold(table);
    if (term.length == 1) {
        return scoreSingle(term.folded[0], first, text);
    }
    int last = text.size() - 1;
    while (text.at(last) != term.folded[term.length - 1]) {
        --last;
    }
    const int placed = scorePlacement<false>(term.folded, term.length, text, first, last, nullptr);
    return placed + (hasPrefix(term.folded, term.length, text) ? PrefixBonus : 0);
}

template<class Terms, class Text>
Result matchText(Terms &terms, const Text &text, const CharTable &table)
{
    Result result;
    Term term;
    int matchedCharacters = 0;
    while (terms.next(term)) {
        const int score = scoreTerm(term, text, table);
        if (score == Unreachable) {
            return Result();
        }
        result.score += score;
        matchedCharacters += term.length;
    }
    if (matchedCharacters > 0) {
        const int unmatched = std::max(0, text.size() - matchedCharacters);
        result.score += std::max(UnmatchedPenaltyMax, -(unmatched / UnmatchedPerPenalty));
    }
    result.matched = true;
    return result;
}

// Marks the characters of the best placement of a term (or, when it does not match and
// partial ranges are wanted, of its longest matching beginning) in matched.
void markTerm(Term &term, const RawText &text, const CharTable &table, bool partial, QVector<bool> &matched)
{
    int first = 0;
    const bool whole = term.placeable() && greedyEnd(term, text, table, first) >= 0;
    term.fold(table);
    // Tracing needs length x columns cells; a term too long for the table, or a table too
    // large, falls back to the greedy placement.
    const qint64 cells = qint64(term.length) * (text.size() - first);
    if (whole && cells <= (1 << 22)) {
        int last = text.size() - 1;
        while (text.at(last) != term.folded[term.length - 1]) {
            --last;
        }
        Trace trace;
        trace.first = first;
        trace.width = last - first + 1;
        trace.previous.fill(-1, term.length * trace.width);
        scorePlacement<true>(term.folded, term.length, text, first, last, &trace);
        for (int i = term.length - 1, j = trace.end; i >= 0 && j >= 0; --i) {
            matched[j] = true;
            j = trace.previous[i * trace.width + (j - first)];
        }
        return;
    }
    // Greedy: the longest beginning of the term found in order.
    int i = 0;
    QVector<int> positions;
    for (int j = 0; j < text.size() && i < term.length; ++j) {
        if (text.at(j) == term.at(i, table)) {
            positions.append(j);
            ++i;
        }
    }
    if (i == term.length || partial) {
        for (int position : qAsConst(positions)) {
            matched[position] = true;
        }
    }
}
} // namespace

FoldedText::FoldedText(QStringView text)
{
    const CharTable &table = charTable();
    const RawText raw(text, table);
    m_folded.resize(raw.size());
    m_bonus.resize(raw.size());
    QChar *folded = m_folded.data();
    char *bonus = m_bonus.data();
    for (int j = 0; j < raw.size(); ++j) {
        folded[j] = QChar(raw.at(j));
        bonus[j] = char(raw.bonus(j) | (raw.endsWord(j) ? EndsWordFlag : 0));
    }
}

Pattern::Pattern(QStringView pattern)
{
    const CharTable &table = charTable();
    m_folded.reserve(int(pattern.size()));
    bool inTerm = false;
    for (const QChar c : pattern) {
        if (c.isSpace()) {
            if (inTerm) {
                m_termEnds.append(m_folded.size());
            }
            inTerm = false;
            continue;
        }
        m_folded.append(QChar(table.fold(c)));
        inTerm = true;
    }
    if (inTerm) {
        m_termEnds.append(m_folded.size());
    }
}

Result match(QStringView pattern, QStringView text)
{
    const CharTable &table = charTable();
    TermReader terms(pattern);
    return matchText(terms, RawText(text, table), table);
}

Result match(QStringView pattern, const FoldedText &text)
{
    const CharTable &table = charTable();
    TermReader terms(pattern);
    return matchText(terms, PreparedText(text.m_folded, text.m_bonus), table);
}

Result match(const Pattern &pattern, QStringView text)
{
    const CharTable &table = charTable();
    PreparedTerms terms(pattern);
    return matchText(terms, RawText(text, table), table);
}

Result match(const Pattern &pattern, QLatin1String text)
{
    const CharTable &table = charTable();
    PreparedTerms terms(pattern);
    return matchText(terms, Latin1Text(text, table), table);
}

Result match(const Pattern &pattern, const FoldedText &text)
{
    PreparedTerms terms(pattern);
    return matchText(terms, PreparedText(text.m_folded, text.m_bonus), charTable());
}

bool matchSimple(QStringView pattern, QStringView text)
{
    const CharTable &table = charTable();
    qsizetype i = 0;
    const qsizetype length = pattern.size();
    if (length == 0) {
        return true;
    }
    char16_t wanted = table.fold(pattern[0]);
    for (const QChar c : text) {
        if (table.fold(c) == wanted) {
            if (++i == length) {
                return true;
            }
            wanted = table.fold(pattern[i]);
        }
    }
    return false;
}

QVector<Range> matchedRanges(QStringView pattern, QStringView text, RangeType type)
{
    const CharTable &table = charTable();
    const RawText raw(text, table);
    const bool partial = type == RangeType::Partial;
    TermReader allTerms(pattern);
    if (!partial && !matchText(allTerms, raw, table).matched) {
        return {};
    }
    QVector<bool> matched(raw.size(), false);
    TermReader terms(pattern);
    Term term;
    while (terms.next(term)) {
        markTerm(term, raw, table, partial, matched);
    }
    QVector<Range> ranges;
    for (int j = 0; j < raw.size(); ++j) {
        if (!matched[j]) {
            continue;
        }
        if (!ranges.isEmpty() && ranges.last().start + ranges.last().length == j) {
            ++ranges.last().length;
        } else {
            ranges.append(Range { j, 1 });
        }
    }
    return ranges;
}
} // namespace VyFuzzyMatcher
