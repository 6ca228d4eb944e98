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

#include "actionindex_p.h"

#include <vycommandbar.h>
#include <vyfuzzymatcher.h>

#include <QAbstractTableModel>
#include <QPointer>
#include <QStringList>

#include <vector>

class AfterPendingEvents;
class QAction;

/**
 * \brief The rows of the command bar: one per reachable, enabled action, shown as
 * "group: text" with the shortcut in column 1, and a last row that clears the history.
 *
 * The texts shown are built from the actions when asked. Each row keeps what filtering and
 * sorting read on every keystroke: the folded action part and the rank of the display text
 * in locale order (rows of equal text share a rank), made at rebuild() (kept when the same
 * actions come again) and made again when an action changes while it is listed.
 */
class VyCommandBarModel : public QAbstractTableModel
{
    Q_OBJECT
public:
    enum Role {
        ActionRole = Qt::UserRole, ///< the row's QAction*
        ScoreRole, ///< history rank or match score, int
    };

    struct Item
    {
        QString groupName;
        QPointer<QAction> action; // the application's; a deleted one leaves an inert row
        int score = -1;
        QString actionText; // the action's text when the row was made or last prepared
        int collationRank = 0; // position of the display text in locale order among all rows
        bool hasIcon = false;
    };

    explicit VyCommandBarModel(QObject *parent = nullptr);
    ~VyCommandBarModel() override;

    /** Replaces all rows by the actions of \a groups (a model reset). */
    void rebuild(const QVector<VyCommandBar::ActionGroup> &groups);
    /** Puts \a actionText first in the history, dropping the oldest of six. */
    void recordActivation(const QString &actionText);
    QStringList history() const;
    /** Replaces the history, keeping its first six entries. */
    void setHistory(const QStringList &history);

    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    int columnCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    /** Stores a ScoreRole value silently (no dataChanged) and, like the base class, returns false. */
    bool setData(const QModelIndex &index, const QVariant &value, int role = Qt::EditRole) override;

    QModelIndex index(int row, int column, const QModelIndex &parent = QModelIndex()) const override;

    /** "group: text" without accelerator markers, from the action's current text. */
    QString displayText(int row) const;
    /** The row \a row (0 <= row < rowCount()), for the filter model. */
    const Item &item(int row) const { return m_rows[size_t(row)]; }
    /** Matches the display text after its first ": " of row \a row. */
    VyFuzzyMatcher::Result matchRow(const VyFuzzyMatcher::Pattern &pattern, int row) const
    {
        if (!m_actionPartsReady) {
            prepareActionParts();
        }
        return VyFuzzyMatcher::match(pattern, m_actionParts, row);
    }
    /**
     * Makes the folded action parts once the events pending now are handled, unless they are
     * made: for after the rows were first shown (matching makes them when they are needed).
     */
    void prepareSoon();
    /** Stores a score silently, as setData() does. */
    void setScore(int row, int score)
    {
        m_rows[size_t(row)].score = score;
        m_rankKeys[size_t(row)] = rankKey(score, m_rows[size_t(row)].collationRank);
    }
    /**
     * The order of the filter model in one number: a row ranks below another when its
     * score is lower or, at equal scores, its display text comes later in locale order.
     */
    quint64 rankKey(int row) const { return m_rankKeys[size_t(row)]; }

private:
    friend class ActionChangeWatcher;
    friend class AfterPendingEvents;
    void noteActionChanged(QAction *action);
    void applyActionChanges();
    static QString actionPartOf(const Item &row);
    void prepareRows(std::vector<Item> &rows);
    void prepareActionParts() const;
    static void rankInLocaleOrder(std::vector<Item> &rows);
    void applyHistory(std::vector<Item> &rows) const;
    /** What a screen reader says for a cell: "Save As, File, Ctrl+Shift+S", the shortcut. */
    static QString accessibleText(const Item &row, int column);

    static quint64 rankKey(int score, int collationRank)
    {
        return (quint64(quint32(score) ^ 0x80000000u) << 32) | quint32(~quint32(collationRank));
    }
    void updateRankKeys();

    std::vector<Item> m_rows;
    // Kept apart from the rows, so that sorting reads a small array.
    std::vector<quint64> m_rankKeys;
    // A row's text after its first ": ", folded: made once the bar has shown the rows, or when
    // a pattern is first matched, whichever comes first.
    mutable VyFuzzyMatcher::FoldedTextList m_actionParts;
    mutable bool m_actionPartsReady = false;
    AfterPendingEvents *m_preparation;
    ActionIndex m_rowOf; // the row of every listed action
    std::vector<int> m_changedRows; // rows whose action changed since the last update
    QStringList m_history;
    QAction *m_clearHistoryAction;
};
