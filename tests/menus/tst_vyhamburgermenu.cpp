// SPDX-FileCopyrightText: 2026 The VyPrefPanes developers
// SPDX-License-Identifier: MIT

#include <vyhamburgermenu.h>
#include <vytesticontheme.h>

#include <QApplication>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QPointer>
#include <QSignalSpy>
#include <QStyle>
#include <QTest>
#include <QTimer>
#include <QToolBar>
#include <QToolButton>

#include <functional>
#include <utility>

#ifdef VY_HAVE_NATIVE_MENUBAR_THEME
#include <QtPlugin>
// Drives a menu button that gathers an application's actions while the menu bar is hidden.
// Scenario builds a window with all the parts, pressAndInspect() clicks the button and looks at
// the menu while it is open, and describe() turns menus into strings to compare. The expected menu
// holds the application menu's actions, then the menu bar's last menu, then a More submenu with
// what is reachable nowhere else. It is brought up to date at each opening, right after
// aboutToShowMenu. The imported static plugin supplies a platform theme for the native menu bar
// test.
Q_IMPORT_PLUGIN(NativeMenuBarThemePlugin)
#endif

namespace
{
// What a menu shows, one string per entry: the text, "-" for a separator (followed by
// its text for a section heading), and a submenu's entries in brackets after its text.
QString describe(const QAction *action, int depth = 1)
{
    // A section heading is a separator with text, so "-More Actions" and a bare "-" can be told
    // apart.
    if (action->isSeparator()) {
        return QLatin1Char('-') + action->text();
    }
    QString text = action->text();
    const QMenu *submenu = action->menu();
    // The depth is how many levels of submenus are spelled out. With 1, Edit reads "&Edit (&Undo,
    // &Lines, -)": its entries are described with 0, so Lines shows its title only.
    if (submenu && depth > 0) {
        QStringList entries;
        const QList<QAction *> actions = submenu->actions();
        for (const QAction *entry : actions) {
            entries.append(describe(entry, depth - 1));
        }
        text += QLatin1String(" (") + entries.join(QLatin1String(", ")) + QLatin1Char(')');
    }
    return text;
}

// Lists every action of the menu, hidden ones too. A null menu gives the same empty list as a menu
// without entries. The default depth is 0 here, so submenus appear by title alone unless a caller
// asks for more.
QStringList describe(const QMenu *menu, int depth = 0)
{
    QStringList entries;
    if (menu) {
        const QList<QAction *> actions = menu->actions();
        for (const QAction *action : actions) {
            entries.append(describe(action, depth));
        }
    }
    return entries;
}

// Accepts a null menu, so lookups can be chained without a check in between. The title must match
// including its ampersand.
QMenu *submenuTitled(const QMenu *menu, const QString &title)
{
    const QList<QAction *> actions = menu ? menu->actions() : QList<QAction *>();
    for (const QAction *action : actions) {
        if (action->menu() && action->text() == title) {
            return action->menu();
        }
    }
    return nullptr;
}

/**
 * Presses \a button with the mouse, as a user would, and runs \a whileOpen on the menu
 * that pops up (null if none does) before closing it. Returns whether a menu popped up.
 */
bool pressAndInspect(QToolButton *button, const std::function<void(QMenu *)> &whileOpen)
{
    // The lambda below captures this by reference, so the timer has to fire before the function
    // returns.
    bool popped = false;
    // The press opens the menu in an event loop of its own, and mouseClick() does not return
    // before the menu closes. A zero timer started beforehand runs inside that loop, which is the
    // only chance to look at the open menu and to close it.
    QTimer::singleShot(0, button, [&] {
        auto *menu = qobject_cast<QMenu *>(QApplication::activePopupWidget());
        popped = menu;
        // Called with null if nothing popped up, so every callback has to cope with that;
        // describe() and submenuTitled() do.
        whileOpen(menu);
        if (QWidget *popup = QApplication::activePopupWidget()) {
            popup->close();
        }
        // A callback may have left a submenu open above the menu. The first close() takes away the
        // topmost popup, this one the menu below it.
        if (QWidget *popup = QApplication::activePopupWidget()) {
            popup->close();
        }
    });
    QTest::mouseClick(button, Qt::LeftButton);
    // If no menu opened, mouseClick() returned at once and the timer is still waiting. It must run
    // now, while the captured locals exist.
    QCoreApplication::processEvents();
    return popped;
}

// An empty result means an empty menu or no menu at all; use the return value of pressAndInspect()
// to tell them apart.
QStringList pressAndRead(QToolButton *button, int depth = 0)
{
    QStringList entries;
    pressAndInspect(button, [&](QMenu *menu) { entries = describe(menu, depth); });
    return entries;
}

// The window of the hamburger menu's scenario: a hidden menu bar with File, Edit and
// Help, the application menu New, Open, Quit, a main toolbar with the hamburger button
// and a second toolbar that shows Open.
struct Scenario
{
    // Leaves the window shown with the menu bar hidden, the state in which the hamburger action is
    // visible. What counts as in sight depends on the toolbars really being shown.
    Scenario()
    {
        window.resize(640, 400);
        menuBar = window.menuBar();
        // Keeps the menu bar a widget of the window on every platform, so that hiding and showing
        // it means the same everywhere.
        menuBar->setNativeMenuBar(false);
        // The actions belong to the window, as an application's usually do.
        newAction = new QAction(QStringLiteral("&New"), &window);
        openAction = new QAction(QStringLiteral("&Open"), &window);
        quitAction = new QAction(QStringLiteral("&Quit"), &window);
        undoAction = new QAction(QStringLiteral("&Undo"), &window);
        fileMenu = menuBar->addMenu(QStringLiteral("&File"));
        fileMenu->addActions({ newAction, openAction, quitAction });
        editMenu = menuBar->addMenu(QStringLiteral("&Edit"));
        editMenu->addActions({ undoAction, openAction }); // Open is in two menus of the menu bar
        helpMenu = menuBar->addMenu(QStringLiteral("&Help"));
        helpMenu->addAction(QStringLiteral("&About"));
        menuBar->hide();

        appMenu = new QMenu(&window);
        appMenu->addActions({ newAction, openAction, quitAction });
        // Not placed in any menu here; the hamburger menu puts it at the top of More.
        showMenuBarAction = new QAction(QStringLiteral("Show &Menubar"), &window);

        hamburger = new VyHamburgerMenu(&window);
        hamburger->setText(QStringLiteral("Open &Menu"));
        hamburger->setMenu(appMenu);
        hamburger->setMenuBar(menuBar);
        hamburger->setShowMenuBarAction(showMenuBarAction);

        mainToolBar = window.addToolBar(QStringLiteral("Main"));
        // Adding the action makes the toolbar create the button that button() looks up later.
        mainToolBar->addAction(hamburger);
        secondToolBar = window.addToolBar(QStringLiteral("Second"));
        secondToolBar->addAction(openAction);
        // From here on, Open is left out of the menu as long as the second toolbar is visible.
        hamburger->hideActionsOf(secondToolBar);
        window.show();
    }

