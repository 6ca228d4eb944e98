// SPDX-FileCopyrightText: 2026 The VyPrefPanes developers
// SPDX-License-Identifier: MIT

#include <vyconfig.h>
#include <vyconfiggroup.h>
#include <vyrecentfilesaction.h>
#include <vytestenvironment.h>
#include <vytesticontheme.h>

#include <QActionGroup>
#include <QApplication>
#include <QDir>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QMenu>
#include <QPointer>
#include <QScreen>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTest>
#include <QTimer>
#include <QToolBar>

#ifdef VY_HAVE_QPA
#include <qpa/qplatformscreen.h>
#include <qpa/qwindowsysteminterface.h>
#endif

namespace
{
// Joins the name to a fixed folder without touching the disk. The expected titles below spell that
// folder out, as in "a.txt [/srv/documents/a.txt]", so changing it here means changing them too.
QUrl fileUrl(const QString &name)
{
    return QUrl::fromLocalFile(QStringLiteral("/srv/documents/") + name);
}

// Tells entries from the fixed items by their action group: "No Entries", the separator and "Clear
// List" are in the menu but not in selectableActionGroup(). The menu's order is kept, so first()
// is the newest entry and last() the oldest.
QList<QAction *> entryItems(const VyRecentFilesAction &action)
{
    QList<QAction *> items;
    const QList<QAction *> menuActions = action.menu()->actions();
    for (QAction *item : menuActions) {
        if (item->actionGroup() == action.selectableActionGroup()) {
            items.append(item);
        }
    }
    return items;
}

// Titles in the order of entryItems(), top of the menu first, so an index here matches the same
// index in urls().
QStringList entryTexts(const VyRecentFilesAction &action)
{
    QStringList texts;
    const QList<QAction *> items = entryItems(action);
    for (const QAction *item : items) {
        texts.append(item->text());
    }
    return texts;
}

// Looks the fixed items up by object name at any depth below the action. A name that no child
// carries gives null, and the callers dereference the result directly, so these names are part of
// what the tests rely on.
QAction *menuAction(const VyRecentFilesAction &action, const char *objectName)
{
    return action.findChild<QAction *>(QLatin1String(objectName));
}

// The empty look: only "No Entries" shows and the action is disabled; the filled look
// shows the entries, the separator and "Clear List".
bool hasEmptyLook(const VyRecentFilesAction &action)
{
    return !action.isEnabled() && menuAction(action, "no_entries")->isVisible()
        && !menuAction(action, "separator")->isVisible() && !menuAction(action, "clear_action")->isVisible();
}

// Not the negation of hasEmptyLook(): a half-switched menu fails both. It does not count entries
// either, so it also holds for a list that was emptied by removals or by a limit of 0.
bool hasFilledLook(const VyRecentFilesAction &action)
{
    return action.isEnabled() && !menuAction(action, "no_entries")->isVisible()
        && menuAction(action, "separator")->isVisible() && menuAction(action, "clear_action")->isVisible();
}

/**
 * A File menu holding the recent-files action. pick() opens the menu and the action's
 * submenu and presses Return on an item there, as a user does with the keyboard.
 */
struct FileMenu
{
    // QMenu::addAction() does not take ownership of an existing action, so the action still
    // belongs to the test and may be deleted while this menu lives on.
    explicit FileMenu(VyRecentFilesAction *action)
        : recent(action)
    {
        menu.addAction(action);
    }

    // Everything here runs synchronously: when pick() returns, the slots connected to the item,
    // the submenu and this menu have run. A failing QVERIFY leaves only pick(), not the test that
    // called it, though the test is still marked as failed.
    void pick(QAction *item)
    {
        menu.popup(QPoint(10, 10));
        // The action has to be the highlighted item first, since the Right key opens the submenu
        // of whatever item is active.
        menu.setActiveAction(recent);
        QTest::keyClick(&menu, Qt::Key_Right); // opens the submenu at once
        QMenu *submenu = recent->menu();
        QVERIFY(submenu->isVisible());
        submenu->setActiveAction(item);
        // The press triggers the item (its release would go to a menu a slot may have deleted).
        QTest::keyPress(submenu, Qt::Key_Return);
        // From the key press on, the action, its submenu and the item may be gone. Only the menu
        // owned by this struct is touched here.
        menu.hide();
    }

    QMenu menu;
    // Guarded because slots delete the action during pick(); a plain pointer would dangle from
    // then on.
    QPointer<VyRecentFilesAction> recent;
};

#ifdef VY_HAVE_QPA
// A second screen beside the offscreen one, narrower than it.
class NarrowScreen : public QPlatformScreen
{
public:
    // Starts at x = 2000 to lie apart from the first screen. The width of 480 is what the elision
    // test computes with: 480 * 3 / 4 gives a title limit of 360 pixels.
    QRect geometry() const override { return QRect(2000, 0, 480, 320); }
    // depth() and format() are overridden only because QPlatformScreen declares them pure virtual,
    // like geometry(); the test reads neither.
    int depth() const override { return 32; }
    QImage::Format format() const override { return QImage::Format_ARGB32_Premultiplied; }
};
#endif
} // namespace

