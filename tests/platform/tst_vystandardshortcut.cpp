// SPDX-FileCopyrightText: 2026 The VyPrefPanes developers
// SPDX-License-Identifier: MIT

#include <vyconfig.h>
#include <vyconfiggroup.h>
#include <vysharedconfig.h>
#include <vystandardshortcut.h>

#include <vystandardshortcut_p.h>
#include <vytestenvironment.h>

#include <QCoreApplication>
#include <QFile>
#include <QHash>
#include <QScopedPointer>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTest>

#include <atomic>
#include <thread>
#include <vector>

using namespace VyStandardShortcut;

namespace
{
// Builds expected lists through the same split() the tests exercise, so a parser error could hide
// on both sides of a comparison; splitToleratesOddText() closes that gap by comparing with plain
// strings.
QList<QKeySequence> keys(const char *portableText)
{
    return StandardShortcutText::split(QString::fromLatin1(portableText));
}

// The user's own globals file. The path is worked out at each call, so it follows the environment
// in force at that moment. Tests write here directly when the content must not come from VyConfig.
QString globalsPath()
{
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) + QStringLiteral("/vyglobals");
}

// The globals file of the system configuration folder vy_add_test gives every test.
QString systemGlobalsPath()
{
    // The last folder of the list is the one that counts: "/a:/b" gives "/b/vyglobals". split()
    // returns at least one item here, so constLast() has something to return even when the
    // variable is unset.
    return qEnvironmentVariable("XDG_CONFIG_DIRS").split(QLatin1Char(':')).constLast() + QStringLiteral("/vyglobals");
}

// What a fresh reader of the globals file finds for \a key, or "<absent>".
QString storedEntry(const QString &key)
{
    // A new object for each call reads what is on disk, not what an earlier handle remembers. The
    // tests also need it to leave the system file out: with Undo=Ctrl+Z only there, the answer has
    // to be "<absent>".
    VyConfig config(QStringLiteral("vyglobals"), VyConfig::SimpleConfig);
    const VyConfigGroup group = config.group(QStringLiteral("Shortcuts"));
    // hasKey() keeps two cases apart that readEntry() alone would merge: an entry stored with an
    // empty value, meaning no keys, and no entry at all, meaning the default applies.
    return group.hasKey(key) ? group.readEntry(key, QString()) : QStringLiteral("<absent>");
}
} // namespace

// Checks the standard shortcuts against real configuration files: built-in defaults, the user's
// globals and the system's globals. Qt Test runs init() before and cleanup() after each test
// function and each data row, so a test may write either file without disturbing the next. A
// function ending in _data() fills the table for the test of the same name. Changes are made
// either through saveShortcut(), or behind the library's back by writing a file or syncing a
// separate VyConfig.
class tst_VyStandardShortcut : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init();
    void cleanup();

    void defaultsAreTheConventionalBindings_data();
    void defaultsAreTheConventionalBindings();
    void nameIsTheConfigurationKey_data();
    void nameIsTheConfigurationKey();
    void findAnswersTheIdentifierOfAKeySequence();
    void savedOverrideIsStoredAndAnnounced();
    void resetToTheDefaultDeletesTheOverride();
    void emptyOverrideLeavesNoKeys();
    void savingTheCurrentShortcutAnnouncesNothing();
    void savingForNoIdentifierIsRefused();
    void overrideWrittenByAnotherProgramIsRead();
    void systemFileChangesAreReadDuringTheSession();
    void savingTheDefaultOverASystemChoiceStoresIt();
    void changesByAnotherProgramAreAnnounced();
    void threadsReadWhileTheFileIsReplaced();
    void unreadableOverrideKeepsTheDefault_data();
    void unreadableOverrideKeepsTheDefault();
    void noKeySequenceBelongsToTwoShortcuts();
    void splitToleratesOddText_data();
    void splitToleratesOddText();
    void everyDefaultSurvivesItsTextForm();

private:
    // Held by pointer so that it can be torn down and rebuilt between tests; it is null outside
    // the span from init() to cleanup().
    QScopedPointer<VyTestEnvironment> m_environment;
};

void tst_VyStandardShortcut::init()
{
    // The new environment is constructed before reset() deletes an old one. Two never overlap,
    // because cleanup() has already emptied the pointer.
    m_environment.reset(new VyTestEnvironment);
}

