// SPDX-FileCopyrightText: 2026 The VyPrefPanes developers
// SPDX-License-Identifier: MIT

#include "commandbarplacement_p.h"

#include <vycommandbar.h>
#include <vyconfiggroup.h>
#include <vysharedconfig.h>
#include <vytestenvironment.h>

#include <QAction>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QMainWindow>
#include <QMenuBar>
#include <QScreen>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTest>
#include <QTreeView>

#include <memory>

using Group = VyCommandBar::ActionGroup;

// Drives a VyCommandBar through key and mouse events and checks its placement, filtering, the
// commands it triggers and the history it saves. Most tests open a BarFixture, type into its line
// edit, and read the rows back from the view's model. Commands run from the event loop after Enter
// or a click, so results are awaited with the QTRY macros. The history is written when the bar is
// destroyed, which is why tests call destroy() before savedHistory(). Each test function starts
// with a new environment and no state file. Registering Bounds as a metatype lets it be a test
// data column.
Q_DECLARE_METATYPE(CommandBarPlacement::Bounds)

namespace
{
// Used for both the state configuration and the main one, so the migration test can look for the
// same entry on either side.
const QString historyKey = QStringLiteral("CommandBarLastUsedActions");

QStringList savedHistory()
{
    // A missing entry and a stored empty list both read as an empty list, so callers can't tell
    // them apart.
    return VyConfigGroup(VySharedConfig::openStateConfig(), QStringLiteral("General"))
        .readEntry(historyKey, QStringList());
}

QString stateFilePath()
{
    // The state folder is a sibling of the generic data folder, and cleanPath() folds the "..": a
    // data location of /x/share gives /x/state/, then the application name followed directly by
    // "staterc".
    return QDir::cleanPath(QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation)
                           + QStringLiteral("/../state/") + QCoreApplication::applicationName()
                           + QStringLiteral("staterc"));
}

// Returns the first column of the top-level rows in the order of the view's model, so both
// filtering and sorting show in the result.
QStringList visibleTexts(const QTreeView *view)
{
    QStringList texts;
    const QAbstractItemModel *model = view->model();
    for (int row = 0; row < model->rowCount(); ++row) {
        texts.append(model->index(row, 0).data().toString());
    }
    return texts;
}
} // namespace

/** A bar with a File group of three commands, each counting its triggers. */
class BarFixture
{
public:
    explicit BarFixture(QWidget *parent = nullptr)
        : bar(new VyCommandBar(parent))
    {
        // The order fixes the indexes used with actions and triggers(): 0 is Save, 1 is Print, 2
        // is Quit. The history stores these texts with their ampersands, while the rows show them
        // without.
        for (const char *text : { "&Save", "&Print", "&Quit" }) {
            // Owned by the fixture's owner object, not by the bar, so the actions and their
            // trigger counts outlive the bar.
            auto *action = new QAction(QString::fromLatin1(text), &owner);
            actions.append(action);
            // Held by pointer so that the vector can grow without moving the spies themselves.
            spies.emplace_back(std::make_unique<QSignalSpy>(action, &QAction::triggered));
        }
        view = bar->findChild<QTreeView *>();
        lineEdit = bar->findChild<QLineEdit *>();
    }
    // The bar may already be gone through destroy() or together with its parent. The QPointer is
    // then null, and deleting null does nothing.
    ~BarFixture() { delete bar.data(); }
    BarFixture(const BarFixture &) = delete;
    BarFixture &operator=(const BarFixture &) = delete;

    // setActions() fills the list and also shows the bar, so calling this again reopens a closed
    // one.
    void open() { bar->setActions({ Group { QStringLiteral("&File"), actions } }); }
    // Closes the bar for good: the history is saved and the state file synced.
    void destroy() { delete bar.data(); }
    int triggers(int action) const { return spies[size_t(action)]->count(); }