// Qt Test runs the private slots in the order declared here, initTestCase() first, and feeds each
// test from the function of the same name ending in _data, if there is one. Every test builds its
// own action, so the shared state is the two members below and the files written under the
// standard locations.
class tst_VyRecentFilesAction : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void startsEmpty();
    void addUrlPutsTheNewestOnTop();
    void addUrlRefusesTemporaryFiles_data();
    void addUrlRefusesTemporaryFiles();
    void maxItemsKeepsTheNewest();
    void pickingAnEntryEmitsItsUrl();
    void slotsMayChangeTheListWhileAnEntryIsPicked_data();
    void slotsMayChangeTheListWhileAnEntryIsPicked();
    void slotsMayDeleteTheActionInsideItsOwnSignals_data();
    void slotsMayDeleteTheActionInsideItsOwnSignals();
    void clearListEmptiesTheMenuOnce();
    void removingEntriesKeepsTheLook();
    void addressListedTwiceByAddActionGoesOldestFirst();
    void loadReadsNumberedEntriesUpToMaxItems();
    void saveReplacesTheGroupAndLoadsBack_data();
    void saveReplacesTheGroupAndLoadsBack();
    void longTitlesAreElidedForTheNarrowestScreen();
    void entriesShowTheIconOfTheirFileType_data();
    void entriesShowTheIconOfTheirFileType();

private:
    // Declared before the icon theme, so it is constructed first and destroyed last. Both members
    // exist before any test function runs.
    VyTestEnvironment m_environment;
    // The set of names matters in both directions. "edit-clear-history" must be here for the icon
    // check in startsEmpty(), and an icon for text/x-vynotes must stay out, or the row that
    // expects the generic icon would find a specific one.
    VyTestIconTheme m_iconTheme { { QStringLiteral("text-plain"), QStringLiteral("image-png"),
                                    QStringLiteral("text-x-generic"), QStringLiteral("edit-clear-history") } };
};

void tst_VyRecentFilesAction::initTestCase()
{
    // A failure in initTestCase() makes Qt Test skip all the test functions, so a broken fixture
    // shows up once instead of as many misleading failures.
    QVERIFY(m_iconTheme.isValid());
    // A file type database of the test's own, found before the first lookup.
    const QString packages = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation)
        + QStringLiteral("/mime/packages/vytest.xml");
    // The globs pair with the rows of entriesShowTheIconOfTheirFileType_data(): *.txt and *.png
    // have icons in the theme, *.vynotes has only the generic one to fall back on, and .vyunknown
    // is left out on purpose of the test for unknown types.
    QVERIFY(VyTestEnvironment::writeFile(
        packages,
        "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
        "<mime-info xmlns=\"http://www.freedesktop.org/standards/shared-mime-info\">\n"
        "  <mime-type type=\"text/plain\"><comment>Text</comment><glob pattern=\"*.txt\"/></mime-type>\n"
        "  <mime-type type=\"image/png\"><comment>Image</comment><glob pattern=\"*.png\"/></mime-type>\n"
        "  <mime-type type=\"text/x-vynotes\"><comment>Notes</comment><glob pattern=\"*.vynotes\"/></mime-type>\n"
        "</mime-info>\n"));
}

void tst_VyRecentFilesAction::startsEmpty()
{
    VyRecentFilesAction action(QIcon(), QStringLiteral("Open &Recent"), nullptr);
    QCOMPARE(action.text(), QStringLiteral("Open &Recent"));
    QCOMPARE(action.maxItems(), 10);
    QCOMPARE(action.toolBarMode(), VySelectAction::MenuMode);
    QVERIFY(hasEmptyLook(action));
    QVERIFY(!menuAction(action, "no_entries")->isEnabled());
    QVERIFY(menuAction(action, "separator")->isSeparator());
    QAction *clearItem = menuAction(action, "clear_action");
    QCOMPARE(clearItem->text(), QStringLiteral("Clear List"));
    QCOMPARE(clearItem->icon().name(), QStringLiteral("edit-clear-history"));
    QVERIFY(clearItem->shortcut().isEmpty());
    // Comparing the whole list fixes the order of the three items and also proves that nothing
    // else is in a new menu.
    QCOMPARE(action.menu()->actions(),
             QList<QAction *>({ menuAction(action, "no_entries"), menuAction(action, "separator"), clearItem }));
    QVERIFY(action.urls().isEmpty());
}

