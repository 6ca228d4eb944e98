// SPDX-FileCopyrightText: 2026 The VyPrefPanes developers
// SPDX-License-Identifier: MIT

#include "commandbarfiltermodel_p.h"
#include "vycommandbarmodel_p.h"

#include <QAction>
#include <QCollator>
#include <QLocale>
#include <QMenu>
#include <QPixmap>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QStandardItemModel>
#include <QTest>

#include <algorithm>
#include <memory>

using Group = VyCommandBar::ActionGroup;

namespace
{
// Reads column 0 from the first row to the last, so one comparison with a string list checks both
// which rows exist and their order. Given the proxy instead of the model, it shows the filtered
// and sorted order.
QStringList displayTexts(const QAbstractItemModel &model)
{
    QStringList texts;
    for (int row = 0; row < model.rowCount(); ++row) {
        texts.append(model.index(row, 0).data().toString());
    }
    return texts;
}

// Returns the score of the first row whose text matches exactly. The fallback of -100 lies well
// apart from -1, the score of a row with no history entry, so a missing row is not mistaken for an
// unranked one.
int scoreOf(const QAbstractItemModel &model, const QString &displayText)
{
    for (int row = 0; row < model.rowCount(); ++row) {
        if (model.index(row, 0).data().toString() == displayText) {
            return model.index(row, 0).data(VyCommandBarModel::ScoreRole).toInt();
        }
    }
    return -100;
}

// A default-constructed QIcon is null, so the tests that look for an icon need one backed by a
// real pixmap.
QIcon someIcon()
{
    QPixmap pixmap(16, 16);
    pixmap.fill(Qt::red);
    return QIcon(pixmap);
}
} // namespace

/** A command bar model and its filter model over actions owned by the fixture. */
class CommandBarModelFixture
{
public:
    // The source is attached once and stays attached across rebuilds, so the tests also cover how
    // the proxy follows a source that changes under it.
    CommandBarModelFixture() { proxy.setSourceModel(&model); }

    // The action becomes a child of the owner and lives as long as the fixture. Tests that delete
    // an action themselves create it without a parent.
    QAction *action(const QString &text)
    {
        auto *created = new QAction(text, &owner);
        return created;
    }
    // Fills the model, then sorts the proxy on column 0. Descending puts the highest score first,
    // yet the tests expect rows of equal score in ascending text order: with every score at -1,
    // "Command Bar: Clear History" stands above "G: Kept".
    void rebuild(const QVector<Group> &groups)
    {
        model.rebuild(groups);
        proxy.sort(0, Qt::DescendingOrder);
    }

    // Members are destroyed in reverse order of declaration, so with the owner first the proxy and
    // the model go before the actions they refer to. Moving it down would delete the actions while
    // the model still exists.
    QObject owner;
    VyCommandBarModel model;
    CommandBarFilterModel proxy;
};

// QtTest runs each private slot as a test, except that a slot ending in _data supplies the rows
// for the slot of the same name without the suffix. Each test builds its own models, so no history
// or score carries over between them.
class tst_VyCommandBarModel : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // The model
    void emptyGroupListGivesOnlyTheClearHistoryRow();
    void disabledSubmenuContributesNothing();
    void emptySubmenuIsAskedToFillItselfOnce();
    void submenuFillingItselfMayDeleteARowAlreadyPlaced();
    void menusContainingThemselvesAreVisitedOnce();
    void actionInTwoGroupsIsListedOnceUnderTheFirst();
    void separatorIsNoRowAndAnActionWithoutTextIsWarnedAbout();
    void rolesShowTextShortcutIconAndTooltip();
    void historyRanksRowsNewestHighest_data();
    void historyRanksRowsNewestHighest();
    void historyKeepsSixEntries();
    void clearHistoryRowEmptiesTheHistory();
    void setDataStoresScoresSilently();
    void validParentHasColumnsButNoRows();
    void deletedActionLeavesAnInertRowThatIsFilteredOut();
    void renamedActionIsShownFoundAndSortedByItsNewText();
    void reopeningOverChangedActionsShowsTheirChanges();

    // The filter model
    void emptyPatternAcceptsEveryRow();
    void rowsWithoutColonAreRejectedByAPattern();
    void patternMatchingNothingLeavesNoRows();
    void onlyTheActionPartIsMatched();
    void equalScoresAreInLocaleOrderOfTheWholeText();
    void rowsAreInLocaleOrder_data();
    void rowsAreInLocaleOrder();
    void orderAfterErasingThePatternFollowsTheLastScores();
    void onlyAcceptedRowsReportAnIcon();
};

