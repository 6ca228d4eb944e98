// SPDX-FileCopyrightText: 2026 The VyPrefPanes developers
// SPDX-License-Identifier: MIT

#include "vyviewstateserializer.h"

#include <QAbstractItemView>
#include <QItemSelectionModel>
#include <QPointer>
#include <QScrollBar>
#include <QTimer>
#include <QTreeView>

class VyViewStateSerializerPrivate
{
public:
    explicit VyViewStateSerializerPrivate(VyViewStateSerializer *q)
        : q_ptr(q)
    { }

    QAbstractItemModel *model() const;
    bool selectsRows() const;
    bool hasPendingKeys() const;
    bool hasPendingState() const;
    /**
     * Applies what the model has now; the scroll position comes last, once no item is
     * pending any more (applying an item later would move the view). With \a mayGiveUp,
     * items a model with all its rows still lacks are given up.
     */
    void applyPendingState(bool mayGiveUp);
    /** True when no row can appear any more: the model has rows and none it could fetch. */
    bool hasAllRows(const QAbstractItemModel *model) const;
    void giveUpPendingKeys();
    /** Once control is back in the event loop, gives up what is still pending, if it must. */
    void scheduleGivingUp();
    void applySelection(const QAbstractItemModel *model);
    void applyCurrentItem(const QAbstractItemModel *model);
    void applyExpansion(const QAbstractItemModel *model);
    void applyScrollState();
    /** Watches the model for rows while state is pending, and stops once nothing is. */
    void updateWatching();

    VyViewStateSerializer *q_ptr;
    Q_DECLARE_PUBLIC(VyViewStateSerializer)

    QPointer<QAbstractItemView> view;
    QPointer<QItemSelectionModel> selectionModel;
    QPointer<QAbstractItemModel> watchedModel;
    QMetaObject::Connection rowsInsertedConnection;
    QMetaObject::Connection modelResetConnection;
    bool givingUpScheduled = false;

    QStringList pendingSelection;
    QString pendingCurrent;
    QStringList pendingExpansion;
    int pendingVerticalScroll = -1;
    int pendingHorizontalScroll = -1;
};

QAbstractItemModel *VyViewStateSerializerPrivate::model() const
{
    Q_Q(const VyViewStateSerializer);
    if (QItemSelectionModel *selection = q->selectionModel()) {
        return selection->model();
    }
    return view ? view->model() : nullptr;
}

bool VyViewStateSerializerPrivate::selectsRows() const
{
    return view && view->selectionBehavior() == QAbstractItemView::SelectRows;
}

bool VyViewStateSerializerPrivate::hasPendingKeys() const
{
    return !pendingSelection.isEmpty() || !pendingCurrent.isEmpty() || !pendingExpansion.isEmpty();
}

bool VyViewStateSerializerPrivate::hasPendingState() const
{
    return hasPendingKeys() || pendingVerticalScroll >= 0 || pendingHorizontalScroll >= 0;
}

void VyViewStateSerializerPrivate::applyPendingState(bool mayGiveUp)
{
    const QAbstractItemModel *itemModel = model();
    if (itemModel) {
        applySelection(itemModel);
        applyCurrentItem(itemModel);
        applyExpansion(itemModel);
        // Scrolling before every item is in place would land on other rows: a later
        // expansion shifts the rows, a later current item scrolls to itself.
        if (!hasPendingKeys()) {
            applyScrollState();
        }
        if (hasPendingState()) {
            if (!mayGiveUp) {
                scheduleGivingUp();
            } else if (hasAllRows(itemModel)) {
                // Keys of items deleted since the state was saved are normal: they must not
                // keep the rest waiting for good.
                giveUpPendingKeys();
                applyScrollState();
                pendingVerticalScroll = pendingHorizontalScroll = -1;
            }
        }
    }
    updateWatching();
}

bool VyViewStateSerializerPrivate::hasAllRows(const QAbstractItemModel *itemModel) const
{
    // Rows that arrive later are not told from an empty model that stays empty: wait for them.
    if (itemModel->rowCount() == 0) {
        return false;
    }
    // The parents concerned are the top level and the expanded items.
    const auto *tree = qobject_cast<const QTreeView *>(view.data());
    QModelIndexList parents { QModelIndex() };
    while (!parents.isEmpty()) {
        const QModelIndex parent = parents.takeLast();
        if (itemModel->canFetchMore(parent)) {
            return false;
        }
        if (!tree) {
            continue;
        }
        const int rows = itemModel->rowCount(parent);
        for (int row = 0; row < rows; ++row) {
            const QModelIndex index = itemModel->index(row, 0, parent);
            if (tree->isExpanded(index)) {
                parents.append(index);
            }
        }
    }
    return true;
}