void tst_VyRecentFilesAction::addUrlPutsTheNewestOnTop()
{
    VyRecentFilesAction action(nullptr);
    action.addUrl(fileUrl(QStringLiteral("a.txt")));
    QVERIFY(hasFilledLook(action));
    action.addUrl(fileUrl(QStringLiteral("b.txt")), QStringLiteral("Budget"));
    action.addUrl(QUrl(QStringLiteral("https://example.org/reports/c.txt")));
    // urls() lists from the top of the menu down: a, b, c were added in that order and come back
    // as c, b, a.
    QCOMPARE(action.urls(),
             QList<QUrl>({ QUrl(QStringLiteral("https://example.org/reports/c.txt")), fileUrl(QStringLiteral("b.txt")),
                           fileUrl(QStringLiteral("a.txt")) }));
    // Local files show their plain path, other addresses the address as given.
    QCOMPARE(entryTexts(action),
             QStringList({ QStringLiteral("c.txt [https://example.org/reports/c.txt]"),
                           QStringLiteral("Budget [/srv/documents/b.txt]"),
                           QStringLiteral("a.txt [/srv/documents/a.txt]") }));
    QCOMPARE(action.menu()->actions().size(), 3 + 3); // entries above "No Entries", separator, "Clear List"

    // Added again: one entry, at the top, with the second call's name.
    action.addUrl(fileUrl(QStringLiteral("a.txt")), QStringLiteral("Agenda"));
    QCOMPARE(action.urls().size(), 3);
    QCOMPARE(action.urls().first(), fileUrl(QStringLiteral("a.txt")));
    QCOMPARE(entryTexts(action).first(), QStringLiteral("Agenda [/srv/documents/a.txt]"));
    // Checks the group as well as the menu. If the replaced item of a.txt had left the menu but
    // not the group, this would be 4.
    QCOMPARE(action.selectableActionGroup()->actions().size(), 3);

    // An address without a file name has no name to show: the address alone.
    action.addUrl(QUrl(QStringLiteral("https://example.org/")));
    // The nameless title has no brackets either; they appear only when a name stands before the
    // address.
    QCOMPARE(entryTexts(action).first(), QStringLiteral("https://example.org/"));
}

void tst_VyRecentFilesAction::addUrlRefusesTemporaryFiles_data()
{
    // Taken from the running system, so the rows hold wherever the temporary folder is. With
    // "/tmp" the local rows become /tmp/x.txt, /tmp/a/b/x.txt and /tmpdocs/x.txt.
    const QString temp = QDir::tempPath();
    QTest::addColumn<QUrl>("url");
    QTest::addColumn<bool>("listed");
    QTest::newRow("local file in the temporary folder")
        << QUrl::fromLocalFile(temp + QStringLiteral("/x.txt")) << false;
    QTest::newRow("local file deeper inside it") << QUrl::fromLocalFile(temp + QStringLiteral("/a/b/x.txt")) << false;
    // Only local files are judged by their folder. The same path on another host says nothing
    // about this machine's temporary folder, so the address is listed.
    QTest::newRow("same path, not a file address")
        << QUrl(QStringLiteral("sftp://host") + temp + QStringLiteral("/x.txt")) << true;
    // No slash comes before "docs", which makes a sibling such as /tmpdocs/x.txt. A bare prefix
    // comparison with "/tmp" would wrongly refuse it; the match has to end at a folder boundary.
    QTest::newRow("folder beside it sharing the prefix")
        << QUrl::fromLocalFile(temp + QStringLiteral("docs/x.txt")) << true;
}

void tst_VyRecentFilesAction::addUrlRefusesTemporaryFiles()
{
    QFETCH(QUrl, url);
    QFETCH(bool, listed);
    VyRecentFilesAction action(nullptr);
    action.addUrl(url);
    QCOMPARE(action.urls().size(), listed ? 1 : 0);
    // A refused address must leave the action disabled and in its empty look, not merely missing
    // from urls().
    QCOMPARE(hasEmptyLook(action), !listed);
}

void tst_VyRecentFilesAction::maxItemsKeepsTheNewest()
{
    VyRecentFilesAction action(nullptr);
    action.setMaxItems(3);
    action.addUrl(fileUrl(QStringLiteral("1.txt")));
    // Follows the item of 1.txt itself, so that its removal from the menu and its later deletion
    // can be checked apart.
    QPointer<QAction> oldest = entryItems(action).first();
    // With a limit of 3, the first two additions fill the list to 3, 2, 1, and 4.txt then pushes
    // out 1.txt.
    for (const char *name : { "2.txt", "3.txt", "4.txt" }) {
        action.addUrl(fileUrl(QLatin1String(name)));
    }
    QVERIFY(!entryItems(action).contains(oldest));
    QTRY_VERIFY(!oldest); // removed, and deleted once back in the event loop
    QCOMPARE(action.urls(),
             QList<QUrl>({ fileUrl(QStringLiteral("4.txt")), fileUrl(QStringLiteral("3.txt")),
                           fileUrl(QStringLiteral("2.txt")) }));

    // Lowering the limit trims at once, from the old end: 4, 3, 2 becomes 4, 3 without another
    // addUrl().
    action.setMaxItems(2);
    QCOMPARE(action.urls(), QList<QUrl>({ fileUrl(QStringLiteral("4.txt")), fileUrl(QStringLiteral("3.txt")) }));

    // A negative limit is clamped to 0, which empties the list and, as the last lines show, keeps
    // later additions out as well.
    action.setMaxItems(-5);
    QCOMPARE(action.maxItems(), 0);
    QVERIFY(action.urls().isEmpty());
    QVERIFY(entryItems(action).isEmpty());
    QVERIFY(hasFilledLook(action)); // only clear() and loadEntries() bring back the empty look
    action.addUrl(fileUrl(QStringLiteral("5.txt")));
    QVERIFY(action.urls().isEmpty());
}

