// SPDX-FileCopyrightText: 2026 The VyPrefPanes developers
// SPDX-License-Identifier: MIT

#include "vycommandbarmodel_p.h"

#include "commandbarlocaleorder_p.h"

#include <vylocalizedstring.h>
#include <vylogging.h>

#include <QAction>
#include <QActionEvent>
#include <QCoreApplication>
#include <QHash>
#include <QIcon>
#include <QMenu>
#include <QTimer>

#include <algorithm>

namespace
{
// Holds the command bar's rows as a flat table with the text in column 0 and the shortcut in
// column 1. rebuild() flattens groups and submenus into rows, prepares what filtering needs, turns
// the history into scores and swaps the result in under a model reset. The history is a list of
// action texts, newest first, that must be set before rebuild() to affect the ranking. Rows hold
// guarded pointers, so an action deleted later reads as null instead of dangling.
constexpr int MaxHistory = 6;

// Most texts have no accelerator marker: they stay shared, nothing is copied.
QString withoutMarkers(const QString &text)
{
    return text.contains(QLatin1Char('&')) ? VyLocalizedString::removeAcceleratorMarker(text) : text;
}

QString displayTextOf(const QString &groupName, const QString &actionText)
{
    return withoutMarkers(groupName) + QStringLiteral(": ") + withoutMarkers(actionText);
}

VyCommandBarModel::Item newItem(const QString &groupName, QAction *action, QString text)
{
    VyCommandBarModel::Item item;
    item.groupName = groupName;
    item.action = action;
    item.actionText = std::move(text);
    return item;
}

/**
 * Collects the rows of groups of actions, depth first through their submenus. The walk keeps
 * its own stack and visits every menu once, so menus that contain themselves, directly or
 * through others, end. A submenu that fills itself when shown may delete any action of the
 * application: before one is asked to, every action still to be walked is put under a guard.
 */
class RowCollector
{
public:
    explicit RowCollector(size_t expected)
    {
        m_rows.reserve(expected);
        m_placed.reset(expected);
    }

    void collect(const QString &groupName, const QList<QAction *> &actions);
    /** The rows collected, without those whose action was deleted meanwhile. */
    std::vector<VyCommandBarModel::Item> takeRows();

private:
    struct Level
    {
        QString groupName;
        QList<QAction *> actions;
        QVector<QPointer<QAction>> guarded; // the actions, once a menu filling itself may delete them
        int next = 0;

        QAction *at(int index) const { return guarded.isEmpty() ? actions.at(index) : guarded.at(index).data(); }
    };

    bool firstVisit(QMenu *menu);
    QList<QAction *> submenuActions(QMenu *menu);
    void place(const QString &groupName, QAction *action);

