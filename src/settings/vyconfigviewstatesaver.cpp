// SPDX-FileCopyrightText: 2026 The VyPrefPanes developers
// SPDX-License-Identifier: MIT

#include "vyconfigviewstatesaver.h"

#include <vyconfiggroup.h>

namespace
{
// Stores a view's selection, current item, expanded items and scroll position in a config group
// and puts them back later. Saving and restoring share these five entry names, so renaming one
// leaves values stored under the old name unread. The base class supplies the keys and does the
// restoring; the code here only moves values between it and the group.
const QString selectionKey = QStringLiteral("Selection");
const QString currentKey = QStringLiteral("Current");
const QString expansionKey = QStringLiteral("Expansion");
const QString verticalScrollKey = QStringLiteral("VerticalScroll");
const QString horizontalScrollKey = QStringLiteral("HorizontalScroll");
} // namespace

VyConfigViewStateSaver::VyConfigViewStateSaver(QObject *parent)
    : VyViewStateSerializer(parent)
{ }

VyConfigViewStateSaver::~VyConfigViewStateSaver() = default;

void VyConfigViewStateSaver::restoreState(const VyConfigGroup &configGroup)
{
    restoreSelection(configGroup.readEntry(selectionKey, QStringList()));
    restoreCurrentItem(configGroup.readEntry(currentKey, QString()));
    restoreExpanded(configGroup.readEntry(expansionKey, QStringList()));
    const int verticalScroll = configGroup.readEntry(verticalScrollKey, -1);
    const int horizontalScroll = configGroup.readEntry(horizontalScrollKey, -1);
    restoreScrollState(verticalScroll, horizontalScroll);
    // Runs last, once all five values have been handed over; the qualified name picks the base
    // class's version without arguments.
    VyViewStateSerializer::restoreState();
}

void VyConfigViewStateSaver::saveState(VyConfigGroup &configGroup)
{
    // Without a selection model these two entries stay as they were instead of being emptied; the
    // view's entries below follow the same rule.
    if (selectionModel()) {
        configGroup.writeEntry(selectionKey, selectionKeys(), VyConfigBase::Normal);
        configGroup.writeEntry(currentKey, currentIndexKey(), VyConfigBase::Normal);
    }
    if (view()) {
        configGroup.writeEntry(expansionKey, expansionKeys(), VyConfigBase::Normal);
        const QPair<int, int> scroll = scrollState();
        configGroup.writeEntry(verticalScrollKey, scroll.first, VyConfigBase::Normal);
        configGroup.writeEntry(horizontalScrollKey, scroll.second, VyConfigBase::Normal);
    }
}
