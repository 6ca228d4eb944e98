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

#include <vyfuzzymatcher.h>

#include <QSortFilterProxyModel>

class VyCommandBarModel;

/**
 * \brief Hides the commands that do not match the typed pattern and ranks the others.
 *
 * Only the action part of a row (after the first ": ") is matched; the match score is
 * written back into the command bar model, silently. Sorted descending on column 0: the
 * higher score first, equal scores in locale order of the display text.
 */
class CommandBarFilterModel : public QSortFilterProxyModel
{
public:
    explicit CommandBarFilterModel(QObject *parent = nullptr);
    ~CommandBarFilterModel() override;

    /** Filters and ranks again for \a text (a model reset). */
    void setPattern(const QString &text);
    /** Whether an accepted row has an icon, since the last reset. */
    bool anyRowHasIcon() const;
    /** The command bar model's flags (the table model's), without mapping to the source. */
    Qt::ItemFlags flags(const QModelIndex &index) const override;

protected:
    bool filterAcceptsRow(int sourceRow, const QModelIndex &sourceParent) const override;
    bool lessThan(const QModelIndex &left, const QModelIndex &right) const override;

private:
    bool acceptsGenericRow(int sourceRow, const QModelIndex &sourceParent) const;

    QString m_pattern;
    VyFuzzyMatcher::Pattern m_preparedPattern; // m_pattern, split and folded once
    mutable bool m_anyRowHasIcon = false;
    // The source model when it is the command bar's: its rows are read directly.
    VyCommandBarModel *m_commandModel = nullptr;
};
