// SPDX-FileCopyrightText: 2026 The VyPrefPanes developers
// SPDX-License-Identifier: MIT

#include "vyconfigskeletonchoiceitem.h"

// Maps an int variable to a list of names: reading turns the entry's text into an index, writing
// turns the index back into a name.
VyConfigSkeletonChoiceItem::VyConfigSkeletonChoiceItem(const QString &group, const QString &key, int &reference,
                                                       const QList<Choice> &choices, int defaultValue)
    : VyConfigSkeletonIntItem(group, key, reference, defaultValue)
    , mChoices(choices)
{
    // An empty list has no last index (size - 1 would be -1), so the item then stays unbounded.
    if (!mChoices.isEmpty()) {
        setMinValue(0);
        setMaxValue(mChoices.size() - 1);
    }
}

VyConfigSkeletonChoiceItem::~VyConfigSkeletonChoiceItem() = default;

QList<VyConfigSkeletonChoiceItem::Choice> VyConfigSkeletonChoiceItem::choices() const
{
    return mChoices;
}

int VyConfigSkeletonChoiceItem::choiceFromText(const QString &text) const
{
    // Names go before numbers, so a choice named "2" wins over index 2; among equal names the
    // first wins.
    for (int index = 0; index < mChoices.size(); ++index) {
        if (mChoices.at(index).name.compare(text, Qt::CaseInsensitive) == 0) {
            return index;
        }
    }
    bool isNumber = false;
    const int number = text.toInt(&isNumber);
    // With three choices "7" becomes 2 and "-1" becomes 0.
    return isNumber ? bounded(number) : mDefault;
}

int VyConfigSkeletonChoiceItem::readValue(const VyConfigGroup &group) const
{
    return group.hasKey(key()) ? choiceFromText(group.readEntry(key(), QString())) : mDefault;
}

void VyConfigSkeletonChoiceItem::writeValue(VyConfigGroup &group) const
{
    // The application can set the variable directly, past the bounds.
    if (mReference >= 0 && mReference < mChoices.size()) {
        group.writeEntry(key(), mChoices.at(mReference).name);
    } else {
        group.writeEntry(key(), mReference);
    }
}
