// SPDX-FileCopyrightText: 2026 The VyPrefPanes developers
// SPDX-License-Identifier: MIT

#include "vycommandbarmodel_p.h"

#include <vylocalizedstring.h>
#include <vylogging.h>

#include <QAction>
#include <QActionEvent>
#include <QCollator>
#include <QCoreApplication>
#include <QHash>
#include <QIcon>
#include <QMenu>
#include <QTimer>

#include <algorithm>
#include <numeric>

namespace
{
constexpr int MaxHistory = 6;

QString displayTextOf(const QString &groupName, const QString &actionText)
{
    return VyLocalizedString::removeAcceleratorMarker(groupName) + QStringLiteral(": ")
        + VyLocalizedString::removeAcceleratorMarker(actionText);
}

VyCommandBarModel::Item newItem(const QString &groupName, QAction *action)
{
    VyCommandBarModel::Item item;
    item.groupName = groupName;
    item.action = action;
    return item;
}

// The actions of a submenu; a menu that fills itself when shown is asked to first.
QList<QAction *> submenuActions(QMenu *menu)
{
    QPointer<QMenu> guard(menu);
    QList<QAction *> actions = menu->actions();
    if (actions.isEmpty()) {
        Q_EMIT menu->aboutToShow();
        if (guard) {
            actions = menu->actions();
        }
    }
    return actions;
}

/**
 * Collects the rows of groups of actions, depth first through their submenus. The walk keeps
 * its own stack and visits every menu once, so menus that contain themselves, directly or
 * through others, end. A submenu filling itself may delete any action of the application,
 * so every action is held by a guard until it is placed.
 */
class RowCollector
{
public:
    explicit RowCollector(size_t expected)
    {
        m_rows.reserve(expected);
        m_placed.reserve(int(std::min<size_t>(expected, INT_MAX)));
    }

    void collect(const QString &groupName, const QList<QAction *> &actions);
    /** The rows collected, without those whose action was deleted meanwhile. */
    std::vector<VyCommandBarModel::Item> takeRows();

private:
    struct Level
    {
        QString groupName;
        QVector<QPointer<QAction>> actions;
        int next = 0;
    };

    bool firstVisit(QMenu *menu);
    void place(const QString &groupName, QAction *action);

    std::vector<VyCommandBarModel::Item> m_rows;
    QHash<QAction *, size_t> m_placed; // the row of every action placed
    QHash<QMenu *, QPointer<QMenu>> m_visited;
};

void RowCollector::collect(const QString &groupName, const QList<QAction *> &actions)
{
    std::vector<Level> stack;
    stack.push_back(Level { groupName, QVector<QPointer<QAction>>(actions.cbegin(), actions.cend()) });
    while (!stack.empty()) {
        Level &level = stack.back();
        if (level.next == level.actions.size()) {
            stack.pop_back();
            continue;
        }
        QAction *action = level.actions[level.next++].data();
        if (!action || !action->isEnabled()) {
            continue;
        }
        if (QMenu *menu = action->menu()) {
            if (firstVisit(menu)) {
                QString title = menu->title();
                const QList<QAction *> submenu = submenuActions(menu);
                stack.push_back(
                    Level { std::move(title), QVector<QPointer<QAction>>(submenu.cbegin(), submenu.cend()) });
            }
            continue;
        }
        place(level.groupName, action);
    }
}

// A menu deleted during the walk may have left its address to a new one.
bool RowCollector::firstVisit(QMenu *menu)
{
    QPointer<QMenu> &visited = m_visited[menu];
    if (visited) {
        return false;
    }
    visited = menu;
    return true;
}

void RowCollector::place(const QString &groupName, QAction *action)
{
    if (action->isSeparator()) {
        return; // a separator, or a section title, is nothing to run
    }
    if (action->text().isEmpty()) {
        qCWarning(VYPREFPANES_LOG) << "Action" << action << "in group" << groupName << "has no text";
        return;
    }
    // An action deleted during the walk may have left its address to a new one.
    const auto found = m_placed.constFind(action);
    if (found != m_placed.cend() && m_rows[found.value()].action) {
        return;
    }
    m_placed.insert(action, m_rows.size());
    m_rows.push_back(newItem(groupName, action));
}

std::vector<VyCommandBarModel::Item> RowCollector::takeRows()
{
    m_rows.erase(std::remove_if(m_rows.begin(), m_rows.end(),
                                [](const VyCommandBarModel::Item &row) { return row.action.isNull(); }),
                 m_rows.end());
    m_placed.clear();
    return std::move(m_rows);
}
} // namespace