void VyViewStateSerializerPrivate::giveUpPendingKeys()
{
    pendingSelection.clear();
    pendingCurrent.clear();
    pendingExpansion.clear();
}

void VyViewStateSerializerPrivate::scheduleGivingUp()
{
    Q_Q(VyViewStateSerializer);
    if (givingUpScheduled) {
        return;
    }
    givingUpScheduled = true;
    // Rows added right after the restore, in the same turn of the event loop, still count.
    QTimer::singleShot(0, q, [this] {
        givingUpScheduled = false;
        if (hasPendingState()) {
            applyPendingState(true);
        }
    });
}

void VyViewStateSerializerPrivate::applySelection(const QAbstractItemModel *itemModel)
{
    Q_Q(VyViewStateSerializer);
    QItemSelectionModel *selection = q->selectionModel();
    if (!selection) {
        pendingSelection.clear();
        return;
    }
    const QItemSelectionModel::SelectionFlags flags =
        QItemSelectionModel::Select | (selectsRows() ? QItemSelectionModel::Rows : QItemSelectionModel::NoUpdate);
    QStringList stillPending;
    for (const QString &key : qAsConst(pendingSelection)) {
        const QModelIndex index = q->indexFromConfigString(itemModel, key);
        if (index.isValid()) {
            selection->select(index, flags);
        } else {
            stillPending.append(key);
        }
    }
    pendingSelection = stillPending;
}

void VyViewStateSerializerPrivate::applyCurrentItem(const QAbstractItemModel *itemModel)
{
    Q_Q(VyViewStateSerializer);
    QItemSelectionModel *selection = q->selectionModel();
    if (!selection) {
        pendingCurrent.clear();
        return;
    }
    if (pendingCurrent.isEmpty()) {
        return;
    }
    const QModelIndex index = q->indexFromConfigString(itemModel, pendingCurrent);
    if (index.isValid()) {
        selection->setCurrentIndex(index, QItemSelectionModel::NoUpdate);
        pendingCurrent.clear();
    }
}

void VyViewStateSerializerPrivate::applyExpansion(const QAbstractItemModel *itemModel)
{
    Q_Q(VyViewStateSerializer);
    auto *tree = qobject_cast<QTreeView *>(view.data());
    if (!tree) {
        pendingExpansion.clear();
        return;
    }
    // Expanding an item may make its children (and so further keys) known: repeat while that helps.
    bool expandedSome = true;
    while (expandedSome && !pendingExpansion.isEmpty()) {
        expandedSome = false;
        QStringList stillPending;
        for (const QString &key : qAsConst(pendingExpansion)) {
            const QModelIndex index = q->indexFromConfigString(itemModel, key);
            if (index.isValid()) {
                tree->expand(index);
                expandedSome = true;
            } else {
                stillPending.append(key);
            }
        }
        pendingExpansion = stillPending;
    }
}

void VyViewStateSerializerPrivate::applyScrollState()
{
    if (!view) {
        pendingVerticalScroll = pendingHorizontalScroll = -1;
        return;
    }
    if (pendingVerticalScroll < 0 && pendingHorizontalScroll < 0) {
        return;
    }
    // The scroll ranges follow the rows only once the view has laid them out.
    view->doItemsLayout();
    const auto applyTo = [](QScrollBar *bar, int &pending) {
        if (pending >= 0) {
            bar->setValue(pending);
            // A value beyond the range waits for more rows.
            if (bar->value() == pending) {
                pending = -1;
            }
        }
    };
    applyTo(view->verticalScrollBar(), pendingVerticalScroll);
    applyTo(view->horizontalScrollBar(), pendingHorizontalScroll);
}