    // Asks the toolbar each time instead of keeping the pointer, since the button belongs to the
    // toolbar. Null if the toolbar has no tool button for the action.
    QToolButton *button() const { return qobject_cast<QToolButton *>(mainToolBar->widgetForAction(hamburger)); }

    // Owns the rest through Qt's parent links; the pointers below own nothing. The three menus of
    // the menu bar are its children and go when it does. A test that deletes one of the objects
    // early should clear the pointer to it.
    QMainWindow window;
    QMenuBar *menuBar = nullptr;
    QMenu *fileMenu = nullptr;
    QMenu *editMenu = nullptr;
    QMenu *helpMenu = nullptr;
    QMenu *appMenu = nullptr;
    QAction *newAction = nullptr;
    QAction *openAction = nullptr;
    QAction *quitAction = nullptr;
    QAction *undoAction = nullptr;
    QAction *showMenuBarAction = nullptr;
    VyHamburgerMenu *hamburger = nullptr;
    QToolBar *mainToolBar = nullptr;
    QToolBar *secondToolBar = nullptr;
};
} // namespace

class tst_VyHamburgerMenu : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void menuLeavesOutWhatIsInSight();
    void moreLeavesOutCoveredMenusAndCopiesPartlyCoveredOnes();
    void showMenuBarActionAdvertisesWhileMoreIsOpen_data();
    void showMenuBarActionAdvertisesWhileMoreIsOpen();
    void lastMenuBarEntryBorrowsTheHelpIconWhileOpen_data();
    void lastMenuBarEntryBorrowsTheHelpIconWhileOpen();
    void pressesWithoutChangesReuseTheMenu();
    void menuWithoutAdvertisingEndsWithTheLastMenu();
    void menuWithoutApplicationMenuCopiesTheMenuBar();
    void emptyMenuBarAddsNothing();
    void actionHidesWhileTheMenuBarIsInTheWindow();
    void nativeMenuBarKeepsTheActionAndHidesTheEntry();
    void menuEntryOpensTheMenuFromOtherMenus();
    void buttonStyleFollowsToolBarAndPriority_data();
    void buttonStyleFollowsToolBarAndPriority();
    void buttonInsideAMenuStillWorksButSaysSo();
    void weaklyHeldObjectsMayBeDestroyed_data();
    void weaklyHeldObjectsMayBeDestroyed();
    void rebuildWhileTheMenuIsOpenKeepsItUntilItCloses();
    void slotMayDeleteTheHamburgerWhileAMenuOpens_data();
    void slotMayDeleteTheHamburgerWhileAMenuOpens();
    void slotMayDeleteTheHamburgerFromAnActionOfItsMenu_data();
    void slotMayDeleteTheHamburgerFromAnActionOfItsMenu();

private:
    // Kept as a member so that the icon theme lasts through all tests and not just through
    // initTestCase().
    QScopedPointer<VyTestIconTheme> m_iconTheme;
};

