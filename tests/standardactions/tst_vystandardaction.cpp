// SPDX-FileCopyrightText: 2026 The VyPrefPanes developers
// SPDX-License-Identifier: MIT

#include "vyactioncollection.h"

#include <vyaboutdata.h>
#include <vyacceleratormanager.h>
#include <vyrecentfilesaction.h>
#include <vystandardaction.h>
#include <vystandardshortcut.h>
#include <vytestenvironment.h>
#include <vytesticontheme.h>
#include <vytogglefullscreenaction.h>

#include <QAction>
#include <QApplication>
#include <QFile>
#include <QIcon>
#include <QLocale>
#include <QMenu>
#include <QPointer>
#include <QSignalSpy>
#include <QTest>

using namespace VyStandardAction;
using CreatorFunction = QAction *(*)(const QObject *, const char *, QObject *);
using KeyList = QList<QKeySequence>;

// QTest carries column values in a QVariant, so a function pointer type and QAction's enum have to
// be declared as metatypes before addColumn() and QFETCH can use them.
Q_DECLARE_METATYPE(CreatorFunction)
Q_DECLARE_METATYPE(QAction::MenuRole)

class DerivedActionCollection : public VyActionCollection
{
    Q_OBJECT
};

// Stands in for an application object that receives commands. Its slots are declared to moc
// because the tests connect them by name through SLOT(), and it also serves as a parent where a
// test wants to see whether an action was left behind.
class TriggerCounter : public QObject
{
    Q_OBJECT
public:
    // Counts argument-free deliveries only; a URL delivered to open() leaves it alone, so a test
    // can tell which of the two slots was reached.
    int count = 0;
    // Keeps the URLs in order of arrival, so comparing the whole list also catches a second
    // delivery of the same URL.
    QList<QUrl> opened;
public Q_SLOTS:
    // Takes no argument although triggered(bool) passes one; Qt lets a slot ignore trailing signal
    // arguments.
    void onTriggered() { ++count; }
    void open(const QUrl &url) { opened.append(url); }
};

// Restores the application's names, layout direction, default locale and about data.
class ApplicationStateGuard
{
public:
    // Takes the snapshot on construction, so a guard has to be declared before the first line of a
    // test that changes any of these settings.
    ApplicationStateGuard()
        : m_displayName(QGuiApplication::applicationDisplayName())
        , m_name(QCoreApplication::applicationName())
        , m_direction(QGuiApplication::layoutDirection())
        , m_windowIcon(QApplication::windowIcon())
        , m_aboutData(VyAboutData::applicationData())
    { }
    // Runs on an early return as well. A failing QCOMPARE or QVERIFY leaves the test function at
    // once, and restoring by hand at its end would then be skipped and the changed state would
    // leak into later tests.
    ~ApplicationStateGuard()
    {
        QCoreApplication::setApplicationName(m_name);
        QGuiApplication::setApplicationDisplayName(m_displayName);
        QGuiApplication::setLayoutDirection(m_direction);
        QApplication::setWindowIcon(m_windowIcon);
        // QLocale() copies the default locale at the time it is constructed, which is how the
        // default is brought back here without a getter for it.
        QLocale::setDefault(m_locale);
        VyAboutData::setApplicationData(m_aboutData);
    }
    // A copy would restore the state when it is destroyed, possibly in the middle of the test that
    // still relies on the changed values.
    ApplicationStateGuard(const ApplicationStateGuard &) = delete;
    ApplicationStateGuard &operator=(const ApplicationStateGuard &) = delete;

private:
    // Qt's getter returns the application name when no display name is set. initTestCase() sets
    // "Editor" for the whole run, so the value saved here is a real display name and not that
    // stand-by.
    QString m_displayName;
    QString m_name;
    Qt::LayoutDirection m_direction;
    QIcon m_windowIcon;
    // Missing from the initializer list on purpose of its default constructor: a
    // default-constructed QLocale is the current default locale, so this member holds the saved
    // value without further code.
    QLocale m_locale;
    VyAboutData m_aboutData;
};

// The test object lives for the whole run, and so do its environment, its icon theme and the
// "Editor" display name set in initTestCase(). Tests that need other global settings change them
// under an ApplicationStateGuard; the others build on the shared state, for instance where a text
// contains the application name.
class tst_VyStandardAction : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Qt Test recognises this name and runs it before the test functions, whatever its place in
    // the list.
    void initTestCase();
    // Has to stay the first test. Qt Test runs the slots in the order of their declaration, and
    // this one starts from an accelerator manager that has received no texts yet, which no longer
    // holds once another test has created an action.
    void firstCreationHandsStandardTextsToAcceleratorManagerOnce();
    void actionIdsWalkTheCatalogueInRowOrder();
    void stdNamesSkipMissingLabelsAndEmptyPlaceholders();
    // Slots ending in _data are not tests themselves. Qt Test calls one before the slot of the
    // same name and then runs that slot once per row, so the two names have to be changed
    // together.
    void valuesWithoutRowYieldNothing_data();
    void valuesWithoutRowYieldNothing();
    void actionIsBuiltFromItsRow_data();
    void actionIsBuiltFromItsRow();
    void convenienceCreatorBuildsItsCommand_data();
    void convenienceCreatorBuildsItsCommand();
    void watcherUpdatesExactlyTheActionsOfTheChangedShortcut();
    void watcherConnectionEndsWithTheAction();
    void collectionGetsTheAction_data();
    void collectionGetsTheAction();
    void actionDeletedByTheCollectionIsNotReturned();
    void receiverSlotIsConnected_data();
    void receiverSlotIsConnected();
    void applicationNameFillsThePlaceholder_data();
    void applicationNameFillsThePlaceholder();
    void rightToLeftMirrorsOnlyTheDirectionalIcons_data();
    void rightToLeftMirrorsOnlyTheDirectionalIcons();
    void donateIconFollowsTheCurrency_data();
    void donateIconFollowsTheCurrency();
    void missingIconsFallBackToNamesOfTheSameMeaning_data();
    void missingIconsFallBackToNamesOfTheSameMeaning();
    void everyCatalogueIconShowsInTheCommonThemes();
    void specialCommandsAreActionsOfTheirKind_data();
    void specialCommandsAreActionsOfTheirKind();
    void aboutAppShowsTheApplicationIcon_data();
    void aboutAppShowsTheApplicationIcon();
    void openRecentDeliversThePickedUrl();
    void fullScreenCreatorGivesTheActionItsWindow();