void tst_VyCommandBarModel::emptyGroupListGivesOnlyTheClearHistoryRow()
{
    // Even without groups the model adds its own last row. That row has a real action behind it
    // and scores -1, like any row the history does not name.
    CommandBarModelFixture f;
    f.rebuild({});
    QCOMPARE(f.model.rowCount(), 1);
    const QModelIndex index = f.model.index(0, 0);
    QCOMPARE(index.data().toString(), QStringLiteral("Command Bar: Clear History"));
    QCOMPARE(index.data(VyCommandBarModel::ScoreRole).toInt(), -1);
    QVERIFY(index.data(VyCommandBarModel::ActionRole).value<QAction *>());
}

void tst_VyCommandBarModel::disabledSubmenuContributesNothing()
{
    CommandBarModelFixture f;
    QMenu menu(QStringLiteral("Recent"));
    menu.addAction(QStringLiteral("notes.txt"));
    // The submenu is disabled through its menu action, while nothing disables the entry inside it.
    // The entry must still be left out, because the user could not reach it through the menu.
    QAction *submenu = menu.menuAction();
    submenu->setEnabled(false);
    QAction *disabled = f.action(QStringLiteral("Disabled"));
    disabled->setEnabled(false);
    f.rebuild({ Group { QStringLiteral("File"), { submenu, disabled, f.action(QStringLiteral("Open")) } } });
    QCOMPARE(displayTexts(f.model), (QStringList { "File: Open", "Command Bar: Clear History" }));
}

void tst_VyCommandBarModel::emptySubmenuIsAskedToFillItselfOnce()
{
    CommandBarModelFixture f;
    QMenu menu(QStringLiteral("&Recent Files"));
    QSignalSpy aboutToShow(&menu, &QMenu::aboutToShow);
    // Each emission appends two more actions. If the second rebuild asked again, the menu would
    // hold four entries, and the row count of 3 checked below (two files and the clear row) would
    // no longer hold.
    connect(&menu, &QMenu::aboutToShow, &menu, [&menu]() {
        menu.addAction(QStringLiteral("notes.txt"));
        menu.addAction(QStringLiteral("plan.txt"));
    });
    f.rebuild({ Group { QStringLiteral("File"), { menu.menuAction() } } });
    QCOMPARE(aboutToShow.count(), 1);
    // The submenu's own title is the group name; the outer group is not prefixed.
    QCOMPARE(displayTexts(f.model),
             (QStringList { "Recent Files: notes.txt", "Recent Files: plan.txt", "Command Bar: Clear History" }));
    // A filled submenu is used as it is.
    f.rebuild({ Group { QStringLiteral("File"), { menu.menuAction() } } });
    QCOMPARE(aboutToShow.count(), 1);
    QCOMPARE(f.model.rowCount(), 3);
}

void tst_VyCommandBarModel::submenuFillingItselfMayDeleteARowAlreadyPlaced()
{
    CommandBarModelFixture f;
    // Created without a parent because the menu's handler deletes it in the middle of the rebuild.
    auto *doomed = new QAction(QStringLiteral("Doomed"));
    QMenu menu(QStringLiteral("Lazy"));
    connect(&menu, &QMenu::aboutToShow, &menu, [&menu, doomed]() {
        delete doomed;
        // The allocator may hand the freed address to the new action: it is a row all the same.
        menu.addAction(QStringLiteral("Filled"));
    });
    // The order inside the group matters: the doomed action comes before the menu, so its row is
    // already collected when filling the menu deletes it. The finished list must hold no trace of
    // it, while the action after the menu is still added.
    f.rebuild({ Group { QStringLiteral("G"), { doomed, menu.menuAction(), f.action(QStringLiteral("Kept")) } } });
    QCOMPARE(displayTexts(f.model), (QStringList { "Lazy: Filled", "G: Kept", "Command Bar: Clear History" }));
}

