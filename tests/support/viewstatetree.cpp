// SPDX-FileCopyrightText: 2026 The VyPrefPanes developers
// SPDX-License-Identifier: MIT

#include "viewstatetree.h"

#include <QHeaderView>
#include <QStandardItem>
#include <QStringList>

namespace
{
QString itemText(int group, int item)
{
    // The first arg() fills %1, so the item comes before the group: itemText(1, 2) starts with
    // "Item 2 of group 1". The text must stay free of slashes, because indexOfKey() splits keys at
    // them.
    return QStringLiteral("Item %1 of group %2 with a long text to scroll").arg(item).arg(group);
}
} // namespace

ViewStateTree::ViewStateTree(bool withModel)
{
    if (withModel) {
        view.setModel(&model);
    }
    view.setSelectionMode(QAbstractItemView::ExtendedSelection);
    view.setHeaderHidden(true);
    // With stretching off and the section sized to its contents, the column grows as wide as its
    // longest text and exceeds the 120 pixel view, which gives a horizontal scroll range.
    view.header()->setStretchLastSection(false);
    view.header()->setSectionResizeMode(QHeaderView::ResizeToContents);
    view.resize(120, 140);
    view.show();
}

void ViewStateTree::fill(int groups, int itemsPerGroup)
{
    for (int group = 0; group < groups; ++group) {
        auto *groupItem = new QStandardItem(groupKey(group));
        for (int item = 0; item < itemsPerGroup; ++item) {
            groupItem->appendRow(new QStandardItem(itemText(group, item)));
        }
        model.appendRow(groupItem);
    }
}

void ViewStateTree::fillThenReset()
{
    // Views miss the row insertions while signals are blocked. They must be unblocked before
    // announceReset(), or the reset would be lost too.
    model.blockSignals(true);
    fill();
    model.blockSignals(false);
    model.announceReset();
}

QString ViewStateTree::groupKey(int group)
{
    return QStringLiteral("Group %1").arg(group);
}

QString ViewStateTree::itemKey(int group, int item)
{
    return groupKey(group) + QLatin1Char('/') + itemText(group, item);
}

QModelIndex ViewStateTree::indexOfKey(const QAbstractItemModel *model, const QString &key)
{
    QModelIndex index;
    const QStringList parts = key.split(QLatin1Char('/'));
    for (const QString &part : parts) {
        // Searches only the children of the index found so far, beginning with the top level, and
        // stops at the first exact match. Of two siblings with the same text, the upper one is
        // found.
        const QModelIndexList matches =
            model->match(model->index(0, 0, index), Qt::DisplayRole, part, 1, Qt::MatchExactly);
        if (matches.isEmpty()) {
            return QModelIndex();
        }
        index = matches.first();
    }
    return index;
}

QString ViewStateTree::keyOf(const QModelIndex &index)
{
    QStringList parts;
    // Climbs from the item to the top level and prepends, so the group comes first. An invalid
    // index gives an empty name.
    for (QModelIndex at = index; at.isValid(); at = at.parent()) {
        parts.prepend(at.data().toString());
    }
    return parts.join(QLatin1Char('/'));
}