/**
 * Tells the model about actions that change: an action sends itself an ActionChanged event
 * on every change, which the application's event filters see. One filter serves every row,
 * where a connection per action would cost more than the whole rebuild.
 */
class ActionChangeWatcher : public QObject
{
public:
    explicit ActionChangeWatcher(VyCommandBarModel *model)
        : QObject(model)
        , m_model(model)
    {
        if (QCoreApplication *application = QCoreApplication::instance()) {
            application->installEventFilter(this);
        }
    }

    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::ActionChanged && static_cast<QActionEvent *>(event)->action() == watched) {
            m_model->noteActionChanged(static_cast<QAction *>(watched));
        }
        return false;
    }

private:
    VyCommandBarModel *m_model;
};

VyCommandBarModel::VyCommandBarModel(QObject *parent)
    : QAbstractTableModel(parent)
    , m_clearHistoryAction(new QAction(QIcon::fromTheme(QStringLiteral("edit-clear-history")),
                                       QCoreApplication::translate("VyCommandBarModel", "Clear History"), this))
{
    connect(m_clearHistoryAction, &QAction::triggered, this, [this]() { m_history = QStringList(); });
    new ActionChangeWatcher(this);
}

VyCommandBarModel::~VyCommandBarModel() = default;

void VyCommandBarModel::rebuild(const QVector<VyCommandBar::ActionGroup> &groups)
{
    size_t total = 1;
    for (const VyCommandBar::ActionGroup &group : groups) {
        total += size_t(group.actions.size());
    }
    RowCollector collector(total);
    for (const VyCommandBar::ActionGroup &group : groups) {
        collector.collect(group.name, group.actions);
    }
    std::vector<Item> rows = collector.takeRows();
    const QString clearGroup = QCoreApplication::translate("VyCommandBarModel", "Command Bar");
    rows.push_back(newItem(clearGroup, m_clearHistoryAction));
    for (Item &row : rows) {
        prepareRow(row);
    }
    rankInLocaleOrder(rows);
    applyHistory(rows);

    beginResetModel();
    m_rows.swap(rows);
    m_rowOf.clear();
    m_rowOf.reserve(int(m_rows.size()));
    for (size_t row = 0; row < m_rows.size(); ++row) {
        m_rowOf.insert(m_rows[row].action, int(row));
    }
    m_changedRows.clear();
    updateRankKeys();
    endResetModel();
}

void VyCommandBarModel::noteActionChanged(QAction *action)
{
    const auto found = m_rowOf.constFind(action);
    if (found == m_rowOf.cend() || m_rows[size_t(found.value())].action != action) {
        return;
    }
    if (m_changedRows.empty()) {
        // A burst of changes (an application translating all its actions) is taken in once.
        QTimer::singleShot(0, this, &VyCommandBarModel::applyActionChanges);
    }
    m_changedRows.push_back(found.value());
}

// Prepares the changed rows again, ranks all rows again if a text changed, and tells the
// views, which filter and sort those rows again.
void VyCommandBarModel::applyActionChanges()
{
    if (m_changedRows.empty()) {
        return;
    }
    std::sort(m_changedRows.begin(), m_changedRows.end());
    m_changedRows.erase(std::unique(m_changedRows.begin(), m_changedRows.end()), m_changedRows.end());
    bool textChanged = false;
    for (const int changed : m_changedRows) {
        Item &row = m_rows[size_t(changed)];
        if (row.action) {
            textChanged = textChanged || row.action->text() != row.actionText;
            prepareRow(row);
        }
    }
    if (textChanged) {
        rankInLocaleOrder(m_rows);
        updateRankKeys();
    }
    const QModelIndex first = index(m_changedRows.front(), 0);
    const QModelIndex last = index(m_changedRows.back(), 1);
    m_changedRows.clear();
    Q_EMIT dataChanged(first, last);
}

QString VyCommandBarModel::displayText(int row) const
{
    const Item &item = m_rows[size_t(row)];
    return displayTextOf(item.groupName, item.action ? item.action->text() : QString());
}