private:
    // Declared before the icon theme, so it is constructed first and destroyed last.
    VyTestEnvironment m_environment;
    // A small theme with known contents makes the icon checks independent of the machine. It has
    // both icons of each mirrored pair and the three donate icons, so those tests see the names
    // first chosen and not a fallback. A new row that expects an icon name needs that name in this
    // list.
    VyTestIconTheme m_iconTheme {
        { QStringLiteral("document-new"), QStringLiteral("edit-paste"), QStringLiteral("go-previous"),
          QStringLiteral("go-next"), QStringLiteral("go-previous-view-page"), QStringLiteral("go-next-view-page"),
          QStringLiteral("go-first-view-page"), QStringLiteral("go-last-view-page"), QStringLiteral("go-up"),
          QStringLiteral("go-home"), QStringLiteral("go-down-search"), QStringLiteral("zoom-in"),
          QStringLiteral("help-contents"), QStringLiteral("help-donate"), QStringLiteral("help-donate-eur"),
          QStringLiteral("help-donate-usd"), QStringLiteral("edit-find"), QStringLiteral("application-exit") }
    };
};

void tst_VyStandardAction::initTestCase()
{
    // Checked up front, because without a working theme the later icon comparisons would fail for
    // a reason that has nothing to do with the actions.
    QVERIFY(m_iconTheme.isValid());
    // Set without a guard, so it stays for the rest of the run; the expected "&Configure
    // Editor..." and "&About Editor" depend on it.
    QGuiApplication::setApplicationDisplayName(QStringLiteral("Editor"));
}

void tst_VyStandardAction::firstCreationHandsStandardTextsToAcceleratorManagerOnce()
{
    // Shows that nothing was handed over before the first creation; without this the comparison
    // below could pass on texts that were registered earlier.
    QVERIFY(VyAcceleratorManager::standardActionNames().isEmpty());
    // ActionNone yields no action, yet the names read next are already complete: the hand-over has
    // to happen on the call itself, before the id is looked up or regardless of the result.
    QCOMPARE(create(ActionNone, nullptr, nullptr, nullptr), nullptr);
    const QStringList names = VyAcceleratorManager::standardActionNames();
    QStringList expected = stdNames();
    expected.removeDuplicates(); // Paste and PasteText share "&Paste"
    QCOMPARE(names, expected);

    // An extra name marks the list between two creations. If the second creation handed the texts
    // over again or reset the list, the result would no longer be the old names followed by this
    // one.
    VyAcceleratorManager::addStandardActionNames({ QStringLiteral("&Frobnicate") });
    // Created without a parent, so the test owns the action and deletes it directly.
    delete create(OpenNew, nullptr, nullptr, nullptr);
    QCOMPARE(VyAcceleratorManager::standardActionNames(), names + QStringList { QStringLiteral("&Frobnicate") });
    // Asks with a text that has no accelerator marker, so the lookup has to work for the plain
    // wording too.
    QVERIFY(VyAcceleratorManager::isStandardActionName(QStringLiteral("Select All")));
}

void tst_VyStandardAction::actionIdsWalkTheCatalogueInRowOrder()
{
    // By number, so that a shifted enumerator is caught as well as a misplaced row.
    QList<int> expected;
    // Both ends are included: appendRange(1, 16) adds sixteen values.
    const auto appendRange = [&expected](int first, int last) {
        for (int value = first; value <= last; ++value) {
            expected.append(value);
        }
    };
    // The sequence below names each value from 1 to 70 exactly once. Rows out of numeric order are
    // written singly, such as 64 and 63 between 16 and 17, so a new command needs its number at
    // the place of its row and not simply at the end.
    appendRange(1, 16);
    expected << 64 << 63;
    appendRange(17, 49);
    expected << 62;
    appendRange(50, 53);
    expected << 61 << 54 << 55 << 56 << 60 << 57 << 65 << 58 << 59;
    appendRange(66, 70);
    QList<int> values;
    const QList<StandardAction> ids = actionIds();
    for (StandardAction id : ids) {
        // Converted to int so that the comparison, and the output of a failure, is about numbers.
        values.append(int(id));
    }
    QCOMPARE(values, expected);
}

void tst_VyStandardAction::stdNamesSkipMissingLabelsAndEmptyPlaceholders()
{
    const QStringList names = stdNames();
    // There are 70 rows, as actionIds() shows, and four of them have no label, which leaves 66.
    // Repeated texts count each time: Paste and PasteText contribute "&Paste" twice.
    QCOMPARE(names.size(), 66);
    QCOMPARE(names.first(), QStringLiteral("&New"));
    QCOMPARE(names.last(), QStringLiteral("Open &Menu"));
    // The application name is replaced by nothing here, not by "Editor". That is why a space stays
    // before the dots, and why the next two texts begin or end with one.
    QVERIFY(names.contains(QStringLiteral("&Configure ...")));
    QVERIFY(names.contains(QStringLiteral(" &Handbook")));
    QVERIFY(names.contains(QStringLiteral("&About ")));
    // filter() matches parts of a string, so an unfilled placeholder anywhere in a name would show
    // up.
    QCOMPARE(names.filter(QStringLiteral("%1")), QStringList());
    // Back, Forward, Home and Help have no label; "&Back" is DocumentBack's.
    QCOMPARE(names.count(QStringLiteral("&Back")), 1);
    // The action itself does have the text "&Home", as the row for Home in
    // actionIsBuiltFromItsRow_data() expects; it is just not among the standard names.
    QVERIFY(!names.contains(QStringLiteral("&Home")));
}

