// SPDX-FileCopyrightText: 2026 The VyPrefPanes developers
// SPDX-License-Identifier: MIT

#include "vyconfigskeletonchoiceitem.h"

// Keeps an int setting as an index into a list of named choices, storing the name and turning it
// back into an index on reading. The bounds set at construction also limit numeric text read
// later.
VyConfigSkeletonChoiceItem::VyConfigSkeletonChoiceItem(const QString &group, const QString &key, int &reference,
                                                       const QList<Choice> &choices, int defaultValue)
    : VyConfigSkeletonIntItem(group, key, reference, defaultValue)
    , m_choices(choices)
{
    // An empty list sets no bounds, so any int is then accepted.
    if (!m_choices.isEmpty()) {
        setMinValue(0);
        setMaxValue(m_choices.size() - 1);
    }
}

VyConfigSkeletonChoiceItem::~VyConfigSkeletonChoiceItem() = default;

QList<VyConfigSkeletonChoiceItem::Choice> VyConfigSkeletonChoiceItem::choices() const
{
    return m_choices;
}

int VyConfigSkeletonChoiceItem::choiceFromText(const QString &text) const
{
    // Names are tried before numbers, so a choice named "2" wins over index 2; among names
    // differing only in case, the first wins.
    for (int index = 0; index < m_choices.size(); ++index) {
        if (m_choices.at(index).name.compare(text, Qt::CaseInsensitive) == 0) {
            return index;
        }
    }
    bool isNumber = false;
    const int number = text.toInt(&isNumber);
    // With three choices, "7" becomes 2, while "abc" matching no name gives the default.
    return isNumber ? bounded(number) : m_default;
}

int VyConfigSkeletonChoiceItem::readValue(const VyConfigGroup &group) const
{
    return group.hasKey(key()) ? choiceFromText(group.readEntry(key(), QString())) : m_default;
}

void VyConfigSkeletonChoiceItem::writeValue(VyConfigGroup &group) const
{
    // The application can change the bound variable directly, bypassing the bounds, so the index
    // is checked before at().
    if (m_reference >= 0 && m_reference < m_choices.size()) {
        group.writeEntry(key(), m_choices.at(m_reference).name);
    } else {
        group.writeEntry(key(), m_reference);
    }
}
