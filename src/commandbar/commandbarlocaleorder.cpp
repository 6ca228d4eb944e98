// SPDX-FileCopyrightText: 2026 The VyPrefPanes developers
// SPDX-License-Identifier: MIT

#include "commandbarlocaleorder_p.h"

#include <QCollator>
#include <QLocale>

#include <algorithm>
#include <cmath>
#include <memory>
#include <numeric>

namespace
{
// The characters whose weights are learnt: the Latin scripts and the punctuation around them.
constexpr char16_t LearntEnd = 0x250;

/**
 * The primary weight of every character below LearntEnd in one locale, 0 for those it
 * ignores; other characters get weights above all of these, in code order. Learnt from
 * the collator by sorting the characters one by one: two neighbours share a weight when
 * the letter after them decides ("ab" after "ba").
 */
class Weights
{
public:
    explicit Weights(const QCollator &collator)
    {
        std::vector<char16_t> characters;
        for (char16_t c = 0; c < LearntEnd; ++c) {
            const QChar character(c);
            if (character.isPrint() && !character.isMark()
                && collator.compare(QStringView(&character, 1), QStringView()) != 0) {
                characters.push_back(c);
            }
        }
        std::stable_sort(characters.begin(), characters.end(), [&collator](char16_t a, char16_t b) {
            return collator.compare(QStringView(reinterpret_cast<const QChar *>(&a), 1),
                                    QStringView(reinterpret_cast<const QChar *>(&b), 1))
                < 0;
        });
        quint16 weight = 0;
        for (size_t i = 0; i < characters.size(); ++i) {
            if (i == 0 || !samePrimary(collator, characters[i - 1], characters[i])) {
                ++weight;
            }
            m_weights[characters[i]] = weight;
        }
        m_above = quint16(weight + 1);
        m_asciiExact = lettersPairExactly(collator);
    }

    /**
     * Whether the weights order texts of printable ASCII as the collator does: true unless
     * the locale joins letters (Czech "ch", Danish "aa"), which two-letter texts show.
     */
    bool asciiExact() const { return m_asciiExact; }

    quint16 of(char16_t c) const
    {
        if (c < LearntEnd) {
            return m_weights[c];
        }
        return quint16(std::min<int>(0xFFFF, m_above + (c - LearntEnd) / 2));
    }

private:
    static bool samePrimary(const QCollator &collator, char16_t a, char16_t b)
    {
        const QString ab = QString(QChar(a)) + QLatin1Char('b');
        const QString ba = QString(QChar(b)) + QLatin1Char('a');
        return collator.compare(ab, ba) > 0;
    }

    // Whether the collator orders every two-letter text as the weights of its letters do.
    bool lettersPairExactly(const QCollator &collator) const
    {
        std::vector<QString> pairs;
        for (char first = 'a'; first <= 'z'; ++first) {
            for (char second = 'a'; second <= 'z'; ++second) {
                pairs.push_back(QString(QLatin1Char(first)) + QLatin1Char(second));
            }
        }
        std::stable_sort(pairs.begin(), pairs.end(),
                         [&collator](const QString &a, const QString &b) { return collator.compare(a, b) < 0; });
        const auto key = [this](const QString &pair) {
            return (int(m_weights[pair.at(0).unicode()]) << 16) | m_weights[pair.at(1).unicode()];
        };
        for (size_t i = 1; i < pairs.size(); ++i) {
            if (key(pairs[i - 1]) >= key(pairs[i])) {
                return false;
            }
        }
        return true;
    }