void tst_VyHamburgerMenu::initTestCase()
{
    // These are the icon names that the tests compare, so they have to be found whatever theme the
    // machine has.
    m_iconTheme.reset(new VyTestIconTheme(
        { QStringLiteral("help-contents"), QStringLiteral("view-more-symbolic"), QStringLiteral("help-about") }));
    // A failure in initTestCase() stops the whole run, so no test reports wrong icons for want of
    // a theme.
    QVERIFY(m_iconTheme->isValid());
}

void tst_VyHamburgerMenu::menuLeavesOutWhatIsInSight()
{
    Scenario scenario;
    QSignalSpy aboutToShow(scenario.hamburger, &VyHamburgerMenu::aboutToShowMenu);
    QVERIFY(scenario.hamburger->isVisible());
    QToolButton *button = scenario.button();
    QVERIFY(button);
    // With InstantPopup a press opens the menu directly, and pressAndInspect() relies on that.
    QCOMPARE(button->popupMode(), QToolButton::InstantPopup);

    // Open is in the second toolbar; the toolbar of the button hides the button's own action.
    QCOMPARE(pressAndRead(button),
             QStringList({ QStringLiteral("&New"), QStringLiteral("&Quit"), QStringLiteral("&Help"),
                           QStringLiteral("-"), QStringLiteral("More") }));
    QCOMPARE(aboutToShow.count(), 1);
    // The application's own actions, not copies.
    QCOMPARE(button->menu()->actions().first(), scenario.newAction);

    // Once the toolbar is hidden, Open is no longer in sight and takes its place between New and
    // Quit again.
    scenario.secondToolBar->hide();
    QCOMPARE(pressAndRead(button),
             QStringList({ QStringLiteral("&New"), QStringLiteral("&Open"), QStringLiteral("&Quit"),
                           QStringLiteral("&Help"), QStringLiteral("-"), QStringLiteral("More") }));
    QCOMPARE(aboutToShow.count(), 2);

    // Given back: shown again, its actions count as in sight once more.
    scenario.secondToolBar->show();
    // Five entries are New, Quit, Help, the separator and More; the sixth, after the toolbar is
    // given back, is Open.
    QCOMPARE(pressAndRead(button).size(), 5);
    scenario.hamburger->showActionsOf(scenario.secondToolBar);
    QCOMPARE(pressAndRead(button).size(), 6);
}

void tst_VyHamburgerMenu::moreLeavesOutCoveredMenusAndCopiesPartlyCoveredOnes()
{
    Scenario scenario;
    QMenu *nested = scenario.editMenu->addMenu(QStringLiteral("&Transform"));
    nested->addAction(scenario.quitAction); // covered: the copy of Transform stays empty
    QMenu *deeper = scenario.editMenu->addMenu(QStringLiteral("&Lines"));
    // Join is nowhere else in the window, so Lines must survive as a copy with this one entry.
    QAction *join = deeper->addAction(QStringLiteral("&Join"));
    // The separator is expected in the copy of Edit, though nothing follows it.
    scenario.editMenu->addSeparator();

    // Used after the popup has closed. That works because the button keeps its menu until a later
    // opening builds a new one.
    QMenu *more = nullptr;
    pressAndInspect(scenario.button(), [&](QMenu *menu) { more = submenuTitled(menu, QStringLiteral("More")); });
    QVERIFY(more);
    QCOMPARE(more->icon().name(), QStringLiteral("view-more-symbolic"));
    // File is covered entirely (New, Quit in the menu, Open in the toolbar); Help is the
    // menu's last entry; Edit keeps what is in sight nowhere else.
    QCOMPARE(describe(more, 1),
             QStringList({ QStringLiteral("Show &Menubar"), QStringLiteral("-More Actions"),
                           QStringLiteral("&Edit (&Undo, &Lines, -)") }));
    QMenu *editCopy = submenuTitled(more, QStringLiteral("&Edit"));
    // A submenu that is only partly shown has to be a new menu; taking entries out of the
    // application's own Edit menu would change the menu bar.
    QVERIFY(editCopy && editCopy != scenario.editMenu);
    QCOMPARE(editCopy->actions().first(), scenario.undoAction); // leaves are the originals
    QMenu *linesCopy = submenuTitled(editCopy, QStringLiteral("&Lines"));
    QVERIFY(linesCopy && linesCopy != deeper);
    QCOMPARE(linesCopy->actions(), QList<QAction *> { join });

    // Copies are not added to the set: an action in two uncovered menus shows twice.
    scenario.secondToolBar->hide();
    // With no application actions and no second toolbar, nothing covers File and Edit any more, so
    // Open is due in both of them. The window owns the new menu.
    scenario.hamburger->setMenu(new QMenu(&scenario.window)); // an application menu with nothing in it
    // The pointer is fetched again because the changes above lead to a new menu, and the old More
    // must not be used.
    pressAndInspect(scenario.button(), [&](QMenu *menu) { more = submenuTitled(menu, QStringLiteral("More")); });
    QCOMPARE(describe(submenuTitled(more, QStringLiteral("&File"))).count(QStringLiteral("&Open")), 1);
    QCOMPARE(describe(submenuTitled(more, QStringLiteral("&Edit"))).count(QStringLiteral("&Open")), 1);
}