void VyCommandBarModel::updateRankKeys()
{
    m_rankKeys.resize(m_rows.size());
    for (size_t row = 0; row < m_rows.size(); ++row) {
        m_rankKeys[row] = rankKey(m_rows[row].score, m_rows[row].collationRank);
    }
}

// What the filter model reads on every keystroke: the action part (after the first colon
// and its blank; a group name with a colon moves the split there), folded, and whether there
// is an icon.
void VyCommandBarModel::prepareRow(Item &row) const
{
    row.actionText = row.action->text();
    const QString text = displayTextOf(row.groupName, row.actionText);
    const int colon = text.indexOf(QLatin1Char(':'));
    row.actionPart = VyFuzzyMatcher::FoldedText(QStringView(text).mid(std::min(colon + 2, int(text.size()))));
    row.hasIcon = !row.action->icon().isNull();
}

// The rank of every row's display text in locale order, from collation keys made once.
void VyCommandBarModel::rankInLocaleOrder(std::vector<Item> &rows) const
{
    QCollator collator;
    std::vector<QCollatorSortKey> keys;
    keys.reserve(rows.size());
    for (const Item &row : rows) {
        keys.push_back(collator.sortKey(displayTextOf(row.groupName, row.actionText)));
    }
    std::vector<int> order(rows.size());
    std::iota(order.begin(), order.end(), 0);
    std::sort(order.begin(), order.end(),
              [&keys](int a, int b) { return keys[size_t(a)].compare(keys[size_t(b)]) < 0; });
    int rank = 0;
    for (size_t i = 0; i < order.size(); ++i) {
        if (i > 0 && keys[size_t(order[i - 1])].compare(keys[size_t(order[i])]) < 0) {
            ++rank;
        }
        rows[size_t(order[i])].collationRank = rank;
    }
}

void VyCommandBarModel::applyHistory(std::vector<Item> &rows) const
{
    int rank = 0;
    for (auto entry = m_history.crbegin(); entry != m_history.crend(); ++entry) {
        for (Item &row : rows) {
            if (row.action && row.action->text() == *entry) {
                row.score = rank++;
                break;
            }
        }
    }
}

void VyCommandBarModel::recordActivation(const QString &actionText)
{
    if (m_history.size() == MaxHistory) {
        m_history.removeLast();
    }
    m_history.prepend(actionText);
}

QStringList VyCommandBarModel::history() const
{
    return m_history;
}

void VyCommandBarModel::setHistory(const QStringList &history)
{
    m_history = history;
    while (m_history.size() > MaxHistory) {
        m_history.removeLast();
    }
}

// Like the base class, without asking rowCount() and columnCount() through the virtual table:
// sorting makes two indexes per comparison.
QModelIndex VyCommandBarModel::index(int row, int column, const QModelIndex &parent) const
{
    if (parent.isValid() || row < 0 || column < 0 || column > 1 || size_t(row) >= m_rows.size()) {
        return QModelIndex();
    }
    return createIndex(row, column);
}

int VyCommandBarModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : int(m_rows.size());
}

int VyCommandBarModel::columnCount(const QModelIndex &) const
{
    return 2;
}

QVariant VyCommandBarModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid() || size_t(index.row()) >= m_rows.size()) {
        return QVariant();
    }
    const Item &row = m_rows[size_t(index.row())];
    const QAction *action = row.action;
    switch (role) {
    case Qt::DisplayRole:
        if (index.column() == 0) {
            return displayText(index.row());
        }
        return action ? action->shortcut().toString(QKeySequence::PortableText) : QString();
    case Qt::DecorationRole:
        if (index.column() == 0 && action) {
            return action->icon();
        }
        return QVariant();
    case Qt::ToolTipRole: {
        const QString text = displayText(index.row());
        const QString shortcut = action ? action->shortcut().toString(QKeySequence::PortableText) : QString();
        return shortcut.isEmpty() ? text : text + QLatin1Char('\n') + shortcut;
    }
    case ActionRole:
        return QVariant::fromValue(row.action.data());
    case ScoreRole:
        return row.score;
    default:
        return QVariant();
    }
}

bool VyCommandBarModel::setData(const QModelIndex &index, const QVariant &value, int role)
{
    if (index.isValid() && role == ScoreRole && size_t(index.row()) < m_rows.size()) {
        setScore(index.row(), value.toInt());
    }
    return QAbstractTableModel::setData(index, value, role);
}