void tst_VyRecentFilesAction::pickingAnEntryEmitsItsUrl()
{
    VyRecentFilesAction action(nullptr);
    action.addUrl(fileUrl(QStringLiteral("a.txt")));
    action.addUrl(fileUrl(QStringLiteral("b.txt")));
    QSignalSpy selected(&action, &VyRecentFilesAction::urlSelected);
    // last() is a.txt, the first one added. Picking the lower entry shows that the URL belongs to
    // the item and is not simply the newest one.
    entryItems(action).last()->trigger();
    QCOMPARE(selected.count(), 1);
    QCOMPARE(selected.first().first().toUrl(), fileUrl(QStringLiteral("a.txt")));

    // An item of the group that is no entry selects nothing.
    auto *stray = new QAction(QStringLiteral("Stray"), action.selectableActionGroup());
    // With the group as its parent, a new QAction joins the group by itself, so the group reports
    // this trigger too. No URL was registered for it, so the count has to stay at 1.
    stray->trigger();
    QCOMPARE(selected.count(), 1);
}

void tst_VyRecentFilesAction::slotsMayChangeTheListWhileAnEntryIsPicked_data()
{
    QTest::addColumn<QString>("change");
    QTest::addColumn<QList<QUrl>>("urlsAfterwards");
    const QUrl a = fileUrl(QStringLiteral("a.txt"));
    const QUrl b = fileUrl(QStringLiteral("b.txt"));
    // Each row starts from the list b, a with a.txt being picked. Adding a.txt again moves it to
    // the top, removing it leaves b.txt, and the other two changes leave nothing.
    QTest::newRow("addUrl, as a receiver that moves the document to the top") << "addUrl" << QList<QUrl> { a, b };
    QTest::newRow("removeUrl") << "removeUrl" << QList<QUrl> { b };
    QTest::newRow("clear") << "clear" << QList<QUrl>();
    QTest::newRow("loadEntries") << "loadEntries" << QList<QUrl>();
}

void tst_VyRecentFilesAction::slotsMayChangeTheListWhileAnEntryIsPicked()
{
    // Each change takes the picked item out of the list while Qt is still triggering it:
    // Qt then hands it to the triggered() signal of every menu it was picked through.
    QFETCH(QString, change);
    QFETCH(QList<QUrl>, urlsAfterwards);
    VyRecentFilesAction action(nullptr);
    action.addUrl(fileUrl(QStringLiteral("a.txt")));
    action.addUrl(fileUrl(QStringLiteral("b.txt")));
    VyConfig config(QString(), VyConfig::SimpleConfig);
    QList<QUrl> opened;
    // The slot runs while the key press in pick() is still being handled, which is the moment the
    // test is about: the list changes before the outer menu has announced the item.
    connect(&action, &VyRecentFilesAction::urlSelected, this, [&](const QUrl &url) {
        opened.append(url);
        if (change == QLatin1String("addUrl")) {
            action.addUrl(url);
        } else if (change == QLatin1String("removeUrl")) {
            action.removeUrl(url);
        } else if (change == QLatin1String("clear")) {
            action.clear();
        } else {
            // Nothing is ever written to this group, so loading it replaces the list with an empty
            // one.
            action.loadEntries(config.group(QStringLiteral("Empty")));
        }
    });
    FileMenu file(&action);
    QPointer<QAction> picked = entryItems(action).last();
    // Starts as false, so the check after pick() also fails when the File menu never announces the
    // item.
    bool pickedAliveForTheFileMenu = false;
    QStringList seenByTheFileMenu;
    connect(&file.menu, &QMenu::triggered, this, [&](QAction *item) {
        // The pointer is recorded before item->text() is called, so the result reflects the item's
        // state on arrival.
        pickedAliveForTheFileMenu = picked;
        seenByTheFileMenu.append(item->text()); // as applications do; valgrind sees a freed item
    });
    file.pick(picked);
    // Exactly one URL: changing the list from within the slot must not cause a second selection.
    QCOMPARE(opened, QList<QUrl> { fileUrl(QStringLiteral("a.txt")) });
    QVERIFY(pickedAliveForTheFileMenu);
    QCOMPARE(seenByTheFileMenu, QStringList { QStringLiteral("a.txt [/srv/documents/a.txt]") });
    QCOMPARE(action.urls(), urlsAfterwards);
    // Checked right after pick(), without the event loop running in between: the item leaves the
    // list at once, and only its deletion waits.
    QVERIFY(!entryItems(action).contains(picked));
    QTRY_VERIFY(!picked); // deleted once Qt is done with it
}