    QObject owner;
    QList<QAction *> actions;
    std::vector<std::unique_ptr<QSignalSpy>> spies;
    // Becomes null when something else deletes the bar, which commandMayDeleteTheBarWhileItRuns()
    // waits for.
    QPointer<VyCommandBar> bar;
    // This and lineEdit are plain pointers to children of the bar, so they dangle once the bar is
    // deleted.
    QTreeView *view = nullptr;
    QLineEdit *lineEdit = nullptr;
};

class tst_VyCommandBar : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init();
    void cleanup();

    void placementFollowsTheBoundingRectangle_data();
    void placementFollowsTheBoundingRectangle();
    void barWithoutParentOpensAtTheTopOfTheScreen();
    void barOverAParentIsPlacedWithinIt();
    void barOverAMainWindowStartsAtTheCentralWidget();

    void recentCommandsAreListedFirst();
    void downInTheLineEditMovesTheCurrentRow();
    void keysTypedWhileTheListHasFocusGoToTheFilter();
    void escapeClearsTheTextAndClosesWithoutFilteringAgain();
    void emptyResultLabelShowsWhileNothingMatches();

    void enterTriggersTheCurrentCommandAndRecordsIt();
    void enterRunsTheCommandSelectedWhenItWasPressed_data();
    void enterRunsTheCommandSelectedWhenItWasPressed();
    void clickTriggersTheClickedCommand();
    void commandMayDeleteTheBarWhileItRuns();
    void commandWithSubmenuListsItsCommandsInsideTheBar();
    void clearHistoryRowLeavesAnEmptyHistory();
    void historyKeepsTheLastSixCommands();
    void historySurvivesARestartThroughTheStateFile();
    void historyInTheMainConfigurationMovesToTheStateFile();

private:
    // Replaced for each test function, so configuration written by one test doesn't reach the
    // next.
    std::unique_ptr<VyTestEnvironment> m_environment;
};

void tst_VyCommandBar::init()
{
    m_environment = std::make_unique<VyTestEnvironment>();
    // The path is worked out while the environment exists, here after creating it and in cleanup()
    // before releasing it.
    QFile::remove(stateFilePath());
}

void tst_VyCommandBar::cleanup()
{
    QFile::remove(stateFilePath());
    m_environment.reset();
}

void tst_VyCommandBar::placementFollowsTheBoundingRectangle_data()
{
    using CommandBarPlacement::Bounds;
    QTest::addColumn<QRect>("bounds");
    QTest::addColumn<Bounds>("kind");
    QTest::addColumn<QRect>("placement");

    // QRect's center is rounded down: (0 + 1919) / 2 = 959, and 959 minus half the width of 800
    // gives x = 559. The height is half of 1080, and a bar on the screen starts at its top edge.
    QTest::newRow("no parent on 1920x1080")
        << QRect(0, 0, 1920, 1080) << CommandBarPlacement::Screen << QRect(559, 0, 800, 540);
    // Here both offsets count: the center is (1920 + 3839) / 2 = 2879, less 400 gives 2479, and y
    // is the screen's top, 40.
    QTest::newRow("screen with an offset")
        << QRect(1920, 40, 1920, 1040) << CommandBarPlacement::Screen << QRect(2479, 40, 800, 520);
    // The bar is centered at 299 - 250 = 49. Of the 400 pixels of height left over, a sixth goes
    // above it: 400 / 6 = 66.
    QTest::newRow("bounding width 600: the minimum width")
        << QRect(0, 0, 600, 800) << CommandBarPlacement::Parent << QRect(49, 66, 500, 400);
    // The bounding width caps the minimum of 500. The rounded-down center gives x = 199 - 200 =
    // -1.
    QTest::newRow("bounding width 400: never wider")
        << QRect(0, 0, 400, 800) << CommandBarPlacement::Parent << QRect(-1, 66, 400, 400);
    // Half the height would be 100, but the bar takes all 200 pixels, which leaves nothing to put
    // above it, so y is 0.
    QTest::newRow("low parent: never higher")
        << QRect(0, 0, 1000, 200) << CommandBarPlacement::Parent << QRect(249, 0, 500, 200);
    // The left edge counts, (100 + 1299) / 2 - 250 = 449, but the top of 300 does not: y is a
    // sixth of the spare 300 pixels, 50.
    QTest::newRow("parent's top is not added")
        << QRect(100, 300, 1200, 600) << CommandBarPlacement::Parent << QRect(449, 50, 500, 300);
    // Unlike the parent case, y is the top of the bounds itself, 130, with no share of the spare
    // height added.
    QTest::newRow("central widget: at its top")
        << QRect(100, 130, 1200, 700) << CommandBarPlacement::CentralWidget << QRect(449, 130, 500, 350);
}