void tst_VyCommandBarModel::menusContainingThemselvesAreVisitedOnce()
{
    CommandBarModelFixture f;
    QMenu itself(QStringLiteral("Itself"));
    itself.addAction(QStringLiteral("Own"));
    // The shortest cycle: a menu that lists its own menu action. Following it without remembering
    // visited menus would never end.
    itself.addAction(itself.menuAction());
    QMenu first(QStringLiteral("First"));
    QMenu second(QStringLiteral("Second"));
    QSignalSpy aboutToShow(&second, &QMenu::aboutToShow);
    first.addAction(QStringLiteral("One"));
    first.addAction(second.menuAction());
    // The second menu starts empty, so the cycle from first to second and back closes only while
    // the rebuild is running and asks it to fill itself. Checking the menus for cycles before the
    // walk would not find this one.
    connect(&second, &QMenu::aboutToShow, &second, [&]() {
        second.addAction(QStringLiteral("Two"));
        second.addAction(first.menuAction());
    });
    // Second is reached through First and is then listed in the group again. Its entry must appear
    // once, at the place of the first visit, and the menu must be asked to fill itself only once.
    f.rebuild({ Group { QStringLiteral("G"), { itself.menuAction(), first.menuAction(), second.menuAction() } } });
    QCOMPARE(displayTexts(f.model),
             (QStringList { "Itself: Own", "First: One", "Second: Two", "Command Bar: Clear History" }));
    QCOMPARE(aboutToShow.count(), 1);
}

void tst_VyCommandBarModel::actionInTwoGroupsIsListedOnceUnderTheFirst()
{
    CommandBarModelFixture f;
    QAction *copy = f.action(QStringLiteral("&Copy"));
    QMenu menu(QStringLiteral("Clipboard"));
    menu.addAction(copy);
    // The walk goes into a submenu where it meets it, so the copy action is first seen in the
    // Clipboard menu and takes that name as its group. The Tools group then has nothing new to add
    // and leaves no row. The ampersands that mark mnemonics are not shown.
    f.rebuild({ Group { QStringLiteral("&Edit"), { menu.menuAction(), f.action(QStringLiteral("Paste")) } },
                Group { QStringLiteral("Tools"), { copy } } });
    QCOMPARE(displayTexts(f.model), (QStringList { "Clipboard: Copy", "Edit: Paste", "Command Bar: Clear History" }));
}

void tst_VyCommandBarModel::separatorIsNoRowAndAnActionWithoutTextIsWarnedAbout()
{
    CommandBarModelFixture f;
    QAction *separator = f.action(QString());
    separator->setSeparator(true);
    QAction *section = f.action(QStringLiteral("Section"));
    section->setSeparator(true);
    QAction *nameless = f.action(QString());
    // A message handler is a plain function pointer, so the lambda cannot capture anything. A
    // static list can be used without a capture, and it is cleared because it would keep its
    // content if the test ran again.
    static QStringList warnings;
    warnings.clear();
    const QtMessageHandler previous =
        qInstallMessageHandler([](QtMsgType type, const QMessageLogContext &, const QString &message) {
            if (type == QtWarningMsg) {
                warnings.append(message);
            }
        });
    f.rebuild({ Group { QStringLiteral("View"), { separator, section, nameless, f.action(QStringLiteral("Zoom")) } } });
    // The previous handler is put back before any check, because a failing check returns from the
    // function at once and would leave the handler in place for the tests that follow.
    qInstallMessageHandler(previous);
    // Only the nameless action warns. Both separators are passed over silently, including the one
    // that has a text.
    QCOMPARE(warnings.size(), 1);
    // The address differs from run to run, and the debug output may print more after it, so the
    // pattern fixes only the wording and the group name.
    QVERIFY2(QRegularExpression(QStringLiteral(R"(^Action QAction\(0x[0-9a-f]+.*\) in group "View" has no text$)"))
                 .match(warnings.constFirst())
                 .hasMatch(),
             qPrintable(warnings.constFirst()));
    QCOMPARE(displayTexts(f.model), (QStringList { "View: Zoom", "Command Bar: Clear History" }));
}