void tst_VyStandardShortcut::cleanup()
{
    m_environment.reset();
    // A system file left behind would change the shortcuts of the next test. Where a test wrote
    // none, remove() just returns false, which is ignored.
    QFile::remove(systemGlobalsPath());
}

void tst_VyStandardShortcut::defaultsAreTheConventionalBindings_data()
{
    QTest::addColumn<int>("id");
    QTest::addColumn<QString>("expected");

    QTest::newRow("New") << int(New) << QStringLiteral("Ctrl+N");
    QTest::newRow("Open") << int(Open) << QStringLiteral("Ctrl+O");
    QTest::newRow("Quit, the same on every platform") << int(Quit) << QStringLiteral("Ctrl+Q");
    QTest::newRow("Redo") << int(Redo) << QStringLiteral("Ctrl+Shift+Z");
    QTest::newRow("Cut with its alternate") << int(Cut) << QStringLiteral("Ctrl+X; Shift+Del");
    QTest::newRow("Paste with its alternate") << int(Paste) << QStringLiteral("Ctrl+V; Shift+Ins");
    // In "Ctrl++" the first plus joins and the second is the key.
    QTest::newRow("ZoomIn with its alternate") << int(ZoomIn) << QStringLiteral("Ctrl++; Ctrl+=");
    QTest::newRow("Help") << int(Help) << QStringLiteral("F1");
    QTest::newRow("Preferences") << int(Preferences) << QStringLiteral("Ctrl+Alt+,");
    QTest::newRow("Delete moves to the trash") << int(MoveToTrash) << QStringLiteral("Del");
    QTest::newRow("deleting for good takes no single key") << int(DeleteFile) << QString();
    QTest::newRow("Donate, the last identifier") << int(Donate) << QString();
    QTest::newRow("OpenRecent has none") << int(OpenRecent) << QString();
    QTest::newRow("AccelNone") << int(AccelNone) << QString();
    // Donate is the last identifier, so this number and the negative one below name no shortcut.
    // Both lookups must answer an empty list for them.
    QTest::newRow("one past the last") << int(StandardShortcutCount) << QString();
    QTest::newRow("negative") << -1 << QString();
}

void tst_VyStandardShortcut::defaultsAreTheConventionalBindings()
{
    QFETCH(int, id);
    QFETCH(QString, expected);
    const auto shortcutId = StandardShortcut(id);
    // Comparing the joined text also checks the order, primary key first and alternate second, and
    // makes a failure readable. An empty list joins to an empty string.
    QCOMPARE(StandardShortcutText::join(hardcodedDefaultShortcut(shortcutId)), expected);
    // Nothing is stored in the fresh environment, so the shortcut in force has to equal the
    // built-in one.
    QCOMPARE(StandardShortcutText::join(shortcut(shortcutId)), expected);
}

void tst_VyStandardShortcut::nameIsTheConfigurationKey_data()
{
    QTest::addColumn<int>("id");
    QTest::addColumn<QString>("expected");

    QTest::newRow("first") << int(Open) << QStringLiteral("Open");
    QTest::newRow("camel case") << int(ZoomIn) << QStringLiteral("ZoomIn");
    QTest::newRow("last") << int(Donate) << QStringLiteral("Donate");
    // Values that stand for no shortcut have no name, and so no key in the configuration.
    QTest::newRow("AccelNone") << int(AccelNone) << QString();
    QTest::newRow("one past the last") << int(StandardShortcutCount) << QString();
}

void tst_VyStandardShortcut::nameIsTheConfigurationKey()
{
    QFETCH(int, id);
    QFETCH(QString, expected);
    QCOMPARE(name(StandardShortcut(id)), expected);
}