void tst_VyCommandBar::placementFollowsTheBoundingRectangle()
{
    QFETCH(QRect, bounds);
    QFETCH(CommandBarPlacement::Bounds, kind);
    QFETCH(QRect, placement);
    QCOMPARE(CommandBarPlacement::place(bounds, kind), placement);
}

void tst_VyCommandBar::barWithoutParentOpensAtTheTopOfTheScreen()
{
    BarFixture f;
    QVERIFY(!f.bar->isVisible());
    f.open();
    QVERIFY(f.bar->isVisible());
    const QRect available = f.bar->screen()->availableGeometry();
    // Relies on place() being right, which the data-driven test above checks with fixed numbers.
    QCOMPARE(f.bar->geometry(), CommandBarPlacement::place(available, CommandBarPlacement::Screen));
    QCOMPARE(f.bar->geometry().top(), available.top());
    QVERIFY(f.lineEdit->hasFocus());
    // The first row is current as soon as the bar opens, so Enter has a command to run without any
    // typing.
    QCOMPARE(f.view->currentIndex().row(), 0);
}

void tst_VyCommandBar::barOverAParentIsPlacedWithinIt()
{
    QWidget parent;
    parent.setGeometry(50, 50, 600, 400);
    parent.show();
    BarFixture f(&parent);
    f.open();
    // The center (50 + 649) / 2 = 349 less 250 gives 99. Half of 400 is only 200, yet the expected
    // height is 250, and a sixth of the remaining 150 gives y = 25.
    QCOMPARE(f.bar->geometry(), QRect(99, 25, 500, 250));
}

void tst_VyCommandBar::barOverAMainWindowStartsAtTheCentralWidget()
{
    QMainWindow window;
    // A native menu bar takes no room inside the window, so the central widget would start at its
    // very top.
    window.menuBar()->setNativeMenuBar(false);
    window.menuBar()->addMenu(QStringLiteral("&File"));
    auto *central = new QWidget;
    window.setCentralWidget(central);
    window.setGeometry(20, 20, 760, 540);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    // A precondition: with the central widget at 0, the check below couldn't tell its top from
    // that of the window's contents.
    QVERIFY(central->y() > 0);
    BarFixture f(&window);
    f.open();
    QCOMPARE(f.bar->geometry().top(), central->mapToGlobal(QPoint(0, 0)).y());
    QCOMPARE(f.bar->width(), 500);
}

void tst_VyCommandBar::recentCommandsAreListedFirst()
{
    // The newest command comes first in the stored list, so Quit counts as more recent than Print.
    VyConfigGroup(VySharedConfig::openStateConfig(), QStringLiteral("General"))
        .writeEntry(historyKey, QStringList { "&Quit", "&Print" });
    BarFixture f;
    f.open();
    // The recent commands keep their stored order, and the remaining rows follow sorted by text,
    // with the bar's own Clear History row among them.
    QCOMPARE(visibleTexts(f.view),
             (QStringList { "File: Quit", "File: Print", "Command Bar: Clear History", "File: Save" }));
}

void tst_VyCommandBar::downInTheLineEditMovesTheCurrentRow()
{
    BarFixture f;
    f.open();
    QCOMPARE(f.view->currentIndex().row(), 0);
    QTest::keyClick(f.lineEdit, Qt::Key_Down);
    QCOMPARE(f.view->currentIndex().row(), 1);
    // The focus stays in the line edit, so the user can go on typing after moving the selection.
    QVERIFY(f.lineEdit->hasFocus());
    QTest::keyClick(f.lineEdit, Qt::Key_Up);
    QCOMPARE(f.view->currentIndex().row(), 0);
}

