// SPDX-FileCopyrightText: 2026 The VyPrefPanes developers
// SPDX-License-Identifier: MIT

#include "shortcutsmodel_p.h"

#include "actionshortcuts_p.h"

#include <vylocalizedstring.h>
#include <vylogging.h>

#include <QAction>
#include <QFont>
#include <QGuiApplication>
#include <QIcon>
#include <QPalette>

namespace
{
// Group rows carry 0 as internal id, action rows their group's number plus one.
constexpr quintptr groupRowId = 0;

// The accelerator marker is stripped and the folded form made once here, so that filtering need
// not fold the text of every row for each pattern. A new row starts with pending equal to applied,
// which is what makes it count as unmodified.
ShortcutsModel::Entry newEntry(QAction *action)
{
    ShortcutsModel::Entry entry;
    entry.action = action;
    entry.text = VyLocalizedString::removeAcceleratorMarker(action->text());
    entry.folded = VyFuzzyMatcher::FoldedText(entry.text);
    entry.applied = action->shortcuts();
    entry.pending = entry.applied;
    return entry;
}

// The guard is tested first because a row outlives its action: once the action is destroyed the
// guard is null, and readOnlyReason() would dereference it.
bool canChange(const ShortcutsModel::Entry &entry)
{
    return entry.action && ActionShortcuts::readOnlyReason(entry.action).isEmpty();
}

QFont boldFont()
{
    QFont bold;
    bold.setBold(true);
    return bold;
}
} // namespace

ShortcutsModel::ShortcutsModel(QObject *parent)
    : QAbstractItemModel(parent)
{ }

ShortcutsModel::~ShortcutsModel() = default;

// The group is filled completely before it is announced, so views learn of it and its rows through
// a single insertion. An action belongs to one row of the whole model: later occurrences, in this
// list or in another group, are skipped.
void ShortcutsModel::addGroup(const QString &title, const QList<QAction *> &actions)
{
    Group group;
    group.title = VyLocalizedString::removeAcceleratorMarker(title);
    const int groupNumber = int(m_groups.size());
    for (QAction *action : actions) {
        if (!action || action->isSeparator() || m_locations.contains(action)) {
            continue;
        }
        if (action->text().isEmpty()) {
            qCWarning(VYPREFPANES_LOG) << "Action" << action << "in group" << title << "has no text";
            continue;
        }
        // Recorded before the user can edit the row: the first recording stays, so one made after
        // a change would take the user's choice for the default.
        ActionShortcuts::recordDefaults(action);
        // Both numbers are taken before the appending they describe: the first accepted action
        // gets row 0, and the group gets the index it will have once pushed back below.
        m_locations.insert(action, { groupNumber, int(group.entries.size()) });
        group.entries.push_back(newEntry(action));
        follow(action);
    }
    // Nothing was entered in m_locations in this case, so giving up the group leaves no location
    // pointing at it.
    if (group.entries.empty()) {
        return;
    }
    beginInsertRows(QModelIndex(), groupNumber, groupNumber);
    m_groups.push_back(std::move(group));
    endInsertRows();
}

// The lambda's plain pointer is used only while the action itself emits changed(), so it is alive
// then.
void ShortcutsModel::follow(QAction *action)
{
    connect(action, &QAction::changed, this, [this, action] { actionChanged(action); });
    connect(action, &QObject::destroyed, this, &ShortcutsModel::actionDestroyed);
}

QList<QAction *> ShortcutsModel::actions() const
{
    QList<QAction *> list;
    forEachEntry([&list](const Entry &row) { list.append(row.action); });
    return list;
}

// Null for group rows, indexes of another model (such as a proxy's) and rows whose action is gone.
// Callers may therefore dereference the action of a non-null result.
const ShortcutsModel::Entry *ShortcutsModel::entry(const QModelIndex &index) const
{
    if (!index.isValid() || index.model() != this || index.internalId() == groupRowId) {
        return nullptr;
    }
    const Entry &row = m_groups[index.internalId() - 1].entries[size_t(index.row())];
    return row.action ? &row : nullptr;
}

// The pointer is only a key for the lookup and is not dereferenced.
ShortcutsModel::Entry *ShortcutsModel::entryOf(const QAction *action)
{
    const auto found = m_locations.constFind(action);
    return found == m_locations.cend() ? nullptr : &m_groups[size_t(found->group)].entries[size_t(found->row)];
}

const ShortcutsModel::Entry *ShortcutsModel::entryOf(const QAction *action) const
{
    return const_cast<ShortcutsModel *>(this)->entryOf(action);
}

// An unknown action gives an empty list, the same answer as for an action without shortcuts.
QList<QKeySequence> ShortcutsModel::pending(const QAction *action) const
{
    const Entry *row = entryOf(action);
    return row ? row->pending : QList<QKeySequence>();
}