void tst_VyStandardShortcut::findAnswersTheIdentifierOfAKeySequence()
{
    QCOMPARE(find(QKeySequence(Qt::CTRL | Qt::Key_Q)), Quit);
    // Shift+Del is the second sequence of Cut, so the search must go beyond each shortcut's first
    // one.
    QCOMPARE(find(QKeySequence(Qt::SHIFT | Qt::Key_Delete)), Cut);
    QCOMPARE(find(QKeySequence(Qt::CTRL | Qt::ALT | Qt::SHIFT | Qt::Key_F12)), AccelNone);
    // Several shortcuts have no keys by default; an empty sequence must still not be taken as a
    // match for one of them.
    QCOMPARE(find(QKeySequence()), AccelNone);

    // The search has to follow the shortcuts in force rather than the defaults: the new sequence
    // leads to Quit, and Ctrl+Q, which nothing else uses, leads nowhere.
    saveShortcut(Quit, keys("Ctrl+Alt+Shift+F12"));
    QCOMPARE(find(QKeySequence(Qt::CTRL | Qt::ALT | Qt::SHIFT | Qt::Key_F12)), Quit);
    QCOMPARE(find(QKeySequence(Qt::CTRL | Qt::Key_Q)), AccelNone);
}

void tst_VyStandardShortcut::savedOverrideIsStoredAndAnnounced()
{
    QSignalSpy spy(shortcutWatcher(), &VyStandardShortcutWatcher::shortcutChanged);
    // The second sequence has the separator character as its key, so this also checks that a
    // semicolon survives being stored and read.
    const QList<QKeySequence> chosen = keys("Ctrl+Shift+Q; Ctrl+;");

    saveShortcut(Quit, chosen);

    // No event loop runs between the save and this check, so the signal must be emitted before
    // saveShortcut() returns.
    QCOMPARE(spy.count(), 1);
    QCOMPARE(spy.at(0).at(0).value<StandardShortcut>(), Quit);
    QCOMPARE(spy.at(0).at(1).value<QList<QKeySequence>>(), chosen);
    QCOMPARE(shortcut(Quit), chosen);
    // An override changes only the shortcut in force, never the built-in one.
    QCOMPARE(hardcodedDefaultShortcut(Quit), keys("Ctrl+Q"));
    // Synced: a fresh reader of the file finds it.
    QCOMPARE(storedEntry(QStringLiteral("Quit")), QStringLiteral("Ctrl+Shift+Q; Ctrl+;"));
}

void tst_VyStandardShortcut::resetToTheDefaultDeletesTheOverride()
{
    saveShortcut(Undo, keys("Alt+Backspace"));
    QCOMPARE(storedEntry(QStringLiteral("Undo")), QStringLiteral("Alt+Backspace"));
    // Created after the first save, so that only the reset is counted.
    QSignalSpy spy(shortcutWatcher(), &VyStandardShortcutWatcher::shortcutChanged);

    saveShortcut(Undo, keys("Ctrl+Z"));

    // With no system entry in the way, the default is restored by removing the user's entry, not
    // by writing "Ctrl+Z" into it.
    QCOMPARE(storedEntry(QStringLiteral("Undo")), QStringLiteral("<absent>"));
    QCOMPARE(shortcut(Undo), keys("Ctrl+Z"));
    QCOMPARE(spy.count(), 1);
    QCOMPARE(spy.at(0).at(1).value<QList<QKeySequence>>(), keys("Ctrl+Z"));
}

void tst_VyStandardShortcut::emptyOverrideLeavesNoKeys()
{
    QSignalSpy spy(shortcutWatcher(), &VyStandardShortcutWatcher::shortcutChanged);

    // A list holding one empty sequence is not itself empty. It must be treated as a choice of no
    // keys, and the empty sequence must not come back from shortcut().
    saveShortcut(Copy, { QKeySequence() });

    QCOMPARE(shortcut(Copy), QList<QKeySequence>());
    // The entry exists with an empty value. Were it deleted instead, storedEntry() would answer
    // "<absent>" and Ctrl+C would be back in force.
    QCOMPARE(storedEntry(QStringLiteral("Copy")), QString());
    QCOMPARE(find(QKeySequence(Qt::CTRL | Qt::Key_C)), AccelNone);
    QCOMPARE(spy.count(), 1);
    QCOMPARE(spy.at(0).at(1).value<QList<QKeySequence>>(), QList<QKeySequence>());
}

void tst_VyStandardShortcut::savingTheCurrentShortcutAnnouncesNothing()
{
    QSignalSpy spy(shortcutWatcher(), &VyStandardShortcutWatcher::shortcutChanged);
    // New already has this shortcut, so there is neither a change to announce nor an entry to
    // store.
    saveShortcut(New, hardcodedDefaultShortcut(New));
    QCOMPARE(spy.count(), 0);
    QCOMPARE(storedEntry(QStringLiteral("New")), QStringLiteral("<absent>"));
}