    quint16 m_weights[LearntEnd] = {};
    quint16 m_above = 1;
    bool m_asciiExact = false;
};

// The weights of the default locale, learnt again when it changes.
const Weights &weightsFor(const QCollator &collator)
{
    static QString learntFor;
    static std::unique_ptr<Weights> weights;
    const QString name = collator.locale().bcp47Name();
    if (!weights || name != learntFor) {
        weights = std::make_unique<Weights>(collator);
        learntFor = name;
    }
    return *weights;
}

// Keys of texts made of two pieces: the weights of both, one text after the other, and
// whether a text holds printable ASCII only.
class Keys
{
public:
    Keys(const std::vector<std::pair<QStringView, QStringView>> &texts, const Weights &weights)
    {
        size_t total = 0;
        for (const auto &text : texts) {
            total += size_t(text.first.size() + text.second.size());
        }
        m_weights.resize(total);
        m_starts.reserve(texts.size() + 1);
        m_plainAscii.reserve(texts.size());
        quint16 *out = m_weights.data();
        for (const auto &text : texts) {
            m_starts.push_back(size_t(out - m_weights.data()));
            char16_t outside = 0;
            for (const QStringView piece : { text.first, text.second }) {
                for (const QChar c : piece) {
                    const char16_t unit = c.unicode();
                    outside |= unit < 0x20 || unit >= 0x7F ? 0x80 : 0;
                    const quint16 weight = weights.of(unit);
                    if (weight != 0) {
                        *out++ = weight;
                    }
                }
            }
            m_plainAscii.push_back(!outside);
        }
        m_starts.push_back(size_t(out - m_weights.data()));
    }

    bool plainAscii(int text) const { return m_plainAscii[size_t(text)]; }

    // <0, 0 or >0 as the key of text a orders before, with or after that of text b.
    int compare(int a, int b) const
    {
        const size_t lengthA = length(a);
        const size_t lengthB = length(b);
        const int common = comparePrefix(a, b, std::min(lengthA, lengthB));
        return common != 0 ? common : (lengthA < lengthB ? -1 : lengthA > lengthB ? 1 : 0);
    }
    // Whether the key of text a is a beginning of that of text b, shorter.
    bool properPrefix(int a, int b) const { return length(a) < length(b) && comparePrefix(a, b, length(a)) == 0; }

    /**
     * Sorts \a order by the keys, a weight at a time (three-way radix quicksort): texts
     * that share a beginning, as the rows of one group do, are not compared over it again.
     * The parts still to sort wait on a list of their own, however the texts are made, and
     * texts made to defeat the pivots meet a plain comparison sort after n log n steps.
     */
    void sort(int *order, int count) const
    {
        qint64 budget = 8 * qint64(count) * (1 + qint64(std::log2(std::max(count, 2))));
        struct Part
        {
            int *order;
            int count;
            size_t depth;
        };
        std::vector<Part> parts { Part { order, count, 0 } };
        while (!parts.empty()) {
            const Part part = parts.back();
            parts.pop_back();
            if (part.count < 12) {
                std::sort(part.order, part.order + part.count, [this](int a, int b) { return compare(a, b) < 0; });
                continue;
            }
            budget -= part.count;
            if (budget < 0) {
                std::sort(order, order + count, [this](int a, int b) { return compare(a, b) < 0; });
                return;
            }
            const int pivot = at(part.order[part.count / 2], part.depth);
            // [0, less) below the pivot, [less, more) at it, [more, count) above.
            int less = 0;
            int more = part.count;
            for (int i = 0; i < more;) {
                const int weight = at(part.order[i], part.depth);
                if (weight < pivot) {
                    std::swap(part.order[i++], part.order[less++]);
                } else if (weight > pivot) {
                    std::swap(part.order[i], part.order[--more]);
                } else {
                    ++i;
                }
            }
            parts.push_back(Part { part.order, less, part.depth });
            parts.push_back(Part { part.order + more, part.count - more, part.depth });
            if (pivot >= 0) { // else the texts at the pivot have ended: equal keys
                parts.push_back(Part { part.order + less, more - less, part.depth + 1 });
            }
        }
    }

private:
    size_t length(int text) const { return m_starts[size_t(text) + 1] - m_starts[size_t(text)]; }
    int comparePrefix(int a, int b, size_t length) const
    {
        const quint16 *keyA = m_weights.data() + m_starts[size_t(a)];
        const quint16 *keyB = m_weights.data() + m_starts[size_t(b)];
        for (size_t i = 0; i < length; ++i) {
            if (keyA[i] != keyB[i]) {
                return keyA[i] < keyB[i] ? -1 : 1;
            }
        }
        return 0;
    }
    // The weight at \a depth of text \a text's key, -1 after its end.
    int at(int text, size_t depth) const
    {
        const size_t position = m_starts[size_t(text)] + depth;
        return position < m_starts[size_t(text) + 1] ? m_weights[position] : -1;
    }

