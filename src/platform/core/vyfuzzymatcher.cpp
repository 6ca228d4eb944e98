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
// Scoring, per term. A matched character is worth ScoreMatch. A character that starts a run
// (after a gap, or the term's first) adds the bonus of its position, the term's first
// character twice: word starts (after a blank or the text's start) most, then starts after
// punctuation and camel humps. A character that goes on a run adds RunSecond as the run's
// second character and RunLonger from the third on, so that two initials ("sa" in "Save As")
// beat a word's first two letters ("Save"), while three letters of a word beat three
// initials. A run from a word's start to its end (a whole word) adds WordEnd.
constexpr int ScoreMatch = 64;
constexpr int BonusWhite = 80;
constexpr int BonusDelimiter = 72; // after punctuation: "_", "-", "/", ":", "." ...
constexpr int BonusCamel = 64; // an upper-case letter after a lower-case one, a digit after a letter
constexpr int FirstCharMultiplier = 2;
constexpr int RunSecond = 32;
constexpr int RunLonger = 80;
constexpr int WordEnd = 32;
// A gap costs GapStart, and GapExtend for every further character, at most GapMax; every
// word it skips costs SkipWord on top, so initials of consecutive words beat initials that
// leave words out. Short words ("to", "of", "a") are left out of initials often: they cost
// less.
constexpr int GapStart = -16;
constexpr int GapExtend = -4;
constexpr int GapMax = -32;
constexpr int SkipWord = -24;
constexpr int SkipShortWord = -8;
constexpr int ShortWordLength = 3;
constexpr int LeadingPenalty = -2; // per character before a term's first
constexpr int LeadingPenaltyMax = -16;
constexpr int PrefixBonus = 32; // the text (or the command of a line) starts with the term
// Per pair of consecutive terms that the text holds in the order they were typed.
constexpr int InOrderBonus = 48;
// Of two equal matches, the one with fewer words and fewer letters left over ranks first.
constexpr int PenaltyPerWord = -2;
constexpr int PenaltyPerUnmatchedLetter = -1;
constexpr int ShapePenaltyMax = -40;
constexpr int Unreachable = INT_MIN / 2;

// Terms up to this length are placed by dynamic programming on the stack; longer ones
// (nobody types them) are placed greedily.
constexpr int MaxTermLength = 128;
// The terms whose first position the first pass keeps for the second; more are searched
// again.
constexpr int MaxRememberedTerms = 32;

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

bool isWordCharacter(Kind kind)
{
    return kind != Blank && kind != Delimiter;
}