void VyViewStateSerializerPrivate::updateWatching()
{
    Q_Q(VyViewStateSerializer);
    QAbstractItemModel *itemModel = hasPendingState() ? model() : nullptr;
    if (itemModel == watchedModel) {
        return;
    }
    QObject::disconnect(rowsInsertedConnection);
    QObject::disconnect(modelResetConnection);
    watchedModel = itemModel;
    if (itemModel) {
        rowsInsertedConnection =
            QObject::connect(itemModel, &QAbstractItemModel::rowsInserted, q, [this] { applyPendingState(false); });
        modelResetConnection =
            QObject::connect(itemModel, &QAbstractItemModel::modelReset, q, [this] { applyPendingState(false); });
    }
}

VyViewStateSerializer::VyViewStateSerializer(QObject *parent)
    : QObject(parent)
    , d_ptr(new VyViewStateSerializerPrivate(this))
{ }

VyViewStateSerializer::~VyViewStateSerializer() = default;

QAbstractItemView *VyViewStateSerializer::view() const
{
    Q_D(const VyViewStateSerializer);
    return d->view;
}

void VyViewStateSerializer::setView(QAbstractItemView *view)
{
    Q_D(VyViewStateSerializer);
    d->view = view;
    d->updateWatching();
}

QItemSelectionModel *VyViewStateSerializer::selectionModel() const
{
    Q_D(const VyViewStateSerializer);
    if (d->selectionModel) {
        return d->selectionModel;
    }
    return d->view ? d->view->selectionModel() : nullptr;
}

void VyViewStateSerializer::setSelectionModel(QItemSelectionModel *selectionModel)
{
    Q_D(VyViewStateSerializer);
    d->selectionModel = selectionModel;
    d->updateWatching();
}

QStringList VyViewStateSerializer::selectionKeys() const
{
    Q_D(const VyViewStateSerializer);
    const QItemSelectionModel *selection = selectionModel();
    if (!selection) {
        return QStringList();
    }
    const QModelIndexList indexes = d->selectsRows() ? selection->selectedRows() : selection->selectedIndexes();
    QStringList keys;
    keys.reserve(indexes.size());
    for (const QModelIndex &index : indexes) {
        keys.append(indexToConfigString(index));
    }
    keys.removeDuplicates();
    return keys;
}

QString VyViewStateSerializer::currentIndexKey() const
{
    const QItemSelectionModel *selection = selectionModel();
    if (!selection || !selection->currentIndex().isValid()) {
        return QString();
    }
    return indexToConfigString(selection->currentIndex());
}

QStringList VyViewStateSerializer::expansionKeys() const
{
    Q_D(const VyViewStateSerializer);
    const auto *tree = qobject_cast<const QTreeView *>(d->view.data());
    const QAbstractItemModel *itemModel = tree ? tree->model() : nullptr;
    if (!itemModel) {
        return QStringList();
    }
    QStringList keys;
    QModelIndexList parents { QModelIndex() };
    while (!parents.isEmpty()) {
        const QModelIndex parent = parents.takeFirst();
        const int rows = itemModel->rowCount(parent);
        for (int row = 0; row < rows; ++row) {
            const QModelIndex index = itemModel->index(row, 0, parent);
            if (tree->isExpanded(index)) {
                keys.append(indexToConfigString(index));
                parents.append(index);
            }
        }
    }
    return keys;
}

QPair<int, int> VyViewStateSerializer::scrollState() const
{
    Q_D(const VyViewStateSerializer);
    if (!d->view) {
        return qMakePair(-1, -1);
    }
    return qMakePair(d->view->verticalScrollBar()->value(), d->view->horizontalScrollBar()->value());
}

void VyViewStateSerializer::restoreSelection(const QStringList &indexStrings)
{
    Q_D(VyViewStateSerializer);
    d->pendingSelection = indexStrings;
}

void VyViewStateSerializer::restoreCurrentItem(const QString &indexString)
{
    Q_D(VyViewStateSerializer);
    d->pendingCurrent = indexString;
}

void VyViewStateSerializer::restoreExpanded(const QStringList &indexStrings)
{
    Q_D(VyViewStateSerializer);
    d->pendingExpansion = indexStrings;
}

void VyViewStateSerializer::restoreScrollState(int verticalScroll, int horizontalScroll)
{
    Q_D(VyViewStateSerializer);
    d->pendingVerticalScroll = verticalScroll;
    d->pendingHorizontalScroll = horizontalScroll;
}

void VyViewStateSerializer::restoreState()
{
    Q_D(VyViewStateSerializer);
    d->applyPendingState(false);
}
