#include "vycommandbarmodel_p.h"

#include <vylocalizedstring.h>
#include <vylogging.h>

#include <QAction>
#include <QCollator>
#include <QCoreApplication>
#include <QIcon>
#include <QMenu>
#include <QSet>

namespace
{
constexpr int MaxHistory = 6;

QString displayTextOf(const QString &groupName, const QAction *action)
{
    return VyLocalizedString::removeAcceleratorMarker(groupName) + QStringLiteral(": ")
        + VyLocalizedString::removeAcceleratorMarker(action->text());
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
} // namespace

VyCommandBarModel::VyCommandBarModel(QObject *parent)
    : QAbstractTableModel(parent)
    , m_clearHistoryAction(new QAction(QIcon::fromTheme(QStringLiteral("edit-clear-history")),
                                       QCoreApplication::translate("VyCommandBarModel", "Clear History"), this))
{
    connect(m_clearHistoryAction, &QAction::triggered, this, [this]() { m_history = QStringList(); });
}

VyCommandBarModel::~VyCommandBarModel() = default;

void VyCommandBarModel::rebuild(const QVector<VyCommandBar::ActionGroup> &groups)
{
    size_t total = 1;
    for (const VyCommandBar::ActionGroup &group : groups) {
        total += size_t(group.actions.size());
    }
    std::vector<Item> rows;
    rows.reserve(total);
    QSet<QAction *> placed;
    placed.reserve(int(std::min<size_t>(total, INT_MAX)));
    QCollator collator;
    for (const VyCommandBar::ActionGroup &group : groups) {
        fill(group.name, group.actions, collator, placed, rows);
    }
    const QString clearGroup = QCoreApplication::translate("VyCommandBarModel", "Command Bar");
    const QString clearText = displayTextOf(clearGroup, m_clearHistoryAction);
    rows.push_back(Item { clearGroup, m_clearHistoryAction, -1, clearText, -1, {}, collator.sortKey(clearText) });
    for (Item &row : rows) {
        // Split at the first colon: a group name with a colon moves the split there.
        const int colon = row.displayText.indexOf(QLatin1Char(':'));
        if (colon >= 0) {
            row.actionStart = std::min(colon + 2, row.displayText.size());
            row.actionPart = VyFuzzyMatcher::FoldedText(QStringView(row.displayText).mid(row.actionStart));
        }
    }
    applyHistory(rows);

    beginResetModel();
    m_rows.swap(rows);
    endResetModel();
}

void VyCommandBarModel::fill(const QString &groupName, const QList<QAction *> &actions, const QCollator &collator,
                             QSet<QAction *> &placed, std::vector<Item> &rows)
{
    // A submenu filling itself may delete actions of the application, even later ones of this list.
    const QVector<QPointer<QAction>> guarded(actions.cbegin(), actions.cend());
    for (const QPointer<QAction> &guard : guarded) {
        QAction *action = guard.data();
        if (!action || !action->isEnabled()) {
            continue;
        }
        if (QMenu *menu = action->menu()) {
            const QString title = menu->title();
            fill(title, submenuActions(menu), collator, placed, rows);
            continue;
        }
        if (action->text().isEmpty() && !action->isSeparator()) {
            qCWarning(VYPREFPANES_LOG) << "Action" << action << "in group" << groupName << "has no text";
            continue;
        }
        if (placed.contains(action)) {
            continue;
        }
        placed.insert(action);
        const QString text = displayTextOf(groupName, action);
        rows.push_back(Item { groupName, action, -1, text, -1, {}, collator.sortKey(text) });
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
            return row.displayText;
        }
        return action ? action->shortcut().toString(QKeySequence::PortableText) : QString();
    case Qt::DecorationRole:
        if (index.column() == 0 && action) {
            return action->icon();
        }
        return QVariant();
    case Qt::ToolTipRole: {
        const QString shortcut = action ? action->shortcut().toString(QKeySequence::PortableText) : QString();
        return shortcut.isEmpty() ? row.displayText : row.displayText + QLatin1Char('\n') + shortcut;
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
        m_rows[size_t(index.row())].score = value.toInt();
    }
    return QAbstractTableModel::setData(index, value, role);
}