void tst_VyHamburgerMenu::showMenuBarActionAdvertisesWhileMoreIsOpen_data()
{
    QTest::addColumn<QString>("changedWhileOpen");
    QTest::addColumn<QString>("textAfterwards");
    // The empty string means that the application leaves the text alone while More is open.
    QTest::newRow("former text comes back") << QString() << "Show &Menubar";
    QTest::newRow("the application's new text stays") << "Menu&bar"
                                                      << "Menu&bar";
}

void tst_VyHamburgerMenu::showMenuBarActionAdvertisesWhileMoreIsOpen()
{
    QFETCH(QString, changedWhileOpen);
    QFETCH(QString, textAfterwards);
    Scenario scenario;
    QString textWhileOpen;
    QString textAfterMoreClosed;
    // A QVERIFY that fails inside the lambda leaves only the lambda. The two strings then stay
    // empty and the comparisons after the press fail.
    const bool popped = pressAndInspect(scenario.button(), [&](QMenu *menu) {
        QMenu *more = submenuTitled(menu, QStringLiteral("More"));
        QVERIFY(more);
        // Moving by keyboard opens and closes the submenu without the delay that hovering has.
        menu->setActiveAction(more->menuAction());
        QTest::keyClick(menu, Qt::Key_Right); // opens the submenu at once
        QVERIFY(more->isVisible());
        textWhileOpen = scenario.showMenuBarAction->text();
        if (!changedWhileOpen.isEmpty()) {
            // The application changes its text during the time in which the longer one is shown.
            // Putting the former text back must not overwrite this.
            scenario.showMenuBarAction->setText(changedWhileOpen);
        }
        QTest::keyClick(more, Qt::Key_Left);
        QVERIFY(!more->isVisible());
        // Read while the outer menu is still open: the text has to come back when More closes, not
        // when the whole menu does.
        textAfterMoreClosed = scenario.showMenuBarAction->text();
    });
    QVERIFY(popped);
    QCOMPARE(textWhileOpen, QStringLiteral("Show &Menubar with All Actions"));
    QCOMPARE(textAfterMoreClosed, textAfterwards);
}

void tst_VyHamburgerMenu::lastMenuBarEntryBorrowsTheHelpIconWhileOpen_data()
{
    QTest::addColumn<bool>("ownIcon");
    QTest::newRow("without an icon of its own") << false;
    QTest::newRow("with an icon of its own") << true;
}

void tst_VyHamburgerMenu::lastMenuBarEntryBorrowsTheHelpIconWhileOpen()
{
    QFETCH(bool, ownIcon);
    Scenario scenario;
    // The menu bar's own action for Help appears in the hamburger menu, so an icon set on it would
    // also show in the menu bar unless it is taken off again.
    QAction *help = scenario.helpMenu->menuAction();
    if (ownIcon) {
        help->setIcon(QIcon::fromTheme(QStringLiteral("help-about")));
    }
    QString iconWhileOpen;
    // The return value is checked because the callback also runs without a menu, and the icon name
    // would then prove nothing.
    QVERIFY(pressAndInspect(scenario.button(), [&](QMenu *) { iconWhileOpen = help->icon().name(); }));
    QCOMPARE(iconWhileOpen, ownIcon ? QStringLiteral("help-about") : QStringLiteral("help-contents"));
    QCOMPARE(help->icon().name(), ownIcon ? QStringLiteral("help-about") : QString());
    // The name alone is not enough: a borrowed icon has to leave a null icon behind, and an icon
    // of its own has to stay.
    QCOMPARE(help->icon().isNull(), !ownIcon);
}

void tst_VyHamburgerMenu::pressesWithoutChangesReuseTheMenu()
{
    Scenario scenario;
    QSignalSpy aboutToShow(scenario.hamburger, &VyHamburgerMenu::aboutToShowMenu);
    QToolButton *button = scenario.button();
    pressAndRead(button);
    // A QPointer turns null when the menu is deleted, which the check for the replaced menu below
    // depends on.
    QPointer<QMenu> first = button->menu();
    pressAndRead(button);
    QCOMPARE(button->menu(), first.data());
    // The signal comes with every opening, also when the existing menu is used again.
    QCOMPARE(aboutToShow.count(), 2);

    // A change the menu depends on, made in the slot right before the build, shows at once.
    const QMetaObject::Connection addPrint = connect(scenario.hamburger, &VyHamburgerMenu::aboutToShowMenu, this,
                                                     [&] { scenario.appMenu->addAction(QStringLiteral("&Print")); });
    QVERIFY(pressAndRead(button).contains(QStringLiteral("&Print")));
    // Otherwise each further press would add another Print and cause another build.
    disconnect(addPrint);
    QVERIFY(!first); // the previous menu is gone
    QPointer<QMenu> second = button->menu();

    // Setters take effect at the next build, but do not cause one.
    scenario.hamburger->setMenuBarAdvertised(false);
    pressAndRead(button);
    QCOMPARE(button->menu(), second.data());
    scenario.hamburger->setMenu(new QMenu(&scenario.window)); // a new application menu does
    // The setting from before takes effect only now: More is gone, and the empty application menu
    // leaves Help alone.
    QCOMPARE(pressAndRead(button), QStringList({ QStringLiteral("&Help") }));
}

