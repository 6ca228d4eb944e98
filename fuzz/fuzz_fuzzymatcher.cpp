// SPDX-FileCopyrightText: 2026 The VyPrefPanes developers
// SPDX-License-Identifier: MIT

// Matches arbitrary patterns against arbitrary texts: never crashes, every variant of
// match() agrees (raw, prepared, in a list, Latin-1), and the ranges lie inside the text,
// sorted, neither overlapping nor touching. The first byte is the pattern's length in UTF-16
// units; the pattern and then the text follow (UTF-16, so that surrogates and unpaired
// halves come through).
#include <vyfuzzymatcher.h>

#include <QString>

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstring>

namespace
{
QString utf16(const uint8_t *data, size_t size)
{
    QString text(int(size / 2), Qt::Uninitialized);
    memcpy(text.data(), data, size / 2 * 2);
    return text;
}

void checkRanges(const QVector<VyFuzzyMatcher::Range> &ranges, int textSize)
{
    int end = -1;
    for (const VyFuzzyMatcher::Range &range : ranges) {
        if (range.length <= 0 || range.start <= end || range.start + range.length > textSize) {
            __builtin_trap();
        }
        end = range.start + range.length;
    }
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    if (size == 0) {
        return 0;
    }
    const size_t patternBytes = std::min(size_t(data[0]) * 2, size - 1);
    const QString pattern = utf16(data + 1, patternBytes);
    const size_t textStart = 1 + patternBytes;
    const QString text = utf16(data + textStart, size - textStart);

    const VyFuzzyMatcher::Result result = VyFuzzyMatcher::match(pattern, text);
    const VyFuzzyMatcher::Pattern prepared(pattern);
    const VyFuzzyMatcher::FoldedText folded(text);
    VyFuzzyMatcher::FoldedTextList list;
    list.append(pattern);
    list.replace(0, text);
    for (const VyFuzzyMatcher::Result &other :
         { VyFuzzyMatcher::match(prepared, text), VyFuzzyMatcher::match(prepared, folded),
           VyFuzzyMatcher::match(pattern, folded), VyFuzzyMatcher::match(prepared, list, 0) }) {
        if (other.matched != result.matched || other.score != result.score) {
            __builtin_trap();
        }
    }
    const QByteArray latin1(reinterpret_cast<const char *>(data + textStart), int(size - textStart));
    const VyFuzzyMatcher::Result latin = VyFuzzyMatcher::match(prepared, QLatin1String(latin1));
    const VyFuzzyMatcher::Result decoded = VyFuzzyMatcher::match(pattern, QString::fromLatin1(latin1));
    if (latin.matched != decoded.matched || latin.score != decoded.score) {
        __builtin_trap();
    }
    // A pattern of one term matches only texts it is an in-order subsequence of.
    const bool oneTerm = std::none_of(pattern.cbegin(), pattern.cend(), [](QChar c) { return c.isSpace(); });
    if (oneTerm && result.matched != VyFuzzyMatcher::matchSimple(pattern, text)) {
        __builtin_trap();
    }

    const QVector<VyFuzzyMatcher::Range> whole = VyFuzzyMatcher::matchedRanges(pattern, text);
    checkRanges(whole, text.size());
    if (!result.matched && !whole.isEmpty()) {
        __builtin_trap();
    }
    checkRanges(VyFuzzyMatcher::matchedRanges(pattern, text, VyFuzzyMatcher::RangeType::Partial), text.size());
    return 0;
}
