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

#include <QAbstractItemModel>
#include <QHash>
#include <QKeySequence>
#include <QList>
#include <QPair>
#include <QPointer>

#include <vector>

class QAction;

/**
 * \brief The shortcut editor's tree: groups, and below each the rows of its actions with
 * their first and second key sequence.
 *
 * Every row keeps a pending list of key sequences over what its action has: edits change
 * the pending list only, takeChanges() hands them over to be applied, revert() drops
 * them. An action changed from outside meanwhile shows its new shortcuts unless the row
 * was edited. The model never owns the actions; a destroyed one leaves an empty row that
 * the filter hides once rowsDestroyed() is emitted (from the event loop, once for all the
 * actions destroyed meanwhile).
 */
class ShortcutsModel : public QAbstractItemModel
{
    Q_OBJECT
public:
    enum Column { ActionColumn, ShortcutColumn, AlternateColumn, ColumnCount };
    enum Role {
        ActionRole = Qt::UserRole, ///< the row's QAction*
    };

    /** The row of one action. */
    struct Entry
    {
        QPointer<QAction> action;
        QString text; ///< the action's text without accelerator markers
        VyFuzzyMatcher::FoldedText folded; ///< the text, prepared for the search
        QList<QKeySequence> applied; ///< the action's shortcuts when last seen
        QList<QKeySequence> pending; ///< what the row shows and an apply gives the action
    };

    explicit ShortcutsModel(QObject *parent = nullptr);
    ~ShortcutsModel() override;

    /**
     * Adds a group titled \a title with those of \a actions that the model does not show yet;
     * separators, null actions and actions without text are left out. No group without rows.
     */
    void addGroup(const QString &title, const QList<QAction *> &actions);
    /** The living actions, in the order of the rows. */
    QList<QAction *> actions() const;

    /** The row of \a index (any column), or null for a group row or a destroyed action. */
    const Entry *entry(const QModelIndex &index) const;
    /** Calls \a function with every row whose action lives. */
    template<typename Function>
    void forEachEntry(Function function) const
    {
        for (const Group &group : m_groups) {
            for (const Entry &row : group.entries) {
                if (row.action) {
                    function(row);
                }
            }
        }
    }

    QList<QKeySequence> pending(const QAction *action) const;
    void setPending(const QAction *action, const QList<QKeySequence> &shortcuts);
    /** Whether some row's pending shortcuts differ from its action's. */
    bool isModified() const;
    /** Whether every row that can be changed shows its action's default shortcuts. */
    bool isDefault() const;
    /** Sets the pending shortcuts of \a action, or of every row when null, to the defaults. */
    void restoreDefaults(const QAction *action = nullptr);
    /**
     * Drops every pending edit. Not named revert(): the views call that slot of their
     * model when an editor is cancelled, which must not drop the other rows' edits.
     */
    void discardPending();
    /** The rows whose pending shortcuts differ from their action's; they count as applied now. */
    QList<QPair<QPointer<QAction>, QList<QKeySequence>>> takeChanges();

    QModelIndex index(int row, int column, const QModelIndex &parent = QModelIndex()) const override;
    QModelIndex parent(const QModelIndex &child) const override;
    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    int columnCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;
    Qt::ItemFlags flags(const QModelIndex &index) const override;

Q_SIGNALS:
    /** The pending shortcuts of some rows changed. */
    void pendingChanged();
    /** The actions of some rows were destroyed: those rows show nothing any more. */
    void rowsDestroyed();

private:
    struct Group
    {
        QString title;
        std::vector<Entry> entries;
    };
    struct Location
    {
        int group;
        int row;
    };

    Entry *entryOf(const QAction *action);
    const Entry *entryOf(const QAction *action) const;
    void follow(QAction *action);
    void actionChanged(QAction *action);
    void actionDestroyed(QObject *object);
    void dropDestroyedRows();
    void emitRowChanged(const Location &location);
    void emitAllRowsChanged();

    std::vector<Group> m_groups;
    QHash<const QObject *, Location> m_locations;
    bool m_dropQueued = false;
};