void tst_VyCommandBar::keysTypedWhileTheListHasFocusGoToTheFilter()
{
    BarFixture f;
    f.open();
    QTest::keyClicks(f.lineEdit, QStringLiteral("pr"));
    f.view->setFocus();
    // Sent to the list on purpose: the letter must be appended to the "pr" already in the line
    // edit.
    QTest::keyClick(f.view, Qt::Key_I);
    QCOMPARE(f.lineEdit->text(), QStringLiteral("pri"));
    QCOMPARE(visibleTexts(f.view), QStringList { "File: Print" });
    // Up and Down stay with the list.
    QTest::keyClick(f.view, Qt::Key_Down);
    QCOMPARE(f.lineEdit->text(), QStringLiteral("pri"));
}

void tst_VyCommandBar::escapeClearsTheTextAndClosesWithoutFilteringAgain()
{
    BarFixture f;
    f.open();
    QTest::keyClicks(f.lineEdit, QStringLiteral("pri"));
    // Created after the typing, so it counts only model resets caused by Escape. Clearing the text
    // would otherwise filter the list once more just before it closes.
    QSignalSpy filtered(f.view->model(), &QAbstractItemModel::modelReset);
    QTest::keyClick(f.lineEdit, Qt::Key_Escape);
    QVERIFY(f.lineEdit->text().isEmpty());
    QTRY_VERIFY(!f.bar->isVisible());
    QCOMPARE(filtered.count(), 0);
}

void tst_VyCommandBar::emptyResultLabelShowsWhileNothingMatches()
{
    BarFixture f;
    f.open();
    auto *label = f.bar->findChild<QLabel *>();
    QVERIFY(label);
    QCOMPARE(label->text(), QStringLiteral("No commands matching the filter"));
    QVERIFY(!label->isVisible());
    QTest::keyClicks(f.lineEdit, QStringLiteral("zzz"));
    QCOMPARE(f.view->model()->rowCount(), 0);
    QVERIFY(label->isVisible());
    // Emptying the filter brings the rows back, which must hide the label again.
    f.lineEdit->clear();
    QVERIFY(!label->isVisible());
}

void tst_VyCommandBar::enterTriggersTheCurrentCommandAndRecordsIt()
{
    BarFixture f;
    f.open();
    QTest::keyClicks(f.lineEdit, QStringLiteral("pr"));
    QTest::keyClick(f.lineEdit, Qt::Key_Return);
    // The command runs later from the event loop, so its trigger has to be awaited. The checks
    // after it can then be immediate.
    QTRY_COMPARE(f.triggers(1), 1);
    QCOMPARE(f.triggers(0) + f.triggers(2), 0);
    QVERIFY(!f.bar->isVisible());
    QVERIFY(f.lineEdit->text().isEmpty());
    // The history reaches the state configuration when the bar is destroyed, so it has to go
    // before the list is read.
    f.destroy();
    QCOMPARE(savedHistory(), QStringList { "&Print" });
}

void tst_VyCommandBar::enterRunsTheCommandSelectedWhenItWasPressed_data()
{
    QTest::addColumn<QString>("typedBeforeEnter");
    QTest::addColumn<int>("keyAfterEnter");
    QTest::addColumn<QString>("typedAfterEnter");

    // The key is pressed four times, so Backspace removes all of "save" before "qu" is typed.
    QTest::newRow("the text is changed") << "save" << int(Qt::Key_Backspace) << "qu";
    QTest::newRow("the selection moves") << "s" << int(Qt::Key_Down) << "";
}