    std::vector<quint16> m_weights;
    std::vector<size_t> m_starts;
    std::vector<bool> m_plainAscii;
};

/**
 * Orders texts made of a group's prefix and a rest by their keys. The groups are put in
 * order by their prefixes, and the texts of each group by their rests, which is the order
 * of whole keys unless a group's prefix begins another's: then whole keys are sorted.
 * Groups of the same key are one: their texts are sorted together.
 */
class KeyOrder
{
public:
    KeyOrder(const std::vector<QString> &groups, const std::vector<CommandBarLocaleOrder::Text> &texts,
             const Weights &weights)
        : m_texts(texts)
    {
        std::vector<std::pair<QStringView, QStringView>> prefixes;
        for (const QString &group : groups) {
            prefixes.emplace_back(group, QStringView());
        }
        m_groupKeys = std::make_unique<Keys>(prefixes, weights);
        std::vector<std::pair<QStringView, QStringView>> rests;
        for (const CommandBarLocaleOrder::Text &text : texts) {
            rests.emplace_back(QStringView(), text.rest);
        }
        m_restKeys = std::make_unique<Keys>(rests, weights);
        m_groupOrder.resize(groups.size());
        std::iota(m_groupOrder.begin(), m_groupOrder.end(), 0);
        std::sort(m_groupOrder.begin(), m_groupOrder.end(),
                  [this](int a, int b) { return m_groupKeys->compare(a, b) < 0; });
        for (size_t i = 1; i < m_groupOrder.size(); ++i) {
            if (m_groupKeys->properPrefix(m_groupOrder[i - 1], m_groupOrder[i])) {
                std::vector<std::pair<QStringView, QStringView>> whole;
                for (const CommandBarLocaleOrder::Text &text : texts) {
                    whole.emplace_back(groups[size_t(text.group)], text.rest);
                }
                m_wholeKeys = std::make_unique<Keys>(whole, weights);
                break;
            }
        }
    }

    // The texts in the order of their keys.
    std::vector<int> order() const
    {
        std::vector<int> order(m_texts.size());
        if (m_wholeKeys) {
            std::iota(order.begin(), order.end(), 0);
            m_wholeKeys->sort(order.data(), int(order.size()));
            return order;
        }
        // A place for every group's texts, groups of the same key together.
        std::vector<int> unitOf(m_groupOrder.size());
        int units = 0;
        for (size_t i = 0; i < m_groupOrder.size(); ++i) {
            if (i > 0 && m_groupKeys->compare(m_groupOrder[i - 1], m_groupOrder[i]) != 0) {
                ++units;
            }
            unitOf[size_t(m_groupOrder[i])] = units;
        }
        std::vector<int> unitStarts(size_t(units) + 2, 0);
        for (const CommandBarLocaleOrder::Text &text : m_texts) {
            ++unitStarts[size_t(unitOf[size_t(text.group)]) + 1];
        }
        std::partial_sum(unitStarts.begin(), unitStarts.end(), unitStarts.begin());
        std::vector<int> filled(unitStarts.begin(), unitStarts.end() - 1);
        for (size_t text = 0; text < m_texts.size(); ++text) {
            order[size_t(filled[size_t(unitOf[size_t(m_texts[text].group)])]++)] = int(text);
        }
        for (int unit = 0; unit <= units; ++unit) {
            m_restKeys->sort(order.data() + unitStarts[size_t(unit)],
                             unitStarts[size_t(unit) + 1] - unitStarts[size_t(unit)]);
        }
        return order;
    }
    // <0, 0 or >0 as the key of text a orders before, with or after that of text b, for
    // texts next to each other in order().
    int compare(int a, int b) const
    {
        if (m_wholeKeys) {
            return m_wholeKeys->compare(a, b);
        }
        const int groups = m_groupKeys->compare(m_texts[size_t(a)].group, m_texts[size_t(b)].group);
        return groups != 0 ? groups : m_restKeys->compare(a, b);
    }
    bool plainAscii(int text) const
    {
        return m_restKeys->plainAscii(text) && m_groupKeys->plainAscii(m_texts[size_t(text)].group);
    }

private:
    const std::vector<CommandBarLocaleOrder::Text> &m_texts;
    std::unique_ptr<Keys> m_groupKeys;
    std::unique_ptr<Keys> m_restKeys;
    std::unique_ptr<Keys> m_wholeKeys; // when a group's prefix begins another's
    std::vector<int> m_groupOrder;
};
} // namespace