void tst_VyStandardAction::valuesWithoutRowYieldNothing_data()
{
    // Plain int, because these numbers are not enumerators; the test casts them.
    QTest::addColumn<int>("value");
    QTest::newRow("ActionNone") << 0;
    QTest::newRow("negative") << -1;
    // The highest number in the catalogue is 70, so 71 is the nearest value that must be turned
    // down. It has to move when a command is added at the end.
    QTest::newRow("one past the last") << 71;
    QTest::newRow("far out") << 100000;
}

void tst_VyStandardAction::valuesWithoutRowYieldNothing()
{
    QFETCH(int, value);
    const auto id = StandardAction(value);
    // Serves as receiver and as parent, so an action that was created and then not returned would
    // be found among its children.
    TriggerCounter receiver;
    QCOMPARE(name(id), nullptr);
    QCOMPARE(shortcutForActionId(id), VyStandardShortcut::AccelNone);
    // The internal creation function is called directly as well, so the refusal does not depend on
    // a check made in create() alone.
    QCOMPARE(_k_createInternal(id, &receiver), nullptr);
    QCOMPARE(create(id, &receiver, SLOT(onTriggered()), &receiver), nullptr);
    QVERIFY(receiver.children().isEmpty());
}

void tst_VyStandardAction::actionIsBuiltFromItsRow_data()
{
    QTest::addColumn<StandardAction>("id");
    QTest::addColumn<QString>("objectName");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("toolTip");
    QTest::addColumn<QString>("iconName");
    // Shortcut ids are given as numbers, like the ids in actionIdsWalkTheCatalogueInRowOrder(),
    // and compared after a cast; 0 stands in the row that has no shortcut.
    QTest::addColumn<int>("shortcut");
    QTest::addColumn<QAction::MenuRole>("menuRole");

    // Without a tooltip of its own, QAction derives one from the text.
    QTest::newRow("plain row") << OpenNew << "file_new"
                               << "&New"
                               << "Create new document"
                               << "document-new" << 2 << QAction::NoRole;
    // QAction drops the accelerator marker and the trailing dots for the derived tooltip, so
    // "&Find..." becomes "Find".
    QTest::newRow("no tooltip") << Find << "edit_find"
                                << "&Find..."
                                << "Find"
                                << "edit-find" << 17 << QAction::NoRole;
    // An empty icon name makes the test expect a null icon too, not just an unnamed one.
    QTest::newRow("no icon") << GotoLine << "go_goto_line"
                             << "&Go to Line..."
                             << "Go to Line" << QString() << 32 << QAction::NoRole;
    // Back, Forward, Home and Help are absent from stdNames(), so these four rows make sure that
    // the created action gets a text all the same.
    QTest::newRow("Back: text with a context") << Back << "go_back"
                                               << "&Back"
                                               << "Back"
                                               << "go-previous" << 27 << QAction::NoRole;
    QTest::newRow("Forward: text with a context") << Forward << "go_forward"
                                                  << "&Forward"
                                                  << "Forward"
                                                  << "go-next" << 28 << QAction::NoRole;
    QTest::newRow("Home: text with a context") << Home << "go_home"
                                               << "&Home"
                                               << "Home"
                                               << "go-home" << 21 << QAction::NoRole;
    QTest::newRow("Help: text with a context") << Help << "help"
                                               << "&Help"
                                               << "Help"
                                               << "help-contents" << 42 << QAction::NoRole;
    QTest::newRow("PasteText shares Paste's row data") << PasteText << "edit_paste"
                                                       << "&Paste"
                                                       << "Paste clipboard content"
                                                       << "edit-paste" << 11 << QAction::NoRole;
    // The menu role lets a platform such as macOS move the entry to its application menu; rows
    // without a special role are expected to have NoRole, so that Qt does not guess one from the
    // text.
    QTest::newRow("Quit has the quit role") << Quit << "file_quit"
                                            << "&Quit"
                                            << "Quit application"
                                            << "application-exit" << 6 << QAction::QuitRole;
    // The missing icon comes from the small test theme, which has nothing suitable for this
    // command. everyCatalogueIconShowsInTheCommonThemes() does expect one for it. Adding a
    // matching icon to m_iconTheme would change this row.
    QTest::newRow("Preferences has the preferences role")
        << Preferences << "options_configure"
        << "&Configure Editor..."
        << "Configure Editor" << QString() << 71 << QAction::PreferencesRole;
    QTest::newRow("AboutApp has the about role and no shortcut")
        << AboutApp << "help_about_app"
        << "&About Editor"
        << "About Editor" << QString() << 0 << QAction::AboutRole;
}

void tst_VyStandardAction::actionIsBuiltFromItsRow()
{
    QFETCH(StandardAction, id);
    QFETCH(QString, objectName);
    QFETCH(QString, text);
    QFETCH(QString, toolTip);
    QFETCH(QString, iconName);
    QFETCH(int, shortcut);
    QFETCH(QAction::MenuRole, menuRole);

    QObject parent;
    QAction *action = create(id, nullptr, nullptr, &parent);
    QVERIFY(action);
    QCOMPARE(action->parent(), &parent);
    // Compares the exact class, since qobject_cast would accept a subclass as well. Commands with
    // a class of their own belong in specialCommandsAreActionsOfTheirKind().
    QCOMPARE(action->metaObject(), &QAction::staticMetaObject);
    QCOMPARE(action->objectName(), objectName);
    QCOMPARE(QLatin1String(name(id)), objectName);
    QCOMPARE(action->text(), text);
    QCOMPARE(action->toolTip(), toolTip);
    QCOMPARE(action->icon().name(), iconName);
    QCOMPARE(action->icon().isNull(), iconName.isEmpty());
    QCOMPARE(action->menuRole(), menuRole);
    QCOMPARE(int(shortcutForActionId(id)), shortcut);

    // The expected keys are asked from VyStandardShortcut and not written down, as the bindings
    // may differ between platforms.
    const KeyList keys = VyStandardShortcut::shortcut(shortcutForActionId(id));
    QCOMPARE(action->shortcuts(), keys);
    // The property is set only when there are keys. For AboutApp it must be absent altogether,
    // which is different from holding an empty list.
    QCOMPARE(action->property("defaultShortcuts").isValid(), !keys.isEmpty());
    if (!keys.isEmpty()) {
        QCOMPARE(action->property("defaultShortcuts").value<KeyList>(), keys);
    }
}