// Changes the model only; the action keeps its shortcuts. Setting an equal list emits nothing, but
// the order counts: swapping the two shortcuts of a row is a change.
void ShortcutsModel::setPending(const QAction *action, const QList<QKeySequence> &shortcuts)
{
    Entry *row = entryOf(action);
    if (!row || row->pending == shortcuts) {
        return;
    }
    row->pending = shortcuts;
    emitRowChanged(m_locations.value(action));
    Q_EMIT pendingChanged();
}

bool ShortcutsModel::isModified() const
{
    bool modified = false;
    forEachEntry([&modified](const Entry &row) { modified = modified || row.pending != row.applied; });
    return modified;
}

// Rows that cannot be changed are passed over, as restoreDefaults() could not bring them back
// either. A model without rows is at its default.
bool ShortcutsModel::isDefault() const
{
    bool atDefault = true;
    forEachEntry([&atDefault](const Entry &row) {
        atDefault = atDefault && (!canChange(row) || row.pending == ActionShortcuts::defaults(row.action));
    });
    return atDefault;
}

// A null action means all rows. The defaults become pending edits and still have to be taken with
// takeChanges().
void ShortcutsModel::restoreDefaults(const QAction *action)
{
    if (action) {
        const Entry *row = entryOf(action);
        if (row && canChange(*row)) {
            setPending(action, ActionShortcuts::defaults(action));
        }
        return;
    }
    for (Group &group : m_groups) {
        for (Entry &row : group.entries) {
            if (canChange(row)) {
                row.pending = ActionShortcuts::defaults(row.action);
            }
        }
    }
    emitAllRowsChanged();
    Q_EMIT pendingChanged();
}

void ShortcutsModel::discardPending()
{
    for (Group &group : m_groups) {
        for (Entry &row : group.entries) {
            row.pending = row.applied;
        }
    }
    emitAllRowsChanged();
    Q_EMIT pendingChanged();
}

// Hands out the edits and counts them as applied at once: with Ctrl+A applied and Ctrl+B pending,
// the first call returns Ctrl+B and a second returns nothing. When the caller then sets Ctrl+B on
// the action, actionChanged() finds no difference and reports no new change. The guards matter
// because slots run by one action may delete another.
QList<QPair<QPointer<QAction>, QList<QKeySequence>>> ShortcutsModel::takeChanges()
{
    QList<QPair<QPointer<QAction>, QList<QKeySequence>>> changes;
    for (Group &group : m_groups) {
        for (Entry &row : group.entries) {
            if (row.action && row.pending != row.applied) {
                changes.append(qMakePair(row.action, row.pending));
                row.applied = row.pending;
            }
        }
    }
    return changes;
}

void ShortcutsModel::actionChanged(QAction *action)
{
    Entry *row = entryOf(action);
    if (!row) {
        return;
    }
    const QString text = VyLocalizedString::removeAcceleratorMarker(action->text());
    if (text != row->text) {
        row->text = text;
        row->folded = VyFuzzyMatcher::FoldedText(text);
    }
    const QList<QKeySequence> shortcuts = action->shortcuts();
    const bool shortcutsChanged = shortcuts != row->applied;
    if (shortcutsChanged) {
        // A row the user did not edit follows its action; an edit stays pending over it.
        if (row->pending == row->applied) {
            row->pending = shortcuts;
        }
        // Must follow the comparison above, which needs the old value. With Ctrl+A applied and the
        // action now at Ctrl+B, an unedited row ends with Ctrl+B in both lists; one edited to
        // Ctrl+C keeps that pending over Ctrl+B.
        row->applied = shortcuts;
    }
    // Sent even when text and shortcuts are the same: changed() also covers the icon, which data()
    // reads from the action directly.
    emitRowChanged(m_locations.value(action));
    if (shortcutsChanged) {
        Q_EMIT pendingChanged();
    }
}

// By the time destroyed() arrives the QAction part no longer exists, so the object serves only as
// a key. However many actions go before the event loop runs, one call is queued.
void ShortcutsModel::actionDestroyed(QObject *object)
{
    // The address may come back as another action: forget it now. The rows go once the
    // event loop runs: a window that closes destroys its actions one after the other.
    if (m_locations.remove(object) && !m_dropQueued) {
        m_dropQueued = true;
        QMetaObject::invokeMethod(this, &ShortcutsModel::dropDestroyedRows, Qt::QueuedConnection);
    }
}

// The entries stay in their group with a null guard, which keeps the row numbers in m_locations
// valid. Listeners hide them: ShortcutsFilterModel filters again and rejects rows for which
// entry() is null. The flag is cleared first, so that an action destroyed by a slot queues another
// round.
void ShortcutsModel::dropDestroyedRows()
{
    m_dropQueued = false;
    Q_EMIT rowsDestroyed();
    Q_EMIT pendingChanged();
}

void ShortcutsModel::emitRowChanged(const Location &location)
{
    const QModelIndex group = index(location.group, ActionColumn);
    Q_EMIT dataChanged(index(location.row, ActionColumn, group), index(location.row, AlternateColumn, group));
}

