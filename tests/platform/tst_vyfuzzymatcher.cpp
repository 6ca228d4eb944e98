// SPDX-FileCopyrightText: 2026 The VyPrefPanes developers
// SPDX-License-Identifier: MIT

#include <vyfuzzymatcher.h>

#include <QTest>

#include <atomic>
#include <cstdlib>

// The allocator is counted through glibc's own entry points, so that the test sees every
// allocation Qt or the standard library would make. Sanitizers bring an allocator of their
// own; there the count is skipped.
#if defined(__SANITIZE_ADDRESS__)
#define VY_NO_ALLOCATION_COUNT
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define VY_NO_ALLOCATION_COUNT
#endif
#endif

namespace
{
// Both atomics are constant-initialised, so the allocation functions below can read them even when
// they are called before main(), during static initialisation.
std::atomic<bool> countingAllocations { false };
std::atomic<int> allocationCount { 0 };
} // namespace

#ifndef VY_NO_ALLOCATION_COUNT
namespace
{
// Runs inside every malloc, calloc and realloc call, so it must not allocate itself, or it would
// recurse. Relaxed order is enough: the counter guards no other data, and the test sets the flag
// and reads the count on one thread.
void countAllocation()
{
    if (countingAllocations.load(std::memory_order_relaxed)) {
        allocationCount.fetch_add(1, std::memory_order_relaxed);
    }
}
} // namespace

extern "C" {
// glibc's real allocator under its internal names. The functions below have to forward to these,
// since calling malloc from malloc would recurse without end.
void *__libc_malloc(size_t size);
void *__libc_calloc(size_t count, size_t size);
void *__libc_realloc(void *pointer, size_t size);

// A definition in the executable takes precedence over the C library's, so calls from the shared
// libraries arrive here too, including those of operator new. free needs no counterpart, because
// the memory still comes from glibc's allocator.
void *malloc(size_t size)
{
    countAllocation();
    return __libc_malloc(size);
}
void *calloc(size_t count, size_t size)
{
    countAllocation();
    return __libc_calloc(count, size);
}
void *realloc(void *pointer, size_t size)
{
    countAllocation();
    return __libc_realloc(pointer, size);
}
}
#endif

using VyFuzzyMatcher::RangeType;

// QTest::addColumn and QFETCH pass values through the meta-type system, which has to know the enum
// before it can be a table column.
Q_DECLARE_METATYPE(VyFuzzyMatcher::RangeType)

namespace
{
// "0+1,5+1": a range of one character at 0 and one at 5.
QString rangesText(const QVector<VyFuzzyMatcher::Range> &ranges)
{
    // Ranges are joined in the order given, so a comparison with this text also checks their
    // order. No ranges give an empty string.
    QStringList parts;
    for (const VyFuzzyMatcher::Range &range : ranges) {
        parts.append(QStringLiteral("%1+%2").arg(range.start).arg(range.length));
    }
    return parts.join(QLatin1Char(','));
}
} // namespace

// Checks the matcher from four sides: whether a pattern matches, how matches rank against each
// other, which characters are reported as matched, and that matching does not allocate. Scores are
// compared only with each other or with 0, so the weights may change as long as the order of the
// texts in each row holds.
class tst_VyFuzzyMatcher : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void matchDecidesLikeAUserExpects_data();
    void matchDecidesLikeAUserExpects();
    void emptyPatternMatchesEverythingWithScoreZero();
    void betterMatchesScoreHigher_data();
    void betterMatchesScoreHigher();
    void preparedPatternsAndTextsScoreLikeTheRawText_data();
    void preparedPatternsAndTextsScoreLikeTheRawText();
    void matchSimpleIsAnInOrderSubsequence_data();
    void matchSimpleIsAnInOrderSubsequence();
    void rangesCoverTheBestPlacementOfEveryTerm_data();
    void rangesCoverTheBestPlacementOfEveryTerm();
    void veryLongTermsAndTextsStillMatch();
    void matchingAllocatesNothing();
};