// Keys that arrive after Enter, before the event loop runs, do not change what runs.
void tst_VyCommandBar::enterRunsTheCommandSelectedWhenItWasPressed()
{
    QFETCH(QString, typedBeforeEnter);
    QFETCH(int, keyAfterEnter);
    QFETCH(QString, typedAfterEnter);
    BarFixture f;
    f.open();
    QTest::keyClicks(f.lineEdit, typedBeforeEnter);
    QCOMPARE(f.view->currentIndex().data().toString(), QStringLiteral("File: Save"));
    QTest::keyClick(f.lineEdit, Qt::Key_Return);
    for (int i = 0; i < 4; ++i) {
        QTest::keyClick(f.lineEdit, Qt::Key(keyAfterEnter));
    }
    QTest::keyClicks(f.lineEdit, typedAfterEnter);
    // Proves that the later keys did move the selection away from Save while its command was still
    // pending. Without that, the checks below would show nothing.
    QVERIFY(f.view->currentIndex().data().toString() != QStringLiteral("File: Save"));
    QTRY_VERIFY(!f.bar->isVisible());
    // Exactly one trigger: Save ran once, and the later keys started no second command.
    QCOMPARE(f.triggers(0), 1);
    QCOMPARE(f.triggers(1) + f.triggers(2), 0);
}

void tst_VyCommandBar::clickTriggersTheClickedCommand()
{
    BarFixture f;
    f.open();
    // With an empty history the rows are sorted by text: Clear History, Print, Quit, Save. Quit is
    // therefore row 2, which happens to equal its index in actions.
    const QModelIndex quit = f.view->model()->index(2, 0);
    QCOMPARE(quit.data().toString(), QStringLiteral("File: Quit"));
    // An item view receives mouse events through its viewport, and visualRect() is in viewport
    // coordinates.
    QTest::mouseClick(f.view->viewport(), Qt::LeftButton, {}, f.view->visualRect(quit).center());
    QTRY_COMPARE(f.triggers(2), 1);
    QVERIFY(!f.bar->isVisible());
}

void tst_VyCommandBar::commandMayDeleteTheBarWhileItRuns()
{
    // Allocated on the heap because the triggered command deletes it, and the bar, as its child,
    // goes with it.
    auto *window = new QWidget;
    window->setGeometry(50, 50, 600, 400);
    window->show();
    BarFixture f(window);
    connect(f.actions.at(2), &QAction::triggered, window, [window]() { delete window; });
    f.open();
    QTest::keyClicks(f.lineEdit, QStringLiteral("quit"));
    QTest::keyClick(f.lineEdit, Qt::Key_Return);
    // Only the QPointer may be used from here on, as the bar's view and line edit are gone too.
    QTRY_VERIFY(!f.bar);
    // The command is recorded even though the bar was deleted by its parent while the command was
    // running.
    QCOMPARE(savedHistory(), QStringList { "&Quit" });
}

void tst_VyCommandBar::commandWithSubmenuListsItsCommandsInsideTheBar()
{
    BarFixture f;
    auto *exportAction = new QAction(QStringLiteral("E&xport"), &f.owner);
    f.bar->setActions({ Group { QStringLiteral("File"), { exportAction } } });
    // The command got its submenu after the rows were made; the submenu fills itself lazily.
    QMenu submenu;
    QSignalSpy aboutToShow(&submenu, &QMenu::aboutToShow);
    connect(&submenu, &QMenu::aboutToShow, &submenu, [&submenu]() {
        submenu.addAction(QStringLiteral("As &PDF"));
        submenu.addAction(QStringLiteral("As &Image"));
    });
    // Set only after setActions(), so the bar has to look for a submenu when the command is
    // chosen, not when it builds the rows.
    exportAction->setMenu(&submenu);
    QTest::keyClicks(f.lineEdit, QStringLiteral("exp"));
    QTest::keyClick(f.lineEdit, Qt::Key_Return);

    // The submenu has no entries until this signal is emitted, so the bar must emit it before
    // reading them, and just once.
    QTRY_COMPARE(aboutToShow.count(), 1);
    QVERIFY(f.bar->isVisible());
    QVERIFY(f.lineEdit->text().isEmpty());
    // The rows of the File group are replaced by those of the submenu, prefixed with its title
    // without the mnemonic. The Clear History row stays.
    QCOMPARE(visibleTexts(f.view),
             (QStringList { "Command Bar: Clear History", "Export: As Image", "Export: As PDF" }));
    QCOMPARE(f.view->currentIndex().row(), 0);
    // Also makes sure that the bar is gone before the local submenu goes out of scope.
    f.destroy();
    // Opening a submenu runs no command, so nothing is recorded.
    QCOMPARE(savedHistory(), QStringList());
}