    std::vector<Level> m_stack;
    std::vector<VyCommandBarModel::Item> m_rows;
    ActionIndex m_placed; // the row of every action placed
    QHash<QMenu *, QPointer<QMenu>> m_visited;
};

void RowCollector::collect(const QString &groupName, const QList<QAction *> &actions)
{
    m_stack.push_back(Level { groupName, actions, {}, 0 });
    while (!m_stack.empty()) {
        Level &level = m_stack.back();
        if (level.next == level.actions.size()) {
            m_stack.pop_back();
            continue;
        }
        QAction *action = level.at(level.next++);
        if (!action || !action->isEnabled()) {
            continue;
        }
        if (QMenu *menu = action->menu()) {
            if (firstVisit(menu)) {
                QString title = menu->title();
                QList<QAction *> submenu = submenuActions(menu);
                m_stack.push_back(Level { std::move(title), std::move(submenu), {}, 0 });
            }
            continue;
        }
        place(level.groupName, action);
    }
}

// The actions of a submenu; a menu that fills itself when shown is asked to first.
QList<QAction *> RowCollector::submenuActions(QMenu *menu)
{
    QList<QAction *> actions = menu->actions();
    if (!actions.isEmpty()) {
        return actions;
    }
    for (Level &level : m_stack) {
        if (level.guarded.isEmpty()) {
            level.guarded = QVector<QPointer<QAction>>(level.actions.cbegin(), level.actions.cend());
        }
    }
    const QPointer<QMenu> guard(menu);
    Q_EMIT menu->aboutToShow();
    return guard ? guard->actions() : QList<QAction *>();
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
    QString text = action->text();
    if (text.isEmpty()) {
        qCWarning(VYPREFPANES_LOG) << "Action" << action << "in group" << groupName << "has no text";
        return;
    }
    // An action deleted during the walk may have left its address to a new one.
    const int found = m_placed.find(action);
    if (found >= 0 && m_rows[size_t(found)].action) {
        return;
    }
    m_placed.insert(action, int(m_rows.size()));
    m_rows.push_back(newItem(groupName, action, std::move(text)));
}

std::vector<VyCommandBarModel::Item> RowCollector::takeRows()
{
    m_rows.erase(std::remove_if(m_rows.begin(), m_rows.end(),
                                [](const VyCommandBarModel::Item &row) { return row.action.isNull(); }),
                 m_rows.end());
    return std::move(m_rows);
}

// Whether \a rows hold the same actions with the same texts under the same groups as
// \a before, in the same order: then what was prepared for them still holds.
bool sameRows(const std::vector<VyCommandBarModel::Item> &rows, const std::vector<VyCommandBarModel::Item> &before)
{
    if (rows.size() != before.size()) {
        return false;
    }
    for (size_t row = 0; row < rows.size(); ++row) {
        if (rows[row].action != before[row].action || rows[row].groupName != before[row].groupName
            || rows[row].actionText != before[row].actionText) {
            return false;
        }
    }
    return true;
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

/**
 * Runs the model's preparation of the action parts once the events already waiting are
 * handled. Asked for while the rows are painted, it runs after that frame: a window's first
 * paint comes with its exposure, after the events posted before it, whatever their priority.
 */
class AfterPendingEvents : public QObject
{
public:
    explicit AfterPendingEvents(VyCommandBarModel *model)
        : QObject(model)
        , m_model(model)
    { }

    void schedule()
    {
        if (!m_scheduled) {
            m_scheduled = true;
            QCoreApplication::postEvent(this, new QEvent(QEvent::User), Qt::LowEventPriority - 1);
        }
    }

protected:
    bool event(QEvent *event) override
    {
        if (event->type() != QEvent::User) {
            return QObject::event(event);
        }
        m_scheduled = false;
        if (!m_model->m_actionPartsReady) {
            m_model->prepareActionParts();
        }
        return true;
    }

private:
    VyCommandBarModel *m_model;
    bool m_scheduled = false;
};

VyCommandBarModel::VyCommandBarModel(QObject *parent)
    : QAbstractTableModel(parent)
    , m_clearHistoryAction(new QAction(QIcon::fromTheme(QStringLiteral("edit-clear-history")),
                                       QCoreApplication::translate("VyCommandBarModel", "Clear History"), this))
{
    connect(m_clearHistoryAction, &QAction::triggered, this, [this]() { m_history = QStringList(); });
    new ActionChangeWatcher(this);
    m_preparation = new AfterPendingEvents(this);
}

VyCommandBarModel::~VyCommandBarModel() = default;

void VyCommandBarModel::rebuild(const QVector<VyCommandBar::ActionGroup> &groups)
{
    applyActionChanges(); // what changed since the last rebuild holds for the rows compared below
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
    rows.push_back(newItem(clearGroup, m_clearHistoryAction, m_clearHistoryAction->text()));
    // Opening the bar again over the same actions: what was prepared holds.
    if (sameRows(rows, m_rows)) {
        for (size_t row = 0; row < rows.size(); ++row) {
            rows[row].collationRank = m_rows[row].collationRank;
            rows[row].hasIcon = m_rows[row].hasIcon;
        }
    } else {
        prepareRows(rows);
    }
    applyHistory(rows);

    beginResetModel();
    m_rows.swap(rows);
    m_rowOf.reset(m_rows.size());
    for (size_t row = 0; row < m_rows.size(); ++row) {
        m_rowOf.insert(m_rows[row].action, int(row));
    }
    m_changedRows.clear();
    updateRankKeys();
    endResetModel();
}

void VyCommandBarModel::noteActionChanged(QAction *action)
{
    const int row = m_rowOf.find(action);
    if (row < 0 || m_rows[size_t(row)].action != action) {
        return;
    }
    if (m_changedRows.empty()) {
        // A burst of changes (an application translating all its actions) is taken in once.
        QTimer::singleShot(0, this, &VyCommandBarModel::applyActionChanges);
    }
    m_changedRows.push_back(row);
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
        if (!row.action) {
            continue;
        }
        row.hasIcon = !row.action->icon().isNull();
        if (row.action->text() != row.actionText) {
            row.actionText = row.action->text();
            if (m_actionPartsReady) {
                m_actionParts.replace(changed, actionPartOf(row));
            }
            textChanged = true;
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

// The display text after its first colon and blank: the action's text, unless the group's
// name has a colon and moves the split there.
QString VyCommandBarModel::actionPartOf(const Item &row)
{
    if (!row.groupName.contains(QLatin1Char(':'))) {
        return withoutMarkers(row.actionText);
    }
    const QString text = displayTextOf(row.groupName, row.actionText);
    return text.mid(std::min<qsizetype>(text.indexOf(QLatin1Char(':')) + 2, text.size()));
}

// What the filter model reads on every keystroke: whether a row has an icon, the ranks in
// locale order and, soon after, the action parts, folded.
void VyCommandBarModel::prepareRows(std::vector<Item> &rows)
{
    for (Item &row : rows) {
        row.hasIcon = !row.action->icon().isNull();
    }
    rankInLocaleOrder(rows);
    // Made after the first frame that shows the rows (prepareSoon()) or by the first match:
    // that frame does not wait for them.
    m_actionParts.clear();
    m_actionPartsReady = false;
}

void VyCommandBarModel::prepareSoon()
{
    if (!m_actionPartsReady) {
        m_preparation->schedule();
    }
}

void VyCommandBarModel::prepareActionParts() const
{
    m_actionParts.clear();
    m_actionParts.reserve(int(m_rows.size()), int(m_rows.size()) * 24);
    for (const Item &row : m_rows) {
        m_actionParts.append(actionPartOf(row));
    }
    m_actionPartsReady = true;
}

// The rank of every row's display text in locale order: the group prefix of a run of rows
// without markers is made once, and most action texts stay shared.
void VyCommandBarModel::rankInLocaleOrder(std::vector<Item> &rows)
{
    std::vector<QString> groups;
    std::vector<QString> rests;
    std::vector<CommandBarLocaleOrder::Text> texts;
    rests.reserve(rows.size());
    texts.reserve(rows.size());
    const QString *group = nullptr;
    for (const Item &row : rows) {
        if (!group || row.groupName != *group) {
            group = &row.groupName;
            groups.push_back(withoutMarkers(row.groupName) + QStringLiteral(": "));
        }
        rests.push_back(withoutMarkers(row.actionText));
        texts.push_back({ int(groups.size()) - 1, rests.back() });
    }
    const std::vector<int> ranks = CommandBarLocaleOrder::ranks(groups, texts);
    for (size_t row = 0; row < rows.size(); ++row) {
        rows[row].collationRank = ranks[row];
    }
}

void VyCommandBarModel::updateRankKeys()
{
    m_rankKeys.resize(m_rows.size());
    for (size_t row = 0; row < m_rows.size(); ++row) {
        m_rankKeys[row] = rankKey(m_rows[row].score, m_rows[row].collationRank);
    }
}

void VyCommandBarModel::applyHistory(std::vector<Item> &rows) const
{
    int rank = 0;
    for (auto entry = m_history.crbegin(); entry != m_history.crend(); ++entry) {
        for (Item &row : rows) {
            if (row.actionText == *entry) {
                row.score = rank++;
                break;
            }
        }
    }
}

void VyCommandBarModel::recordActivation(const QString &actionText)
{
    // The oldest entry makes room for the new one. Testing for equality is enough because
    // setHistory() never leaves more than the maximum.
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
    // The column limit is written out and has to follow columnCount().
    if (parent.isValid() || row < 0 || column < 0 || column > 1 || size_t(row) >= m_rows.size()) {
        return QModelIndex();
    }
    return createIndex(row, column);
}

int VyCommandBarModel::rowCount(const QModelIndex &parent) const
{
    // Rows have no children, so a valid parent gives 0.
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
    case Qt::AccessibleTextRole:
        return accessibleText(row, index.column());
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

// A screen reader says the command first, then where it is and how to reach it directly.
QString VyCommandBarModel::accessibleText(const Item &row, int column)
{
    const QString shortcut = row.action ? row.action->shortcut().toString(QKeySequence::NativeText) : QString();
    if (column != 0) {
        return shortcut;
    }
    const QString command = row.action ? VyLocalizedString::removeAcceleratorMarker(row.action->text()) : QString();
    const QString group = VyLocalizedString::removeAcceleratorMarker(row.groupName);
    if (shortcut.isEmpty()) {
        return vyi18ndc("vyprefpanes5", "@info:accessible command, its menu", "%1, %2")
            .subs(command)
            .subs(group)
            .toString();
    }
    return vyi18ndc("vyprefpanes5", "@info:accessible command, its menu, its shortcut", "%1, %2, %3")
        .subs(command)
        .subs(group)
        .subs(shortcut)
        .toString();
}

bool VyCommandBarModel::setData(const QModelIndex &index, const QVariant &value, int role)
{
    if (index.isValid() && role == ScoreRole && size_t(index.row()) < m_rows.size()) {
        setScore(index.row(), value.toInt());
    }
    return QAbstractTableModel::setData(index, value, role);
}