void tst_VyCommandBarModel::rolesShowTextShortcutIconAndTooltip()
{
    CommandBarModelFixture f;
    QAction *save = f.action(QStringLiteral("&Save"));
    save->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_S));
    save->setIcon(someIcon());
    QAction *plain = f.action(QStringLiteral("Plain"));
    f.rebuild({ Group { QStringLiteral("&File"), { save, plain } } });

    const QModelIndex text = f.model.index(0, 0);
    const QModelIndex shortcut = f.model.index(0, 1);
    QCOMPARE(text.data().toString(), QStringLiteral("File: Save"));
    QCOMPARE(shortcut.data().toString(), QStringLiteral("Ctrl+S"));
    // Both columns give the same tooltip: the display text, a line break and the shortcut. Without
    // a shortcut the line break is left out too, as the "Plain" row shows.
    QCOMPARE(text.data(Qt::ToolTipRole).toString(), QStringLiteral("File: Save\nCtrl+S"));
    QCOMPARE(shortcut.data(Qt::ToolTipRole).toString(), QStringLiteral("File: Save\nCtrl+S"));
    QCOMPARE(f.model.index(1, 0).data(Qt::ToolTipRole).toString(), QStringLiteral("File: Plain"));
    QVERIFY(!text.data(Qt::DecorationRole).value<QIcon>().isNull());
    // Only the text column carries the icon, so the shortcut column returns an invalid variant
    // rather than a null icon.
    QVERIFY(!shortcut.data(Qt::DecorationRole).isValid());
    QCOMPARE(shortcut.data(VyCommandBarModel::ActionRole).value<QAction *>(), save);
    QVERIFY(!text.data(Qt::EditRole).isValid());
    QVERIFY(!f.model.data(QModelIndex(), Qt::DisplayRole).isValid());
    // The type name is checked because value() also converts from other QObject pointer types and
    // would hide a variant that holds a different one.
    QCOMPARE(text.data(VyCommandBarModel::ActionRole).typeName(), "QAction*");
}

// Histories are listed newest first, while ranks count up from 0 at the oldest entry. For B, A, B
// the oldest B gets 0, A gets 1 and the newest B gets 2, which replaces the 0. With "Gone" in the
// middle, A gets 0 and B gets 1, since an entry that names no row takes no rank. In the third row
// "B" is not equal to "&B", so B stays at -1.
void tst_VyCommandBarModel::historyRanksRowsNewestHighest_data()
{
    QTest::addColumn<QStringList>("history");
    QTest::addColumn<int>("scoreOfA");
    QTest::addColumn<int>("scoreOfB");

    QTest::newRow("B, A, B: the newest occurrence counts") << QStringList { "&B", "&A", "&B" } << 1 << 2;
    QTest::newRow("an entry without row uses no number") << QStringList { "&B", "Gone", "&A" } << 0 << 1;
    QTest::newRow("texts compare with their markers") << QStringList { "B", "&A" } << 0 << -1;
    QTest::newRow("no history") << QStringList() << -1 << -1;
}

void tst_VyCommandBarModel::historyRanksRowsNewestHighest()
{
    QFETCH(QStringList, history);
    QFETCH(int, scoreOfA);
    QFETCH(int, scoreOfB);
    CommandBarModelFixture f;
    // The history has to be set before the rebuild, since ranks are given to the rows during the
    // rebuild and not when the history changes.
    f.model.setHistory(history);
    f.rebuild({ Group { QStringLiteral("G"), { f.action(QStringLiteral("&A")), f.action(QStringLiteral("&B")) } } });
    QCOMPARE(scoreOf(f.model, QStringLiteral("G: A")), scoreOfA);
    QCOMPARE(scoreOf(f.model, QStringLiteral("G: B")), scoreOfB);
}

void tst_VyCommandBarModel::historyKeepsSixEntries()
{
    VyCommandBarModel model;
    // The list runs from newest to oldest, so cutting it to six drops the oldest entries, here 7
    // to 9.
    model.setHistory({ "1", "2", "3", "4", "5", "6", "7", "8", "9" });
    QCOMPARE(model.history(), (QStringList { "1", "2", "3", "4", "5", "6" }));
    model.recordActivation(QStringLiteral("new"));
    QCOMPARE(model.history(), (QStringList { "new", "1", "2", "3", "4", "5" }));
    model.setHistory({ "1", "2", "3", "4", "5" });
    // Recording puts the text in front even if the history already has it. The repeated "1" stays
    // in the list and uses up one of the six places.
    model.recordActivation(QStringLiteral("1"));
    QCOMPARE(model.history(), (QStringList { "1", "1", "2", "3", "4", "5" }));
}