void tst_VyFuzzyMatcher::matchDecidesLikeAUserExpects_data()
{
    QTest::addColumn<QString>("pattern");
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("matched");

    // The letters are found at 0, 2, 5 and 6; the e and the blank between them are skipped. The
    // string literals reach the QString columns decoded as UTF-8, which the rows with diacritics
    // rely on.
    QTest::newRow("subsequence") << "svas"
                                 << "Save As" << true;
    QTest::newRow("case ignored") << "SAVE"
                                  << "save" << true;
    QTest::newRow("diacritics in the text ignored") << "offnen"
                                                    << "Öffnen" << true;
    QTest::newRow("umlaut with capital") << "uber"
                                         << "Über" << true;
    QTest::newRow("diacritics in the pattern ignored") << "élan"
                                                       << "Elan" << true;
    // The stroke of Ł is no combining mark: Unicode gives the letter no decomposition, unlike ó
    // and ź. Folding by decomposition alone would fail this row.
    QTest::newRow("letters with a stroke") << "lodz"
                                           << "Łódź" << true;
    // The a is found at 1 and no s follows it. Terms may swap places, but the letters within one
    // may not.
    QTest::newRow("out of order within a term") << "as"
                                                << "Sa" << false;
    // The blank splits the pattern into two terms, and each is looked for in the whole text: "tab"
    // at 6, "close" at 0.
    QTest::newRow("terms in any order") << "tab close"
                                        << "Close Tab" << true;
    QTest::newRow("every term must match") << "tab open"
                                           << "Close Tab" << false;
    QTest::newRow("blanks around terms") << "  close   tab "
                                         << "Close Tab" << true;
    QTest::newRow("pattern longer than text") << "saveas"
                                              << "Save" << false;
    QTest::newRow("empty text") << "a"
                                << "" << false;
    QTest::newRow("punctuation matches itself") << "file_open"
                                                << "file_open" << true;
    // Characters without a folded form must still compare equal to themselves.
    QTest::newRow("character beyond the fold table") << "日本"
                                                     << "日本語" << true;
}

void tst_VyFuzzyMatcher::matchDecidesLikeAUserExpects()
{
    QFETCH(QString, pattern);
    QFETCH(QString, text);
    QFETCH(bool, matched);
    QCOMPARE(VyFuzzyMatcher::match(pattern, text).matched, matched);
    // A text folded beforehand must lead to the same decision as the raw string.
    QCOMPARE(VyFuzzyMatcher::match(pattern, VyFuzzyMatcher::FoldedText(text)).matched, matched);
    // A failed match must not leave a partial score behind, as callers may sort by score alone.
    if (!matched) {
        QCOMPARE(VyFuzzyMatcher::match(pattern, text).score, 0);
    }
}

void tst_VyFuzzyMatcher::emptyPatternMatchesEverythingWithScoreZero()
{
    // A pattern of blanks contains no term, so it has to behave like a null pattern, even against
    // a null text.
    for (const QString &pattern : { QString(), QStringLiteral("   ") }) {
        for (const QString &text : { QString(), QStringLiteral("Save As") }) {
            const VyFuzzyMatcher::Result result = VyFuzzyMatcher::match(pattern, text);
            QVERIFY(result.matched);
            QCOMPARE(result.score, 0);
            QVERIFY(VyFuzzyMatcher::matchedRanges(pattern, text).isEmpty());
        }
    }
}

