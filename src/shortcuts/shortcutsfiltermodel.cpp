// SPDX-FileCopyrightText: 2026 The VyPrefPanes developers
// SPDX-License-Identifier: MIT

#include "shortcutsfiltermodel_p.h"

#include "shortcutsmodel_p.h"

#include <algorithm>

ShortcutsFilterModel::ShortcutsFilterModel(ShortcutsModel *source, QObject *parent)
    : QSortFilterProxyModel(parent)
    , m_source(source)
{
    setRecursiveFilteringEnabled(true);
    setSourceModel(source);
    connect(source, &ShortcutsModel::rowsDestroyed, this, &ShortcutsFilterModel::invalidate);
}

// A new pattern changes most rows at once: a relayout of the whole tree (invalidate())
// costs a fraction of removing and inserting them range by range (invalidateFilter()).
void ShortcutsFilterModel::setTextPattern(const QString &pattern)
{
    m_pattern = VyFuzzyMatcher::Pattern(pattern);
    m_key = QKeySequence();
    invalidate();
}

void ShortcutsFilterModel::setKeyPattern(const QKeySequence &sequence)
{
    m_key = sequence;
    m_pattern = VyFuzzyMatcher::Pattern();
    invalidate();
}

bool ShortcutsFilterModel::filterAcceptsRow(int sourceRow, const QModelIndex &sourceParent) const
{
    const bool searching = !m_key.isEmpty() || !m_pattern.isEmpty();
    if (!sourceParent.isValid()) {
        return !searching; // while searching, a group shows through its matching rows
    }
    const ShortcutsModel::Entry *row = m_source->entry(m_source->index(sourceRow, 0, sourceParent));
    if (!row) {
        return false;
    }
    if (!m_key.isEmpty()) {
        return std::any_of(row->pending.cbegin(), row->pending.cend(), [this](const QKeySequence &shortcut) {
            return m_key.matches(shortcut) != QKeySequence::NoMatch;
        });
    }
    return m_pattern.isEmpty() || VyFuzzyMatcher::match(m_pattern, row->folded).matched;
}