void tst_VyStandardAction::convenienceCreatorBuildsItsCommand_data()
{
    QTest::addColumn<CreatorFunction>("creator");
    QTest::addColumn<StandardAction>("id");
// The cast picks one overload out of several, as creators can also be called with just a parent,
// for example cut(parent), or with a member function pointer. The stringized function name becomes
// the row's name. fullScreen() has no row because it takes a window as well; ShowToolbar is
// covered through create() in specialCommandsAreActionsOfTheirKind().
#define VY_CREATOR_ROW(function, id) QTest::newRow(#function) << CreatorFunction(&function) << id;
    VY_CREATOR_ROW(openNew, OpenNew)
    VY_CREATOR_ROW(open, Open)
    VY_CREATOR_ROW(openRecent, OpenRecent)
    VY_CREATOR_ROW(save, Save)
    VY_CREATOR_ROW(saveAs, SaveAs)
    VY_CREATOR_ROW(revert, Revert)
    VY_CREATOR_ROW(close, Close)
    VY_CREATOR_ROW(print, Print)
    VY_CREATOR_ROW(printPreview, PrintPreview)
    VY_CREATOR_ROW(mail, Mail)
    VY_CREATOR_ROW(quit, Quit)
    VY_CREATOR_ROW(undo, Undo)
    VY_CREATOR_ROW(redo, Redo)
    VY_CREATOR_ROW(cut, Cut)
    VY_CREATOR_ROW(copy, Copy)
    VY_CREATOR_ROW(paste, Paste)
    VY_CREATOR_ROW(pasteText, PasteText)
    VY_CREATOR_ROW(clear, Clear)
    VY_CREATOR_ROW(selectAll, SelectAll)
    VY_CREATOR_ROW(deselect, Deselect)
    VY_CREATOR_ROW(find, Find)
    VY_CREATOR_ROW(findNext, FindNext)
    VY_CREATOR_ROW(findPrev, FindPrev)
    VY_CREATOR_ROW(replace, Replace)
    VY_CREATOR_ROW(actualSize, ActualSize)
    VY_CREATOR_ROW(fitToPage, FitToPage)
    VY_CREATOR_ROW(fitToWidth, FitToWidth)
    VY_CREATOR_ROW(fitToHeight, FitToHeight)
    VY_CREATOR_ROW(zoomIn, ZoomIn)
    VY_CREATOR_ROW(zoomOut, ZoomOut)
    VY_CREATOR_ROW(zoom, Zoom)
    VY_CREATOR_ROW(redisplay, Redisplay)
    VY_CREATOR_ROW(up, Up)
    VY_CREATOR_ROW(back, Back)
    VY_CREATOR_ROW(forward, Forward)
    VY_CREATOR_ROW(home, Home)
    VY_CREATOR_ROW(prior, Prior)
    VY_CREATOR_ROW(next, Next)
    VY_CREATOR_ROW(goTo, GoTo)
    VY_CREATOR_ROW(gotoPage, GotoPage)
    VY_CREATOR_ROW(gotoLine, GotoLine)
    VY_CREATOR_ROW(firstPage, FirstPage)
    VY_CREATOR_ROW(lastPage, LastPage)
    VY_CREATOR_ROW(documentBack, DocumentBack)
    VY_CREATOR_ROW(documentForward, DocumentForward)
    VY_CREATOR_ROW(addBookmark, AddBookmark)
    VY_CREATOR_ROW(editBookmarks, EditBookmarks)
    VY_CREATOR_ROW(spelling, Spelling)
    VY_CREATOR_ROW(showMenubar, ShowMenubar)
    VY_CREATOR_ROW(showStatusbar, ShowStatusbar)
    VY_CREATOR_ROW(saveOptions, SaveOptions)
    VY_CREATOR_ROW(keyBindings, KeyBindings)
    VY_CREATOR_ROW(preferences, Preferences)
    VY_CREATOR_ROW(configureToolbars, ConfigureToolbars)
    VY_CREATOR_ROW(configureNotifications, ConfigureNotifications)
    VY_CREATOR_ROW(help, Help)
    VY_CREATOR_ROW(helpContents, HelpContents)
    VY_CREATOR_ROW(whatsThis, WhatsThis)
    VY_CREATOR_ROW(tipOfDay, TipOfDay)
    VY_CREATOR_ROW(reportBug, ReportBug)
    VY_CREATOR_ROW(switchApplicationLanguage, SwitchApplicationLanguage)
    VY_CREATOR_ROW(aboutApp, AboutApp)
    VY_CREATOR_ROW(aboutVyra, AboutVyra)
    VY_CREATOR_ROW(deleteFile, DeleteFile)
    VY_CREATOR_ROW(renameFile, RenameFile)
    VY_CREATOR_ROW(moveToTrash, MoveToTrash)
    VY_CREATOR_ROW(donate, Donate)
    VY_CREATOR_ROW(hamburgerMenu, HamburgerMenu)
#undef VY_CREATOR_ROW
}

void tst_VyStandardAction::convenienceCreatorBuildsItsCommand()
{
    QFETCH(CreatorFunction, creator);
    QFETCH(StandardAction, id);
    QObject parent;
    const QAction *action = creator(nullptr, nullptr, &parent);
    QVERIFY(action);
    QCOMPARE(action->parent(), &parent);
    QCOMPARE(action->objectName(), QLatin1String(name(id)));
    // Comparing with what create() builds avoids a second table of texts. Both actions are
    // children of parent and go away with it.
    QCOMPARE(action->text(), create(id, nullptr, nullptr, &parent)->text());
}