void tst_VyCommandBar::clearHistoryRowLeavesAnEmptyHistory()
{
    VyConfigGroup(VySharedConfig::openStateConfig(), QStringLiteral("General"))
        .writeEntry(historyKey, QStringList { "&Print" });
    BarFixture f;
    f.open();
    QTest::keyClicks(f.lineEdit, QStringLiteral("clear history"));
    QCOMPARE(visibleTexts(f.view), QStringList { "Command Bar: Clear History" });
    // Uses the keypad's Enter, where the other tests send Return, so both keys are covered.
    QTest::keyClick(f.lineEdit, Qt::Key_Enter);
    QTRY_VERIFY(!f.bar->isVisible());
    f.destroy();
    // Clearing removes the seeded entry, and the clear command doesn't record itself.
    QCOMPARE(savedHistory(), QStringList());
}

void tst_VyCommandBar::historyKeepsTheLastSixCommands()
{
    BarFixture f;
    // Seven commands, one more than is kept. Newest first they are print, quit, print, save, quit,
    // print, save, so the first "save" drops out. Repeated commands are kept, not merged.
    const QStringList typed { "save", "print", "quit", "save", "print", "quit", "print" };
    for (const QString &pattern : typed) {
        f.open();
        QTest::keyClicks(f.lineEdit, pattern);
        QTest::keyClick(f.lineEdit, Qt::Key_Return);
        // Waits until the bar has closed, so that each command is handled before the next open().
        QTRY_VERIFY(!f.bar->isVisible());
    }
    f.destroy();
    QCOMPARE(savedHistory(), (QStringList { "&Print", "&Quit", "&Print", "&Save", "&Quit", "&Print" }));
}

void tst_VyCommandBar::historySurvivesARestartThroughTheStateFile()
{
    {
        BarFixture f;
        f.open();
        QTest::keyClicks(f.lineEdit, QStringLiteral("quit"));
        QTest::keyClick(f.lineEdit, Qt::Key_Return);
        QTRY_COMPARE(f.triggers(2), 1);
        f.destroy();
    }
    // Nothing holds the state configuration any more: it is on disk.
    QVERIFY(VyTestEnvironment::readFile(stateFilePath()).contains("CommandBarLastUsedActions"));
    // A second bar that is given no history by the test, so Quit can come first only by way of the
    // saved state.
    BarFixture f;
    f.open();
    QCOMPARE(visibleTexts(f.view).constFirst(), QStringLiteral("File: Quit"));
}

void tst_VyCommandBar::historyInTheMainConfigurationMovesToTheStateFile()
{
    {
        // The inner scope releases this configuration before the bar is created.
        VyConfigGroup main(VySharedConfig::openConfig(), QStringLiteral("General"));
        main.writeEntry(historyKey, QStringList { "&Save", "&Quit" });
        main.writeEntry(QStringLiteral("Other"), QStringLiteral("kept"));
    }
    BarFixture f;
    // Creating the bar is enough to move the history: open() is never called, and the bar still
    // exists when the list is read.
    QCOMPARE(savedHistory(), (QStringList { "&Save", "&Quit" }));
    const VyConfigGroup main(VySharedConfig::openConfig(), QStringLiteral("General"));
    // The entry must be moved, not copied, and unrelated entries in the same group must stay.
    QVERIFY(!main.hasKey(historyKey));
    QCOMPARE(main.readEntry(QStringLiteral("Other"), QString()), QStringLiteral("kept"));
}

QTEST_MAIN(tst_VyCommandBar)
#include "tst_vycommandbar.moc"