void tst_VyCommandBarModel::clearHistoryRowEmptiesTheHistory()
{
    CommandBarModelFixture f;
    f.model.setHistory({ QStringLiteral("&A") });
    f.rebuild({ Group { QStringLiteral("G"), { f.action(QStringLiteral("&A")) } } });
    // The clear row comes after the rows of the groups, so with a single action it is row 1.
    auto *clear = f.model.index(1, 0).data(VyCommandBarModel::ActionRole).value<QAction *>();
    clear->trigger();
    QVERIFY(f.model.history().isEmpty());
    // The ranks already given stay until the next rebuild.
    QCOMPARE(f.model.index(0, 0).data(VyCommandBarModel::ScoreRole).toInt(), 0);
}

void tst_VyCommandBarModel::setDataStoresScoresSilently()
{
    CommandBarModelFixture f;
    f.rebuild({ Group { QStringLiteral("G"), { f.action(QStringLiteral("A")) } } });
    QSignalSpy changed(&f.model, &QAbstractItemModel::dataChanged);
    const QModelIndex index = f.model.index(0, 0);
    // The score is stored although setData() returns false, and no dataChanged is emitted. A
    // caller must not read the result as a failure, and a view does not learn of the new score
    // from this call.
    QVERIFY(!f.model.setData(index, 42, VyCommandBarModel::ScoreRole));
    QCOMPARE(index.data(VyCommandBarModel::ScoreRole).toInt(), 42);
    // Any role other than the score role is ignored, so the 42 stays. An invalid index is turned
    // down as well.
    QVERIFY(!f.model.setData(index, 7, Qt::EditRole));
    QCOMPARE(index.data(VyCommandBarModel::ScoreRole).toInt(), 42);
    QVERIFY(!f.model.setData(QModelIndex(), 7, VyCommandBarModel::ScoreRole));
    QCOMPARE(changed.count(), 0);
}

void tst_VyCommandBarModel::validParentHasColumnsButNoRows()
{
    CommandBarModelFixture f;
    f.rebuild({});
    const QModelIndex parent = f.model.index(0, 0);
    // The model is a flat table: an item has no children, but the column count is 2 whatever the
    // parent.
    QCOMPARE(f.model.rowCount(parent), 0);
    QCOMPARE(f.model.columnCount(parent), 2);
    QCOMPARE(f.model.columnCount(), 2);
}

void tst_VyCommandBarModel::deletedActionLeavesAnInertRowThatIsFilteredOut()
{
    CommandBarModelFixture f;
    auto *doomed = new QAction(QStringLiteral("Doomed"));
    f.rebuild({ Group { QStringLiteral("G"), { doomed, f.action(QStringLiteral("Kept")) } } });
    delete doomed;
    // Deleting an action removes no row: the doomed one, "Kept" and the clear row are still there.
    // The dead row answers with a null action and an empty shortcut text, so code that takes an
    // action from a row has to check for null.
    QCOMPARE(f.model.rowCount(), 3);
    QVERIFY(!f.model.index(0, 0).data(VyCommandBarModel::ActionRole).value<QAction *>());
    QCOMPARE(f.model.index(0, 1).data().toString(), QString());
    // The pattern is set again after the deletion so that the rows are filtered anew. The empty
    // pattern accepts every other row, but not one whose action is gone.
    f.proxy.setPattern(QString());
    QCOMPARE(displayTexts(f.proxy), (QStringList { "Command Bar: Clear History", "G: Kept" }));
}