void tst_VyHamburgerMenu::menuWithoutAdvertisingEndsWithTheLastMenu()
{
    Scenario scenario;
    scenario.hamburger->setMenuBarAdvertised(false);
    QVERIFY(!scenario.hamburger->menuBarAdvertised());
    // Without advertising, both More and the separator before it are left out, so Edit can't be
    // reached from here.
    QCOMPARE(pressAndRead(scenario.button()),
             QStringList({ QStringLiteral("&New"), QStringLiteral("&Quit"), QStringLiteral("&Help") }));
}

void tst_VyHamburgerMenu::menuWithoutApplicationMenuCopiesTheMenuBar()
{
    Scenario scenario;
    scenario.hamburger->setMenu(nullptr);
    // With no application menu, the menus of the menu bar are listed whole. Nothing is left for
    // More, so it is missing although advertising is on.
    QCOMPARE(pressAndRead(scenario.button()),
             QStringList({ QStringLiteral("&File"), QStringLiteral("&Edit"), QStringLiteral("&Help") }));
    // The first entry is the menu bar's own action for File, so the original menu opens and not a
    // copy.
    QCOMPARE(scenario.button()->menu()->actions().first(), scenario.fileMenu->menuAction());
}

void tst_VyHamburgerMenu::emptyMenuBarAddsNothing()
{
    Scenario scenario;
    // Declared after the scenario and so destroyed before it; the hamburger is given null in its
    // place before that.
    QMenuBar emptyBar;
    emptyBar.setNativeMenuBar(false);
    scenario.hamburger->setMenuBar(&emptyBar);
    QCOMPARE(pressAndRead(scenario.button()), QStringList({ QStringLiteral("&New"), QStringLiteral("&Quit") }));
    // Entries that arrive later count from the next press on.
    QMenu *later = emptyBar.addMenu(QStringLiteral("&Later"));
    // Positions 0 and 1 are New and Quit, so the two entries taken from position 2 on are Later
    // and the separator that follows it.
    QCOMPARE(pressAndRead(scenario.button()).mid(2, 2), QStringList({ QStringLiteral("&Later"), QStringLiteral("-") }));
    // Later was the last menu of the bar during the press, so a borrowed help icon must have been
    // taken off again.
    QVERIFY(later->menuAction()->icon().isNull());

    // With neither source there is nothing to list, and the press must still cause no harm.
    scenario.hamburger->setMenu(nullptr);
    scenario.hamburger->setMenuBar(nullptr);
    QVERIFY(pressAndRead(scenario.button()).isEmpty());
}

void tst_VyHamburgerMenu::actionHidesWhileTheMenuBarIsInTheWindow()
{
    Scenario scenario;
    QVERIFY(scenario.hamburger->isVisible());
    scenario.menuBar->show();
    // Checked without running the event loop in between, so the action has to react while the menu
    // bar is being shown or hidden.
    QVERIFY(!scenario.hamburger->isVisible());
    scenario.menuBar->hide();
    QVERIFY(scenario.hamburger->isVisible());

    // A menu bar already in sight when it is handed over hides the action at once.
    scenario.hamburger->setMenuBar(nullptr);
    scenario.menuBar->show();
    // With no menu bar set, showing one must not hide the action: a former menu bar has no say any
    // more.
    QVERIFY(scenario.hamburger->isVisible());
    scenario.hamburger->setMenuBar(scenario.menuBar);
    QVERIFY(!scenario.hamburger->isVisible());
    QCOMPARE(scenario.hamburger->menuBar(), scenario.menuBar);
}

void tst_VyHamburgerMenu::nativeMenuBarKeepsTheActionAndHidesTheEntry()
{
    QMainWindow window;
    QMenuBar *menuBar = window.menuBar();
    // Whether a menu bar is native is decided by the platform theme, so without a suitable one
    // there is nothing to test.
    if (!menuBar->isNativeMenuBar()) {
        QSKIP("needs the test's native menu bar platform theme");
    }
    menuBar->addMenu(QStringLiteral("&File"));
    window.show();
    VyHamburgerMenu hamburger(nullptr);
    hamburger.setMenuBar(menuBar);
    QMenu contextMenu;
    hamburger.addToMenu(&contextMenu);
    // A native menu bar is displayed outside the window. The action therefore stays for toolbars,
    // while the entry in a context menu is not needed.
    QVERIFY(hamburger.isVisible());
    QCOMPARE(contextMenu.actions().size(), 1);
    QVERIFY(!contextMenu.actions().first()->isVisible());
}