int bonusFor(Kind previous, Kind current)
{
    if (!isWordCharacter(current)) {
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
    return !isWordCharacter(next) || bonusFor(current, next) > 0;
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

// Where the command of a line "Menu: Command" starts (after the first colon and its blank),
// 0 for a text without one: a match in the menu name counts half (see Context).
template<class Text>
int commandStartOf(const Text &text)
{
    const int size = text.size();
    for (int j = 0; j + 1 < size; ++j) {
        if (text.at(j) == u':' && text.kind(j + 1) == Blank) {
            return j + 2;
        }
    }
    return 0;
}

// The words and the letters (and digits) of the text from \a start on.
struct Shape
{
    int words = 0;
    int letters = 0;
};

template<class Text>
Shape shapeOf(const Text &text, int start)
{
    Shape shape;
    for (int j = start; j < text.size(); ++j) {
        const Kind kind = text.kind(j);
        if (isWordCharacter(kind)) {
            ++shape.letters;
            shape.words += j == start || bonusFor(text.kind(j - 1), kind) > 0;
        }
    }
    return shape;
}

// Text accessors for the matcher: a raw text is folded as it is read, a prepared one was
// folded before. Each gives the folded character, the kind and the bonus of a position,
// whether it ends a word, and the command start and shape (kept by a prepared text).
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
    Kind kind(int j) const { return m_table.kindAt(m_text[j]); }
    int bonus(int j) const { return bonusFor(j > 0 ? kind(j - 1) : Blank, kind(j)); }
    bool endsWord(int j) const { return j + 1 == m_size || endsWordBefore(kind(j), kind(j + 1)); }
    int commandStart() const { return commandStartOf(*this); }
    Shape shape(int start) const { return shapeOf(*this, start); }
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

// A prepared text's byte per character: its kind, and whether it ends a word.
constexpr char KindMask = 0x07;
constexpr char EndsWordFlag = 0x08;
constexpr char BonusShift = 4; // the bonus, in steps of 8 points

class PreparedText
{
public:
    PreparedText(const QString &folded, const QByteArray &bonus, int commandStart, Shape shape)
        : m_folded(folded.constData())
        , m_bonus(bonus.constData())
        , m_size(folded.size())
        , m_commandStart(commandStart)
        , m_shape(shape)
    { }
    int size() const { return m_size; }
    char16_t at(int j) const { return m_folded[j].unicode(); }
    Kind kind(int j) const { return Kind(m_bonus[j] & KindMask); }
    int bonus(int j) const { return (uchar(m_bonus[j]) >> BonusShift) * 8; }
    bool endsWord(int j) const { return m_bonus[j] & EndsWordFlag; }
    int commandStart() const { return m_commandStart; }
    Shape shape(int) const { return m_shape; }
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
    int m_commandStart;
    Shape m_shape;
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
    Kind kind(int j) const { return m_table.kind[m_text[j]]; }
    int bonus(int j) const { return bonusFor(j > 0 ? kind(j - 1) : Blank, kind(j)); }
    bool endsWord(int j) const { return j + 1 == m_size || endsWordBefore(kind(j), kind(j + 1)); }
    int commandStart() const { return commandStartOf(*this); }
    Shape shape(int start) const { return shapeOf(*this, start); }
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

/**
 * Where a text's command starts. Before it (the menu name of a line "Menu: Command") what a
 * character gains counts half, so that a match in the command is not outweighed by a stray
 * one on the menu name; a term's leading characters and the text's prefix are counted from
 * the part the term starts in.
 */
struct Context
{
    int commandStart = 0;

    int gain(int j, int points) const { return j < commandStart ? points / 2 : points; }
    int leadingPenalty(int j) const
    {
        const int anchor = j >= commandStart ? commandStart : 0;
        return std::max(LeadingPenaltyMax, (j - anchor) * LeadingPenalty);
    }
};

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
    void rewind() { m_position = 0; }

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
    void rewind() { m_index = 0; }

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
bool hasPrefixAt(const char16_t *term, int length, const Text &text, int start)
{
    if (length > text.size() - start) {
        return false;
    }
    for (int i = 0; i < length; ++i) {
        if (text.at(start + i) != term[i]) {
            return false;
        }
    }
    return true;
}

// A term's best placement: its score and the position of its first character.
struct Placement
{
    int score = Unreachable;
    int start = -1;
};

// A single character: its best occurrence, no table needed.
template<class Text>
Placement scoreSingle(char16_t c, int first, const Text &text, const Context &context)
{
    Placement best;
    const int size = text.size();
    for (int j = first; j < size; ++j) {
        if (text.at(j) != c) {
            continue;
        }
        const int score = context.gain(j, ScoreMatch + text.bonus(j) * FirstCharMultiplier) + context.leadingPenalty(j);
        if (score > best.score) {
            best = Placement { score, j };
        }
    }
    if (context.commandStart < size && text.at(context.commandStart) == c) {
        best.score += PrefixBonus;
    }
    return best;
}

// What a gap costs for leaving out the word that starts at \a j.
template<class Text>
int skipPenalty(const Text &text, int j)
{
    const int end = std::min(text.size(), j + ShortWordLength);
    for (int k = j; k < end; ++k) {
        if (text.endsWord(k)) {
            return SkipShortWord;
        }
    }
    return SkipWord;
}

// Where backtracking needs it, the predecessor column of every cell of the table.
struct Trace
{
    QVector<int> previous; // [i * width + (j - first)]: column of term[i - 1], or -1
    int first = 0;
    int width = 0;
    int end = -1; // column of the last character in the best placement
};

// What the placement table keeps of a match in the previous column: whether its run is
// longer than one character, and whether the run began at a word's start.
enum RunFlag : quint8 { RunIsLong = 1, RunFromWordStart = 2 };

// The best placement of a term over the columns first..last. Per column and term character
// it keeps the best score with that character matched in the previous column (a run goes
// on) and the best with a gap since: a short gap's cost grows with its length, any longer
// one costs GapMax. Memory is a few values per term character.
template<bool Tracing, class Text>
Placement scorePlacement(const char16_t *term, int length, const Text &text, int first, int last,
                         const Context &context, Trace *trace)
{
    int consecutive[MaxTermLength];
    quint8 runFlags[MaxTermLength];
    int consecutiveStart[MaxTermLength];
    int growing[MaxTermLength];
    int growingStart[MaxTermLength];
    int capped[MaxTermLength];
    int cappedStart[MaxTermLength];
    int growingFrom[Tracing ? MaxTermLength : 1];
    int cappedFrom[Tracing ? MaxTermLength : 1];
    std::fill_n(consecutive, length, Unreachable);
    std::fill_n(growing, length, Unreachable);
    std::fill_n(capped, length, Unreachable);
    Placement best;
    for (int j = first; j <= last; ++j) {
        const char16_t c = text.at(j);
        const int bonus = text.bonus(j);
        const int skip = bonus > 0 ? skipPenalty(text, j) : 0; // a gap over this column skips a word
        const int top = std::min(length - 1, j - first);
        for (int i = top; i >= 0; --i) {
            int here = Unreachable;
            int hereStart = j;
            quint8 hereFlags = bonus > 0 ? RunFromWordStart : 0;
            int from = -1;
            if (c == term[i]) {
                if (i == 0) {
                    here = context.gain(j, ScoreMatch + bonus * FirstCharMultiplier) + context.leadingPenalty(j);
                } else {
                    int run = Unreachable;
                    if (consecutive[i - 1] > Unreachable) {
                        const quint8 flags = runFlags[i - 1];
                        const int wholeWord = (flags & RunFromWordStart) && text.endsWord(j) ? WordEnd : 0;
                        run = consecutive[i - 1]
                            + context.gain(j, ScoreMatch + (flags & RunIsLong ? RunLonger : RunSecond) + wholeWord);
                    }
                    const bool fromGrowing = growing[i - 1] >= capped[i - 1];
                    const int gapped = fromGrowing ? growing[i - 1] : capped[i - 1];
                    const int jump = gapped > Unreachable ? gapped + context.gain(j, ScoreMatch + bonus) : Unreachable;
                    if (run >= jump && run > Unreachable) {
                        here = run;
                        hereStart = consecutiveStart[i - 1];
                        hereFlags = quint8(RunIsLong | (runFlags[i - 1] & RunFromWordStart));
                        from = j - 1;
                    } else if (jump > Unreachable) {
                        here = jump;
                        hereStart = fromGrowing ? growingStart[i - 1] : cappedStart[i - 1];
                        if constexpr (Tracing) {
                            from = fromGrowing ? growingFrom[i - 1] : cappedFrom[i - 1];
                        }
                    }
                }
            }
            // The gap states for the next column: older gaps grow by one, the match of the
            // previous column opens a gap, and a gap over a word's start skips the word.
            if (growing[i] > Unreachable) {
                growing[i] += GapExtend + skip;
            }
            if (capped[i] > Unreachable) {
                capped[i] += skip;
            }
            if (consecutive[i] > Unreachable) {
                if (consecutive[i] + GapStart + skip > growing[i]) {
                    growing[i] = consecutive[i] + GapStart + skip;
                    growingStart[i] = consecutiveStart[i];
                    if constexpr (Tracing) {
                        growingFrom[i] = j - 1;
                    }
                }
                if (consecutive[i] + GapMax + skip > capped[i]) {
                    capped[i] = consecutive[i] + GapMax + skip;
                    cappedStart[i] = consecutiveStart[i];
                    if constexpr (Tracing) {
                        cappedFrom[i] = j - 1;
                    }
                }
            }
            consecutive[i] = here;
            runFlags[i] = hereFlags;
            consecutiveStart[i] = hereStart;
            if constexpr (Tracing) {
                if (here > Unreachable) {
                    trace->previous[i * trace->width + (j - first)] = from;
                }
            }
            if (i == length - 1 && here > best.score) {
                best = Placement { here, hereStart };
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
Placement scoreGreedy(const Term &term, const Text &text, const CharTable &table, const Context &context,
                      int *positions)
{
    Placement placement { 0, -1 };
    int i = 0;
    int previous = -2;
    const int size = text.size();
    for (int j = 0; j < size && i < term.length; ++j) {
        if (text.at(j) != term.at(i, table)) {
            continue;
        }
        const int bonus = text.bonus(j);
        if (i == 0) {
            placement.score += context.gain(j, ScoreMatch + bonus * FirstCharMultiplier) + context.leadingPenalty(j);
            placement.start = j;
        } else if (previous == j - 1) {
            placement.score += context.gain(j, ScoreMatch + (i > 1 ? RunLonger : RunSecond));
        } else {
            placement.score +=
                context.gain(j, ScoreMatch + bonus) + std::max(GapMax, GapStart + (j - previous - 2) * GapExtend);
        }
        if (positions) {
            positions[i] = j;
        }
        previous = j;
        ++i;
    }
    return i == term.length ? placement : Placement();
}

// The best placement of one term whose first character the in-order search found at \a first.
template<class Text>
Placement scoreTerm(Term &term, int first, const Text &text, const CharTable &table, const Context &context)
{
    if (!term.placeable()) {
        return scoreGreedy(term, text, table, context, nullptr);
    }
    term.fold(table);
    if (term.length == 1) {
        return scoreSingle(term.folded[0], first, text, context);
    }
    int last = text.size() - 1;
    while (text.at(last) != term.folded[term.length - 1]) {
        --last;
    }
    Placement placement = scorePlacement<false>(term.folded, term.length, text, first, last, context, nullptr);
    if (hasPrefixAt(term.folded, term.length, text, context.commandStart)) {
        placement.score += PrefixBonus;
    }
    return placement;
}

// Whether every term is an in-order subsequence of the text: rejects most texts before
// any is scored, whatever the order of the terms. firsts receives the position of each
// term's first character, as far as it has room.
template<class Terms, class Text>
bool allTermsFound(Terms &terms, const Text &text, const CharTable &table, int *firsts)
{
    Term term;
    for (int index = 0; terms.next(term); ++index) {
        int first = 0;
        if (!term.placeable() ? scoreGreedy(term, text, table, Context(), nullptr).start < 0
                              : greedyEnd(term, text, table, first) < 0) {
            return false;
        }
        if (index < MaxRememberedTerms) {
            firsts[index] = first;
        }
    }
    return true;
}

template<class Terms, class Text>
Result matchText(Terms &terms, const Text &text, const CharTable &table)
{
    int firsts[MaxRememberedTerms];
    if (!allTermsFound(terms, text, table, firsts)) {
        return Result();
    }
    terms.rewind();
    const Context context { text.commandStart() };
    Result result;
    Term term;
    int matchedCharacters = 0;
    int previousStart = -1;
    for (int index = 0; terms.next(term); ++index) {
        int first = 0;
        if (index < MaxRememberedTerms) {
            first = firsts[index];
        } else if (term.placeable()) {
            greedyEnd(term, text, table, first);
        }
        const Placement placement = scoreTerm(term, first, text, table, context);
        result.score += placement.score;
        if (index > 0 && placement.start > previousStart) {
            result.score += InOrderBonus;
        }
        previousStart = placement.start;
        matchedCharacters += term.length;
    }
    if (matchedCharacters > 0) {
        const Shape shape = text.shape(context.commandStart);
        const int unmatched = std::max(0, shape.letters - matchedCharacters);
        result.score += std::max(ShapePenaltyMax, shape.words * PenaltyPerWord + unmatched * PenaltyPerUnmatchedLetter);
    }
    result.matched = true;
    return result;
}

// Marks the characters of the best placement of a term (or, when it does not match and
// partial ranges are wanted, of its longest matching beginning) in matched.
void markTerm(Term &term, const RawText &text, const CharTable &table, const Context &context, bool partial,
              QVector<bool> &matched)
{
    int first = 0;
    const bool whole = term.placeable() && greedyEnd(term, text, table, first) >= 0;
    term.fold(table);
    // Tracing needs length x columns cells; a term too long for the table, or a table too
    // large, falls back to the greedy placement.
    const qint64 cells = qint64(term.length) * (text.size() - first);
    if (whole && term.length == 1) {
        matched[scoreSingle(term.folded[0], first, text, context).start] = true;
        return;
    }
    if (whole && cells <= (1 << 22)) {
        int last = text.size() - 1;
        while (text.at(last) != term.folded[term.length - 1]) {
            --last;
        }
        Trace trace;
        trace.first = first;
        trace.width = last - first + 1;
        trace.previous.fill(-1, term.length * trace.width);
        scorePlacement<true>(term.folded, term.length, text, first, last, context, &trace);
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
        bonus[j] = char(raw.kind(j) | (raw.endsWord(j) ? EndsWordFlag : 0) | ((raw.bonus(j) / 8) << BonusShift));
    }
    m_commandStart = raw.commandStart();
    const Shape shape = raw.shape(m_commandStart);
    m_words = shape.words;
    m_letters = shape.letters;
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
    return matchText(
        terms, PreparedText(text.m_folded, text.m_bonus, text.m_commandStart, { text.m_words, text.m_letters }), table);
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
    return matchText(terms,
                     PreparedText(text.m_folded, text.m_bonus, text.m_commandStart, { text.m_words, text.m_letters }),
                     charTable());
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
    const Context context { raw.commandStart() };
    QVector<bool> matched(raw.size(), false);
    TermReader terms(pattern);
    Term term;
    while (terms.next(term)) {
        markTerm(term, raw, table, context, partial, matched);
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