void tst_VyCommandBarModel::renamedActionIsShownFoundAndSortedByItsNewText()
{
    CommandBarModelFixture f;
    QAction *open = f.action(QStringLiteral("&Open"));
    open->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_O));
    f.rebuild({ Group { QStringLiteral("File"), { open, f.action(QStringLiteral("Print")) } } });
    open->setText(QStringLiteral("&Welcome Screen"));
    const QModelIndex row = f.model.index(0, 0);
    // The model gives the new text at once, without a rebuild.
    QCOMPARE(row.data().toString(), QStringLiteral("File: Welcome Screen"));
    QCOMPARE(row.data(Qt::ToolTipRole).toString(), QStringLiteral("File: Welcome Screen\nCtrl+O"));
    // The proxy may take up the rename only once the event loop has run, so this retries instead
    // of comparing once. The row has to move as well: "Open" stood before "Print", "Welcome
    // Screen" belongs after it.
    QTRY_COMPARE(displayTexts(f.proxy),
                 (QStringList { "Command Bar: Clear History", "File: Print", "File: Welcome Screen" }));
    // The lower-case pattern finds "Welcome", so matching ignores case.
    f.proxy.setPattern(QStringLiteral("welc"));
    QCOMPARE(displayTexts(f.proxy), QStringList { "File: Welcome Screen" });
}

// A bar opened again over the same actions reuses what it prepared, but for what changed
// since, also when the change has not reached the rows yet.
void tst_VyCommandBarModel::reopeningOverChangedActionsShowsTheirChanges()
{
    CommandBarModelFixture f;
    QAction *print = f.action(QStringLiteral("Print"));
    // The same list, with the same action pointers, is passed to each rebuild. What differs
    // between the rebuilds is only the state of the actions.
    const QVector<Group> groups { Group { QStringLiteral("File"), { f.action(QStringLiteral("Open")), print } } };
    f.rebuild(groups);
    // No row has an icon at this point, the clear row included, so the later true can only come
    // from the icon set on "Print".
    QVERIFY(!f.proxy.anyRowHasIcon());
    print->setIcon(someIcon());
    f.rebuild(groups);
    QVERIFY(f.proxy.anyRowHasIcon());
    print->setText(QStringLiteral("Export"));
    f.rebuild(groups);
    // The event loop has not run since the rename, so the rebuild itself has to notice the new
    // text. "Export" now sorts before "Open", where "Print" came after it.
    QCOMPARE(displayTexts(f.proxy), (QStringList { "Command Bar: Clear History", "File: Export", "File: Open" }));
    f.proxy.setPattern(QStringLiteral("exp"));
    QCOMPARE(displayTexts(f.proxy), QStringList { "File: Export" });
}

void tst_VyCommandBarModel::emptyPatternAcceptsEveryRow()
{
    CommandBarModelFixture f;
    f.rebuild({ Group { QStringLiteral("G"), { f.action(QStringLiteral("A")), f.action(QStringLiteral("B")) } } });
    QCOMPARE(f.proxy.rowCount(), 3);

    // Rows of another source model without a colon are accepted too.
    QStandardItemModel other;
    other.appendRow(new QStandardItem(QStringLiteral("no colon here")));
    CommandBarFilterModel proxy;
    proxy.setSourceModel(&other);
    QCOMPARE(proxy.rowCount(), 1);
}

void tst_VyCommandBarModel::rowsWithoutColonAreRejectedByAPattern()
{
    QStandardItemModel other;
    auto *item = new QStandardItem(QStringLiteral("no colon here"));
    // A recognisable score: still finding 5 at the end shows that filtering does not overwrite the
    // score of a row it rejects for want of a colon.
    item->setData(5, VyCommandBarModel::ScoreRole);
    other.appendRow(item);
    other.appendRow(new QStandardItem(QStringLiteral("Group: no colon")));
    CommandBarFilterModel proxy;
    proxy.setSourceModel(&other);
    // Both texts contain "no", so only the missing colon can be the reason for the first row to
    // drop out.
    proxy.setPattern(QStringLiteral("no"));
    QCOMPARE(displayTexts(proxy), QStringList { "Group: no colon" });
    QCOMPARE(item->data(VyCommandBarModel::ScoreRole).toInt(), 5);
}

void tst_VyCommandBarModel::patternMatchingNothingLeavesNoRows()
{
    CommandBarModelFixture f;
    f.rebuild({ Group { QStringLiteral("G"), { f.action(QStringLiteral("A")) } } });
    QSignalSpy reset(&f.proxy, &QAbstractItemModel::modelReset);
    f.proxy.setPattern(QStringLiteral("xyz"));
    // A new pattern reaches the views as a single model reset rather than as separate row
    // removals.
    QCOMPARE(reset.count(), 1);
    QCOMPARE(f.proxy.rowCount(), 0);
}