// Each row lists texts from the intended best match down; every text scores less than the
// one before it. Each is a case that a greedy placement, or a plain subsequence ranking by
// how compact and early the match is, orders wrongly.
void tst_VyFuzzyMatcher::betterMatchesScoreHigher_data()
{
    QTest::addColumn<QString>("pattern");
    QTest::addColumn<QStringList>("texts");

    // Both texts match. The first has its hits on the word starts 0, 10 and 19; in the second, the
    // k at 4 lies inside a word.
    QTest::newRow("initials beat a scattered match")
        << "cks" << QStringList { "Configure Keyboard Shortcuts", "Check Spelling" };
    // The hits in the first text are the word starts 7 and 12. "Files" matches from its very
    // start, but its s is an inner letter.
    QTest::newRow("initials beat a compact match early in a word")
        << "fs" << QStringList { "Toggle Full Screen", "Files" };
    QTest::newRow("later word start beats an earlier inner letter")
        << "zo" << QStringList { "Zoom Out", "Zoom to Fit" };
    QTest::newRow("second word start beats a short word")
        << "gl" << QStringList { "Go to Line", "Toggle Line Numbers" };
    QTest::newRow("word starts beat a prefix run") << "ps" << QStringList { "Print Setup", "Paste" };
    QTest::newRow("two word starts beat two inner letters") << "ss" << QStringList { "Show Sidebar", "Sessions" };
    QTest::newRow("a word start beats a compact inner run") << "ln" << QStringList { "Show Line Numbers", "Align" };
    QTest::newRow("three initials beat two") << "fsm" << QStringList { "Full Screen Mode", "Find Symbol" };
    QTest::newRow("initials beat a prefix with an inner letter") << "rf" << QStringList { "Recent Files", "Refresh" };
    QTest::newRow("initials beat a late compact pair") << "ef" << QStringList { "Export File", "Refresh" };
    QTest::newRow("initials beat a short word") << "mt" << QStringList { "Move to Trash", "Mute" };
    QTest::newRow("initials beat a long word's inner letters")
        << "eb" << QStringList { "Edit Bookmarks", "Enable Breakpoint" };
    QTest::newRow("initials beat an inner letter after a word start") << "ha" << QStringList { "Hide All", "Show All" };
    QTest::newRow("initials beat inner letters of one word")
        << "ecs" << QStringList { "Edit Color Scheme", "Execute Script" };
    QTest::newRow("the exact text beats a longer one") << "copy" << QStringList { "Copy", "Copy Link Location" };
    QTest::newRow("the exact text beats longer ones and an inner run")
        << "find" << QStringList { "Find", "Find and Replace", "Refind" };
    QTest::newRow("the shorter prefix match wins")
        << "un" << QStringList { "Undo", "Unindent Lines", "Insert Unicode" };
    // Both texts begin with the whole pattern, so only the length decides: 7 characters against
    // 10.
    QTest::newRow("shorter text wins between equal placements") << "rep" << QStringList { "Replace", "Report Bug" };
    // Same prefix again, with lengths only one apart: 18 characters against 19.
    QTest::newRow("shorter of two prefixed texts")
        << "configure" << QStringList { "Configure Toolbars", "Configure Shortcuts" };
    // In "Snap to Grid" the letters stand at 5, 6 and 8, a run broken only by the blank. The
    // unbroken run at the start of the first text has to win.
    QTest::newRow("the text's start beats a run over a short word")
        << "tog" << QStringList { "Toggle Quick Mask", "Snap to Grid" };
    QTest::newRow("the command's start beats a run over a short word")
        << "tog" << QStringList { "Edit: Toggle Quick Mask", "View: Snap to Grid" };
    // The capital O at 4 counts as a word start although no blank precedes it. In "fileProperties"
    // the o at 6 is an inner letter.
    QTest::newRow("camel hump") << "fop" << QStringList { "fileOpen", "fileProperties" };
    // "Tab Bar" lacks the second term and does not match at all, which the test accepts for a text
    // after the first.
    QTest::newRow("terms out of order") << "tab close" << QStringList { "Close Tab", "Tab Bar" };
    QTest::newRow("terms reversed, word starts") << "all sel" << QStringList { "Select All", "Selection Mode" };
    QTest::newRow("umlaut folded") << "offnen" << QStringList { "Öffnen", "Offline" };
    QTest::newRow("umlaut folded in a second term")
        << "datei offnen" << QStringList { "Datei öffnen", "Dateien offline" };
    QTest::newRow("capital umlaut folded") << "uber" << QStringList { "Über", "Umbenennen" };

    // A typed term found as a whole word or a word's start beats its letters spread over
    // words; a contiguous run beats a gapped one.
    QTest::newRow("word: a whole word beats five initials")
        << "print" << QStringList { "Quick Print", "Page Rotate In Normal Text" };
    // The letters of "zoom" are also the initials of all four words of the second text, so the row
    // sets one whole word against a full set of initials.
    QTest::newRow("word: a whole word beats four initials")
        << "zoom" << QStringList { "Reset Zoom", "Zero Out Overlapping Marks" };
    QTest::newRow("word: a word's start beats letters over two words")
        << "cond" << QStringList { "Insert Conditional Text", "Convert Document" };
    QTest::newRow("word: a word's start beats initials of three words")
        << "ship" << QStringList { "Shipping Labels", "Show History Panel" };
    // Terms typed in the order of the text beat the same terms out of order.
    QTest::newRow("order: two terms") << "tab to text" << QStringList { "Table to Text", "Text to Table" };
    // Both texts hold both terms at word starts; only the first holds them in the typed order.
    QTest::newRow("order: abbreviated terms") << "ext man" << QStringList { "Extension Manager", "Manage Extensions" };
    QTest::newRow("order: before less left over")
        << "spaces tabs" << QStringList { "Replace Spaces with Tabs", "Tabs and Spaces" };
    // Equal matches: less left unmatched first.
    QTest::newRow("unmatched: fewer letters, ellipsis aside")
        << "sa" << QStringList { "Save As...", "Save All", "Save a Copy" };
    QTest::newRow("unmatched: fewer words") << "save as" << QStringList { "Save As", "Save As Template" };
    // Initials of consecutive words beat initials that skip words or take inner letters.
    QTest::newRow("initials: consecutive words") << "sw" << QStringList { "Split Window", "Split New Window", "Show" };
    // The second text has the same three initials, but its word "to" lies between the last two of
    // them.
    QTest::newRow("initials: three consecutive words")
        << "fcs" << QStringList { "Fit Canvas Size", "Fit Canvas to Selection", "Fractal Cells" };
    // A line "Menu: Command": a match in the command outweighs a stray match on the menu name.
    QTest::newRow("line: a word in the command beats the menu's start")
        << "wind" << QStringList { "Filters: Wind...", "Windows: Input Devices" };
    // In "Select: All" both letters start a word, one on each side of the colon. The first text
    // has both within the command.
    QTest::newRow("line: initials in the command beat letters across the colon")
        << "sa" << QStringList { "File: Save As...", "Select: All" };
    QTest::newRow("line: a term in the command beats the same term as the menu")
        << "incremental" << QStringList { "Search: Incremental Search", "Incremental Search: Forward Word..." };
    // The typed term has no blank but the texts do, so it has to match across the two words "Tool
    // Bar" on either side of the colon.
    QTest::newRow("line: words of the command beat the menu's")
        << "toolbar" << QStringList { "Show/Hide: Tool Bar", "Tool Bar: On the Top" };
}

