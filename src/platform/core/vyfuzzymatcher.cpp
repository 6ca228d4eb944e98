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
#include <cstring>
#include <limits>
#include <type_traits>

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
// Per pair of consecutive terms that the text holds in the order they were typed: more than
// a text's prefix, leading characters and what it leaves over can weigh.
constexpr int InOrderBonus = 96;
// Of two equal matches, the one with fewer words and fewer letters left over ranks first.
constexpr int PenaltyPerWord = -2;
constexpr int PenaltyPerUnmatchedLetter = -1;
constexpr int ShapePenaltyMax = -40;
constexpr int Unreachable = INT_MIN / 2;

// Terms up to this length are placed by dynamic programming on the stack; longer ones
// (nobody types them) are placed greedily.
constexpr int MaxTermLength = 128;
// Raw texts up to this length are prepared on the stack before the placement reads them.
constexpr int LocalTextLength = 256;
// The terms whose first position the first pass keeps for the second; more are searched
// again.
constexpr int MaxRememberedTerms = 32;

enum Kind : quint8 { Blank, Delimiter, Lower, Upper, Digit, Letter };

inline int countTrailingZeros(uint mask)
{
    return int(qCountTrailingZeroBits(quint32(mask)));
}

// Blanks; digits, lower- and upper-case letters (title case counting as upper); other letters,
// numbers, marks and surrogates; the rest are delimiters. One look at the category, as the
// table of characters is built for all of them at the start.
Kind kindOf(QChar c)
{
    if (c.isSpace()) {
        return Blank;
    }
    switch (c.category()) {
    case QChar::Number_DecimalDigit:
        return Digit;
    case QChar::Letter_Lowercase:
        return Lower;
    case QChar::Letter_Uppercase:
    case QChar::Letter_Titlecase:
        return Upper;
    case QChar::Letter_Modifier:
    case QChar::Letter_Other:
    case QChar::Number_Letter:
    case QChar::Number_Other:
    case QChar::Mark_NonSpacing:
    case QChar::Mark_SpacingCombining:
    case QChar::Mark_Enclosing:
    case QChar::Other_Surrogate:
        return Letter;
    default:
        return Delimiter;
    }
}

constexpr bool isWordCharacter(Kind kind)
{
    return kind != Blank && kind != Delimiter;
}

constexpr int bonusRule(Kind previous, Kind current)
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

// The bonus of a character of kind b after one of kind a, and whether a word ends between
// them, for every pair of kinds: read for every character, so a table.
constexpr int KindCount = 6;
struct KindPair
{
    quint8 bonus = 0;
    bool boundary = false;
};

constexpr std::array<KindPair, KindCount * KindCount> makeKindPairs()
{
    std::array<KindPair, KindCount * KindCount> pairs {};
    for (int a = 0; a < KindCount; ++a) {
        for (int b = 0; b < KindCount; ++b) {
            const int bonus = bonusRule(Kind(a), Kind(b));
            pairs[size_t(a * KindCount + b)] = KindPair { quint8(bonus), !isWordCharacter(Kind(b)) || bonus > 0 };
        }
    }
    return pairs;
}
constexpr std::array<KindPair, KindCount *KindCount> KindPairs = makeKindPairs();

inline int bonusFor(Kind previous, Kind current)
{
    return KindPairs[size_t(previous * KindCount + current)].bonus;
}

// Whether a character of kind \a current is the last of its word when \a next follows.
inline bool endsWordBefore(Kind current, Kind next)
{
    return KindPairs[size_t(current * KindCount + next)].boundary;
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
    for (int j = text.find(u':', 0); j >= 0 && j + 1 < text.size(); j = text.find(u':', j + 1)) {
        if (text.kind(j + 1) == Blank) {
            return j + 2;
        }
    }
    return 0;
}

// The words and the letters (and digits) of a text from some position on.
struct Shape
{
    int words = 0;
    int letters = 0;

    // What is left over when \a matched letters matched: the fewer the better.
    int penalty(int matched) const
    {
        const int unmatched = std::max(0, letters - matched);
        return std::max(ShapePenaltyMax, words * PenaltyPerWord + unmatched * PenaltyPerUnmatchedLetter);
    }
    // Counts the character \a kind after one of kind \a previous.
    void add(Kind previous, Kind kind, bool first)
    {
        if (isWordCharacter(kind)) {
            ++letters;
            words += first || bonusFor(previous, kind) > 0;
        }
    }
};

template<class Text>
Shape shapeOf(const Text &text, int start)
{
    Shape shape;
    for (int j = start; j < text.size(); ++j) {
        shape.add(j > start ? text.kind(j - 1) : Blank, text.kind(j), j == start);
    }
    return shape;
}

// The shape's penalty, counting only until the penalty is at its most (long texts).
template<class Text>
int shapePenaltyOf(const Text &text, int start, int matched)
{
    Shape shape;
    const int enough = matched - ShapePenaltyMax;
    for (int j = start; j < text.size() && shape.letters < enough; ++j) {
        shape.add(j > start ? text.kind(j - 1) : Blank, text.kind(j), j == start);
    }
    return shape.penalty(matched);
}

// What a gap costs for leaving out the word that starts at \a j (a word start).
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