void tst_VyCommandBarModel::onlyTheActionPartIsMatched()
{
    CommandBarModelFixture f;
    f.rebuild({ Group { QStringLiteral("Settings"), { f.action(QStringLiteral("Open")) } },
                Group { QStringLiteral("Tools: Spelling"), { f.action(QStringLiteral("Check")) } } });
    // "set" occurs only in the group name "Settings", which is displayed but takes no part in the
    // match.
    f.proxy.setPattern(QStringLiteral("set"));
    QCOMPARE(f.proxy.rowCount(), 0);
    // A colon in the group name moves the split: "Spelling: Check" is the action part.
    f.proxy.setPattern(QStringLiteral("spell"));
    QCOMPARE(displayTexts(f.proxy), QStringList { "Tools: Spelling: Check" });
}

void tst_VyCommandBarModel::equalScoresAreInLocaleOrderOfTheWholeText()
{
    CommandBarModelFixture f;
    f.model.setHistory({ QStringLiteral("Zoom") });
    f.rebuild(
        { Group { QStringLiteral("View"), { f.action(QStringLiteral("Zoom")), f.action(QStringLiteral("Align")) } },
          Group { QStringLiteral("Edit"), { f.action(QStringLiteral("Undo")) } } });
    // The history gives Zoom the score 0 and leaves the others at -1, so it leads. The rest are
    // ordered by the full text, group name included, which puts "Edit: Undo" before "View: Align".
    QCOMPARE(displayTexts(f.proxy),
             (QStringList { "View: Zoom", "Command Bar: Clear History", "Edit: Undo", "View: Align" }));
    // Equal match scores: "Edit: Copy" and "View: Copy" by their group part.
    CommandBarModelFixture g;
    g.rebuild({ Group { QStringLiteral("View"), { g.action(QStringLiteral("Copy")) } },
                Group { QStringLiteral("Edit"), { g.action(QStringLiteral("Copy")) } } });
    // The model holds the View row first, so the expected result shows that ties are settled by
    // text and not by source order.
    g.proxy.setPattern(QStringLiteral("copy"));
    QCOMPARE(displayTexts(g.proxy), (QStringList { "Edit: Copy", "View: Copy" }));
}

void tst_VyCommandBarModel::rowsAreInLocaleOrder_data()
{
    QTest::addColumn<QString>("locale");
    QTest::addColumn<QStringList>("texts"); // "group: action", one group per run

    // Case, umlauts, accents and digits, where code-point order differs from the locale's.
    QTest::newRow("German") << "de_DE" << QStringList { "G: Öffnen",  "G: offnen", "G: Ordner", "G: Zoom",  "G: apfel",
                                                        "G: Apfel",   "G: Ärger",  "G: item10", "G: item2", "G: Item 3",
                                                        "G: élan",    "G: Elan",   "G: eins",   "G: zwei",  "G: über",
                                                        "G: Ubung",   "G: a-b",    "G: ab",     "G: a b",   "G: ß-Test",
                                                        "G: ss test", "G: Straße", "G: 1st",    "G: 10th" };
    // Letters the locale joins: "ch" sorts after "h".
    QTest::newRow("Czech") << "cs_CZ" << QStringList { "G: hrad",  "G: chata", "G: cesta", "G: ida",
                                                       "G: Chrom", "G: hudba", "G: Cena",  "G: čaj" };
    // Groups whose names differ in case, come twice, or begin other groups' names.
    QTest::newRow("groups")
        << "en_US"
        << QStringList { "file: Save",   "File: Open",         "File: Close", "Tools: Sort", "Tools: Spelling: Check",
                         "Tools: Spell", "File Manager: Open", "File: Quit",  "edit: Undo",  "Edit: Redo" };
}

