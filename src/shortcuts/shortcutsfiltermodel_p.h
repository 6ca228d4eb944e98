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

#include <QKeySequence>
#include <QSortFilterProxyModel>

class ShortcutsModel;

/**
 * \brief The rows of the shortcut editor that match its search: by the action's text
 * (fuzzy), or by a key sequence that a pending shortcut is or begins with.
 *
 * Groups are shown while one of their rows is; the order is the model's.
 */
class ShortcutsFilterModel : public QSortFilterProxyModel
{
public:
    explicit ShortcutsFilterModel(ShortcutsModel *source, QObject *parent = nullptr);

    /** Shows the rows whose text matches \a pattern; all of them for an empty one. */
    void setTextPattern(const QString &pattern);
    /** Shows the rows with a shortcut that is \a sequence or begins with it; all of them for an empty one. */
    void setKeyPattern(const QKeySequence &sequence);

protected:
    bool filterAcceptsRow(int sourceRow, const QModelIndex &sourceParent) const override;

private:
    ShortcutsModel *m_source;
    VyFuzzyMatcher::Pattern m_pattern;
    QKeySequence m_key;
};
