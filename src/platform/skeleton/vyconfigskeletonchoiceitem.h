// SPDX-FileCopyrightText: 2026 The VyPrefPanes developers
// SPDX-License-Identifier: MIT

#pragma once

#include <vyconfigskeletonintitem.h>

#include <QList>

/**
 * \brief An int skeleton item whose values are the indexes of a list of named choices.
 *
 * The file holds the choice's name ("Compact"), so entries stay readable and survive a
 * reordering of the list; a number is read too. Values outside the list are brought to
 * its first or last index; minimumValue()/maximumValue() are 0 and the last index.
 *
 * On a settings page (VyConfigDialogManager) the choice is shown by a combo box named
 * "vycfg_" plus the setting name, or by a QGroupBox of that name holding one auto-exclusive
 * radio button per choice, directly inside it and in the order of the list.
 */
class VYPLATFORM_EXPORT VyConfigSkeletonChoiceItem : public VyConfigSkeletonIntItem
{
public:
    /** One choice: the name stored in the file and the texts a settings page shows. */
    struct Choice
    {
        QString name;
        QString label;
        QString toolTip;
        QString whatsThis;
    };

    VyConfigSkeletonChoiceItem(const QString &group, const QString &key, int &reference, const QList<Choice> &choices,
                               int defaultValue = 0);
    ~VyConfigSkeletonChoiceItem() override;

    QList<Choice> choices() const;

protected:
    int readValue(const VyConfigGroup &group) const override;
    void writeValue(VyConfigGroup &group) const override;

private:
    /** The index of the choice named \a text (any case), or \a text as a number, or the default. */
    int choiceFromText(const QString &text) const;

    QList<Choice> m_choices;
};