void tst_VyStandardShortcut::savingForNoIdentifierIsRefused()
{
    QSignalSpy spy(shortcutWatcher(), &VyStandardShortcutWatcher::shortcutChanged);
    // The expected warning has to be registered before the call that prints it; Qt Test fails the
    // test if it does not arrive.
    QTest::ignoreMessage(QtWarningMsg, "VyStandardShortcut::saveShortcut: no standard shortcut 0");
    saveShortcut(AccelNone, keys("F9"));
    // The message carries the number of StandardShortcutCount, so this 83 has to be raised when a
    // shortcut is added to the enumeration.
    QTest::ignoreMessage(QtWarningMsg, "VyStandardShortcut::saveShortcut: no standard shortcut 83");
    saveShortcut(StandardShortcutCount, keys("F9"));
    QCOMPARE(spy.count(), 0);
    QCOMPARE(find(QKeySequence(Qt::Key_F9)), AccelNone);
}

void tst_VyStandardShortcut::overrideWrittenByAnotherProgramIsRead()
{
    // A handle the application keeps open on the globals must not hide the new content.
    const VySharedConfig::Ptr held = VySharedConfig::openConfig(QStringLiteral("vyglobals"), VyConfig::CascadeConfig);
    // Reading once before the file exists gives the library a chance to remember the default,
    // which the next read must then replace.
    QCOMPARE(shortcut(Quit), keys("Ctrl+Q"));
    // In "Ctrl+;; Alt+F4" the first semicolon is a key and the second separates.
    QVERIFY(VyTestEnvironment::writeFile(globalsPath(), "[Shortcuts]\nQuit=Ctrl+;; Alt+F4\n"));
    QCOMPARE(shortcut(Quit), keys("Ctrl+;; Alt+F4"));
    // keys() uses the same parser as the library, so the comparison above would also hold if both
    // sides were split wrongly in the same way. The count rules that out.
    QCOMPARE(shortcut(Quit).size(), 2);

    // No events are processed between the write and the read, so shortcut() must notice the new
    // content when asked instead of waiting for a file notification.
    QVERIFY(VyTestEnvironment::writeFile(globalsPath(), "[Shortcuts]\nQuit=Alt+F4\nRedo=Ctrl+Y\n"));
    QCOMPARE(shortcut(Quit), keys("Alt+F4"));
    QCOMPARE(shortcut(Redo), keys("Ctrl+Y"));
}

void tst_VyStandardShortcut::systemFileChangesAreReadDuringTheSession()
{
    // There is no user file at this point, so the system's entry takes the place of the built-in
    // Ctrl+Q.
    QVERIFY(VyTestEnvironment::writeFile(systemGlobalsPath(), "[Shortcuts]\nQuit=Alt+F4\n"));
    QCOMPARE(shortcut(Quit), keys("Alt+F4"));
    QVERIFY(VyTestEnvironment::writeFile(systemGlobalsPath(), "[Shortcuts]\nQuit=Ctrl+Alt+Q\n"));
    QCOMPARE(shortcut(Quit), keys("Ctrl+Alt+Q"));
    // The user's choice still wins over the system's.
    QVERIFY(VyTestEnvironment::writeFile(globalsPath(), "[Shortcuts]\nQuit=F10\n"));
    QCOMPARE(shortcut(Quit), keys("F10"));
}

void tst_VyStandardShortcut::savingTheDefaultOverASystemChoiceStoresIt()
{
    // The two entries cover both cases: Quit differs from its built-in Ctrl+Q, while Undo repeats
    // its built-in Ctrl+Z.
    QVERIFY(VyTestEnvironment::writeFile(systemGlobalsPath(), "[Shortcuts]\nQuit=Alt+F4\nUndo=Ctrl+Z\n"));
    saveShortcut(Quit, keys("F10"));
    QSignalSpy spy(shortcutWatcher(), &VyStandardShortcutWatcher::shortcutChanged);

    // Removing the user's entry would let the system's Alt+F4 through, so here the default must be
    // written out to take effect.
    saveShortcut(Quit, keys("Ctrl+Q"));

    QCOMPARE(shortcut(Quit), keys("Ctrl+Q"));
    QCOMPARE(storedEntry(QStringLiteral("Quit")), QStringLiteral("Ctrl+Q"));
    QCOMPARE(spy.count(), 1);
    QCOMPARE(spy.at(0).at(1).value<QList<QKeySequence>>(), keys("Ctrl+Q"));

    // Where the system's choice is the default itself, the user's entry just goes.
    saveShortcut(Undo, keys("F9"));
    saveShortcut(Undo, keys("Ctrl+Z"));
    QCOMPARE(storedEntry(QStringLiteral("Undo")), QStringLiteral("<absent>"));
    QCOMPARE(shortcut(Undo), keys("Ctrl+Z"));
}