template<class Text>
void prepareCharacters(const Text &text, int start, char16_t *folded, quint8 *flags);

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
    int skip(int j) const { return skipPenalty(*this, j); }
    int gapSkip(int j) const { return bonus(j) > 0 ? skip(j) : 0; }
    // Copies the text into \a bytes (room for \a room) if it is ASCII and fits.
    bool narrowAscii(char *bytes, int room) const
    {
        if (m_size > room) {
            return false;
        }
        for (int j = 0; j < m_size; ++j) {
            const char16_t unit = m_text[j].unicode();
            if (unit >= 0x80) {
                return false;
            }
            bytes[j] = char(unit);
        }
        return true;
    }
    // The first position from \a from on of a character that is \a c unfolded, or -1.
    int find(char16_t c, int from) const { return int(QStringView(m_text, m_size).indexOf(QChar(c), from)); }
    int commandStart() const { return commandStartOf(*this); }
    int shapePenalty(int start, int matched) const { return shapePenaltyOf(*this, start, matched); }
    // Prepares the text from \a from on, which takes in any \a to (see Latin1Text::prepare()).
    void prepare(char16_t *folded, quint8 *flags, int from, int /*to*/) const
    {
        prepareCharacters(*this, from, folded, flags);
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

// A prepared text's flags per character: the class of its word-start bonus, whether it ends
// a word, and whether the word it starts is short.
constexpr quint8 BonusClassMask = 0x03;
constexpr quint8 EndsWordFlag = 0x04;
constexpr quint8 ShortWordFlag = 0x08;
constexpr int BonusOfClass[] = { 0, BonusCamel, BonusDelimiter, BonusWhite };
constexpr int GapSkipOfFlags[] = { 0, SkipWord,      SkipWord,      SkipWord,     0, 0, 0, 0,
                                   0, SkipShortWord, SkipShortWord, SkipShortWord };

quint8 bonusClass(int bonus)
{
    return bonus == BonusWhite ? 3 : bonus == BonusDelimiter ? 2 : bonus == BonusCamel ? 1 : 0;
}

// What the placement reads of a text, prepared once: see prepareCharacters().
class PreparedText
{
public:
    PreparedText(const char16_t *folded, const quint8 *flags, int size)
        : m_folded(folded)
        , m_flags(flags)
        , m_size(size)
    { }
    int size() const { return m_size; }
    char16_t at(int j) const { return m_folded[j]; }
    int bonus(int j) const { return BonusOfClass[m_flags[j] & BonusClassMask]; }
    bool endsWord(int j) const { return m_flags[j] & EndsWordFlag; }
    int skip(int j) const { return m_flags[j] & ShortWordFlag ? SkipShortWord : SkipWord; }
    // What a gap over column \a j costs for the word it skips, if one starts there.
    int gapSkip(int j) const { return GapSkipOfFlags[m_flags[j] & (BonusClassMask | ShortWordFlag)]; }
    // The searches of a block at a time read Block units, the last block ending with the text.
    static constexpr int Block = 8;
#ifdef __SSE2__
    // Which of the Block units from \a start on are \a wanted, one bit each.
    uint candidates(int start, char16_t wanted) const
    {
        const __m128i block = _mm_loadu_si128(reinterpret_cast<const __m128i *>(m_folded + start));
        const __m128i hits = _mm_cmpeq_epi16(block, _mm_set1_epi16(short(wanted)));
        return uint(_mm_movemask_epi8(_mm_packs_epi16(hits, _mm_setzero_si128())));
    }
#endif

private:
    const char16_t *m_folded;
    const quint8 *m_flags;
    int m_size;
};

// Folds a raw text from \a start on into \a folded and notes its flags in \a flags, a
// character each, with the kinds of a character's neighbours at hand.
template<class Text>
void prepareCharacters(const Text &text, int start, char16_t *folded, quint8 *flags)
{
    const int size = text.size();
    if (start >= size) {
        return;
    }
    Kind previous = start > 0 ? text.kind(start - 1) : Blank;
    Kind current = text.kind(start);
    for (int j = start; j < size; ++j) {
        const Kind next = j + 1 < size ? text.kind(j + 1) : Blank;
        folded[j] = text.at(j);
        flags[j] = quint8(bonusClass(bonusFor(previous, current))
                          | (j + 1 == size || endsWordBefore(current, next) ? EndsWordFlag : 0));
        previous = current;
        current = next;
    }
    // A word start whose word ends within ShortWordLength characters starts a short word.
    for (int j = size - 1, toWordEnd = 0; j >= start; --j) {
        toWordEnd = flags[j] & EndsWordFlag ? 0 : toWordEnd + 1;
        if ((flags[j] & BonusClassMask) && toWordEnd < ShortWordLength) {
            flags[j] |= ShortWordFlag;
        }
    }
}

#ifdef __SSE2__
// Which of 16 bytes lie in low..high (unsigned), 0xFF each, through signed compares of
// bytes moved by 0x80.
__m128i bytesInRange(__m128i block, char low, char high)
{
    const __m128i shifted = _mm_xor_si128(block, _mm_set1_epi8(char(0x80)));
    const __m128i below = _mm_cmpgt_epi8(_mm_set1_epi8(char(low ^ 0x80)), shifted);
    const __m128i above = _mm_cmpgt_epi8(shifted, _mm_set1_epi8(char(high ^ 0x80)));
    return _mm_andnot_si128(_mm_or_si128(below, above), _mm_set1_epi8(char(0xFF)));
}

// Copies \a count bytes, up to 32, in two moves of a fixed size that may overlap: cheaper
// than a copy of any size for the few bytes at a text's end.
inline void copyFewBytes(uchar *to, const uchar *from, int count)
{
    const auto copyEnds = [&](auto size) {
        std::memcpy(to, from, decltype(size)::value);
        std::memcpy(to + count - decltype(size)::value, from + count - decltype(size)::value, decltype(size)::value);
    };
    if (count >= 16) {
        copyEnds(std::integral_constant<int, 16>());
    } else if (count >= 8) {
        copyEnds(std::integral_constant<int, 8>());
    } else if (count >= 4) {
        copyEnds(std::integral_constant<int, 4>());
    } else if (count > 0) {
        to[0] = from[0];
        to[count / 2] = from[count / 2];
        to[count - 1] = from[count - 1];
    }
}

// The kinds of 16 ASCII bytes, as masks of 0xFF bytes.
struct AsciiKinds
{
    explicit AsciiKinds(__m128i block)
    {
        const __m128i letter = bytesInRange(_mm_or_si128(block, _mm_set1_epi8(0x20)), 'a', 'z');
        const __m128i lowerBit = _mm_cmpeq_epi8(_mm_and_si128(block, _mm_set1_epi8(0x20)), _mm_set1_epi8(0x20));
        lower = _mm_and_si128(letter, lowerBit);
        upper = _mm_andnot_si128(lowerBit, letter);
        digit = bytesInRange(block, '0', '9');
        word = _mm_or_si128(letter, digit);
        blank = _mm_or_si128(_mm_cmpeq_epi8(block, _mm_set1_epi8(' ')), bytesInRange(block, '\t', '\r'));
    }
    // These kinds one byte later: a character's kinds at the next one's place, the first
    // place taking those of \a carried's last byte.
    AsciiKinds shiftedAfter(const AsciiKinds &carried) const
    {
        return combined(carried, [](__m128i mask, __m128i from) {
            return _mm_or_si128(_mm_slli_si128(mask, 1), _mm_srli_si128(from, 15));
        });
    }
    // These kinds \a bytes earlier: the kinds of the characters that many places on, the last
    // places taking those of the first bytes of \a following.
    template<int bytes>
    AsciiKinds shiftedBefore(const AsciiKinds &following) const
    {
        return combined(following, [](__m128i mask, __m128i from) {
            return _mm_or_si128(_mm_srli_si128(mask, bytes), _mm_slli_si128(from, 16 - bytes));
        });
    }
    // Where a character of these kinds after one of \a previous is a camel hump.
    __m128i humpsAfter(const AsciiKinds &previous) const
    {
        return _mm_or_si128(_mm_and_si128(_mm_or_si128(upper, digit), previous.lower),
                            _mm_and_si128(digit, previous.upper));
    }
    // Where a word ends before a character of \a next kinds.
    __m128i endsBefore(const AsciiKinds &next) const
    {
        const __m128i all = _mm_set1_epi8(char(0xFF));
        return _mm_or_si128(_mm_or_si128(_mm_andnot_si128(word, all), _mm_andnot_si128(next.word, all)),
                            next.humpsAfter(*this));
    }

    __m128i lower;
    __m128i upper;
    __m128i digit;
    __m128i word;
    __m128i blank;

private:
    AsciiKinds() = default;
    // Every mask of these kinds put together with the same of \a other by \a combine.
    template<class Combine>
    AsciiKinds combined(const AsciiKinds &other, Combine combine) const
    {
        AsciiKinds result;
        result.lower = combine(lower, other.lower);
        result.upper = combine(upper, other.upper);
        result.digit = combine(digit, other.digit);
        result.word = combine(word, other.word);
        result.blank = combine(blank, other.blank);
        return result;
    }
};
#endif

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
    int skip(int j) const { return skipPenalty(*this, j); }
    int gapSkip(int j) const { return bonus(j) > 0 ? skip(j) : 0; }
    int find(char16_t c, int from) const
    {
        const void *found = from < m_size ? memchr(m_text + from, c, size_t(m_size - from)) : nullptr;
        return found ? int(static_cast<const uchar *>(found) - m_text) : -1;
    }
    int commandStart() const { return commandStartOf(*this); }
    int shapePenalty(int start, int matched) const;
    // The words and letters from \a start on, counted until there are \a enough letters.
    Shape shape(int start, int enough) const;
    // Prepares at least the characters from \a from to \a to.
    void prepare(char16_t *folded, quint8 *flags, int from = 0, int to = INT_MAX) const;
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

int Latin1Text::shapePenalty(int start, int matched) const
{
    return shape(start, matched - ShapePenaltyMax).penalty(matched);
}

// Counts ASCII text a block at a time: letters and digits, and the word starts among them
// (after a non-letter, and the camel humps), as Shape::add() does character by character.
Shape Latin1Text::shape(int start, int enough) const
{
    Shape shape;
    int j = start;
#ifdef __SSE2__
    const __m128i zero = _mm_setzero_si128();
    const auto countBytes = [zero](__m128i mask) {
        const __m128i sums = _mm_sad_epu8(_mm_and_si128(mask, _mm_set1_epi8(1)), zero);
        return _mm_cvtsi128_si32(sums) + _mm_extract_epi16(sums, 4);
    };
    // The character before the start counts as a blank.
    AsciiKinds carried(_mm_set1_epi8(' '));
    const auto add = [&](__m128i block) {
        const AsciiKinds current(block);
        const AsciiKinds previous = current.shiftedAfter(carried);
        const __m128i starts =
            _mm_or_si128(_mm_andnot_si128(previous.word, current.word), current.humpsAfter(previous));
        shape.letters += countBytes(current.word);
        shape.words += countBytes(starts);
        carried = current;
    };
    for (; j + 16 <= m_size && shape.letters < enough; j += 16) {
        const __m128i block = _mm_loadu_si128(reinterpret_cast<const __m128i *>(m_text + j));
        if (_mm_movemask_epi8(block)) {
            break; // above ASCII: character by character
        }
        add(block);
    }
    // The last bytes as a block, after them zeros, which are no letters.
    if (j < m_size && j + 16 > m_size && shape.letters < enough) {
        alignas(16) uchar last[16] = {};
        copyFewBytes(last, m_text + j, m_size - j);
        const __m128i block = _mm_load_si128(reinterpret_cast<const __m128i *>(last));
        if (!_mm_movemask_epi8(block)) {
            add(block);
            j = m_size;
        }
    }
#endif
    for (; j < m_size && shape.letters < enough; ++j) {
        shape.add(j > start ? kind(j - 1) : Blank, kind(j), j == start);
    }
    return shape;
}

// ASCII text is prepared a block of 16 bytes at a time, with the byte before it and three
// after it (for the ends of short words), as prepareCharacters() does character by
// character; the rest of a text with bytes above ASCII is prepared character by character.
// The blocks from the one holding \a from to the one holding \a to are prepared.
void Latin1Text::prepare(char16_t *folded, quint8 *flags, int from, int to) const
{
    int j = 0;
#ifdef __SSE2__
    j = std::max(from, 0) / 16 * 16;
    if (m_size <= LocalTextLength && (j == 0 || m_text[j - 1] < 0x80)) {
        // A block and the one after it are read from the text while both are in it, the
        // last ones from a copy of its end with zeros (no letters) after it. Before the text
        // counts as a blank.
        const int tailStart = m_size - 32 < j ? j : j + ((m_size - 32 - j) / 16 + 1) * 16;
        alignas(16) uchar tail[64] = {};
        copyFewBytes(tail, m_text + tailStart, m_size - tailStart);
        const auto load = [&](int at) {
            return at < tailStart ? _mm_loadu_si128(reinterpret_cast<const __m128i *>(m_text + at))
                                  : _mm_load_si128(reinterpret_cast<const __m128i *>(tail + (at - tailStart)));
        };
        const __m128i zero = _mm_setzero_si128();
        // Only the last byte of the block before counts.
        AsciiKinds carried(j > 0 ? _mm_loadu_si128(reinterpret_cast<const __m128i *>(m_text + j - 16))
                                 : _mm_set1_epi8(' '));
        AsciiKinds current(load(j));
        for (; j < m_size && j <= to; j += 16) {
            const __m128i block = load(j);
            const __m128i after = load(j + 16);
            if (_mm_movemask_epi8(_mm_or_si128(block, after))) {
                break;
            }
            const AsciiKinds next(after);
            const AsciiKinds previous = current.shiftedAfter(carried);
            const AsciiKinds first = current.shiftedBefore<1>(next);
            const __m128i nonWordBefore = _mm_andnot_si128(previous.word, current.word);
            const __m128i white = _mm_and_si128(nonWordBefore, previous.blank);
            const __m128i delimiter = _mm_andnot_si128(previous.blank, nonWordBefore);
            const __m128i hump = current.humpsAfter(previous);
            const __m128i bonusClasses = _mm_or_si128(
                _mm_or_si128(_mm_and_si128(white, _mm_set1_epi8(3)), _mm_and_si128(delimiter, _mm_set1_epi8(2))),
                _mm_and_si128(hump, _mm_set1_epi8(1)));
            // Word ends here, and at the first two places of the next block (its characters
            // one place on are right there), for the words that end within three places.
            const __m128i ends = current.endsBefore(first);
            const __m128i nextEnds = next.endsBefore(next.shiftedBefore<1>(next));
            const auto endsOn = [&](auto places) {
                return _mm_or_si128(_mm_srli_si128(ends, decltype(places)::value),
                                    _mm_slli_si128(nextEnds, 16 - decltype(places)::value));
            };
            const __m128i shortWord =
                _mm_andnot_si128(_mm_cmpeq_epi8(bonusClasses, zero),
                                 _mm_or_si128(_mm_or_si128(ends, endsOn(std::integral_constant<int, 1>())),
                                              endsOn(std::integral_constant<int, 2>())));
            const __m128i blockFlags =
                _mm_or_si128(_mm_or_si128(bonusClasses, _mm_and_si128(ends, _mm_set1_epi8(char(EndsWordFlag)))),
                             _mm_and_si128(shortWord, _mm_set1_epi8(char(ShortWordFlag))));
            const __m128i lowered = _mm_add_epi8(block, _mm_and_si128(current.upper, _mm_set1_epi8(0x20)));
            // The buffers have room for a whole last block.
            _mm_storeu_si128(reinterpret_cast<__m128i *>(flags + j), blockFlags);
            _mm_storeu_si128(reinterpret_cast<__m128i *>(folded + j), _mm_unpacklo_epi8(lowered, zero));
            _mm_storeu_si128(reinterpret_cast<__m128i *>(folded + j + 8), _mm_unpackhi_epi8(lowered, zero));
            carried = current;
            current = next;
        }
        if (j >= m_size || j > to) {
            return;
        }
    }
#endif
    prepareCharacters(*this, j, folded, flags);
}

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
    // candidates for the next one behind it. The last block ends with the text and leaves
    // out what the block before it covered.
    for (; j < size && size >= Text::Block; j += Text::Block) {
        const int start = std::min(j, size - Text::Block);
        const uint fresh = ~0u << (j - start);
        uint mask = text.candidates(start, wanted) & fresh;
        while (mask) {
            const int offset = countTrailingZeros(mask);
            if (text.at(start + offset) != wanted) {
                mask &= mask - 1;
                continue;
            }
            if (i == 0) {
                first = start + offset;
            }
            if (++i == term.length) {
                return start + offset;
            }
            wanted = term.at(i, table);
            mask = offset + 1 < Text::Block ? text.candidates(start, wanted) & (~0u << (offset + 1)) : 0;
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

// The last position of the folded character \a c in the text, -1 if there is none; a block at
// a time from the end.
template<class Text>
int lastPosition(const Text &text, char16_t c)
{
    int j = text.size();
#ifdef __SSE2__
    for (; j >= Text::Block; j -= Text::Block) {
        for (uint mask = text.candidates(j - Text::Block, c); mask;) {
            const int offset = 31 - int(qCountLeadingZeroBits(quint32(mask)));
            if (text.at(j - Text::Block + offset) == c) {
                return j - Text::Block + offset;
            }
            mask &= ~(1u << offset);
        }
    }
#endif
    while (--j >= 0) {
        if (text.at(j) == c) {
            return j;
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
    const auto consider = [&](int j) {
        const int score = context.gain(j, ScoreMatch + text.bonus(j) * FirstCharMultiplier) + context.leadingPenalty(j);
        if (score > best.score) {
            best = Placement { score, j };
        }
    };
    const int size = text.size();
    int j = first;
#ifdef __SSE2__
    for (; j < size && size >= Text::Block; j += Text::Block) {
        const int start = std::min(j, size - Text::Block);
        for (uint mask = text.candidates(start, c) & (~0u << (j - start)); mask; mask &= mask - 1) {
            const int position = start + countTrailingZeros(mask);
            if (text.at(position) == c) {
                consider(position);
            }
        }
    }
#endif
    for (; j < size; ++j) {
        if (text.at(j) == c) {
            consider(j);
        }
    }
    // Not before the first occurrence: the part of the text prepared for scoring starts there.
    if (context.commandStart >= first && context.commandStart < size && text.at(context.commandStart) == c) {
        best.score += PrefixBonus;
    }
    return best;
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

/**
 * The best placement of a term over a text's columns, one column after the other. Per term
 * character it keeps the best score with that character matched in the previous column (a
 * run goes on) and the best with a gap since: a short gap's cost grows with its length, any
 * longer one costs GapMax, and every word a gap skips costs more. Gaps age by the same
 * amount in every state, so the ageing is kept once, as an offset to the stored gap scores:
 * a column that matches nothing after one that matched nothing only ages the gaps. Memory
 * is a few values per term character.
 */
template<bool Tracing, class Text>
class Placer
{
public:
    Placer(const char16_t *term, int length, const Text &text, int first, const Context &context, Trace *trace)
        : m_term(term)
        , m_length(length)
        , m_text(text)
        , m_first(first)
        , m_context(context)
        , m_trace(trace)
    {
        // The term characters a column's character may be, from the last down: chains of
        // the indexes with the same low byte.
        std::fill_n(m_lastWithLow, 256, qint8(-1));
        for (int i = 0; i < length; ++i) {
            m_previousWithLow[i] = m_lastWithLow[term[i] & 0xFF];
            m_lastWithLow[term[i] & 0xFF] = qint8(i);
        }
        std::fill_n(m_runColumn, length, -2);
        std::fill_n(m_growing, length, Lost);
        std::fill_n(m_capped, length, Lost);
    }

    // Whether column \a j needs column(): it may match, or the previous one matched; the
    // others only age the gaps.
    bool matters(int j) const { return m_matchedBeforeCount > 0 || m_lastWithLow[m_text.at(j) & 0xFF] >= 0; }
    // Columns that match nothing, after one that matched nothing; \a skip is what gaps over
    // them cost for the words they skip.
    void age(int columns, int skip)
    {
        m_growingOffset += qint64(columns) * GapExtend + skip;
        m_cappedOffset += skip;
    }
    void column(int j);
    Placement best() const
    {
        Placement placement;
        if (m_bestScore != Lost) {
            placement.score = int(std::max<qint64>(m_bestScore, Unreachable / 2));
            placement.start = m_bestStart;
        }
        return placement;
    }

private:
    static constexpr qint64 Lost = std::numeric_limits<qint64>::min() / 4;
    // A term character matched in a column: score, run flags, start of the placement and,
    // for tracing, the column of the term's previous character.
    struct Match
    {
        int index;
        qint64 score;
        int start;
        quint8 flags;
        int from;
    };

    const char16_t *m_term;
    int m_length;
    const Text &m_text;
    int m_first;
    const Context &m_context;
    Trace *m_trace;
    qint8 m_lastWithLow[256];
    qint8 m_previousWithLow[MaxTermLength];
    Match m_before[MaxTermLength]; // by term index: its match in m_runColumn
    int m_runColumn[MaxTermLength];
    int m_matchedBefore[MaxTermLength]; // the term indexes matched in the previous column
    int m_matchedBeforeCount = 0;
    qint64 m_growing[MaxTermLength];
    qint64 m_capped[MaxTermLength];
    int m_growingStart[MaxTermLength];
    int m_cappedStart[MaxTermLength];
    int m_growingFrom[Tracing ? MaxTermLength : 1];
    int m_cappedFrom[Tracing ? MaxTermLength : 1];
    qint64 m_growingOffset = 0;
    qint64 m_cappedOffset = 0;
    qint64 m_bestScore = Lost;
    int m_bestStart = -1;
};

template<bool Tracing, class Text>
void Placer<Tracing, Text>::column(int j)
{
    const char16_t c = m_text.at(j);
    const int bonus = m_text.bonus(j);
    const int skip = m_text.gapSkip(j);
    // What a match gains here after a gap, and going on a run: by whether the run is longer
    // than one character, and whether it makes a whole word.
    const int jumpGain = m_context.gain(j, ScoreMatch + bonus);
    const bool endsWord = m_text.endsWord(j);
    const int runGains[] = { m_context.gain(j, ScoreMatch + RunSecond), m_context.gain(j, ScoreMatch + RunLonger),
                             m_context.gain(j, ScoreMatch + RunSecond + WordEnd),
                             m_context.gain(j, ScoreMatch + RunLonger + WordEnd) };
    qint64 growingOffset = m_growingOffset;
    qint64 cappedOffset = m_cappedOffset;
    Match here[MaxTermLength];
    int matchedHere = 0;
    // The matches of this column read the previous column's and the gaps as they were.
    for (int i = m_lastWithLow[c & 0xFF]; i >= 0; i = m_previousWithLow[i]) {
        if (m_term[i] != c || i > j - m_first) {
            continue;
        }
        Match match { i, Lost, j, quint8(bonus > 0 ? RunFromWordStart : 0), -1 };
        if (i == 0) {
            match.score = m_context.gain(j, ScoreMatch + bonus * FirstCharMultiplier) + m_context.leadingPenalty(j);
        } else {
            qint64 run = Lost;
            if (m_runColumn[i - 1] == j - 1) {
                const Match &previous = m_before[i - 1];
                const bool wholeWord = (previous.flags & RunFromWordStart) && endsWord;
                run = previous.score + runGains[(previous.flags & RunIsLong) | (wholeWord ? 2 : 0)];
            }
            const qint64 grown = m_growing[i - 1] == Lost ? Lost : m_growing[i - 1] + growingOffset;
            const qint64 cap = m_capped[i - 1] == Lost ? Lost : m_capped[i - 1] + cappedOffset;
            const bool fromGrowing = grown >= cap;
            const qint64 gapped = fromGrowing ? grown : cap;
            const qint64 jump = gapped == Lost ? Lost : gapped + jumpGain;
            if (run >= jump && run != Lost) {
                const Match &previous = m_before[i - 1];
                match.score = run;
                match.start = previous.start;
                match.flags = quint8(RunIsLong | (previous.flags & RunFromWordStart));
                match.from = j - 1;
            } else if (jump != Lost) {
                match.score = jump;
                match.start = fromGrowing ? m_growingStart[i - 1] : m_cappedStart[i - 1];
                if constexpr (Tracing) {
                    match.from = fromGrowing ? m_growingFrom[i - 1] : m_cappedFrom[i - 1];
                }
            }
        }
        if (match.score != Lost) {
            here[matchedHere++] = match;
        }
    }
    // Every gap now spans this column too, and the runs of the previous column open gaps.
    growingOffset += GapExtend + skip;
    cappedOffset += skip;
    m_growingOffset = growingOffset;
    m_cappedOffset = cappedOffset;
    for (int k = 0; k < m_matchedBeforeCount; ++k) {
        const int i = m_matchedBefore[k];
        const Match &run = m_before[i];
        if (m_growing[i] == Lost || run.score + GapStart + skip > m_growing[i] + growingOffset) {
            m_growing[i] = run.score + GapStart + skip - growingOffset;
            m_growingStart[i] = run.start;
            if constexpr (Tracing) {
                m_growingFrom[i] = j - 1;
            }
        }
        if (m_capped[i] == Lost || run.score + GapMax + skip > m_capped[i] + cappedOffset) {
            m_capped[i] = run.score + GapMax + skip - cappedOffset;
            m_cappedStart[i] = run.start;
            if constexpr (Tracing) {
                m_cappedFrom[i] = j - 1;
            }
        }
    }
    m_matchedBeforeCount = matchedHere;
    for (int k = 0; k < matchedHere; ++k) {
        const Match &match = here[k];
        // Field by field: the fields of here were stored one by one, and a wider read of
        // them would wait for those stores to reach the cache.
        Match &before = m_before[match.index];
        before.score = match.score;
        before.start = match.start;
        before.flags = match.flags;
        m_runColumn[match.index] = j;
        m_matchedBefore[k] = match.index;
        if constexpr (Tracing) {
            m_trace->previous[match.index * m_trace->width + (j - m_first)] = match.from;
        }
        if (match.index == m_length - 1 && match.score > m_bestScore) {
            m_bestScore = match.score;
            m_bestStart = match.start;
            if constexpr (Tracing) {
                m_trace->end = j;
            }
        }
    }
}

template<bool Tracing, class Text>
Placement scorePlacement(const char16_t *term, int length, const Text &text, int first, int last,
                         const Context &context, Trace *trace)
{
    Placer<Tracing, Text> placer(term, length, text, first, context, trace);
    for (int j = first; j <= last; ++j) {
        if (!placer.matters(j)) {
            // Columns that only age the gaps, up to the next that matters, are summed up in
            // a loop of their own and given to the placer at once.
            const int quietStart = j;
            int quietSkip = 0;
            for (; j <= last && !placer.matters(j); ++j) {
                quietSkip += text.gapSkip(j);
            }
            if (j > last) {
                break;
            }
            placer.age(j - quietStart, quietSkip);
        }
        placer.column(j);
    }
    return placer.best();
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

// The best placement of one term whose first character the in-order search found at \a first
// and whose last character is last found at \a last.
template<class Text>
Placement scoreTerm(Term &term, int first, int last, const Text &text, const CharTable &table, const Context &context)
{
    if (!term.placeable()) {
        return scoreGreedy(term, text, table, context, nullptr);
    }
    term.fold(table);
    if (term.length == 1) {
        return scoreSingle(term.folded[0], first, text, context);
    }
    Placement placement = scorePlacement<false>(term.folded, term.length, text, first, last, context, nullptr);
    // A prefix is an occurrence: none starts before the first found, or ends after the last.
    if (context.commandStart >= first && context.commandStart + term.length - 1 <= last
        && hasPrefixAt(term.folded, term.length, text, context.commandStart)) {
        placement.score += PrefixBonus;
    }
    return placement;
}

// Where allTermsFound() found the terms, for their scoring.
struct Found
{
    int firsts[MaxRememberedTerms]; // the position of each term's first character
    int lasts[MaxRememberedTerms]; // where its placement may end: its last character's last position
    int longest = 0; // the length of the longest term
    // The columns that scoring reads: from the earliest first character to the latest last
    // one, or to the end for a single character (all its occurrences count).
    int from = INT_MAX;
    int to = -1;
};

// Whether every term is an in-order subsequence of the text: rejects most texts before
// any is scored, whatever the order of the terms. found receives where they are, the
// first MaxRememberedTerms of them; with more, scoring reads the whole text.
template<class Terms, class Text>
bool allTermsFound(Terms &terms, const Text &text, const CharTable &table, Found &found)
{
    Term term;
    const int size = text.size();
    // A longer term is placed up to the last occurrence of its last character, looked for
    // once all terms are found; a single character is looked for up to the end (-1 here).
    int lastCharacters[MaxRememberedTerms];
    int remembered = 0;
    for (int index = 0; terms.next(term); ++index) {
        int first = 0;
        if (!term.placeable() ? scoreGreedy(term, text, table, Context(), nullptr).start < 0
                              : greedyEnd(term, text, table, first) < 0) {
            return false;
        }
        // A term that scoring looks for again, or places greedily, reads the whole text.
        if (index >= MaxRememberedTerms || !term.placeable()) {
            found.from = 0;
            found.to = size - 1;
        } else {
            found.from = std::min(found.from, first);
        }
        if (index < MaxRememberedTerms) {
            found.firsts[index] = first;
            lastCharacters[index] = term.placeable() && term.length > 1 ? term.at(term.length - 1, table) : -1;
            remembered = index + 1;
        }
        found.longest = std::max(found.longest, term.length);
    }
    for (int index = 0; index < remembered; ++index) {
        found.lasts[index] =
            lastCharacters[index] >= 0 ? lastPosition(text, char16_t(lastCharacters[index])) : size - 1;
        found.to = std::max(found.to, found.lasts[index]);
    }
    return true;
}

// The score of all terms that allTermsFound() found, on a raw or a prepared text, and the
// number of characters they hold.
template<class Terms, class Text>
int scoreTerms(Terms &terms, const Text &text, const CharTable &table, const Found &found, const Context &context,
               int &matchedCharacters)
{
    terms.rewind();
    Term term;
    int score = 0;
    int previousStart = -1;
    matchedCharacters = 0;
    for (int index = 0; terms.next(term); ++index) {
        int first = 0;
        int last = 0;
        if (index < MaxRememberedTerms) {
            first = found.firsts[index];
            last = found.lasts[index];
        } else if (term.placeable()) {
            greedyEnd(term, text, table, first);
            last = lastPosition(text, term.at(term.length - 1, table));
        }
        const Placement placement = scoreTerm(term, first, last, text, table, context);
        score += placement.score;
        if (index > 0 && placement.start > previousStart) {
            score += InOrderBonus;
        }
        previousStart = placement.start;
        matchedCharacters += term.length;
    }
    return score;
}

// Scores the terms that allTermsFound() found in \a text.
template<class Terms, class Text>
Result scoreFound(Terms &terms, const Text &text, const CharTable &table, const Found &found)
{
    const Context context { text.commandStart() };
    int matchedCharacters = 0;
    Result result;
    if (found.longest > 1 && text.size() <= LocalTextLength) {
        // The placement reads every column's bonus and flags: once is cheaper, and only
        // for the columns it reads, with a whole block before the end for the searches.
        // The buffers have room for the last whole block that Latin1Text::prepare() writes.
        char16_t folded[LocalTextLength + 16];
        quint8 flags[LocalTextLength + 16];
        text.prepare(folded, flags, std::max(0, std::min(found.from, text.size() - PreparedText::Block)), found.to);
        const PreparedText prepared(folded, flags, text.size());
        result.score = scoreTerms(terms, prepared, table, found, context, matchedCharacters);
    } else {
        result.score = scoreTerms(terms, text, table, found, context, matchedCharacters);
    }
    if (matchedCharacters > 0) {
        result.score += text.shapePenalty(context.commandStart, matchedCharacters);
    }
    result.matched = true;
    return result;
}

template<class Terms, class Text>
Result matchText(Terms &terms, const Text &text, const CharTable &table)
{
    Found found;
    if (!allTermsFound(terms, text, table, found)) {
        return Result();
    }
    if constexpr (std::is_same_v<Text, RawText>) {
        // A text in ASCII is scored as bytes, a block at a time.
        char bytes[LocalTextLength];
        if (text.narrowAscii(bytes, LocalTextLength)) {
            return scoreFound(terms, Latin1Text(QLatin1String(bytes, text.size()), table), table, found);
        }
    }
    return scoreFound(terms, text, table, found);
}

// The bit of a folded character in a set of characters: a letter or digit each, the other
// characters sharing the rest.
quint64 characterBit(char16_t c)
{
    if (c >= u'a' && c <= u'z') {
        return quint64(1) << (c - u'a');
    }
    if (c >= u'0' && c <= u'9') {
        return quint64(1) << (26 + c - u'0');
    }
    return quint64(1) << (36 + c % 28);
}

// A text prepared before: its command start and shape are known.
template<class Terms>
Result matchPrepared(Terms &terms, const PreparedText &text, int commandStart, Shape shape, const CharTable &table)
{
    Found found;
    if (!allTermsFound(terms, text, table, found)) {
        return Result();
    }
    int matchedCharacters = 0;
    Result result;
    result.score = scoreTerms(terms, text, table, found, Context { commandStart }, matchedCharacters);
    if (matchedCharacters > 0) {
        result.score += shape.penalty(matchedCharacters);
    }
    result.matched = true;
    return result;
}

// Prepares a text into \a folded and \a flags (room for its size) and gives its command
// start and shape.
Shape prepareText(QStringView text, char16_t *folded, quint8 *flags, int &commandStart)
{
    const RawText raw(text, charTable());
    // Text in ASCII, short enough: as bytes, a block at a time.
    char bytes[LocalTextLength];
    if (raw.narrowAscii(bytes, LocalTextLength)) {
        const int size = raw.size();
        const Latin1Text ascii(QLatin1String(bytes, size), charTable());
        char16_t blockFolded[LocalTextLength + 16];
        quint8 blockFlags[LocalTextLength + 16];
        ascii.prepare(blockFolded, blockFlags);
        std::memcpy(folded, blockFolded, size_t(size) * sizeof(char16_t));
        std::memcpy(flags, blockFlags, size_t(size));
        commandStart = ascii.commandStart();
        return ascii.shape(commandStart, INT_MAX);
    }
    raw.prepare(folded, flags, 0, raw.size() - 1);
    commandStart = raw.commandStart();
    return shapeOf(raw, commandStart);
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
        const int last = lastPosition(text, term.folded[term.length - 1]);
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
    const int size = int(std::min<qsizetype>(text.size(), INT_MAX));
    m_folded.resize(size);
    m_bonus.resize(size);
    const Shape shape = prepareText(text, reinterpret_cast<char16_t *>(m_folded.data()),
                                    reinterpret_cast<quint8 *>(m_bonus.data()), m_commandStart);
    m_words = shape.words;
    m_letters = shape.letters;
}

FoldedTextList::Entry FoldedTextList::prepared(QStringView text)
{
    const int size = int(std::min<qsizetype>(text.size(), INT_MAX));
    Entry entry { int(m_folded.size()), size, 0, 0, 0, 0 };
    m_folded.resize(entry.start + size);
    m_flags.resize(entry.start + size);
    const Shape shape =
        prepareText(text, m_folded.data() + entry.start, m_flags.data() + entry.start, entry.commandStart);
    entry.words = shape.words;
    entry.letters = shape.letters;
    for (int j = entry.start; j < entry.start + size; ++j) {
        entry.characters |= characterBit(m_folded[j]);
    }
    return entry;
}

void FoldedTextList::append(QStringView text)
{
    m_entries.append(prepared(text));
}

void FoldedTextList::replace(int index, QStringView text)
{
    // The old characters stay where they are, unused, until the list is cleared.
    m_entries[index] = prepared(text);
}

void FoldedTextList::clear()
{
    m_folded.clear();
    m_flags.clear();
    m_entries.clear();
}

void FoldedTextList::reserve(int texts, int characters)
{
    m_entries.reserve(m_entries.size() + texts);
    m_folded.reserve(m_folded.size() + characters);
    m_flags.reserve(m_flags.size() + characters);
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
        m_characters |= characterBit(m_folded.back().unicode());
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
    TermReader terms(pattern);
    const PreparedText prepared(reinterpret_cast<const char16_t *>(text.m_folded.constData()),
                                reinterpret_cast<const quint8 *>(text.m_bonus.constData()), text.m_folded.size());
    return matchPrepared(terms, prepared, text.m_commandStart, { text.m_words, text.m_letters }, charTable());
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
    const PreparedText prepared(reinterpret_cast<const char16_t *>(text.m_folded.constData()),
                                reinterpret_cast<const quint8 *>(text.m_bonus.constData()), text.m_folded.size());
    return matchPrepared(terms, prepared, text.m_commandStart, { text.m_words, text.m_letters }, charTable());
}

Result match(const Pattern &pattern, const FoldedTextList &texts, int index)
{
    const FoldedTextList::Entry &entry = texts.m_entries[index];
    if (pattern.m_characters & ~entry.characters) {
        return Result(); // a character of the pattern is nowhere in the text
    }
    PreparedTerms terms(pattern);
    const PreparedText prepared(texts.m_folded.constData() + entry.start, texts.m_flags.constData() + entry.start,
                                entry.size);
    return matchPrepared(terms, prepared, entry.commandStart, { entry.words, entry.letters }, charTable());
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