void tst_VyStandardAction::watcherUpdatesExactlyTheActionsOfTheChangedShortcut()
{
    // Help and HelpContents share one standard shortcut, New has another and AboutApp has none, so
    // one announcement shows both who must follow and who must not.
    QObject parent;
    QAction *helpAction = help(nullptr, nullptr, &parent);
    QAction *contents = helpContents(nullptr, nullptr, &parent);
    QAction *newAction = openNew(nullptr, nullptr, &parent);
    QAction *about = aboutApp(nullptr, nullptr, &parent);
    const KeyList newKeys = newAction->shortcuts();
    QVERIFY(!about->property("defaultShortcuts").isValid());

    const KeyList helpKeys { QKeySequence(Qt::Key_F2), QKeySequence(Qt::CTRL | Qt::Key_F1) };
    // The signal is emitted directly, without changing a stored shortcut. The actions therefore
    // have to take the keys from the signal's argument; reading them back from VyStandardShortcut
    // would give the old ones.
    Q_EMIT VyStandardShortcut::shortcutWatcher()->shortcutChanged(VyStandardShortcut::Help, helpKeys);
    for (const QAction *action : { helpAction, contents }) {
        QCOMPARE(action->shortcuts(), helpKeys);
        // The defaults move along with the active keys, so going back to the default later leads
        // to the announced keys and not to those from the time of creation.
        QCOMPARE(action->property("defaultShortcuts").value<KeyList>(), helpKeys);
    }
    QCOMPARE(newAction->shortcuts(), newKeys);
    QVERIFY(about->shortcuts().isEmpty());

    // A row without a standard shortcut follows announcements for "no shortcut" too.
    const KeyList aboutKeys { QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_A) };
    Q_EMIT VyStandardShortcut::shortcutWatcher()->shortcutChanged(VyStandardShortcut::AccelNone, aboutKeys);
    QCOMPARE(about->shortcuts(), aboutKeys);
    QCOMPARE(about->property("defaultShortcuts").value<KeyList>(), aboutKeys);
    // The other direction: an announcement for AccelNone must not reach actions that do have a
    // standard shortcut.
    QCOMPARE(helpAction->shortcuts(), helpKeys);

    // The announced list replaces whatever the user set meanwhile, also by an empty one.
    helpAction->setShortcut(QKeySequence(Qt::Key_F9));
    Q_EMIT VyStandardShortcut::shortcutWatcher()->shortcutChanged(VyStandardShortcut::Help, KeyList());
    QVERIFY(helpAction->shortcuts().isEmpty());
    QCOMPARE(helpAction->property("defaultShortcuts").value<KeyList>(), KeyList());
}

void tst_VyStandardAction::watcherConnectionEndsWithTheAction()
{
    // Under AddressSanitizer a connection outliving its action is a use after free.
    QPointer<QAction> action = save(nullptr, nullptr, nullptr);
    // There is no parent, so this is the only deletion. It has to come before the signal, as the
    // point is what the signal does once the action is gone.
    delete action;
    Q_EMIT VyStandardShortcut::shortcutWatcher()->shortcutChanged(VyStandardShortcut::Save,
                                                                  { QKeySequence(Qt::Key_F3) });
    QVERIFY(action.isNull());
}

void tst_VyStandardAction::collectionGetsTheAction_data()
{
    // The derived class has its own Q_OBJECT and hence its own class name. Recognising a
    // collection by comparing the class name alone would miss it; the row is there to demand that
    // inheritance counts.
    QTest::addColumn<bool>("derived");
    QTest::newRow("the collection class itself") << false;
    QTest::newRow("a class derived from it") << true;
}

void tst_VyStandardAction::collectionGetsTheAction()
{
    QFETCH(bool, derived);
    // Both branches meet in a pointer to the base class, and QObject's virtual destructor lets the
    // scoped pointer delete either.
    QScopedPointer<VyActionCollection> collection(derived ? new DerivedActionCollection : new VyActionCollection);
    QAction *first = create(Undo, nullptr, nullptr, collection.data());
    QAction *second = findNext(nullptr, nullptr, collection.data());
    // The form that takes nothing but a parent has to register the action as well.
    QAction *automatic = cut(collection.data());
    QCOMPARE(first->parent(), collection.data());
    // A list of pairs checks three things in one comparison: the name used for registration, the
    // pointer, and that each action was added once and in order of creation.
    const QList<QPair<QString, QAction *>> expected { { QStringLiteral("edit_undo"), first },
                                                      { QStringLiteral("edit_find_next"), second },
                                                      { QStringLiteral("edit_cut"), automatic } };
    QCOMPARE(collection->added, expected);
}

void tst_VyStandardAction::actionDeletedByTheCollectionIsNotReturned()
{
    VyActionCollection collection;
    // Makes the collection delete an action as soon as it is added. The creator must notice that
    // and return null, since the pointer it holds no longer refers to an object.
    collection.refuseActions = true;
    TriggerCounter receiver;
    QCOMPARE(create(Save, &receiver, SLOT(onTriggered()), &collection), nullptr);
    QCOMPARE(cut(&collection), nullptr);
    // Nothing may stay behind as a child of the collection either.
    QVERIFY(collection.children().isEmpty());
}

void tst_VyStandardAction::receiverSlotIsConnected_data()
{
    QTest::addColumn<StandardAction>("id");
    QTest::addColumn<bool>("withReceiver");
    QTest::addColumn<bool>("withSlot");
    // Two counts tell a direct connection from a queued one: a direct slot has run when trigger()
    // returns, a queued one runs later from the event loop.
    QTest::addColumn<int>("countRightAfterTrigger");
    QTest::addColumn<int>("countAfterEventLoop");
    QTest::newRow("direct") << Save << true << true << 1 << 1;
    // Goes from 0 to 1: the slot has not run when trigger() returns and is delivered once events
    // are processed.
    QTest::newRow("ConfigureToolbars is queued") << ConfigureToolbars << true << true << 0 << 1;
    QTest::newRow("null slot connects nothing") << Save << true << false << 0 << 0;
    QTest::newRow("null receiver connects nothing") << Save << false << true << 0 << 0;
}