void tst_VyStandardShortcut::changesByAnotherProgramAreAnnounced()
{
    // Asked for before the files change, so that the watcher is there to see what follows.
    VyStandardShortcutWatcher *watcher = shortcutWatcher();
    saveShortcut(Find, keys("F6")); // the user's file exists from here on
    // What earlier tests did to the files is announced first.
    QCoreApplication::processEvents();
    QSignalSpy spy(watcher, &VyStandardShortcutWatcher::shortcutChanged);

    // Another program saves through the store, which replaces the file by rename.
    {
        // A separate handle plays the other program. It writes only Redo, so the Find entry saved
        // above stays in the file for the last step.
        VyConfig other(QStringLiteral("vyglobals"), VyConfig::SimpleConfig);
        VyConfigGroup group = other.group(QStringLiteral("Shortcuts"));
        group.writeEntry(QStringLiteral("Redo"), QStringLiteral("Ctrl+Y"));
        QVERIFY(other.sync());
    }
    // File notifications arrive through the event loop, which QTRY_COMPARE keeps running until the
    // count is right or its time is up.
    QTRY_COMPARE(spy.count(), 1);
    QCOMPARE(spy.at(0).at(0).value<StandardShortcut>(), Redo);
    QCOMPARE(spy.at(0).at(1).value<QList<QKeySequence>>(), keys("Ctrl+Y"));

    // A system-wide file that appears is followed too, and keys it does not change stay quiet.
    QVERIFY(VyTestEnvironment::writeFile(systemGlobalsPath(), "[Shortcuts]\nHelp=Ctrl+F1\nRedo=Ctrl+R\n"));
    QTRY_COMPARE(spy.count(), 2);
    QCOMPARE(spy.at(1).at(0).value<StandardShortcut>(), Help);
    QCOMPARE(spy.at(1).at(1).value<QList<QKeySequence>>(), keys("Ctrl+F1"));

    // And the file's next replacement is seen as well, the watch on the file being renewed.
    {
        VyConfig other(QStringLiteral("vyglobals"), VyConfig::SimpleConfig);
        VyConfigGroup group = other.group(QStringLiteral("Shortcuts"));
        // With the user's F6 gone and no system entry for Find, the built-in Ctrl+F is in force
        // again, and that is the list the signal must carry.
        group.deleteEntry(QStringLiteral("Find"));
        QVERIFY(other.sync());
    }
    QTRY_COMPARE(spy.count(), 3);
    QCOMPARE(spy.at(2).at(0).value<StandardShortcut>(), Find);
    QCOMPARE(spy.at(2).at(1).value<QList<QKeySequence>>(), keys("Ctrl+F"));
}