void tst_VyRecentFilesAction::slotsMayDeleteTheActionInsideItsOwnSignals_data()
{
    QTest::addColumn<QString>("signal");
    QTest::addColumn<bool>("inToolBar");
    // The first column selects the signal whose slot deletes the action; any text other than the
    // first two names leads to the triggered(QAction*) branch.
    QTest::newRow("urlSelected") << "urlSelected" << false;
    QTest::newRow("recentListCleared") << "recentListCleared" << false;
    QTest::newRow("triggered(QAction*)") << "triggered" << false;
    QTest::newRow("urlSelected, menu opened from a toolbar") << "urlSelected" << true;
}

void tst_VyRecentFilesAction::slotsMayDeleteTheActionInsideItsOwnSignals()
{
    // The menu is inside its own event handling when the signal comes: deleting it there
    // makes Qt write into freed memory, which only valgrind sees (Qt is not instrumented).
    QFETCH(QString, signal);
    QFETCH(bool, inToolBar);
    // Has no parent, because the connected slot is what deletes it. The guarded pointer then turns
    // null, which is how the test sees the deletion.
    QPointer<VyRecentFilesAction> action = new VyRecentFilesAction(nullptr);
    action->addUrl(fileUrl(QStringLiteral("a.txt")));
    // Watched separately from the action, since the menu may outlive it for a while.
    const QPointer<QMenu> menu = action->menu();
    // Captures the guarded pointer by reference. Should the slot run a second time, data() is null
    // by then and the delete does nothing.
    const auto deleteAction = [&action] { delete action.data(); };
    QAction *item = entryItems(*action).first();
    if (signal == QLatin1String("urlSelected")) {
        connect(action, &VyRecentFilesAction::urlSelected, this, deleteAction);
    } else if (signal == QLatin1String("recentListCleared")) {
        connect(action, &VyRecentFilesAction::recentListCleared, this, deleteAction);
        // An entry would not emit recentListCleared, so this row picks "Clear List" instead.
        item = menuAction(*action, "clear_action");
    } else {
        // The signal is overloaded, and qOverload names the variant that carries the picked
        // action.
        connect(action, qOverload<QAction *>(&VySelectAction::triggered), this, deleteAction);
    }

    if (inToolBar) {
        QToolBar toolBar;
        toolBar.addAction(action);
        toolBar.show();
        QWidget *button = toolBar.widgetForAction(action);
        QVERIFY(button);
        // The button's menu runs an event loop of its own: pick the item inside it.
        QTimer::singleShot(0, menu, [menu, item] {
            // Confirms that the timer fired while the popup was open, that is, inside the nested
            // event loop and not before or after it.
            QCOMPARE(QApplication::activePopupWidget(), menu.data());
            menu->setActiveAction(item);
            QTest::keyPress(menu, Qt::Key_Return);
        });
        // Blocks until the popup closes, so the timer has to be queued before this line; code
        // placed after it would come too late to pick anything.
        QTest::mousePress(button, Qt::LeftButton); // the slot deletes the button too
        // The toolbar itself is a local and still alive here; it has to cope with its action
        // vanishing during the press.
        QVERIFY(!action);
    } else {
        FileMenu file(action);
        file.pick(item);
        QVERIFY(!action);
    }
    // The action must be gone at once, but the menu was handling the event and may go later, so
    // this check lets the event loop run until it does.
    QTRY_VERIFY(!menu);
}

void tst_VyRecentFilesAction::clearListEmptiesTheMenuOnce()
{
    VyRecentFilesAction action(nullptr);
    action.addUrl(fileUrl(QStringLiteral("a.txt")));
    action.addUrl(fileUrl(QStringLiteral("b.txt")));
    QPointer<QAction> item = entryItems(action).first();
    QSignalSpy cleared(&action, &VyRecentFilesAction::recentListCleared);
    menuAction(action, "clear_action")->trigger();
    // One signal for the whole list, not one for each of the two entries.
    QCOMPARE(cleared.count(), 1);
    QTRY_VERIFY(!item);
    QVERIFY(action.urls().isEmpty());
    QVERIFY(hasEmptyLook(action));
    // Only the three fixed items are left: "No Entries", the separator and "Clear List".
    QCOMPARE(action.menu()->actions().size(), 3);

    VyConfig config(QString(), VyConfig::SimpleConfig);
    action.loadEntries(config.group(QStringLiteral("Empty")));
    // Still 1: loadEntries() empties the list on its way, but the signal is reserved for a real
    // clearing, so an application that reacts to it is not misled by a load.
    QCOMPARE(cleared.count(), 1);
}