void ShortcutsModel::emitAllRowsChanged()
{
    for (size_t number = 0; number < m_groups.size(); ++number) {
        const QModelIndex group = index(int(number), ActionColumn);
        // Not negative, since addGroup() refuses empty groups.
        const int last = int(m_groups[number].entries.size()) - 1;
        Q_EMIT dataChanged(index(0, ActionColumn, group), index(last, AlternateColumn, group));
    }
}

QModelIndex ShortcutsModel::index(int row, int column, const QModelIndex &parent) const
{
    if (row < 0 || column < 0 || column >= ColumnCount) {
        return QModelIndex();
    }
    if (!parent.isValid()) {
        return size_t(row) < m_groups.size() ? createIndex(row, column, groupRowId) : QModelIndex();
    }
    // Action rows have no children: the tree ends at its second level.
    if (parent.internalId() != groupRowId || size_t(row) >= m_groups[size_t(parent.row())].entries.size()) {
        return QModelIndex();
    }
    // The id names the parent, not the row: all actions of group 2 carry 3, from which parent()
    // gets back to row 2 and entry() to m_groups[2].
    return createIndex(row, column, quintptr(parent.row()) + 1);
}

QModelIndex ShortcutsModel::parent(const QModelIndex &child) const
{
    if (!child.isValid() || child.internalId() == groupRowId) {
        return QModelIndex();
    }
    return createIndex(int(child.internalId() - 1), ActionColumn, groupRowId);
}

int ShortcutsModel::rowCount(const QModelIndex &parent) const
{
    if (!parent.isValid()) {
        return int(m_groups.size());
    }
    // Only the first column of a group has children, as is usual for Qt's tree models.
    if (parent.internalId() != groupRowId || parent.column() != ActionColumn) {
        return 0;
    }
    return int(m_groups[size_t(parent.row())].entries.size());
}

int ShortcutsModel::columnCount(const QModelIndex &) const
{
    return ColumnCount;
}

QVariant ShortcutsModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid()) {
        return QVariant();
    }
    if (index.internalId() == groupRowId) {
        if (index.column() != ActionColumn) {
            return QVariant();
        }
        if (role == Qt::DisplayRole) {
            return m_groups[size_t(index.row())].title;
        }
        if (role == Qt::FontRole) {
            return boldFont();
        }
        return QVariant();
    }
    const Entry *row = entry(index);
    if (!row) {
        return QVariant();
    }
    // The position in the pending list: 0 for ShortcutColumn, negative for the action's own
    // column. A position past the end of the list yields an empty sequence, and so an empty cell.
    const int slot = index.column() - ShortcutColumn;
    switch (role) {
    case Qt::DisplayRole:
        return slot < 0 ? row->text : row->pending.value(slot).toString(QKeySequence::NativeText);
    case Qt::DecorationRole:
        return slot < 0 ? QVariant(row->action->icon()) : QVariant();
    case Qt::ToolTipRole: {
        const QString reason = ActionShortcuts::readOnlyReason(row->action);
        return reason.isEmpty() ? QVariant() : QVariant(reason);
    }
    case Qt::FontRole:
        // Shortcuts that are not the action's default stand out.
        if (slot >= 0 && row->pending != ActionShortcuts::defaults(row->action)) {
            // The whole list is compared, so a change to the alternate alone makes both shortcut
            // cells bold.
            return boldFont();
        }
        return QVariant();
    case Qt::ForegroundRole:
        if (slot >= 0 && !canChange(*row)) {
            return QGuiApplication::palette().brush(QPalette::Disabled, QPalette::Text);
        }
        return QVariant();
    case ActionRole:
        return QVariant::fromValue(row->action.data());
    default:
        return QVariant();
    }
}

QVariant ShortcutsModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole) {
        return QVariant();
    }
    switch (section) {
    case ActionColumn:
        return vyi18ndc("vyprefpanes5", "@title:column", "Action").toString();
    case ShortcutColumn:
        return vyi18ndc("vyprefpanes5", "@title:column", "Shortcut").toString();
    case AlternateColumn:
        return vyi18ndc("vyprefpanes5", "@title:column", "Alternate").toString();
    default:
        return QVariant();
    }
}

Qt::ItemFlags ShortcutsModel::flags(const QModelIndex &index) const
{
    if (!index.isValid()) {
        return Qt::NoItemFlags;
    }
    if (index.internalId() == groupRowId) {
        return Qt::ItemIsEnabled | Qt::ItemIsSelectable;
    }
    const Entry *row = entry(index);
    if (!row) {
        // A destroyed action's row can be neither selected nor edited while a view still shows it.
        return Qt::NoItemFlags;
    }
    Qt::ItemFlags flags = Qt::ItemIsEnabled | Qt::ItemIsSelectable;
    if (index.column() != ActionColumn && canChange(*row)) {
        flags |= Qt::ItemIsEditable;
    }
    return flags;
}
