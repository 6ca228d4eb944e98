// SPDX-FileCopyrightText: 2026 The VyPrefPanes developers
// SPDX-License-Identifier: MIT

#include <vyconfig.h>
#include <vyconfiggroup.h>
#include <vyconfigviewstatesaver.h>
#include <vysharedconfig.h>

#include <viewstatetree.h>
#include <vytestenvironment.h>

#include <QScrollBar>
#include <QStandardPaths>
#include <QTest>

namespace
{
// Every test opens its config under this same name, so init() has to give each one a fresh
// environment or entries would carry over.
const QString configName = QStringLiteral("viewstatetestrc");
const QString groupName = QStringLiteral("TreeState");

/** The fixture's tree, kept by a saver. */
struct SavedTree : ViewStateTree
{
    // The base class and its view are built before the saver and destroyed after it, so the saver
    // can be attached here.
    explicit SavedTree(bool withModel = true)
        : ViewStateTree(withModel)
    {
        saver.setView(&view);
    }
    TreeKeyNames<VyConfigViewStateSaver> saver;
};

// Order counts: the tests compare these lists element by element with what the saver reports and
// stores.
const QStringList selection { ViewStateTree::itemKey(1, 4), ViewStateTree::groupKey(3) };
const QString current = ViewStateTree::itemKey(3, 2);
const QStringList expansion { ViewStateTree::groupKey(1), ViewStateTree::groupKey(3) };

// Needs a filled tree, because the keys are looked up as indexes, and a view with a model, because
// the selection model is dereferenced unchecked.
void setUpState(SavedTree &tree)
{
    for (const QString &key : expansion) {
        tree.view.expand(tree.indexOfKey(key));
    }
    QItemSelectionModel *selectionModel = tree.view.selectionModel();
    for (const QString &key : selection) {
        selectionModel->select(tree.indexOfKey(key), QItemSelectionModel::Select);
    }
    // NoUpdate moves the current index without selecting it, so the current key stays out of the
    // expected selection.
    selectionModel->setCurrentIndex(tree.indexOfKey(current), QItemSelectionModel::NoUpdate);
    // The scroll bars clip values to their range, so the expanded rows must be laid out before 8
    // and 15 can be set.
    tree.view.doItemsLayout();
    tree.view.verticalScrollBar()->setValue(8);
    tree.view.horizontalScrollBar()->setValue(15);
}
} // namespace

class tst_VyConfigViewStateSaver : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init() { environment.reset(new VyTestEnvironment); }
    void cleanup() { environment.reset(); }

    void savedStateComesBackThroughTheFile_data();
    void savedStateComesBackThroughTheFile();
    void savingWithoutSelectionModelKeepsEarlierSelection();
    void restoringFromAnEmptyGroupChangesNothing();

private:
    QScopedPointer<VyTestEnvironment> environment;
};

void tst_VyConfigViewStateSaver::savedStateComesBackThroughTheFile_data()
{
    QTest::addColumn<bool>("rowsLater");

    QTest::newRow("model filled before the restore") << false;
    // Here restoreState() runs on a tree without rows, so the saver has to hold on to the keys
    // until fill() adds them.
    QTest::newRow("model filled after the restore") << true;
}

void tst_VyConfigViewStateSaver::savedStateComesBackThroughTheFile()
{
    QFETCH(bool, rowsLater);
    {
        // The inner scope destroys the first tree and its config handle before anything is read
        // back.
        SavedTree tree;
        tree.fill();
        setUpState(tree);
        VySharedConfig::Ptr config = VySharedConfig::openConfig(configName, VyConfig::SimpleConfig);
        VyConfigGroup group = config->group(groupName);
        tree.saver.saveState(group);
        QVERIFY(config->sync());
    }

    // Built directly instead of through VySharedConfig, so the entries are read through another
    // object than the one that wrote them.
    VyConfig fresh(configName, VyConfig::SimpleConfig);
    const VyConfigGroup group = fresh.group(groupName);
    QCOMPARE(group.readEntry("Selection", QStringList()), selection);
    QCOMPARE(group.readEntry("Current", QString()), current);
    QCOMPARE(group.readEntry("Expansion", QStringList()), expansion);
    // The default of -1 differs from the expected offset, so a missing entry fails the comparison.
    QCOMPARE(group.readEntry("VerticalScroll", -1), 8);
    QCOMPARE(group.readEntry("HorizontalScroll", -1), 15);

    SavedTree restored;
    if (!rowsLater) {
        restored.fill();
    }
    restored.saver.restoreState(group);
    if (rowsLater) {
        restored.fill();
    }
    // QCOMPARE does not wait, so the state must be complete as soon as restoreState() or the later
    // fill() returns.
    QCOMPARE(restored.saver.selectionKeys(), selection);
    QCOMPARE(restored.saver.currentIndexKey(), current);
    QCOMPARE(restored.saver.expansionKeys(), expansion);
    QCOMPARE(restored.view.verticalScrollBar()->value(), 8);
    QCOMPARE(restored.view.horizontalScrollBar()->value(), 15);
}

void tst_VyConfigViewStateSaver::savingWithoutSelectionModelKeepsEarlierSelection()
{
    VyConfig config(configName, VyConfig::SimpleConfig);
    VyConfigGroup group = config.group(groupName);
    group.writeEntry("Selection", QStringList { ViewStateTree::groupKey(0) });
    group.writeEntry("Current", ViewStateTree::groupKey(0));

    TreeKeyNames<VyConfigViewStateSaver> withoutView;
    // With no view set, saving must add nothing: the two entries written above remain the only
    // keys.
    withoutView.saveState(group);
    QCOMPARE(group.keyList().size(), 2);

    SavedTree tree(false); // a view without model has no selection model
    QVERIFY(!tree.saver.selectionModel());
    tree.saver.saveState(group);
    QCOMPARE(group.readEntry("Selection", QStringList()), QStringList { ViewStateTree::groupKey(0) });
    QCOMPARE(group.readEntry("Current", QString()), ViewStateTree::groupKey(0));
    // Checked with hasKey() because an empty list would read the same as a missing entry.
    QVERIFY(group.hasKey(QStringLiteral("Expansion")));
    QCOMPARE(group.readEntry("VerticalScroll", -1), 0);
    QCOMPARE(group.readEntry("HorizontalScroll", -1), 0);
}

void tst_VyConfigViewStateSaver::restoringFromAnEmptyGroupChangesNothing()
{
    SavedTree tree;
    tree.fill();
    // A non-default state is needed here, otherwise a restore that reset the view would go
    // unnoticed.
    setUpState(tree);

    VyConfig config(configName, VyConfig::SimpleConfig);
    tree.saver.restoreState(config.group(groupName));
    QCOMPARE(tree.saver.selectionKeys(), selection);
    QCOMPARE(tree.saver.currentIndexKey(), current);
    QCOMPARE(tree.saver.expansionKeys(), expansion);
    // The pair holds the vertical offset first, then the horizontal one.
    QCOMPARE(tree.saver.scrollState(), qMakePair(8, 15));
}

QTEST_MAIN(tst_VyConfigViewStateSaver)
#include "tst_vyconfigviewstatesaver.moc"