void tst_VyStandardAction::receiverSlotIsConnected()
{
    QFETCH(StandardAction, id);
    QFETCH(bool, withReceiver);
    QFETCH(bool, withSlot);
    QFETCH(int, countRightAfterTrigger);
    QFETCH(int, countAfterEventLoop);

    TriggerCounter counter;
    // Declared after the counter, so the action is destroyed first. It has no parent, and the
    // scoped pointer deletes it even if a check fails.
    QScopedPointer<QAction> action(
        create(id, withReceiver ? &counter : nullptr, withSlot ? SLOT(onTriggered()) : nullptr, nullptr));
    QVERIFY(action);
    // The spy shows that the action did fire, so a count of 0 in the null rows means that nothing
    // was connected and not that nothing happened.
    QSignalSpy triggered(action.data(), &QAction::triggered);
    action->trigger();
    QCOMPARE(triggered.count(), 1);
    QCOMPARE(counter.count, countRightAfterTrigger);
    QTRY_COMPARE(counter.count, countAfterEventLoop);
    // QTRY_COMPARE returns as soon as the values match, which for an expected 0 is at once.
    // Processing the events first gives an unwanted queued call the chance to show itself.
    if (countAfterEventLoop == 0) {
        QCoreApplication::processEvents();
        QCOMPARE(counter.count, 0);
    }
}

void tst_VyStandardAction::applicationNameFillsThePlaceholder_data()
{
    QTest::addColumn<QString>("displayName");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QStringList>("texts");
    QTest::newRow("display name") << "Editor"
                                  << "vyeditor"
                                  << QStringList({ QStringLiteral("&Configure Editor..."),
                                                   QStringLiteral("Editor &Handbook"),
                                                   QStringLiteral("&About Editor") });
    // Qt falls back to the application name when the display name is empty, so the texts read
    // "vyeditor".
    QTest::newRow("no display name: the application name")
        << QString() << "vyeditor"
        << QStringList({ QStringLiteral("&Configure vyeditor..."), QStringLiteral("vyeditor &Handbook"),
                         QStringLiteral("&About vyeditor") });
    // The name must go in with a single substitution. If the filled text went through another
    // arg() call, the "%1" inside "50%1 Off" would be taken for a placeholder and replaced.
    QTest::newRow("a name with a placeholder of its own")
        << "50%1 Off" << QString()
        << QStringList({ QStringLiteral("&Configure 50%1 Off..."), QStringLiteral("50%1 Off &Handbook"),
                         QStringLiteral("&About 50%1 Off") });
}

void tst_VyStandardAction::applicationNameFillsThePlaceholder()
{
    QFETCH(QString, displayName);
    QFETCH(QString, name);
    QFETCH(QStringList, texts);
    // Declared before the parent, so the actions are destroyed before the names are restored.
    ApplicationStateGuard guard;
    // An empty name in a row means that the application name is left as it is, not that it is
    // cleared.
    if (!name.isEmpty()) {
        QCoreApplication::setApplicationName(name);
    }
    QGuiApplication::setApplicationDisplayName(displayName);
    QObject parent;
    // The texts in a row are listed in the order of these three calls: Preferences, HelpContents,
    // AboutApp.
    QCOMPARE(preferences(nullptr, nullptr, &parent)->text(), texts.at(0));
    QCOMPARE(helpContents(nullptr, nullptr, &parent)->text(), texts.at(1));
    QCOMPARE(aboutApp(nullptr, nullptr, &parent)->text(), texts.at(2));
}

void tst_VyStandardAction::rightToLeftMirrorsOnlyTheDirectionalIcons_data()
{
    QTest::addColumn<StandardAction>("id");
    QTest::addColumn<QString>("iconName");
    // Back normally has "go-previous", so this row and the next swap the two names. The same goes
    // for the page pairs below.
    QTest::newRow("Back") << Back << "go-next";
    QTest::newRow("Forward") << Forward << "go-previous";
    QTest::newRow("Prior") << Prior << "go-next-view-page";
    QTest::newRow("Next") << Next << "go-previous-view-page";
    QTest::newRow("FirstPage") << FirstPage << "go-last-view-page";
    QTest::newRow("LastPage") << LastPage << "go-first-view-page";
    QTest::newRow("DocumentBack") << DocumentBack << "go-next";
    QTest::newRow("DocumentForward") << DocumentForward << "go-previous";
    // Vertical and symmetric icons have no reading direction, so these last four rows guard
    // against mirroring too much.
    QTest::newRow("Up keeps its icon") << Up << "go-up";
    QTest::newRow("Home keeps its icon") << Home << "go-home";
    QTest::newRow("FindNext keeps its icon") << FindNext << "go-down-search";
    QTest::newRow("ZoomIn keeps its icon") << ZoomIn << "zoom-in";
}

void tst_VyStandardAction::rightToLeftMirrorsOnlyTheDirectionalIcons()
{
    QFETCH(StandardAction, id);
    QFETCH(QString, iconName);
    ApplicationStateGuard guard;
    // Has to precede the creation, because the icon is chosen then. Switching back afterwards
    // shows that an existing action does not follow a later change of direction.
    QGuiApplication::setLayoutDirection(Qt::RightToLeft);
    QObject parent;
    QAction *action = create(id, nullptr, nullptr, &parent);
    QCOMPARE(action->icon().name(), iconName);
    QGuiApplication::setLayoutDirection(Qt::LeftToRight);
    QCOMPARE(action->icon().name(), iconName); // built once, kept
}

void tst_VyStandardAction::donateIconFollowsTheCurrency_data()
{
    QTest::addColumn<QLocale>("locale");
    QTest::addColumn<QString>("iconName");
    // Germany's currency code is EUR and that of the United States is USD, which select the two
    // special icons. The C locale has no code and gets the general one.
    QTest::newRow("euro") << QLocale(QLocale::German, QLocale::Germany) << "help-donate-eur";
    QTest::newRow("dollar") << QLocale(QLocale::English, QLocale::UnitedStates) << "help-donate-usd";
    QTest::newRow("no currency code") << QLocale::c() << "help-donate";
}

void tst_VyStandardAction::donateIconFollowsTheCurrency()
{
    QFETCH(QLocale, locale);
    QFETCH(QString, iconName);
    ApplicationStateGuard guard;
    // Changes what a default-constructed QLocale means from here on; the guard above puts the old
    // default back.
    QLocale::setDefault(locale);
    QObject parent;
    QCOMPARE(donate(nullptr, nullptr, &parent)->icon().name(), iconName);
}