void tst_VyFuzzyMatcher::betterMatchesScoreHigher()
{
    QFETCH(QString, pattern);
    QFETCH(QStringList, texts);
    VyFuzzyMatcher::Result previous = VyFuzzyMatcher::match(pattern, texts.constFirst());
    // The first text has to match, or the comparisons below would have no meaningful score to
    // start from.
    QVERIFY2(previous.matched, qPrintable(texts.constFirst()));
    for (int i = 1; i < texts.size(); ++i) {
        const VyFuzzyMatcher::Result result = VyFuzzyMatcher::match(pattern, texts.at(i));
        // An equal score fails too, since a tie would leave the order of two results open. A text
        // that does not match passes, whatever its score.
        if (result.matched && result.score >= previous.score) {
            QFAIL(qPrintable(QStringLiteral("%1 (%2) does not score below %3 (%4)")
                                 .arg(texts.at(i))
                                 .arg(result.score)
                                 .arg(texts.at(i - 1))
                                 .arg(previous.score)));
        }
        // Each text is compared with its direct neighbour, so the whole row is checked as one
        // descending chain.
        previous = result;
    }
}

// Every text of these rows is Latin-1, so that the Latin-1 variant takes part too.
void tst_VyFuzzyMatcher::preparedPatternsAndTextsScoreLikeTheRawText_data()
{
    // Reuses the ranking rows and with them the columns pattern and texts, so the rows added here
    // need the same two values. The order of the texts means nothing in this test.
    betterMatchesScoreHigher_data();
    QTest::newRow("camel humps and digits") << "vp3" << QStringList { "viewPane3", "VIEW pane 3", "v-p-3" };
    QTest::newRow("delimiters") << "fo" << QStringList { "file_open", "file/open", "file:open", "file-open" };
    // The 200 characters fit into the first text but not into "aaa", so the variants must agree on
    // a failed match as well.
    QTest::newRow("long term, placed greedily")
        << QString(200, QLatin1Char('a')) << QStringList { QString(250, QLatin1Char('a')), "aaa" };
    // Scoring reads only the columns from a term's first character to its last character's
    // last occurrence: the characters right before and after them decide their bonuses.
    QTest::newRow("term only late in the text")
        << "qr"
        << QStringList { "abcdefghijklmnopqrstuvwxyz", "abcdefghijklmno-qrstuvwxyz", "abcdefghijklmnoéqrstuvwxyz",
                         "abcdefghijklmnopqrstuvwxyzabcdefghijklmnopqrst",
                         "abcdefghijklmnopq rzzzzzzzzzzzzzzzzzzzzzzz" };
    // In the first text "ab" ends a word before the colon and is the whole command after it, so
    // the earliest occurrence is not the only candidate.
    QTest::newRow("prefix at the command start, the term found before it")
        << "ab"
        << QStringList { "xxxxxxxxxxxxxxxxxxab: ab", "ab xxxxxxxxxxxxxxxxxxxxxxx: ac",
                         "ab xxxxxxxxxxxxxxxxxxxxxxx: ab" };
    // The two terms have very different spans: in the first text "ab" is at the start and the only
    // q is the last character.
    QTest::newRow("single character beside a longer term")
        << "q ab"
        << QStringList { "ab xxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxq", "Menu xxxxxxxxxxxxxxxxxxxxxxxxx: q ab" };
    // The pattern has 41 terms: "ab" once and "a" forty times.
    QTest::newRow("more terms than are remembered")
        << QStringLiteral("ab") + QStringLiteral(" a").repeated(40)
        << QStringList { QString(40, QLatin1Char('x')) + QStringLiteral("ab") + QString(40, QLatin1Char('a')) };
}