void tst_VyHamburgerMenu::menuEntryOpensTheMenuFromOtherMenus()
{
    Scenario scenario;
    scenario.hamburger->setIcon(QIcon::fromTheme(QStringLiteral("help-about")));
    scenario.mainToolBar->hide(); // no button in sight: the entry is wanted
    QMenu contextMenu;
    QAction *copy = contextMenu.addAction(QStringLiteral("&Copy"));
    contextMenu.addAction(scenario.quitAction);
    // Placed ahead of Copy, so the entry is the first action of the menu.
    scenario.hamburger->insertIntoMenuBefore(&contextMenu, copy);
    QAction *entry = contextMenu.actions().first();
    // The entry has a text of its own and does not take over "Open &Menu", but it does use the
    // hamburger's icon.
    QCOMPARE(entry->text(), QStringLiteral("&Menu"));
    QCOMPARE(entry->icon().name(), QStringLiteral("help-about"));
    QVERIFY(entry->isVisible());

    QSignalSpy aboutToShow(scenario.hamburger, &VyHamburgerMenu::aboutToShowMenu);
    contextMenu.popup(QPoint(10, 10));
    // Opening the context menu is enough to build the entry's menu; the submenu itself has not
    // been opened yet.
    QCOMPARE(aboutToShow.count(), 1);
    // The context menu's own actions (Quit) are in sight there.
    QCOMPARE(
        describe(entry->menu()),
        QStringList({ QStringLiteral("&New"), QStringLiteral("&Help"), QStringLiteral("-"), QStringLiteral("More") }));
    contextMenu.hide();

    // The menu bar in sight makes the entry pointless; so does a button in sight.
    scenario.menuBar->show();
    QVERIFY(!entry->isVisible());
    contextMenu.popup(QPoint(10, 10));
    // A hidden entry causes no build, so the count stays at 1 although the context menu opened
    // again.
    QCOMPARE(aboutToShow.count(), 1);
    contextMenu.hide();
    scenario.menuBar->hide();
    scenario.mainToolBar->show();
    // The toolbar lays out its buttons a moment after it is shown, and the entry can only hide
    // once the button is in sight.
    QTRY_VERIFY(scenario.button()->isVisible());
    scenario.hamburger->addToMenu(&contextMenu); // moves the entry to the end, refreshing it
    QCOMPARE(contextMenu.actions().last(), entry);
    QVERIFY(!entry->isVisible());
}

void tst_VyHamburgerMenu::buttonStyleFollowsToolBarAndPriority_data()
{
    QTest::addColumn<int>("toolBarStyle");
    QTest::addColumn<int>("priority");
    QTest::addColumn<int>("buttonStyle");
    // Low priority takes the text away only in the style that puts it beside the icon; under the
    // icon it stays.
    QTest::newRow("text beside icon, low priority")
        << int(Qt::ToolButtonTextBesideIcon) << int(QAction::LowPriority) << int(Qt::ToolButtonIconOnly);
    QTest::newRow("text beside icon, normal priority")
        << int(Qt::ToolButtonTextBesideIcon) << int(QAction::NormalPriority) << int(Qt::ToolButtonTextBesideIcon);
    QTest::newRow("text under icon, low priority")
        << int(Qt::ToolButtonTextUnderIcon) << int(QAction::LowPriority) << int(Qt::ToolButtonTextUnderIcon);
    // -1 stands for whatever the current widget style answers, which is known only when the test
    // runs.
    QTest::newRow("follow style") << int(Qt::ToolButtonFollowStyle) << int(QAction::NormalPriority) << -1;
}

void tst_VyHamburgerMenu::buttonStyleFollowsToolBarAndPriority()
{
    QFETCH(int, toolBarStyle);
    QFETCH(int, priority);
    QFETCH(int, buttonStyle);
    QMainWindow window;
    QToolBar *toolBar = window.addToolBar(QStringLiteral("Main"));
    // Set before the action is added, so the new button is created under this style.
    toolBar->setToolButtonStyle(Qt::ToolButtonStyle(toolBarStyle));
    VyHamburgerMenu hamburger(nullptr);
    QCOMPARE(hamburger.priority(), QAction::LowPriority);
    toolBar->addAction(&hamburger);
    hamburger.setPriority(QAction::Priority(priority)); // a change of the action restyles its buttons
    auto *button = qobject_cast<QToolButton *>(toolBar->widgetForAction(&hamburger));
    QVERIFY(button);
    if (buttonStyle < 0) {
        buttonStyle = button->style()->styleHint(QStyle::SH_ToolButtonStyle);
    }
    QCOMPARE(int(button->toolButtonStyle()), buttonStyle);
    QVERIFY(button->testAttribute(Qt::WA_CustomWhatsThis));

    // A later change of the toolbar reaches the button as it is, whatever the priority.
    toolBar->setToolButtonStyle(Qt::ToolButtonTextOnly);
    toolBar->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    QCOMPARE(button->toolButtonStyle(), Qt::ToolButtonTextBesideIcon);
}

void tst_VyHamburgerMenu::buttonInsideAMenuStillWorksButSaysSo()
{
    VyHamburgerMenu hamburger(nullptr);
    QMenu menu;
    // Must be registered before the action is added, because the message is written during
    // addAction() and has to match word for word.
    QTest::ignoreMessage(QtDebugMsg,
                         "Adding a VyHamburgerMenu directly to a QMenu. This will look odd. Use addToMenu() instead.");
    menu.addAction(&hamburger);
    QVERIFY(menu.findChild<QToolButton *>());
}

