// SPDX-FileCopyrightText: 2026 The VyPrefPanes developers
// SPDX-License-Identifier: MIT

#include <vyviewstateserializer.h>

#include <viewstatetree.h>

#include <QItemSelectionModel>
#include <QScrollBar>
#include <QStandardItemModel>
#include <QTest>

namespace
{
// Makes restoreState() public, so that the tests decide when the requested state is applied.
class TreeSerializer : public TreeKeyNames<VyViewStateSerializer>
{
public:
    using TreeKeyNames<VyViewStateSerializer>::TreeKeyNames;
    using VyViewStateSerializer::restoreState;
};

/** The fixture's tree, watched by a serializer. */
struct SerializedTree : ViewStateTree
{
    SerializedTree() { serializer.setView(&view); }
    // Being a member of the derived struct, the serializer is built after the base's view and
    // destroyed before it, so it never outlives the view it was given.
    TreeSerializer serializer;
};

// The order matters, because the captured keys are compared as lists.
const QStringList selection { ViewStateTree::itemKey(1, 2), ViewStateTree::groupKey(4) };
// Deliberately not one of the selected keys, so that restoring the selection cannot pass for
// restoring the current item.
const QString currentKey = ViewStateTree::itemKey(4, 7);
const QStringList expansion { ViewStateTree::groupKey(1), ViewStateTree::groupKey(4) };
} // namespace

// Checks that a tree view's selection, current item, expansion and scroll position can be read as
// keys and put back by key. Restoring has two steps: the restore functions take the wanted state,
// then restoreState() applies it. Rows may arrive only after that, so the serializer has to keep
// unmatched keys until their items appear.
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
    SerializedTree tree;
    tree.fill();
    for (const QString &key : expansion) {
        tree.view.expand(tree.indexOfKey(key));
    }
    for (const QString &key : selection) {
        // Select adds to the selection; a clearing flag would leave only the last key.
        tree.view.selectionModel()->select(tree.indexOfKey(key), QItemSelectionModel::Select);
    }
    // NoUpdate moves the current item without selecting it, which keeps the selection at its two
    // keys.
    tree.view.selectionModel()->setCurrentIndex(tree.indexOfKey(currentKey), QItemSelectionModel::NoUpdate);
    // Views lay out their items lazily. Without this call the scroll bars would not yet have the
    // range of the expanded rows and could cut the values down.
    tree.view.doItemsLayout();
    tree.view.verticalScrollBar()->setValue(9);
    tree.view.horizontalScrollBar()->setValue(20);

    QCOMPARE(tree.serializer.selectionKeys(), selection);
    QCOMPARE(tree.serializer.currentIndexKey(), currentKey);
    QCOMPARE(tree.serializer.expansionKeys(), expansion);
    QCOMPARE(tree.serializer.scrollState(), qMakePair(9, 20));
}

void tst_VyViewStateSerializer::restoredStateMatchesTheSavedView_data()
{
    // The two flags say how the rows arrive; with both false the tree is filled before the
    // restore. No row sets both.
    QTest::addColumn<bool>("rowsLater");
    QTest::addColumn<bool>("resetLater");
    QTest::addColumn<QString>("current");
    QTest::addColumn<QStringList>("stale");

    const QStringList none;
    // Keys of items deleted since the state was saved.
    const QStringList deleted { ViewStateTree::groupKey(9), ViewStateTree::itemKey(9, 1) };

    QTest::newRow("model already filled") << false << false << currentKey << none;
    QTest::newRow("rows inserted after the restore") << true << false << currentKey << none;
    QTest::newRow("model reset after the restore") << false << true << currentKey << none;
    QTest::newRow("keys of deleted items, model already filled") << false << false << currentKey << deleted;
    QTest::newRow("keys of deleted items, rows inserted after the restore") << true << false << currentKey << deleted;
    QTest::newRow("keys of deleted items, model reset after the restore") << false << true << currentKey << deleted;
    // The current item scrolls the view to itself: the saved scroll position must come after it.
    QTest::newRow("current item in the last row inserted") << true << false << ViewStateTree::groupKey(5) << none;
}

void tst_VyViewStateSerializer::restoredStateMatchesTheSavedView()
{
    QFETCH(bool, rowsLater);
    QFETCH(bool, resetLater);
    QFETCH(QString, current);
    QFETCH(QStringList, stale);

    SerializedTree tree;
    if (!rowsLater && !resetLater) {
        tree.fill();
    }
    tree.serializer.restoreSelection(selection + stale);
    tree.serializer.restoreCurrentItem(current);
    tree.serializer.restoreExpanded(expansion + stale);
    tree.serializer.restoreScrollState(9, 20);
    // In the rows that fill the tree later, the model is still empty here and no key can be
    // matched yet.
    tree.serializer.restoreState();

    if (rowsLater) {
        tree.fill();
    } else if (resetLater) {
        tree.fillThenReset();
    }

    // The expected lists leave out the stale keys: they must neither appear nor keep the others
    // from being restored.
    QCOMPARE(tree.serializer.selectionKeys(), selection);
    QCOMPARE(tree.serializer.currentIndexKey(), current);
    QCOMPARE(tree.serializer.expansionKeys(), expansion);
    // The scroll position may be reached only after the view has processed events, so this check
    // waits while the ones above do not.
    QTRY_COMPARE(tree.serializer.scrollState(), qMakePair(9, 20));
}

void tst_VyViewStateSerializer::restoringStopsWatchingOnceEverythingIsApplied()
{
    SerializedTree tree;
    tree.serializer.restoreSelection({ ViewStateTree::groupKey(0) });
    tree.serializer.restoreState();
    // This brings the only requested item, after which nothing is left to restore.
    tree.fill(1, 1);
    QCOMPARE(tree.serializer.selectionKeys(), QStringList { ViewStateTree::groupKey(0) });

    // The user's later choices are no longer overruled by the restored state.
    tree.view.selectionModel()->clearSelection();
    tree.model.clear();
    // The new rows contain the same group key again. A serializer still watching would select it a
    // second time, against the cleared selection.
    tree.fill(2, 1);
    QVERIFY(tree.serializer.selectionKeys().isEmpty());
}

void tst_VyViewStateSerializer::withoutViewNothingIsCaptured()
{
    TreeSerializer serializer;
    QVERIFY(!serializer.view());
    QVERIFY(!serializer.selectionModel());
    QVERIFY(serializer.selectionKeys().isEmpty());
    QVERIFY(serializer.currentIndexKey().isEmpty());
    QVERIFY(serializer.expansionKeys().isEmpty());
    // A pair of -1 stands for no known position, as distinct from 0, which is the top or left
    // edge.
    QCOMPARE(serializer.scrollState(), qMakePair(-1, -1));
    // Requests without a view or selection model must do no harm, as nothing is there to apply
    // them to.
    serializer.restoreSelection(selection);
    serializer.restoreScrollState(3, 4);
    serializer.restoreState();

    ViewStateTree tree(false);
    tree.fill();
    QItemSelectionModel selectionModel(&tree.model);
    // A selection model alone is enough for the selection; no view is set on the serializer.
    serializer.setSelectionModel(&selectionModel);
    QCOMPARE(serializer.selectionModel(), &selectionModel);
    // Asked for again, so that the test does not depend on whether the earlier request was kept.
    serializer.restoreSelection(selection);
    serializer.restoreState();
    QCOMPARE(serializer.selectionKeys(), selection);
}

// The views are widgets, so a full QApplication is needed.
QTEST_MAIN(tst_VyViewStateSerializer)
#include "tst_vyviewstateserializer.moc"