void tst_VyRecentFilesAction::removingEntriesKeepsTheLook()
{
    VyRecentFilesAction action(nullptr);
    action.addUrl(fileUrl(QStringLiteral("a.txt")));
    action.addUrl(fileUrl(QStringLiteral("b.txt")));

    // An address that is not listed is ignored and disturbs neither entry.
    action.removeUrl(fileUrl(QStringLiteral("missing.txt")));
    QCOMPARE(action.urls().size(), 2);
    action.removeUrl(fileUrl(QStringLiteral("a.txt")));
    QCOMPARE(action.urls(), QList<QUrl> { fileUrl(QStringLiteral("b.txt")) });

    QAction *item = entryItems(action).first();
    // removeAction() hands the item to the caller. The scoped pointer below is declared after the
    // action, so it deletes the item before the action is destroyed.
    QCOMPARE(action.removeAction(item), item);
    QScopedPointer<QAction> owner(item); // returned, not deleted
    QVERIFY(action.urls().isEmpty());
    QVERIFY(!action.menu()->actions().contains(item));
    // Removing the last entry does not switch the look: the action stays enabled with nothing to
    // pick.
    QVERIFY(hasFilledLook(action));
}

void tst_VyRecentFilesAction::addressListedTwiceByAddActionGoesOldestFirst()
{
    VyRecentFilesAction action(nullptr);
    const QUrl twice = fileUrl(QStringLiteral("a.txt"));
    auto *older = new QAction(QStringLiteral("Older"), action.selectableActionGroup());
    // addAction() accepts an address that is already listed, whereas addUrl() replaces the earlier
    // entry. That is the way to get two items for one URL.
    action.addAction(older, twice, QStringLiteral("Older"));
    action.addUrl(fileUrl(QStringLiteral("b.txt")));
    auto *newer = new QAction(QStringLiteral("Newer"), action.selectableActionGroup());
    action.addAction(newer, twice, QStringLiteral("Newer"));
    // From the top: newer, b.txt, older. The two equal URLs can only be told apart by their items.
    QCOMPARE(action.urls(), QList<QUrl>({ twice, fileUrl(QStringLiteral("b.txt")), twice }));

    action.removeUrl(twice); // the first entry of the address: the oldest
    QCOMPARE(action.urls(), QList<QUrl>({ twice, fileUrl(QStringLiteral("b.txt")) }));
    // urls() would look the same for this address whichever of the two was left; comparing the
    // item shows that the older one went.
    QCOMPARE(entryItems(action).first(), newer);
    QCOMPARE(action.removeAction(newer), newer);
    QScopedPointer<QAction> owner(newer);
    action.removeUrl(twice); // listed no more
    QCOMPARE(action.urls(), QList<QUrl> { fileUrl(QStringLiteral("b.txt")) });
    // With both items gone, adding the address again works as for a new one and gives a single
    // entry on top.
    action.addUrl(twice);
    QCOMPARE(action.urls(), QList<QUrl>({ twice, fileUrl(QStringLiteral("b.txt")) }));
}

void tst_VyRecentFilesAction::loadReadsNumberedEntriesUpToMaxItems()
{
    const QString path = QDir(QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation))
                             .filePath(QStringLiteral("recentrc"));
    // The entries probe one rule each. File2 is empty and skipped, File4 repeats File1 and is
    // dropped so that the name "First" stays, File6 needs its variable expanded, and File11 lies
    // beyond the default limit of 10.
    QVERIFY(VyTestEnvironment::writeFile(path,
                                         "[Recent]\n"
                                         "File1=/srv/documents/one.txt\nName1=First\n"
                                         "File2=\nName2=Gap\n"
                                         "File3=/srv/documents/three.txt\n"
                                         "File4=/srv/documents/one.txt\nName4=Duplicate\n"
                                         "File5=https://example.org/five.txt\n"
                                         "File6=$HOME/six.txt\n"
                                         "File11=/srv/documents/eleven.txt\n"));
    VyConfig config(path, VyConfig::SimpleConfig);
    VyRecentFilesAction action(nullptr);
    QSignalSpy cleared(&action, &VyRecentFilesAction::recentListCleared);
    // Listed before the load and absent from the expected list: loading replaces the entries and
    // does not merge with them.
    action.addUrl(fileUrl(QStringLiteral("earlier.txt")));
    action.loadEntries(config.group(QStringLiteral("Recent")));

    const QUrl six = QUrl::fromLocalFile(QDir::homePath() + QStringLiteral("/six.txt"));
    // Numbers are read upwards and each entry goes on top, so File6 ends up first and File1 last.
    QCOMPARE(action.urls(),
             QList<QUrl>({ six, QUrl(QStringLiteral("https://example.org/five.txt")),
                           fileUrl(QStringLiteral("three.txt")), fileUrl(QStringLiteral("one.txt")) }));
    // The title of six.txt depends on the length of the home folder's path; the others do not.
    QVERIFY(entryTexts(action).first().startsWith(QLatin1String("six.txt [")));
    QCOMPARE(entryTexts(action).mid(1),
             QStringList({ QStringLiteral("five.txt [https://example.org/five.txt]"),
                           QStringLiteral("three.txt [/srv/documents/three.txt]"),
                           QStringLiteral("First [/srv/documents/one.txt]") }));
    QVERIFY(hasFilledLook(action));
    QCOMPARE(cleared.count(), 0);

    // The limit counts key numbers, not entries found. With 3, only File1 to File3 are read, and
    // since File2 is empty the list holds two entries, not three.
    action.setMaxItems(3);
    action.loadEntries(config.group(QStringLiteral("Recent")));
    QCOMPARE(action.urls(), QList<QUrl>({ fileUrl(QStringLiteral("three.txt")), fileUrl(QStringLiteral("one.txt")) }));
    action.loadEntries(config.group(QStringLiteral("Missing")));
    QVERIFY(hasEmptyLook(action));
}