void tst_VyHamburgerMenu::weaklyHeldObjectsMayBeDestroyed_data()
{
    QTest::addColumn<QString>("victim");
    QTest::addColumn<QStringList>("menuAfterwards");
    const QString more = QStringLiteral("More");
    // Without a menu bar there is no last menu and nothing for More, so only the application's two
    // uncovered actions remain.
    QTest::newRow("menu bar") << "menu bar" << QStringList({ QStringLiteral("&New"), QStringLiteral("&Quit") });
    // Losing the application menu has the same effect as setMenu(nullptr): the menus of the menu
    // bar are listed whole.
    QTest::newRow("application menu") << "application menu"
                                      << QStringList({ QStringLiteral("&File"), QStringLiteral("&Edit"),
                                                       QStringLiteral("&Help") });
    QTest::newRow("show-menubar action") << "show-menubar action"
                                         << QStringList({ QStringLiteral("&New"), QStringLiteral("&Quit"),
                                                          QStringLiteral("&Help"), QStringLiteral("-"), more });
    // Open comes back, as a deleted toolbar can't keep it in sight.
    QTest::newRow("hidden toolbar") << "hidden toolbar"
                                    << QStringList({ QStringLiteral("&New"), QStringLiteral("&Open"),
                                                     QStringLiteral("&Quit"), QStringLiteral("&Help"),
                                                     QStringLiteral("-"), more });
    QTest::newRow("menu holding the entry") << "menu holding the entry"
                                            << QStringList({ QStringLiteral("&New"), QStringLiteral("&Quit"),
                                                             QStringLiteral("&Help"), QStringLiteral("-"), more });
    QTest::newRow("menu entry") << "menu entry"
                                << QStringList({ QStringLiteral("&New"), QStringLiteral("&Quit"),
                                                 QStringLiteral("&Help"), QStringLiteral("-"), more });
}

void tst_VyHamburgerMenu::weaklyHeldObjectsMayBeDestroyed()
{
    // Each object is destroyed after the menu was built from it and before the next build;
    // under AddressSanitizer any use of it afterwards shows.
    QFETCH(QString, victim);
    QFETCH(QStringList, menuAfterwards);
    Scenario scenario;
    // A child of the window, so it is removed with the window unless the test deletes it first.
    auto *contextMenu = new QMenu(&scenario.window);
    contextMenu->addAction(scenario.undoAction);
    scenario.hamburger->addToMenu(contextMenu);
    QAction *entry = contextMenu->actions().last();
    // The entry shows only while no button is in sight. Hiding the toolbar makes the context menu
    // build the entry's menu, so that both ways of opening have been used before the object goes.
    scenario.mainToolBar->hide();
    contextMenu->popup(QPoint(10, 10));
    contextMenu->hide();
    scenario.mainToolBar->show();
    pressAndInspect(scenario.button(), [](QMenu *menu) {
        if (QMenu *more = submenuTitled(menu, QStringLiteral("More"))) {
            // Opening More once also runs the change of the show-menubar text and its undoing,
            // which involve that action.
            more->popup(QPoint(20, 20));
            more->hide();
        }
    });

    if (victim == QLatin1String("menu bar")) {
        // Clears the scenario's pointer along with the object. File, Edit and Help are deleted
        // with the menu bar, so their pointers must not be used afterwards in this row.
        delete std::exchange(scenario.menuBar, nullptr);
        QCOMPARE(scenario.hamburger->menuBar(), nullptr);
    } else if (victim == QLatin1String("application menu")) {
        delete std::exchange(scenario.appMenu, nullptr);
    } else if (victim == QLatin1String("show-menubar action")) {
        delete std::exchange(scenario.showMenuBarAction, nullptr);
    } else if (victim == QLatin1String("hidden toolbar")) {
        delete std::exchange(scenario.secondToolBar, nullptr);
    } else if (victim == QLatin1String("menu holding the entry")) {
        delete contextMenu;
    } else {
        // Only the last row, "menu entry", gets here. Deleting the action also takes it out of the
        // context menu.
        delete entry;
    }
    scenario.hamburger->setMenuBar(scenario.hamburger->menuBar()); // runs the visibility refresh

    QStringList afterwards;
    pressAndInspect(scenario.button(), [&](QMenu *menu) {
        afterwards = describe(menu);
        if (QMenu *more = submenuTitled(menu, QStringLiteral("More"))) {
            more->popup(QPoint(20, 20));
            more->hide();
        }
    });
    QCOMPARE(afterwards, menuAfterwards);
    // If the second toolbar was the victim, the main one stands in. It was not handed to
    // hideActionsOf() before, so giving it back has to be harmless too.
    scenario.hamburger->showActionsOf(scenario.secondToolBar ? static_cast<QWidget *>(scenario.secondToolBar)
                                                             : scenario.mainToolBar);
    pressAndRead(scenario.button());
    delete scenario.hamburger; // and the other way round: the application's objects outlive it
}

