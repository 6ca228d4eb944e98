// SPDX-FileCopyrightText: 2026 The VyPrefPanes developers
// SPDX-License-Identifier: MIT

#include "commandbarfiltermodel_p.h"

#include "vycommandbarmodel_p.h"

#include <vyfuzzymatcher.h>

#include <QAction>
#include <QIcon>

// Filters command rows by a fuzzy pattern and orders the accepted ones by score. A new pattern
// resets the proxy, which drops its row mapping; filterAcceptsRow() then runs again, leaving each
// row's score in the source model, where lessThan() picks it up for sorting. Both have a direct
// path for a VyCommandBarModel and a slower one through data() and setData() for other sources.
CommandBarFilterModel::CommandBarFilterModel(QObject *parent)
    : QSortFilterProxyModel(parent)
{
    // Cleared before the reset, not after it, so that the filtering that follows can set it again;
    // this also covers resets coming from the source model.
    connect(this, &QAbstractItemModel::modelAboutToBeReset, this, [this]() { m_anyRowHasIcon = false; });
    // The cast gives null for another kind of model, which switches every method here to its
    // generic path.
    connect(this, &QAbstractProxyModel::sourceModelChanged, this,
            [this]() { m_commandModel = qobject_cast<VyCommandBarModel *>(sourceModel()); });
}

CommandBarFilterModel::~CommandBarFilterModel() = default;

void CommandBarFilterModel::setPattern(const QString &text)
{
    beginResetModel();
    m_pattern = text;
    m_preparedPattern = VyFuzzyMatcher::Pattern(text);
    endResetModel();
}

bool CommandBarFilterModel::anyRowHasIcon() const
{
    return m_anyRowHasIcon;
}

// The list view asks every row for its flags on every relayout: the command bar model's are
// the same for every row.
Qt::ItemFlags CommandBarFilterModel::flags(const QModelIndex &index) const
{
    if (m_commandModel && index.isValid() && index.model() == this) {
        return Qt::ItemIsSelectable | Qt::ItemIsEnabled | Qt::ItemNeverHasChildren;
    }
    return QSortFilterProxyModel::flags(index);
}

bool CommandBarFilterModel::filterAcceptsRow(int sourceRow, const QModelIndex &sourceParent) const
{
    if (!m_commandModel || sourceParent.isValid()) {
        return acceptsGenericRow(sourceRow, sourceParent);
    }
    const VyCommandBarModel::Item &row = m_commandModel->item(sourceRow);
    if (!row.action) {
        return false; // the application deleted it: nothing to trigger
    }
    if (!m_pattern.isEmpty()) {
        const VyFuzzyMatcher::Result result = m_commandModel->matchRow(m_preparedPattern, sourceRow);
        // Stored from within the filter, before the match is tested, so the score is in place by
        // the time accepted rows are sorted.
        m_commandModel->setScore(sourceRow, result.score);
        if (!result.matched) {
            return false;
        }
    }
    // Reached by accepted rows only: an icon on a hidden row does not count.
    if (!m_anyRowHasIcon && row.hasIcon) {
        m_anyRowHasIcon = true;
    }
    return true;
}

// The same rules through the model interface, for any other source model.
bool CommandBarFilterModel::acceptsGenericRow(int sourceRow, const QModelIndex &sourceParent) const
{
    const QModelIndex index = sourceModel()->index(sourceRow, 0, sourceParent);
    if (!m_pattern.isEmpty()) {
        const QString text = index.data(Qt::DisplayRole).toString();
        const int colon = text.indexOf(QLatin1Char(':'));
        if (colon < 0) {
            return false;
        }
        // For "File: Open" the colon is at 4 and matching starts at 6, with "Open". For "File:"
        // the start is capped from 6 to the length 5, leaving an empty text.
        const VyFuzzyMatcher::Result result =
            VyFuzzyMatcher::match(m_pattern, QStringView(text).mid(std::min(colon + 2, int(text.size()))));
        {
            // Another model may announce the change, and the proxy must not filter again
            // while it is filtering.
            const QSignalBlocker blocker(sourceModel());
            sourceModel()->setData(index, result.score, VyCommandBarModel::ScoreRole);
        }
        if (!result.matched) {
            return false;
        }
    }
    // Once an icon is found, later rows are spared the decoration request.
    if (!m_anyRowHasIcon && !index.data(Qt::DecorationRole).isNull()) {
        m_anyRowHasIcon = true;
    }
    return true;
}

bool CommandBarFilterModel::lessThan(const QModelIndex &left, const QModelIndex &right) const
{
    if (m_commandModel && left.model() == m_commandModel && right.model() == m_commandModel) {
        return m_commandModel->rankKey(left.row()) < m_commandModel->rankKey(right.row());
    }
    const int leftScore = left.data(VyCommandBarModel::ScoreRole).toInt();
    const int rightScore = right.data(VyCommandBarModel::ScoreRole).toInt();
    if (leftScore != rightScore) {
        return leftScore < rightScore;
    }
    // The operands are swapped because the sort is descending: "Paste" counts as less than "Copy",
    // so at equal scores "Copy" is listed first.
    return right.data().toString().localeAwareCompare(left.data().toString()) < 0;
}