void tst_VyStandardShortcut::threadsReadWhileTheFileIsReplaced()
{
    // These are the only two answers a reader may get. The built-in Ctrl+Q would mean that it saw
    // the file missing or incomplete during a replacement.
    const QList<QKeySequence> before = keys("Alt+F4");
    const QList<QKeySequence> after = keys("Ctrl+Alt+Q");
    QVERIFY(VyTestEnvironment::writeFile(globalsPath(), "[Shortcuts]\nQuit=Alt+F4\n"));
    std::atomic<bool> replacing { true };
    // Readers only count wrong answers; the main thread judges the total after they have ended.
    std::atomic<int> wrong { 0 };
    std::vector<std::thread> readers;
    for (int t = 0; t < 4; ++t) {
        readers.emplace_back([&] {
            while (replacing.load()) {
                const QList<QKeySequence> now = shortcut(Quit);
                if (now != before && now != after) {
                    ++wrong;
                }
            }
        });
    }
    // Each sync replaces the file by rename, as another program saving its choice does.
    int failedSyncs = 0;
    for (int round = 0; round < 200; ++round) {
        VyConfig other(QStringLiteral("vyglobals"), VyConfig::SimpleConfig);
        // Even rounds write Ctrl+Alt+Q and odd ones Alt+F4. The last round is 199, so the file
        // ends with Alt+F4, the value of "before" that the final check expects.
        other.group(QStringLiteral("Shortcuts")).writeEntry("Quit", round % 2 == 0 ? "Ctrl+Alt+Q" : "Alt+F4");
        failedSyncs += other.sync() ? 0 : 1;
    }
    // Must come before the joins, since the readers loop until they see it.
    replacing = false;
    for (std::thread &reader : readers) {
        reader.join();
    }
    QCOMPARE(failedSyncs, 0);
    QCOMPARE(wrong.load(), 0);
    QCOMPARE(shortcut(Quit), before);
}

void tst_VyStandardShortcut::unreadableOverrideKeepsTheDefault_data()
{
    QTest::addColumn<QByteArray>("stored");
    QTest::addColumn<QString>("expected");

    // An empty or blank value is a valid choice and leaves no keys. Text that is there but cannot
    // be read falls back to Ctrl+Q instead.
    QTest::newRow("empty value: the user chose no keys") << QByteArray("") << QString();
    QTest::newRow("blank value: no keys") << QByteArray("  ") << QString();
    QTest::newRow("unknown key names") << QByteArray("Hyper+Banana") << QStringLiteral("Ctrl+Q");
    QTest::newRow("native text of another language") << QByteArray("Strg+Q") << QStringLiteral("Ctrl+Q");
    QTest::newRow("modifier only") << QByteArray("Alt+") << QStringLiteral("Ctrl+Q");
    // The default returns only when nothing at all can be read: "Strg+Q" is dropped and Alt+F4
    // stands alone, without Ctrl+Q.
    QTest::newRow("one readable item is enough") << QByteArray("Strg+Q; Alt+F4") << QStringLiteral("Alt+F4");
}

void tst_VyStandardShortcut::unreadableOverrideKeepsTheDefault()
{
    QFETCH(QByteArray, stored);
    QFETCH(QString, expected);
    // The bytes go into the file as they are, so the row tests what a hand-edited file could hold,
    // not what VyConfig would write.
    QVERIFY(VyTestEnvironment::writeFile(globalsPath(), "[Shortcuts]\nQuit=" + stored + "\n"));
    QCOMPARE(StandardShortcutText::join(shortcut(Quit)), expected);
}

void tst_VyStandardShortcut::noKeySequenceBelongsToTwoShortcuts()
{
    // Two actions on one key are both dead in a window (Qt calls the key ambiguous).
    QHash<QKeySequence, int> owner;
    for (int id = AccelNone + 1; id < StandardShortcutCount; ++id) {
        for (const QKeySequence &sequence : hardcodedDefaultShortcut(StandardShortcut(id))) {
            QVERIFY2(!owner.contains(sequence),
                     qPrintable(sequence.toString() + QLatin1String(" of ") + name(StandardShortcut(id))
                                + QLatin1String(" is taken by ") + name(StandardShortcut(owner.value(sequence)))));
            owner.insert(sequence, id);
        }
    }
}