void tst_VyFuzzyMatcher::preparedPatternsAndTextsScoreLikeTheRawText()
{
    QFETCH(QString, pattern);
    QFETCH(QStringList, texts);
    const VyFuzzyMatcher::Pattern preparedPattern(pattern);
    // A list whose texts were replaced too: the replaced ones keep their place.
    VyFuzzyMatcher::FoldedTextList list;
    for (const QString &text : qAsConst(texts)) {
        // Two entries per text: the even index 2 * i starts as a placeholder, the odd index 2 * i
        // + 1 holds the text from the start. With three texts, 0, 2 and 4 are placeholders.
        list.append(QStringLiteral("placeholder"));
        list.append(text);
    }
    for (int i = 0; i < texts.size(); ++i) {
        // From here on, entries 2 * i and 2 * i + 1 hold the same text, one by replacement and one
        // by appending, and have to score alike.
        list.replace(2 * i, texts.at(i));
    }
    for (int i = 0; i < texts.size(); ++i) {
        const QString &text = texts.at(i);
        // The plain string call is the reference; the six variants below must give its result,
        // whatever that is.
        const VyFuzzyMatcher::Result raw = VyFuzzyMatcher::match(pattern, text);
        const VyFuzzyMatcher::FoldedText preparedText(text);
        // Needs a name of its own: QLatin1String only points at the bytes, so a temporary would be
        // gone before the match reads them.
        const QByteArray latin1 = text.toLatin1();
        const VyFuzzyMatcher::Result results[] = {
            VyFuzzyMatcher::match(pattern, preparedText),
            VyFuzzyMatcher::match(preparedPattern, text),
            VyFuzzyMatcher::match(preparedPattern, preparedText),
            VyFuzzyMatcher::match(preparedPattern, QLatin1String(latin1)),
            VyFuzzyMatcher::match(preparedPattern, list, 2 * i),
            VyFuzzyMatcher::match(preparedPattern, list, 2 * i + 1),
        };
        for (const VyFuzzyMatcher::Result &result : results) {
            QCOMPARE(result.matched, raw.matched);
            QCOMPARE(result.score, raw.score);
        }
    }
}