void tst_VyStandardAction::missingIconsFallBackToNamesOfTheSameMeaning_data()
{
    QTest::addColumn<StandardAction>("id");
    QTest::addColumn<QLocale>("locale");
    QTest::addColumn<Qt::LayoutDirection>("direction");
    // Each row brings its own theme, so what is missing from the list is as much a part of the
    // case as what is in it.
    QTest::addColumn<QStringList>("themeIcons");
    QTest::addColumn<QString>("iconName");
    const QLocale c = QLocale::c();
    const QLocale euro(QLocale::German, QLocale::Germany);
    const Qt::LayoutDirection ltr = Qt::LeftToRight;
    const QStringList hamburgerIcons { QStringLiteral("application-menu"), QStringLiteral("open-menu-symbolic") };
    QTest::newRow("the catalogue's name where the theme has it")
        << HamburgerMenu << c << ltr << hamburgerIcons << "application-menu";
    QTest::newRow("else a name of the same meaning")
        << HamburgerMenu << c << ltr << QStringList { QStringLiteral("open-menu-symbolic") } << "open-menu-symbolic";
    // Both icons are present, so the result shows the order of the chain: "configure" is tried
    // before "preferences-system".
    QTest::newRow("the first of the chain that the theme has")
        << ConfigureToolbars << c << ltr
        << QStringList { QStringLiteral("configure"), QStringLiteral("preferences-system") } << "configure";
    QTest::newRow("the last of the chain")
        << ConfigureToolbars << c << ltr << QStringList { QStringLiteral("preferences-system") }
        << "preferences-system";
    QTest::newRow("none of the chain: no icon") << ConfigureToolbars << c << ltr << QStringList() << QString();
    // The theme lacks "help-donate-eur". Dropping the currency comes before changing the motif, so
    // "help-donate" wins although "emblem-favorite" is there as well.
    QTest::newRow("the currency's donate icon, else the general one")
        << Donate << euro << ltr << QStringList { QStringLiteral("help-donate"), QStringLiteral("emblem-favorite") }
        << "help-donate";
    QTest::newRow("the general donate icon's fallback")
        << Donate << euro << ltr << QStringList { QStringLiteral("emblem-favorite") } << "emblem-favorite";
    // Mirroring comes first, then the fallback: Prior becomes "go-next-view-page", which the theme
    // lacks, and that falls back to "go-next". Doing it the other way round without mirroring
    // would pick "go-previous", which is why the theme offers both.
    QTest::newRow("right to left: the fallback of the mirrored name")
        << Prior << c << Qt::RightToLeft << QStringList { QStringLiteral("go-previous"), QStringLiteral("go-next") }
        << "go-next";
}

void tst_VyStandardAction::missingIconsFallBackToNamesOfTheSameMeaning()
{
    QFETCH(StandardAction, id);
    QFETCH(QLocale, locale);
    QFETCH(Qt::LayoutDirection, direction);
    QFETCH(QStringList, themeIcons);
    QFETCH(QString, iconName);
    ApplicationStateGuard guard;
    QLocale::setDefault(locale);
    QGuiApplication::setLayoutDirection(direction);
    // Kept as a named local so that it lives until the comparisons are done; a temporary would be
    // gone before the action is created.
    const VyTestIconTheme theme(themeIcons);
    QVERIFY(theme.isValid());
    QObject parent;
    const QIcon icon = create(id, nullptr, nullptr, &parent)->icon();
    QCOMPARE(icon.name(), iconName);
    // Checks the null state too, since an empty name alone would not prove that there is no icon.
    QCOMPARE(icon.isNull(), iconName.isEmpty());
}

void tst_VyStandardAction::everyCatalogueIconShowsInTheCommonThemes()
{
    // The theme installed with the project's packages, as adopters have it; it inherits hicolor.
    const QString themes = QStringLiteral("/usr/share/icons");
    if (!QFile::exists(themes + QStringLiteral("/Adwaita/index.theme"))
        || !QFile::exists(themes + QStringLiteral("/hicolor/index.theme"))) {
        // Leaves the test before any theme setting is changed, so there is nothing to restore on
        // this path.
        QSKIP("needs the Adwaita and hicolor icon themes");
    }
    const QString previousTheme = QIcon::themeName();
    const QStringList previousPaths = QIcon::themeSearchPaths();
    QIcon::setThemeSearchPaths({ themes });
    QIcon::setThemeName(QStringLiteral("Adwaita"));
    QStringList withoutIcon;
    QObject parent;
    const QList<StandardAction> ids = actionIds();
    for (StandardAction id : ids) {
        // AboutApp is left out because its icon comes from the application's window icon or about
        // data and not from the catalogue.
        if (id != AboutApp && create(id, nullptr, nullptr, &parent)->icon().isNull()) {
            withoutIcon.append(QLatin1String(name(id)));
        }
    }
    // Restored before the comparison and not after it: a failing QCOMPARE returns at once, and the
    // tests that follow would then look up their icons in Adwaita. ApplicationStateGuard does not
    // cover the theme.
    QIcon::setThemeSearchPaths(previousPaths);
    QIcon::setThemeName(previousTheme);
    // Five rows have no icon name; the themes have nothing that means reporting a bug, nor
    // the family's logo.
    QCOMPARE(
        withoutIcon,
        QStringList({ QStringLiteral("go_goto"), QStringLiteral("go_goto_line"), QStringLiteral("options_show_toolbar"),
                      QStringLiteral("options_show_statusbar"), QStringLiteral("options_save_options"),
                      QStringLiteral("help_report_bug"), QStringLiteral("help_about_vyra") }));
}