void tst_VyStandardShortcut::splitToleratesOddText_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QStringList>("expected");

    const auto list = [](std::initializer_list<const char *> items) {
        QStringList result;
        for (const char *item : items) {
            result.append(QString::fromLatin1(item));
        }
        return result;
    };
    QTest::newRow("one") << QStringLiteral("Ctrl+N") << list({ "Ctrl+N" });
    QTest::newRow("two") << QStringLiteral("Ctrl+N; Ctrl+O") << list({ "Ctrl+N", "Ctrl+O" });
    QTest::newRow("no blank after separator") << QStringLiteral("Ctrl+N;Ctrl+O") << list({ "Ctrl+N", "Ctrl+O" });
    QTest::newRow("blanks around items") << QStringLiteral("  Ctrl+N ;  F2  ") << list({ "Ctrl+N", "F2" });
    // A semicolon right after a modifier's plus is the key, and the next one separates.
    QTest::newRow("semicolon with modifier first") << QStringLiteral("Ctrl+;; F1") << list({ "Ctrl+;", "F1" });
    QTest::newRow("semicolon with modifier last") << QStringLiteral("F1; Ctrl+;") << list({ "F1", "Ctrl+;" });
    // The single semicolon is taken as the key, and the following item must still be recognized as
    // separate although no other separator stands between them.
    QTest::newRow("semicolon with modifier, one separator") << QStringLiteral("Ctrl+; F1") << list({ "Ctrl+;", "F1" });
    // At the start of an item a semicolon is a key in its own right, which also explains the two
    // rows below.
    QTest::newRow("lone semicolon first") << QStringLiteral(";; F1") << list({ ";", "F1" });
    QTest::newRow("lone semicolon last") << QStringLiteral("F1; ;") << list({ "F1", ";" });
    QTest::newRow("lone semicolon alone") << QStringLiteral(";") << list({ ";" });
    // The comma joins the keys of one sequence, so the semicolon after it is the second key and
    // not the end of the item.
    QTest::newRow("semicolon inside a sequence") << QStringLiteral("Ctrl+X, ;; F1") << list({ "Ctrl+X, ;", "F1" });
    QTest::newRow("comma keys") << QStringLiteral("Ctrl+,; Ctrl+.") << list({ "Ctrl+,", "Ctrl+." });
    QTest::newRow("plus key") << QStringLiteral("Ctrl++; Ctrl+=") << list({ "Ctrl++", "Ctrl+=" });
    QTest::newRow("sequence of two keys") << QStringLiteral("Ctrl+X, Ctrl+S") << list({ "Ctrl+X, Ctrl+S" });
    QTest::newRow("unreadable item dropped") << QStringLiteral("Ctrl+N; Hyper+Banana; F2") << list({ "Ctrl+N", "F2" });
    QTest::newRow("modifier with a NUL key dropped")
        << (QStringLiteral("Ctrl+") + QChar(0) + QStringLiteral("; F2")) << list({ "F2" });
    QTest::newRow("sequence with an empty key between two keys dropped")
        << QString::fromUtf8("^,\0,\0\x01", 6) << QStringList();
    QTest::newRow("sequence with a blank character as a key dropped")
        << QString::fromUtf8("C,\x0c,\0", 5) << QStringList();
    // Duplicates are removed, so a list read from text holds each sequence once.
    QTest::newRow("repeated item dropped") << QStringLiteral("F2; F2") << list({ "F2" });
    QTest::newRow("empty") << QString() << QStringList();
    // After the first separator comes a semicolon as a key, then its separator, then a blank item
    // that is dropped.
    QTest::newRow("only separators and blanks") << QStringLiteral("Ctrl+N; ;; ") << list({ "Ctrl+N", ";" });
}

void tst_VyStandardShortcut::splitToleratesOddText()
{
    QFETCH(QString, text);
    QFETCH(QStringList, expected);
    const QList<QKeySequence> shortcuts = StandardShortcutText::split(text);
    QStringList actual;
    for (const QKeySequence &sequence : shortcuts) {
        // Portable text is the same in every language and on every platform, so it can be compared
        // with fixed strings.
        actual.append(sequence.toString(QKeySequence::PortableText));
    }
    QCOMPARE(actual, expected);
    // What was read is stored as text and must read back as itself.
    QCOMPARE(StandardShortcutText::split(StandardShortcutText::join(shortcuts)), shortcuts);
}

void tst_VyStandardShortcut::everyDefaultSurvivesItsTextForm()
{
    // Covers shortcuts without keys too: an empty list must come back as an empty list, or a
    // shortcut would gain keys by being stored.
    for (int id = AccelNone + 1; id < StandardShortcutCount; ++id) {
        const QList<QKeySequence> defaults = hardcodedDefaultShortcut(StandardShortcut(id));
        QCOMPARE(StandardShortcutText::split(StandardShortcutText::join(defaults)), defaults);
    }
}

// Needs only a QCoreApplication, whose event loop delivers the file notifications; a test that
// opens a window would not work here.
QTEST_GUILESS_MAIN(tst_VyStandardShortcut)
#include "tst_vystandardshortcut.moc"