void tst_VyFuzzyMatcher::matchSimpleIsAnInOrderSubsequence_data()
{
    QTest::addColumn<QString>("pattern");
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("matched");

    QTest::newRow("empty pattern") << ""
                                   << "Save" << true;
    QTest::newRow("subsequence, any case") << "SvA"
                                           << "Save As" << true;
    QTest::newRow("diacritics folded") << "offnen"
                                       << "Öffnen" << true;
    QTest::newRow("order matters") << "as"
                                   << "Sa" << false;
    // The blank is not a separator here. After "tab" at 6 to 8 the text ends, so the blank finds
    // no place, whereas match() accepts this same pair as two terms.
    QTest::newRow("blank is an ordinary character") << "tab close"
                                                    << "Close Tab" << false;
    QTest::newRow("too long") << "saves"
                              << "Save" << false;
}

void tst_VyFuzzyMatcher::matchSimpleIsAnInOrderSubsequence()
{
    QFETCH(QString, pattern);
    QFETCH(QString, text);
    QFETCH(bool, matched);
    QCOMPARE(VyFuzzyMatcher::matchSimple(pattern, text), matched);
}

void tst_VyFuzzyMatcher::rangesCoverTheBestPlacementOfEveryTerm_data()
{
    QTest::addColumn<QString>("pattern");
    QTest::addColumn<QString>("text");
    QTest::addColumn<RangeType>("type");
    QTest::addColumn<QString>("ranges");

    const RangeType whole = RangeType::WholeMatch;
    const RangeType partial = RangeType::Partial;
    // Taking the first possible letters would give "0+2". The expected ranges show that the a of
    // "As" at 5 is preferred, being a word start.
    QTest::newRow("word starts, not the first letters") << "sa"
                                                        << "Save As" << whole << "0+1,5+1";
    QTest::newRow("a run is one range") << "save"
                                        << "Save As" << whole << "0+4";
    // The t at 4 starts a word, yet the unbroken run has to win: "0+3", not "0+2,4+1".
    QTest::newRow("a whole word, not the next word's start") << "fit"
                                                             << "Fit to Page" << whole << "0+3";
    QTest::newRow("camel hump ends a word") << "fileo"
                                            << "fileOpen" << whole << "0+5";
    // "Configure" has 9 letters and "Keyboard" 8, so with the blanks the next words start at 10
    // and 19.
    QTest::newRow("initials") << "cks"
                              << "Configure Keyboard Shortcuts" << whole << "0+1,10+1,19+1";
    // Ranges come in text order, not in the order of the terms: "close" at 0 is listed before
    // "tab" at 6.
    QTest::newRow("terms in reverse order") << "tab close"
                                            << "Close Tab" << whole << "0+5,6+3";
    // "clo" covers 0 to 2 and "se" covers 3 to 4. They adjoin without a gap, so one range of 5 is
    // reported.
    QTest::newRow("touching terms merge") << "clo se"
                                          << "Close" << whole << "0+5";
    // Terms may share characters: "clo" covers 0 to 2 and "los" covers 1 to 3, which together make
    // 0 to 3.
    QTest::newRow("overlapping terms merge") << "clo los"
                                             << "Close" << whole << "0+4";
    // Positions refer to the original text, where ö is a single character; folding must not shift
    // them.
    QTest::newRow("folded characters") << "offnen"
                                       << "Datei öffnen" << whole << "6+6";
    QTest::newRow("no match, whole") << "sax"
                                     << "Save As" << whole << "";
    // The x is not found, so the range covers only the "sa" before it, taken as the first two
    // letters. When the whole pattern matches, as in the last row, the a moves to 5.
    QTest::newRow("no match, partial keeps the matched beginning") << "sax"
                                                                   << "Save As" << partial << "0+2";
    // A term that fails does not discard the ranges of one that matches.
    QTest::newRow("partial, one term matches") << "tab zzz"
                                               << "Close Tab" << partial << "6+3";
    QTest::newRow("partial of a full match is the best placement") << "sa"
                                                                   << "Save As" << partial << "0+1,5+1";
}