void tst_VyRecentFilesAction::saveReplacesTheGroupAndLoadsBack_data()
{
    QTest::addColumn<QString>("groupName");
    QTest::addColumn<QString>("storedIn");
    QTest::newRow("a group of the application's") << "History"
                                                  << "History";
    // The name "<default>" is not used as a group name in the file; its entries are kept under
    // "RecentFiles".
    QTest::newRow("<default>") << "<default>"
                               << "RecentFiles";
}

void tst_VyRecentFilesAction::saveReplacesTheGroupAndLoadsBack()
{
    QFETCH(QString, groupName);
    QFETCH(QString, storedIn);
    const QString path = QDir(QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation))
                             .filePath(QStringLiteral("saverc"));
    // File4, Name4 and Other must all disappear on saving, since the group is replaced as a whole.
    // The unrelated group shows that the rest of the file is left alone.
    QVERIFY(VyTestEnvironment::writeFile(path,
                                         "[" + storedIn.toUtf8()
                                             + "]\nFile4=/srv/old.txt\nName4=Old\nOther=kept no more\n"
                                               "[Unrelated]\nKey=stays\n"));
    const QList<QUrl> urls { fileUrl(QStringLiteral("c.txt")), QUrl(QStringLiteral("https://example.org/b.txt")),
                             QUrl::fromLocalFile(QDir::homePath() + QStringLiteral("/a.txt")) };
    {
        VyConfig config(path, VyConfig::SimpleConfig);
        VyRecentFilesAction action(nullptr);
        // Walks backwards because addUrl() puts each address on top: a, b, c go in and the list
        // then reads c, b, a, the same order as urls.
        for (auto url = urls.crbegin(); url != urls.crend(); ++url) {
            action.addUrl(*url, url->fileName() == QLatin1String("b.txt") ? QStringLiteral("Bee") : QString());
        }
        action.saveEntries(config.group(groupName));
        const VyConfigGroup stored = config.group(storedIn);
        // An exact comparison: three pairs numbered from 1 and none of the old keys. File1 holds
        // the oldest entry, which is what lets a load that reads upwards restore the order.
        QCOMPARE(stored.keyList(),
                 QStringList({ QStringLiteral("File1"), QStringLiteral("Name1"), QStringLiteral("File2"),
                               QStringLiteral("Name2"), QStringLiteral("File3"), QStringLiteral("Name3") }));
        QCOMPARE(stored.readPathEntry(QStringLiteral("File1"), QString()), QDir::homePath() + QStringLiteral("/a.txt"));
        QCOMPARE(stored.readPathEntry(QStringLiteral("Name2"), QString()), QStringLiteral("Bee"));
        QCOMPARE(stored.readPathEntry(QStringLiteral("File3"), QString()), QStringLiteral("/srv/documents/c.txt"));
        // Writes the file before the scope ends, so the checks below read from disk and not from
        // this object's memory.
        QVERIFY(config.sync());
    }
    const QByteArray written = VyTestEnvironment::readFile(path);
    QVERIFY(!written.contains("File4"));
    QVERIFY(written.contains("File1[$e]=$HOME/a.txt")); // a path entry moves with the user
    QVERIFY(written.contains("Key=stays"));

    VyConfig config(path, VyConfig::SimpleConfig);
    VyRecentFilesAction loaded(nullptr);
    loaded.loadEntries(config.group(groupName));
    // Read by a new config object and a new action, so the order can only have come from the file.
    QCOMPARE(loaded.urls(), urls);
    QCOMPARE(entryTexts(loaded).at(1), QStringLiteral("Bee [https://example.org/b.txt]"));
}