std::vector<int> CommandBarLocaleOrder::ranks(const std::vector<QString> &groups, const std::vector<Text> &texts)
{
    const int count = int(texts.size());
    std::vector<int> ranks(texts.size());
    if (count == 0) {
        return ranks;
    }
    const QCollator collator;
    const Weights &weights = weightsFor(collator);
    const KeyOrder keys(groups, texts, weights);
    std::vector<int> order = keys.order();

    // The whole texts, made where the collator is asked.
    std::vector<QString> wholeTexts(texts.size());
    const auto whole = [&](int text) -> const QString & {
        QString &made = wholeTexts[size_t(text)];
        if (made.isNull()) {
            made = groups[size_t(texts[size_t(text)].group)] + texts[size_t(text)].rest;
        }
        return made;
    };
    const auto before = [&](int a, int b) { return collator.compare(whole(a), whole(b)); };
    // Texts of the same key: the collator decides (case, accents). Of the others, a text
    // holds a key after that of the one before it.
    std::vector<bool> keyAfterPrevious(texts.size(), false);
    for (int start = 0; start < count;) {
        int end = start + 1;
        while (end < count && keys.compare(order[size_t(start)], order[size_t(end)]) == 0) {
            ++end;
        }
        if (end - start > 1) {
            std::sort(order.begin() + start, order.begin() + end, [&](int a, int b) { return before(a, b) < 0; });
        }
        if (end < count) {
            keyAfterPrevious[size_t(end)] = true;
        }
        start = end;
    }
    // The check, pair by pair: a text out of place moves back to where it belongs, at a
    // compare a step; too many steps, and the collator sorts the texts. Texts of plain
    // ASCII of different keys are in order already where the weights order ASCII exactly.
    std::vector<int> comparisons(texts.size(), -1); // comparisons[i]: text i - 1 with text i
    qint64 steps = 0;
    for (int i = 1; i < count; ++i) {
        const int previous = order[size_t(i - 1)];
        const int current = order[size_t(i)];
        if (keyAfterPrevious[size_t(i)] && weights.asciiExact() && keys.plainAscii(previous)
            && keys.plainAscii(current)) {
            continue;
        }
        comparisons[size_t(i)] = before(previous, current);
        for (int j = i; j > 0 && comparisons[size_t(j)] > 0; --j) {
            if (++steps > 4 * qint64(count)) {
                std::sort(order.begin(), order.end(), [&](int a, int b) { return before(a, b) < 0; });
                for (int k = 1; k < count; ++k) {
                    comparisons[size_t(k)] = before(order[size_t(k - 1)], order[size_t(k)]);
                }
                i = count;
                break;
            }
            std::swap(order[size_t(j - 1)], order[size_t(j)]);
            comparisons[size_t(j)] = before(order[size_t(j - 1)], order[size_t(j)]);
            if (j > 1) {
                comparisons[size_t(j - 1)] = before(order[size_t(j - 2)], order[size_t(j - 1)]);
            }
            if (j + 1 < count && j + 1 <= i) {
                comparisons[size_t(j + 1)] = before(order[size_t(j)], order[size_t(j + 1)]);
            }
        }
    }
    int rank = 0;
    for (int i = 0; i < count; ++i) {
        rank += i > 0 && comparisons[size_t(i)] < 0;
        ranks[size_t(order[size_t(i)])] = rank;
    }
    return ranks;
}