void tst_VyCommandBarModel::rowsAreInLocaleOrder()
{
    QFETCH(QString, locale);
    QFETCH(QStringList, texts);
    // A default-constructed QLocale is a copy of the current default, kept here so that it can be
    // put back.
    const QLocale before;
    // The default has to change before the models are built and filled, because a collator created
    // without a locale takes the default of that moment.
    QLocale::setDefault(QLocale(locale));
    CommandBarModelFixture f;
    QVector<Group> groups;
    for (const QString &text : texts) {
        const int colon = text.indexOf(QLatin1Char(':'));
        const QString group = text.left(colon);
        // A new group starts whenever the name differs from the one before, so a name that comes
        // back later forms a second group. The "groups" row gives seven groups, two of them called
        // "File".
        if (groups.isEmpty() || groups.constLast().name != group) {
            groups.append(Group { group, {} });
        }
        // Skips the colon and the space after it. For "Tools: Spelling: Check" the colon is at 5,
        // so the group is "Tools" and the action text starts at 7 with "Spelling: Check".
        groups.last().actions.append(f.action(text.mid(colon + 2)));
    }
    f.rebuild(groups);
    QStringList proxyOrder = displayTexts(f.proxy);
    // The model adds the clear row by itself and the test data does not list it, so it is taken
    // out before comparing.
    proxyOrder.removeOne(QStringLiteral("Command Bar: Clear History"));

    // The default locale's collator: what localeAwareCompare() uses, unless it already took
    // the locale of its first call.
    const QCollator collator;
    QStringList expected = texts;
    // Stable, so texts the collator regards as equal keep their source order. The proxy is held to
    // the same rule.
    std::stable_sort(expected.begin(), expected.end(),
                     [&collator](const QString &a, const QString &b) { return collator.compare(a, b) < 0; });
    // Restored before the comparison, since a failing one leaves the function and the later tests
    // would run under the wrong locale.
    QLocale::setDefault(before);
    QCOMPARE(proxyOrder, expected);
}

void tst_VyCommandBarModel::orderAfterErasingThePatternFollowsTheLastScores()
{
    CommandBarModelFixture f;
    f.model.setHistory({ QStringLiteral("Save") });
    f.rebuild(
        { Group { QStringLiteral("File"), { f.action(QStringLiteral("Save")), f.action(QStringLiteral("Print")) } } });
    // Save has the history rank 0 and Print has -1, so Save leads before any pattern is typed.
    QCOMPARE(displayTexts(f.proxy).constFirst(), QStringLiteral("File: Save"));
    f.proxy.setPattern(QStringLiteral("print"));
    QCOMPARE(f.proxy.rowCount(), 1);
    f.proxy.setPattern(QString());
    QCOMPARE(f.proxy.rowCount(), 3);
    // Typing "print" replaced Print's -1 with a match score, and erasing the pattern does not
    // bring the history ranks back. Print therefore stays on top.
    QCOMPARE(displayTexts(f.proxy).constFirst(), QStringLiteral("File: Print"));
    // A rebuild brings the history back.
    f.rebuild(
        { Group { QStringLiteral("File"), { f.action(QStringLiteral("Save")), f.action(QStringLiteral("Print")) } } });
    // The rebuild uses newly created actions. Save leads again all the same, because the history
    // refers to actions by their text and not by pointer.
    QCOMPARE(displayTexts(f.proxy).constFirst(), QStringLiteral("File: Save"));
}

void tst_VyCommandBarModel::onlyAcceptedRowsReportAnIcon()
{
    CommandBarModelFixture f;
    QAction *withIcon = f.action(QStringLiteral("Print"));
    withIcon->setIcon(someIcon());
    f.rebuild({ Group { QStringLiteral("File"), { withIcon, f.action(QStringLiteral("Save")) } } });
    QVERIFY(f.proxy.rowCount() > 0);
    QVERIFY(f.proxy.anyRowHasIcon());
    f.proxy.setPattern(QStringLiteral("save"));
    QCOMPARE(f.proxy.rowCount(), 1);
    // The action with the icon is still in the source model, but its row is filtered out, so the
    // answer has to follow the accepted rows.
    QVERIFY(!f.proxy.anyRowHasIcon());
    f.proxy.setPattern(QStringLiteral("pri"));
    QCOMPARE(f.proxy.rowCount(), 1);
    QVERIFY(f.proxy.anyRowHasIcon());
    // A source reset clears it.
    f.rebuild({ Group { QStringLiteral("File"), { f.action(QStringLiteral("Save")) } } });
    QVERIFY(!f.proxy.anyRowHasIcon());
}

// Creates the application object that QMenu and QPixmap need before the tests run. The moc output
// is included below because the class with Q_OBJECT is defined in a source file and not in a
// header.
QTEST_MAIN(tst_VyCommandBarModel)
#include "tst_vycommandbarmodel.moc"