void tst_VyFuzzyMatcher::rangesCoverTheBestPlacementOfEveryTerm()
{
    QFETCH(QString, pattern);
    QFETCH(QString, text);
    QFETCH(RangeType, type);
    QFETCH(QString, ranges);
    QCOMPARE(rangesText(VyFuzzyMatcher::matchedRanges(pattern, text, type)), ranges);
}

void tst_VyFuzzyMatcher::veryLongTermsAndTextsStillMatch()
{
    // Beyond what the placement table holds: a long term is placed greedily, a long text
    // is still searched to its end.
    const QString longTerm(300, QLatin1Char('a'));
    // The text has 10300 characters and its first a stands at 10000, so a search that gave up
    // early would find nothing.
    const QString longText = QString(10000, QLatin1Char('x')) + QString(300, QLatin1Char('a'));
    QVERIFY(VyFuzzyMatcher::match(longTerm, longText).matched);
    // One missing character at the very end must still fail the whole term.
    QVERIFY(!VyFuzzyMatcher::match(longTerm + QLatin1Char('b'), longText).matched);
    QCOMPARE(rangesText(VyFuzzyMatcher::matchedRanges(longTerm, longText)), QStringLiteral("10000+300"));
    QVERIFY(VyFuzzyMatcher::match(QStringLiteral("xa"), longText).matched);
    // Every x stands before the first a, so "ax" has no placement. The reversed pattern above
    // matches the same text.
    QCOMPARE(rangesText(VyFuzzyMatcher::matchedRanges(QStringLiteral("ax"), longText)), QString());
}

void tst_VyFuzzyMatcher::matchingAllocatesNothing()
{
#ifdef VY_NO_ALLOCATION_COUNT
    QSKIP("the sanitizer's allocator is not counted");
#else
    // Strings, prepared patterns and folded texts are all built before counting starts, since
    // building them may allocate; only the matching itself is measured.
    const QString texts[] = { QStringLiteral("Configure Keyboard Shortcuts"), QStringLiteral("Öffnen"),
                              QStringLiteral("Close Tab"), QString(2000, QLatin1Char('q')) };
    const QString patterns[] = { QStringLiteral("c"),      QStringLiteral("cks"), QStringLiteral("tab close"),
                                 QStringLiteral("offnen"), QStringLiteral("zzz"), QString(200, QLatin1Char('q')) };
    const VyFuzzyMatcher::FoldedText folded(texts[0]);
    VyFuzzyMatcher::FoldedTextList list;
    list.append(texts[0]);
    const VyFuzzyMatcher::Pattern prepared(patterns[2]);
    const QByteArray latin1 = texts[0].toLatin1();
    VyFuzzyMatcher::match(patterns[0], texts[0]); // builds the fold table once
    int matches = 0;
    // The counter is cleared while counting is still off, so nothing from the setup remains in it.
    allocationCount = 0;
    countingAllocations = true;
    // Four texts and six patterns with three calls each make 72 counted calls, covering hits,
    // misses and a term of 200 characters against a text of 2000.
    for (const QString &text : texts) {
        for (const QString &pattern : patterns) {
            matches += VyFuzzyMatcher::match(pattern, text).matched;
            matches += VyFuzzyMatcher::matchSimple(pattern, text);
            matches += VyFuzzyMatcher::match(pattern, folded).matched;
        }
        matches += VyFuzzyMatcher::match(prepared, text).matched;
    }
    matches += VyFuzzyMatcher::match(prepared, folded).matched;
    matches += VyFuzzyMatcher::match(prepared, list, 0).matched;
    matches += VyFuzzyMatcher::match(prepared, QLatin1String(latin1)).matched;
    // Counting stops before the checks, because the test framework may allocate while it compares
    // and reports.
    countingAllocations = false;
    QCOMPARE(allocationCount.load(), 0);
    // Shows that the counted calls included real matches and did not merely reject every pair
    // early.
    QVERIFY(matches > 0);
#endif
}

// Creates a main() with a QCoreApplication, so the test needs no display. The moc include after it
// is required because the Q_OBJECT class is defined in this source file and not in a header.
QTEST_GUILESS_MAIN(tst_VyFuzzyMatcher)
#include "tst_vyfuzzymatcher.moc"