void tst_VyHamburgerMenu::rebuildWhileTheMenuIsOpenKeepsItUntilItCloses()
{
    // Help, the menu bar's last menu, is listed in the hamburger menu and holds the entry
    // too: opening it from the hamburger menu rebuilds that menu while it is open.
    Scenario scenario;
    scenario.mainToolBar->hide(); // no button in sight: the entries are wanted
    QMenu contextMenu;
    contextMenu.addAction(scenario.undoAction);
    scenario.hamburger->addToMenu(&contextMenu);
    scenario.hamburger->addToMenu(scenario.helpMenu);
    QAction *entry = contextMenu.actions().last();
    contextMenu.popup(QPoint(10, 10));
    contextMenu.setActiveAction(entry);
    QTest::keyClick(&contextMenu, Qt::Key_Right); // opens the submenu at once
    QPointer<QMenu> opened = entry->menu();
    QVERIFY(opened && opened->isVisible());
    opened->setActiveAction(scenario.helpMenu->menuAction());
    QTest::keyClick(opened, Qt::Key_Right);
    QVERIFY(scenario.helpMenu->isVisible());
    QVERIFY(entry->menu() != opened.data()); // rebuilt: Help's actions are in sight now
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(opened && opened->isVisible()); // the open menu stays while it is open
    contextMenu.hide(); // closes the submenus with it
    QVERIFY(!opened || !opened->isVisible());
    QTRY_VERIFY(!opened);
}

void tst_VyHamburgerMenu::slotMayDeleteTheHamburgerWhileAMenuOpens_data()
{
    QTest::addColumn<QString>("opener");
    QTest::newRow("menu entry") << "menu entry";
    QTest::newRow("button, mouse press") << "mouse";
    QTest::newRow("button, key press") << "key";
}

void tst_VyHamburgerMenu::slotMayDeleteTheHamburgerWhileAMenuOpens()
{
    // aboutToShowMenu comes from the entry's host menu or from the button's event filter,
    // before Qt delivers the event to the button.
    QFETCH(QString, opener);
    Scenario scenario;
    QPointer<VyHamburgerMenu> hamburger = scenario.hamburger;
    connect(scenario.hamburger, &VyHamburgerMenu::aboutToShowMenu, this, [&] { delete hamburger.data(); });
    if (opener == QLatin1String("menu entry")) {
        scenario.mainToolBar->hide();
        QMenu contextMenu;
        scenario.hamburger->addToMenu(&contextMenu);
        contextMenu.popup(QPoint(10, 10));
        QVERIFY(!hamburger);
        QVERIFY(contextMenu.actions().isEmpty()); // the entry went with it
        contextMenu.hide();
        return;
    }
    QPointer<QToolButton> button = scenario.button();
    // A menu popping up despite all would run an event loop of its own: close it.
    QTimer::singleShot(0, &scenario.window, [] {
        if (QWidget *popup = QApplication::activePopupWidget()) {
            popup->close();
        }
    });
    bool poppedUp = false;
    connect(scenario.appMenu, &QMenu::aboutToShow, this, [&] { poppedUp = true; });
    if (opener == QLatin1String("mouse")) {
        QTest::mouseClick(button, Qt::LeftButton);
    } else {
        QTest::keyClick(button, Qt::Key_Space);
    }
    QVERIFY(!hamburger);
    QVERIFY(!poppedUp);
    QTRY_VERIFY(!button);
}

void tst_VyHamburgerMenu::slotMayDeleteTheHamburgerFromAnActionOfItsMenu_data()
{
    QTest::addColumn<QString>("where");
    QTest::newRow("an entry of the menu") << "menu";
    QTest::newRow("an entry of a copy in More") << "more";
}

void tst_VyHamburgerMenu::slotMayDeleteTheHamburgerFromAnActionOfItsMenu()
{
    // The menu, opened from the toolbar, is inside its own event handling when it
    // triggers the action: deleting it there makes Qt write into freed memory, which only
    // valgrind sees (Qt is not instrumented).
    QFETCH(QString, where);
    Scenario scenario;
    scenario.secondToolBar->hide(); // Open is no longer in sight: Edit's copy keeps Undo only
    QPointer<VyHamburgerMenu> hamburger = scenario.hamburger;
    QAction *victim = where == QLatin1String("menu") ? scenario.newAction : scenario.undoAction;
    connect(victim, &QAction::triggered, this, [&] { delete hamburger.data(); });
    QPointer<QMenu> built;
    QPointer<QMenu> more;
    QVERIFY(pressAndInspect(scenario.button(), [&](QMenu *menu) {
        built = menu;
        more = submenuTitled(menu, QStringLiteral("More"));
        QMenu *target = menu;
        if (where == QLatin1String("more")) {
            menu->setActiveAction(more->menuAction());
            QTest::keyClick(menu, Qt::Key_Right);
            target = submenuTitled(more, QStringLiteral("&Edit"));
            more->setActiveAction(target->menuAction());
            QTest::keyClick(more, Qt::Key_Right);
            QVERIFY(target->isVisible());
        }
        target->setActiveAction(victim);
        QTest::keyPress(target, Qt::Key_Return);
    }));
    QVERIFY(!hamburger);
    QTRY_VERIFY(!built && !more);
}

// Widgets, popups and mouse events need the QApplication that this macro sets up.
QTEST_MAIN(tst_VyHamburgerMenu)
#include "tst_vyhamburgermenu.moc"
