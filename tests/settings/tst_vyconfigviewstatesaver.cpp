#include <vyconfig.h>
#include <vyconfiggroup.h>
#include <vyconfigviewstatesaver.h>
#include <vysharedconfig.h>

#include "vytestenvironment.h"

#include <QHeaderView>
#include <QScrollBar>
#include <QStandardItemModel>
#include <QStandardPaths>
#include <QTest>
#include <QTreeView>

namespace
{
const QString configName = QStringLiteral("viewstatetestrc");
const QString groupName = QStringLiteral("TreeState");

/** Names items by their row numbers from the top: "2/5" is row 5 below top-level row 2. */
class RowPathSaver : public VyConfigViewStateSaver
{
public:
    using VyConfigViewStateSaver::VyConfigViewStateSaver;

    QModelIndex indexFromConfigString(const QAbstractItemModel *model, const QString &key) const override
    {
        QModelIndex index;
        const QStringList rows = key.split(QLatin1Char('/'));
        for (const QString &rowText : rows) {
            bool isNumber = false;
            const int row = rowText.toInt(&isNumber);
            if (!isNumber || !model->hasIndex(row, 0, index)) {
                return QModelIndex();
            }
            index = model->index(row, 0, index);
        }
        return index;
    }
    QString indexToConfigString(const QModelIndex &index) const override
    {
        QStringList rows;
        for (QModelIndex at = index; at.isValid(); at = at.parent()) {
            rows.prepend(QString::number(at.row()));
        }
        return rows.join(QLatin1Char('/'));
    }
};

void fillModel(QStandardItemModel &model)
{
    for (int group = 0; group < 5; ++group) {
        auto *groupItem = new QStandardItem(QStringLiteral("Group %1").arg(group));
        for (int item = 0; item < 12; ++item) {
            groupItem->appendRow(
                new QStandardItem(QStringLiteral("A rather long entry %1 in group %2").arg(item).arg(group)));
        }
        model.appendRow(groupItem);
    }
}

/** A small shown tree view with scroll bars. */
struct Tree
{
    Tree()
    {
        view.setSelectionMode(QAbstractItemView::ExtendedSelection);
        view.setHeaderHidden(true);
        view.header()->setStretchLastSection(false);
        view.header()->setSectionResizeMode(QHeaderView::ResizeToContents);
        view.resize(110, 130);
        view.show();
        saver.setView(&view);
    }
    void useModel() { view.setModel(&model); }
    QStandardItemModel model;
    QTreeView view;
    RowPathSaver saver;
};

void setUpState(Tree &tree)
{
    tree.view.expand(tree.saver.indexFromConfigString(&tree.model, QStringLiteral("1")));
    tree.view.expand(tree.saver.indexFromConfigString(&tree.model, QStringLiteral("3")));
    QItemSelectionModel *selection = tree.view.selectionModel();
    selection->select(tree.saver.indexFromConfigString(&tree.model, QStringLiteral("1/4")),
                      QItemSelectionModel::Select);
    selection->select(tree.saver.indexFromConfigString(&tree.model, QStringLiteral("3")), QItemSelectionModel::Select);
    selection->setCurrentIndex(tree.saver.indexFromConfigString(&tree.model, QStringLiteral("3/2")),
                               QItemSelectionModel::NoUpdate);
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
    QTest::newRow("model filled after the restore") << true;
}

void tst_VyConfigViewStateSaver::savedStateComesBackThroughTheFile()
{
    QFETCH(bool, rowsLater);
    {
        Tree tree;
        fillModel(tree.model);
        tree.useModel();
        setUpState(tree);
        VySharedConfig::Ptr config = VySharedConfig::openConfig(configName, VyConfig::SimpleConfig);
        VyConfigGroup group = config->group(groupName);
        tree.saver.saveState(group);
        QVERIFY(config->sync());
    }

    VyConfig fresh(configName, VyConfig::SimpleConfig);
    const VyConfigGroup group = fresh.group(groupName);
    QCOMPARE(group.readEntry("Selection", QStringList()), QStringList({ QStringLiteral("1/4"), QStringLiteral("3") }));
    QCOMPARE(group.readEntry("Current", QString()), QStringLiteral("3/2"));
    QCOMPARE(group.readEntry("Expansion", QStringList()), QStringList({ QStringLiteral("1"), QStringLiteral("3") }));
    QCOMPARE(group.readEntry("VerticalScroll", -1), 8);
    QCOMPARE(group.readEntry("HorizontalScroll", -1), 15);

    Tree restored;
    restored.useModel();
    if (!rowsLater) {
        fillModel(restored.model);
    }
    restored.saver.restoreState(group);
    if (rowsLater) {
        fillModel(restored.model);
    }
    QCOMPARE(restored.saver.selectionKeys(), QStringList({ QStringLiteral("1/4"), QStringLiteral("3") }));
    QCOMPARE(restored.saver.currentIndexKey(), QStringLiteral("3/2"));
    QCOMPARE(restored.saver.expansionKeys(), QStringList({ QStringLiteral("1"), QStringLiteral("3") }));
    QCOMPARE(restored.view.verticalScrollBar()->value(), 8);
    QCOMPARE(restored.view.horizontalScrollBar()->value(), 15);
}

void tst_VyConfigViewStateSaver::savingWithoutSelectionModelKeepsEarlierSelection()
{
    VyConfig config(configName, VyConfig::SimpleConfig);
    VyConfigGroup group = config.group(groupName);
    group.writeEntry("Selection", QStringList { QStringLiteral("0") });
    group.writeEntry("Current", QStringLiteral("0"));

    RowPathSaver withoutView;
    withoutView.saveState(group);
    QCOMPARE(group.keyList().size(), 2);

    Tree tree; // a view without model has no selection model
    QVERIFY(!tree.saver.selectionModel());
    tree.saver.saveState(group);
    QCOMPARE(group.readEntry("Selection", QStringList()), QStringList { QStringLiteral("0") });
    QCOMPARE(group.readEntry("Current", QString()), QStringLiteral("0"));
    QVERIFY(group.hasKey(QStringLiteral("Expansion")));
    QCOMPARE(group.readEntry("VerticalScroll", -1), 0);
    QCOMPARE(group.readEntry("HorizontalScroll", -1), 0);
}

void tst_VyConfigViewStateSaver::restoringFromAnEmptyGroupChangesNothing()
{
    Tree tree;
    fillModel(tree.model);
    tree.useModel();
    setUpState(tree);
    const QStringList selection = tree.saver.selectionKeys();
    const QStringList expansion = tree.saver.expansionKeys();

    VyConfig config(configName, VyConfig::SimpleConfig);
    tree.saver.restoreState(config.group(groupName));
    QCOMPARE(tree.saver.selectionKeys(), selection);
    QCOMPARE(tree.saver.currentIndexKey(), QStringLiteral("3/2"));
    QCOMPARE(tree.saver.expansionKeys(), expansion);
    QCOMPARE(tree.saver.scrollState(), qMakePair(8, 15));
}

QTEST_MAIN(tst_VyConfigViewStateSaver)
#include "tst_vyconfigviewstatesaver.moc"
