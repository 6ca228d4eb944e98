#include <vyviewstateserializer.h>

#include <QHeaderView>
#include <QScrollBar>
#include <QStandardItemModel>
#include <QTest>
#include <QTreeView>

namespace
{
/** Names items by the path of their texts: "Group 1/Item 3". */
class PathSerializer : public VyViewStateSerializer
{
public:
    using VyViewStateSerializer::restoreState;
    using VyViewStateSerializer::VyViewStateSerializer;

    QModelIndex indexFromConfigString(const QAbstractItemModel *model, const QString &key) const override
    {
        QModelIndex index;
        const QStringList parts = key.split(QLatin1Char('/'));
        for (const QString &part : parts) {
            const QModelIndexList matches =
                model->match(model->index(0, 0, index), Qt::DisplayRole, part, 1, Qt::MatchExactly);
            if (matches.isEmpty()) {
                return QModelIndex();
            }
            index = matches.first();
        }
        return index;
    }
    QString indexToConfigString(const QModelIndex &index) const override
    {
        QStringList parts;
        for (QModelIndex at = index; at.isValid(); at = at.parent()) {
            parts.prepend(at.data().toString());
        }
        return parts.join(QLatin1Char('/'));
    }
};

void fillModel(QStandardItemModel &model, int groups = 6, int itemsPerGroup = 15)
{
    for (int group = 0; group < groups; ++group) {
        auto *groupItem = new QStandardItem(QStringLiteral("Group %1").arg(group));
        for (int item = 0; item < itemsPerGroup; ++item) {
            groupItem->appendRow(new QStandardItem(
                QStringLiteral("Item %1 of group %2 with a long text to scroll").arg(item).arg(group)));
        }
        model.appendRow(groupItem);
    }
}

/** A model that can tell its views it was filled behind their back. */
class ResettableModel : public QStandardItemModel
{
public:
    void announceReset()
    {
        beginResetModel();
        endResetModel();
    }
};

/** A small shown tree view, so that it has scroll bars. */
struct TreeFixture
{
    TreeFixture()
    {
        view.setModel(&model);
        view.setSelectionMode(QAbstractItemView::ExtendedSelection);
        view.setHeaderHidden(true);
        view.header()->setStretchLastSection(false);
        view.header()->setSectionResizeMode(QHeaderView::ResizeToContents);
        view.resize(120, 140);
        view.show();
        serializer.setView(&view);
    }
    ResettableModel model;
    QTreeView view;
    PathSerializer serializer;
};

const QStringList selection { QStringLiteral("Group 1/Item 2 of group 1 with a long text to scroll"),
                              QStringLiteral("Group 4") };
const QString current = QStringLiteral("Group 4/Item 7 of group 4 with a long text to scroll");
const QStringList expansion { QStringLiteral("Group 1"), QStringLiteral("Group 4") };
} // namespace

class tst_VyViewStateSerializer : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void stateIsCapturedByKeys();
    void restoredStateMatchesTheSavedView_data();
    void restoredStateMatchesTheSavedView();
    void restoringStopsWatchingOnceEverythingIsApplied();
    void withoutViewNothingIsCaptured();
};

void tst_VyViewStateSerializer::stateIsCapturedByKeys()
{
    TreeFixture tree;
    fillModel(tree.model);
    PathSerializer &serializer = tree.serializer;
    for (const QString &key : expansion) {
        tree.view.expand(serializer.indexFromConfigString(&tree.model, key));
    }
    for (const QString &key : selection) {
        tree.view.selectionModel()->select(serializer.indexFromConfigString(&tree.model, key),
                                           QItemSelectionModel::Select);
    }
    tree.view.selectionModel()->setCurrentIndex(serializer.indexFromConfigString(&tree.model, current),
                                                QItemSelectionModel::NoUpdate);
    tree.view.doItemsLayout();
    tree.view.verticalScrollBar()->setValue(9);
    tree.view.horizontalScrollBar()->setValue(20);

    QCOMPARE(serializer.selectionKeys(), selection);
    QCOMPARE(serializer.currentIndexKey(), current);
    QCOMPARE(serializer.expansionKeys(), expansion);
    QCOMPARE(serializer.scrollState(), qMakePair(9, 20));
}

void tst_VyViewStateSerializer::restoredStateMatchesTheSavedView_data()
{
    QTest::addColumn<bool>("rowsLater");
    QTest::addColumn<bool>("resetLater");

    QTest::newRow("model already filled") << false << false;
    QTest::newRow("rows inserted after the restore") << true << false;
    QTest::newRow("model reset after the restore") << false << true;
}

void tst_VyViewStateSerializer::restoredStateMatchesTheSavedView()
{
    QFETCH(bool, rowsLater);
    QFETCH(bool, resetLater);

    TreeFixture tree;
    if (!rowsLater && !resetLater) {
        fillModel(tree.model);
    }
    tree.serializer.restoreSelection(selection);
    tree.serializer.restoreCurrentItem(current);
    tree.serializer.restoreExpanded(expansion);
    tree.serializer.restoreScrollState(9, 20);
    tree.serializer.restoreState();

    if (rowsLater) {
        fillModel(tree.model);
    } else if (resetLater) {
        // Filling a model without signals, then announcing it with a reset.
        tree.model.blockSignals(true);
        fillModel(tree.model);
        tree.model.blockSignals(false);
        tree.model.announceReset();
    }

    QCOMPARE(tree.serializer.selectionKeys(), selection);
    QCOMPARE(tree.serializer.currentIndexKey(), current);
    QCOMPARE(tree.serializer.expansionKeys(), expansion);
    QCOMPARE(tree.serializer.scrollState(), qMakePair(9, 20));
}

void tst_VyViewStateSerializer::restoringStopsWatchingOnceEverythingIsApplied()
{
    TreeFixture tree;
    tree.serializer.restoreSelection({ QStringLiteral("Group 0") });
    tree.serializer.restoreState();
    fillModel(tree.model, 1, 1);
    QCOMPARE(tree.serializer.selectionKeys(), QStringList { QStringLiteral("Group 0") });

    // The user's later choices are no longer overruled by the restored state.
    tree.view.selectionModel()->clearSelection();
    tree.model.clear();
    fillModel(tree.model, 2, 1);
    QVERIFY(tree.serializer.selectionKeys().isEmpty());
}

void tst_VyViewStateSerializer::withoutViewNothingIsCaptured()
{
    PathSerializer serializer;
    QVERIFY(!serializer.view());
    QVERIFY(!serializer.selectionModel());
    QVERIFY(serializer.selectionKeys().isEmpty());
    QVERIFY(serializer.currentIndexKey().isEmpty());
    QVERIFY(serializer.expansionKeys().isEmpty());
    QCOMPARE(serializer.scrollState(), qMakePair(-1, -1));
    serializer.restoreSelection(selection);
    serializer.restoreScrollState(3, 4);
    serializer.restoreState();

    QStandardItemModel model;
    fillModel(model);
    QItemSelectionModel selectionModel(&model);
    serializer.setSelectionModel(&selectionModel);
    QCOMPARE(serializer.selectionModel(), &selectionModel);
    serializer.restoreSelection(selection);
    serializer.restoreState();
    QCOMPARE(serializer.selectionKeys(), selection);
}

QTEST_MAIN(tst_VyViewStateSerializer)
#include "tst_vyviewstateserializer.moc"
