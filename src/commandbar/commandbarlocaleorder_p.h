// SPDX-FileCopyrightText: 2026 The VyPrefPanes developers
// SPDX-License-Identifier: MIT

#pragma once

//
//  W A R N I N G
//  -------------
//
// This file is not part of the VyPrefPanes API. It exists purely as an
// implementation detail and may change from version to version without notice.
//

#include <QString>
#include <QStringView>

#include <vector>

/**
 * \brief The order of QString::localeAwareCompare() over tens of thousands of command
 * texts, in a few milliseconds.
 *
 * Collation keys for every text cost far more than the bar may take to open. Instead the
 * texts are sorted by a key of their characters' primary collation weights, which the
 * default locale's collator is asked for once (for the characters of the Latin scripts):
 * the groups by their prefixes, the texts of a group by their rests. The collator itself
 * then decides between texts of the same key and checks the order pair by pair, but for
 * texts of plain ASCII where the weights are known to order ASCII exactly. Where the check
 * finds the key wrong (a locale's contractions, expansions, characters it ignores), the
 * collator puts the texts in order itself.
 */
namespace CommandBarLocaleOrder
{
/** A text: the prefix of a group (such as "File: "), then the rest. */
struct Text
{
    int group;
    QStringView rest;
};

/**
 * The position of every text in locale order; texts that compare equal share a position,
 * and positions have no gaps (0, 1, 1, 2, ...). \a groups are the prefixes the texts
 * begin with.
 */
std::vector<int> ranks(const std::vector<QString> &groups, const std::vector<Text> &texts);
} // namespace CommandBarLocaleOrder