void tst_VyRecentFilesAction::longTitlesAreElidedForTheNarrowestScreen()
{
#ifndef VY_HAVE_QPA
    QSKIP("needs Qt's platform headers to add a screen");
#else
    auto *narrow = new NarrowScreen; // deleted by handleScreenRemoved
    QWindowSystemInterface::handleScreenAdded(narrow);
    // Makes sure the second screen is really registered; otherwise titles would be cut for the
    // wide screen alone.
    QCOMPARE(QGuiApplication::screens().size(), 2);
    // Three quarters of the narrow screen: 480 * 3 / 4 = 360 pixels for a whole title.
    const int limit = narrow->geometry().width() * 3 / 4;
    const QFontMetrics metrics { QFont() };
    // The primary screen has to allow more than 360 pixels, or the test could not tell whether the
    // narrowest screen was the one used.
    QVERIFY(QGuiApplication::primaryScreen()->availableGeometry().width() * 3 / 4 > limit);

    VyRecentFilesAction action(nullptr);
    const QString name = QStringLiteral("Quarterly report of the harbour authority, final version.txt");
    const QString folder = QStringLiteral("/srv/archive/2024/shared/department/finance/quarterly/");
    action.addUrl(QUrl::fromLocalFile(folder + name));
    action.addUrl(QUrl::fromLocalFile(QStringLiteral("/srv/short.txt")));
    // An address without a file name has no name beside it, and the same share of the room.
    const QString nameless = QStringLiteral("https://example.org") + folder;
    action.addUrl(QUrl(nameless));
    // Titles are made when an entry is added, so the screen can go now. Removing it before the
    // checks keeps a failing one from leaving it behind for later tests.
    QWindowSystemInterface::handleScreenRemoved(narrow);

    QCOMPARE(entryTexts(action).at(1), QStringLiteral("short.txt [/srv/short.txt]"));
    const QString bareAddress = entryTexts(action).first();
    QVERIFY(bareAddress.startsWith(QLatin1String("ht")));
    QVERIFY(bareAddress.contains(QChar(0x2026)));
    QVERIFY(bareAddress.endsWith(QLatin1String("/")));
    // An address gets what the name's share leaves over: 360 - 270 = 90 pixels, even when there is
    // no name. That is why only "ht" is expected of its start.
    QVERIFY(metrics.horizontalAdvance(bareAddress) <= limit - limit * 3 / 4);
    const QString title = entryTexts(action).last();
    // Guards the fixture: if the full path fitted into 360 pixels with some other font, the
    // ellipsis checks would fail for the wrong reason.
    QVERIFY2(metrics.boundingRect(folder + name).width() > limit, "the fixture must be too wide");
    QVERIFY2(metrics.boundingRect(nameless).width() > limit, "the fixture must be too wide");
    QVERIFY(title.endsWith(QLatin1Char(']')));
    const int split = title.indexOf(QLatin1String(" ["));
    const QString shownName = title.left(split);
    // Skips the two characters " [" and drops the closing bracket. For "short.txt
    // [/srv/short.txt]" the split is 9, the text from 11 on is taken, and "/srv/short.txt"
    // remains.
    const QString shownAddress = title.mid(split + 2).chopped(1);
    const QChar ellipsis(0x2026);
    QVERIFY(shownName.contains(ellipsis));
    QVERIFY(shownAddress.contains(ellipsis));
    QVERIFY(shownName.startsWith(QLatin1String("Qua")));
    QVERIFY(shownAddress.startsWith(QLatin1Char('/')));
    // Start and end both survive, so the cut is in the middle and the file's extension stays
    // readable.
    QVERIFY(shownAddress.endsWith(QLatin1String(".txt")));
    // The name may take up to 360 * 3 / 4 = 270 pixels and the address the remaining 90.
    QVERIFY(metrics.horizontalAdvance(shownName) <= limit * 3 / 4);
    QVERIFY(metrics.horizontalAdvance(shownAddress) <= limit - limit * 3 / 4);
    QVERIFY(metrics.horizontalAdvance(shownName) > metrics.horizontalAdvance(shownAddress));
#endif
}

void tst_VyRecentFilesAction::entriesShowTheIconOfTheirFileType_data()
{
    QTest::addColumn<QUrl>("url");
    QTest::addColumn<QString>("iconName");
    QTest::newRow("text file") << fileUrl(QStringLiteral("notes.txt")) << "text-plain";
    // The type is worked out from the name in the address; the test provides no such image to look
    // into.
    QTest::newRow("remote image") << QUrl(QStringLiteral("https://example.org/logo.png")) << "image-png";
    QTest::newRow("type without an icon in the theme: its generic one")
        << fileUrl(QStringLiteral("list.vynotes")) << "text-x-generic";
    QTest::newRow("unknown extension") << fileUrl(QStringLiteral("data.vyunknown")) << QString();
}

void tst_VyRecentFilesAction::entriesShowTheIconOfTheirFileType()
{
    QFETCH(QUrl, url);
    QFETCH(QString, iconName);
    VyRecentFilesAction action(nullptr);
    action.addUrl(url);
    const QIcon icon = entryItems(action).first()->icon();
    QCOMPARE(icon.name(), iconName);
    // An unknown type must give no icon at all. The name alone would not show this, as an icon
    // without a name also returns an empty one.
    QCOMPARE(icon.isNull(), iconName.isEmpty());
}

// Creates the QApplication before the test object, so the members can already rely on it when they
// are constructed.
QTEST_MAIN(tst_VyRecentFilesAction)
#include "tst_vyrecentfilesaction.moc"