void tst_VyStandardAction::specialCommandsAreActionsOfTheirKind_data()
{
    QTest::addColumn<StandardAction>("id");
    // Class names are compared as text, so the toggle and hamburger classes can be checked without
    // their headers.
    QTest::addColumn<QByteArray>("className");
    QTest::addColumn<bool>("checkable");
    QTest::addColumn<bool>("checked");
    QTest::addColumn<bool>("whatsThis");
    QTest::newRow("OpenRecent") << OpenRecent << QByteArray("VyRecentFilesAction") << false << false << false;
    QTest::newRow("ShowMenubar") << ShowMenubar << QByteArray("VyToggleAction") << true << true << true;
    QTest::newRow("ShowToolbar") << ShowToolbar << QByteArray("VyToggleAction") << true << true << false;
    QTest::newRow("ShowStatusbar") << ShowStatusbar << QByteArray("VyToggleAction") << true << true << true;
    // Starts unchecked, unlike the three toggles for bars: those parts of a window are taken to be
    // visible at first, full screen is not.
    QTest::newRow("FullScreen") << FullScreen << QByteArray("VyToggleFullScreenAction") << true << false << false;
    QTest::newRow("HamburgerMenu") << HamburgerMenu << QByteArray("VyHamburgerMenu") << false << false << false;
}

void tst_VyStandardAction::specialCommandsAreActionsOfTheirKind()
{
    QFETCH(StandardAction, id);
    QFETCH(QByteArray, className);
    QFETCH(bool, checkable);
    QFETCH(bool, checked);
    QFETCH(bool, whatsThis);
    QObject parent;
    QAction *action = create(id, nullptr, nullptr, &parent);
    QCOMPARE(QByteArray(action->metaObject()->className()), className);
    QCOMPARE(action->parent(), &parent);
    QCOMPARE(action->objectName(), QLatin1String(name(id)));
    QCOMPARE(action->isCheckable(), checkable);
    QCOMPARE(action->isChecked(), checked);
    QCOMPARE(action->menuRole(), QAction::NoRole);
    QCOMPARE(!action->whatsThis().isEmpty(), whatsThis);
    // One text serves both states.
    const QString text = action->text();
    QVERIFY(!text.isEmpty());
    // Flips away from the initial state, so toggles that start checked and those that start
    // unchecked are both tried in their other state.
    action->setChecked(!checked);
    QCOMPARE(action->text(), text);
}

void tst_VyStandardAction::aboutAppShowsTheApplicationIcon_data()
{
    QTest::addColumn<bool>("windowIcon");
    QTest::addColumn<QString>("programIconName");
    QTest::addColumn<QString>("iconName");
    QTest::newRow("the window icon first") << true << "document-new"
                                           << "vy-window-icon";
    QTest::newRow("else the program icon") << false << "document-new"
                                           << "document-new";
    // The name is set but no theme icon matches it; the action must then have a null icon, not an
    // icon that merely draws nothing.
    QTest::newRow("else none") << false << "vy-missing-icon" << QString();
}

void tst_VyStandardAction::aboutAppShowsTheApplicationIcon()
{
    QFETCH(bool, windowIcon);
    QFETCH(QString, programIconName);
    QFETCH(QString, iconName);
    ApplicationStateGuard guard;
    // An empty icon clears the window icon, which otherwise takes precedence and would hide the
    // program icon that the other rows are about.
    QApplication::setWindowIcon(windowIcon ? QIcon::fromTheme(QStringLiteral("edit-find")) : QIcon());
    // Changes a copy of the current data and sets it as a whole, so the remaining about data stays
    // as it was.
    VyAboutData about = VyAboutData::applicationData();
    about.setProgramIconName(programIconName);
    VyAboutData::setApplicationData(about);
    QObject parent;
    const QIcon icon = aboutApp(nullptr, nullptr, &parent)->icon();
    if (windowIcon) {
        QCOMPARE(icon.name(), QStringLiteral("edit-find"));
    } else {
        QCOMPARE(icon.name(), iconName);
        QCOMPARE(icon.isNull(), iconName.isEmpty());
    }
}

void tst_VyStandardAction::openRecentDeliversThePickedUrl()
{
    QObject parent;
    TriggerCounter receiver;
    // SLOT(open(QUrl)) matches open(const QUrl &), because Qt normalizes const references in
    // signatures. The cast gives null if the action is of another class, which the next line
    // catches.
    auto *recent = qobject_cast<VyRecentFilesAction *>(openRecent(&receiver, SLOT(open(QUrl)), &parent));
    QVERIFY(recent);
    const QUrl url = QUrl::fromLocalFile(QStringLiteral("/srv/notes.txt"));
    // The only URL added, so it is the first entry of the menu that is triggered below. The file
    // itself is not created by the test.
    recent->addUrl(url);
    recent->menu()->actions().first()->trigger();
    QCOMPARE(receiver.opened, QList<QUrl> { url });
    // The URL must arrive through open() alone; the plain slot was not asked for.
    QCOMPARE(receiver.count, 0);
}

void tst_VyStandardAction::fullScreenCreatorGivesTheActionItsWindow()
{
    QWidget window;
    // Kept apart from the window, so that window() can be right only if the creator passed the
    // window on and did not just use the parent.
    QObject parent;
    TriggerCounter receiver;
    auto *action =
        qobject_cast<VyToggleFullScreenAction *>(fullScreen(&receiver, SLOT(onTriggered()), &window, &parent));
    QVERIFY(action);
    QCOMPARE(action->window(), &window);
    action->trigger();
    // One trigger has to do both: change the state of the window and reach the receiver's slot,
    // exactly once.
    QVERIFY(window.isFullScreen());
    QCOMPARE(receiver.count, 1);

    auto *direct = qobject_cast<VyToggleFullScreenAction *>(create(FullScreen, nullptr, nullptr, &parent));
    QVERIFY(direct);
    // create() has no parameter for a window, so an action made that way starts without one and
    // the caller has to supply it.
    QCOMPARE(direct->window(), nullptr);

    // An action the collection deleted at once gets no window: nothing is left to get it.
    VyActionCollection collection;
    collection.refuseActions = true;
    QCOMPARE(fullScreen(nullptr, nullptr, &window, &collection), nullptr);
}

// Creates the QApplication before the test object, so the environment and icon theme held as
// members are constructed with the application in place. The moc file is included below because
// the classes with Q_OBJECT are defined in this source file.
QTEST_MAIN(tst_VyStandardAction)
#include "tst_vystandardaction.moc"
