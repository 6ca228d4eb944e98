// SPDX-FileCopyrightText: 2026 The VyPrefPanes developers
// SPDX-License-Identifier: MIT

// The creators' pointer-to-member and function-object forms.

#include <vyrecentfilesaction.h>
#include <vystandardaction.h>

#include <QAction>
#include <QMenu>
#include <QSignalSpy>
#include <QTest>

#include <functional>

using namespace VyStandardAction;

// Writes down every call it gets, with its argument.
class CallLog : public QObject
{
    Q_OBJECT
public:
    // One entry per call, in order. It records which slot ran and with what value, so a single
    // list comparison covers missing, repeated and wrong calls alike.
    QStringList calls;
public Q_SLOTS:
    void onTriggered() { calls.append(QStringLiteral("plain")); }
    // Tells the two states apart by text, so a row can prove that the signal's bool really
    // arrived.
    void onChecked(bool checked) { calls.append(checked ? QStringLiteral("checked") : QStringLiteral("unchecked")); }
    void onUrl(const QUrl &url) { calls.append(url.toString()); }
};

using Build = std::function<QAction *(CallLog *log, QObject *parent)>;
// A row has to hold a complete creator call, as member pointers and lambdas have differing types
// that no single column type could store. std::function hides them behind one signature, and the
// declaration lets QTest keep it in a table.
Q_DECLARE_METATYPE(Build)

namespace
{
const QUrl pickedUrl = QUrl(QStringLiteral("file:///srv/notes.txt"));

// Calls of slots that belong to no receiver: plain functions and lambdas whose context is
// some other object.
int detachedCalls = 0;

// A free function has no object to write to, so a counter shared by the tests stands in for the
// log. Tests that read it must reset it first.
void countDetachedCall()
{
    ++detachedCalls;
}

// What the user does with the action: picks the first entry of Open Recent, triggers any other.
void use(QAction *action)
{
    // Triggering Open Recent itself would choose no file. A URL is added first so that the menu
    // has an entry to pick.
    if (auto *recent = qobject_cast<VyRecentFilesAction *>(action)) {
        recent->addUrl(pickedUrl);
        recent->menu()->actions().first()->trigger();
    } else {
        action->trigger();
    }
}
} // namespace

// Covers the template forms of the creators: which signal a slot is connected to, what argument it
// gets, when the call comes, and when the connection ends or is refused. Rows carry a Build
// function that creates the action; the tests then operate it through use() and read the CallLog
// or the counter.
class tst_VyStandardActionConnections : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void slotGetsTheSignalOfItsCommand_data();
    void slotGetsTheSignalOfItsCommand();
    void destroyedContextEndsTheConnection_data();
    void destroyedContextEndsTheConnection();
    void createRefusesASlotThatDoesNotFitTheCommand_data();
    void createRefusesASlotThatDoesNotFitTheCommand();
    void fullScreenGetsItsWindowAndTheCheckedState();
};

// The two lists of expected calls differ just for ConfigureToolbars, whose connection is queued.
// Commands that toggle pass their new state, OpenRecent passes the picked URL, and a slot may take
// fewer arguments than the signal offers.
void tst_VyStandardActionConnections::slotGetsTheSignalOfItsCommand_data()
{
    QTest::addColumn<Build>("build");
    QTest::addColumn<StandardAction>("id");
    QTest::addColumn<QStringList>("callsRightAway");
    QTest::addColumn<QStringList>("callsAfterEventLoop");

    const QStringList none;
    const QStringList plain { QStringLiteral("plain") };
    const QStringList unchecked { QStringLiteral("unchecked") };
    const QStringList url { pickedUrl.toString() };

    QTest::newRow("quit, member slot") << Build([](CallLog *log, QObject *parent) {
        return quit(log, &CallLog::onTriggered, parent);
    }) << Quit << plain << plain;
    QTest::newRow("save, lambda") << Build([](CallLog *log, QObject *parent) {
        return save(
            log, [log] { log->onTriggered(); }, parent);
    }) << Save << plain << plain;
    QTest::newRow("open, plain function, logged by the lambda around it") << Build([](CallLog *log, QObject *parent) {
        QAction *action = open(log, &countDetachedCall, parent);
        // Slots run in the order they were connected, so countDetachedCall() has already raised
        // the counter to 1 when this lambda looks at it. If the function had not been connected,
        // the counter would be 0 and nothing would be logged.
        QObject::connect(action, &QAction::triggered, log, [log] {
            if (detachedCalls == 1) {
                log->onTriggered();
            }
        });
        return action;
    }) << Open << plain << plain;
    // Undo is not checkable, so triggered(bool) carries false, which the log shows as "unchecked".
    QTest::newRow("undo, member slot taking the bool")
        << Build([](CallLog *log, QObject *parent) { return undo(log, &CallLog::onChecked, parent); }) << Undo
        << unchecked << unchecked;
    QTest::newRow("configureToolbars, member slot, queued")
        << Build([](CallLog *log, QObject *parent) { return configureToolbars(log, &CallLog::onTriggered, parent); })
        << ConfigureToolbars << none << plain;
    QTest::newRow("configureToolbars, lambda, queued") << Build([](CallLog *log, QObject *parent) {
        return configureToolbars(
            log, [log](bool checked) { log->onChecked(checked); }, parent);
    }) << ConfigureToolbars << none << unchecked;
    // The action starts out checked, so the first trigger turns it off and the slot gets false.
    QTest::newRow("showStatusbar passes the new checked state")
        << Build([](CallLog *log, QObject *parent) { return showStatusbar(log, &CallLog::onChecked, parent); })
        << ShowStatusbar << unchecked << unchecked;
    QTest::newRow("showMenubar passes the new checked state to a lambda") << Build([](CallLog *log, QObject *parent) {
        return showMenubar(
            log, [log](bool checked) { log->onChecked(checked); }, parent);
    }) << ShowMenubar << unchecked << unchecked;
    QTest::newRow("openRecent, member slot gets the QUrl")
        << Build([](CallLog *log, QObject *parent) { return openRecent(log, &CallLog::onUrl, parent); }) << OpenRecent
        << url << url;
    QTest::newRow("openRecent, lambda gets the QUrl") << Build([](CallLog *log, QObject *parent) {
        return openRecent(
            log, [log](const QUrl &picked) { log->onUrl(picked); }, parent);
    }) << OpenRecent << url << url;
    QTest::newRow("openRecent, slot without argument")
        << Build([](CallLog *log, QObject *parent) { return openRecent(log, &CallLog::onTriggered, parent); })
        << OpenRecent << plain << plain;
    QTest::newRow("create, member slot") << Build([](CallLog *log, QObject *parent) {
        return create(Redo, log, &CallLog::onTriggered, parent);
    }) << Redo << plain << plain;
    QTest::newRow("create, toggle passes the bool to a lambda") << Build([](CallLog *log, QObject *parent) {
        return create(
            ShowToolbar, log, [log](bool checked) { log->onChecked(checked); }, parent);
    }) << ShowToolbar << unchecked << unchecked;
    QTest::newRow("create, ConfigureToolbars is queued") << Build([](CallLog *log, QObject *parent) {
        return create(
            ConfigureToolbars, log, [log] { log->onTriggered(); }, parent);
    }) << ConfigureToolbars << none << plain;
    QTest::newRow("create, OpenRecent passes the QUrl")
        << Build([](CallLog *log, QObject *parent) { return create(OpenRecent, log, &CallLog::onUrl, parent); })
        << OpenRecent << url << url;
    // A bare nullptr has no type from which the template could deduce the receiver, hence the
    // cast. The action must still be built, just without a connection.
    QTest::newRow("null receiver connects nothing") << Build([](CallLog *, QObject *parent) {
        return quit(static_cast<CallLog *>(nullptr), &CallLog::onTriggered, parent);
    }) << Quit << none << none;
    QTest::newRow("null member slot connects nothing") << Build([](CallLog *log, QObject *parent) {
        return create(Quit, log, static_cast<void (CallLog::*)()>(nullptr), parent);
    }) << Quit << none << none;
    // The lambda writes to a living log, so it would be noticed if it were connected despite the
    // null context.
    QTest::newRow("null context connects nothing") << Build([](CallLog *log, QObject *parent) {
        return create(
            Quit, static_cast<QObject *>(nullptr), [log] { log->onTriggered(); }, parent);
    }) << Quit << none << none;
}

void tst_VyStandardActionConnections::slotGetsTheSignalOfItsCommand()
{
    QFETCH(Build, build);
    QFETCH(StandardAction, id);
    QFETCH(QStringList, callsRightAway);
    QFETCH(QStringList, callsAfterEventLoop);

    // The counter outlives a row, and the row for the plain function needs it to start at 0.
    detachedCalls = 0;
    CallLog log;
    QObject parent;
    QAction *action = build(&log, &parent);
    QVERIFY(action);
    // Built as the string forms build it.
    QCOMPARE(action->parent(), &parent);
    QCOMPARE(action->objectName(), QLatin1String(name(id)));

    use(action);
    QCOMPARE(log.calls, callsRightAway);
    // Waits for the queued calls. The extra round of events after it catches a call that arrives
    // beyond the expected ones, which a comparison that already matched would miss.
    QTRY_COMPARE(log.calls, callsAfterEventLoop);
    QCoreApplication::processEvents();
    QCOMPARE(log.calls, callsAfterEventLoop);
}

// The lambdas capture nothing and count in the global, so they could still run without their
// context, and a connection that survived would be counted instead of crashing.
void tst_VyStandardActionConnections::destroyedContextEndsTheConnection_data()
{
    QTest::addColumn<Build>("build");
    QTest::newRow("creator") << Build([](CallLog *context, QObject *parent) {
        return find(
            context, [] { ++detachedCalls; }, parent);
    });
    QTest::newRow("create") << Build([](CallLog *context, QObject *parent) {
        return create(
            OpenRecent, context, [](const QUrl &) { ++detachedCalls; }, parent);
    });
    // Here the action is triggered while the context is alive, and the context is deleted before
    // events are processed. Qt discards queued calls whose receiver is gone, so the pending one
    // must not arrive either.
    QTest::newRow("queued call pending when the context goes") << Build([](CallLog *context, QObject *parent) {
        QAction *action = configureToolbars(
            context, [] { ++detachedCalls; }, parent);
        action->trigger();
        return action;
    });
}

void tst_VyStandardActionConnections::destroyedContextEndsTheConnection()
{
    QFETCH(Build, build);

    detachedCalls = 0;
    QObject parent;
    // On the heap, so that the test can end its life while the action lives on with its own
    // parent.
    auto *context = new CallLog;
    QAction *action = build(context, &parent);
    QVERIFY(action);
    delete context;
    use(action);
    QCoreApplication::processEvents();
    QCOMPARE(detachedCalls, 0);
}

// create() takes the command as an ordinary argument, so a slot that doesn't fit its signal is
// reported at run time by a warning that names the action. The first row offers a bool slot for
// the signal with a QUrl, the second one the reverse.
void tst_VyStandardActionConnections::createRefusesASlotThatDoesNotFitTheCommand_data()
{
    QTest::addColumn<Build>("build");
    QTest::addColumn<QString>("warning");

    QTest::newRow("bool slot for OpenRecent")
        << Build([](CallLog *log, QObject *parent) { return create(OpenRecent, log, &CallLog::onChecked, parent); })
        << "Not connecting \"file_open_recent\" - its slot does not take the QUrl of urlSelected(QUrl)";
    QTest::newRow("QUrl lambda for Save") << Build([](CallLog *log, QObject *parent) {
        return create(
            Save, log, [log](const QUrl &url) { log->onUrl(url); }, parent);
    }) << "Not connecting \"file_save\" - its slot does not take the bool of triggered(bool)";
}

void tst_VyStandardActionConnections::createRefusesASlotThatDoesNotFitTheCommand()
{
    QFETCH(Build, build);
    QFETCH(QString, warning);

    CallLog log;
    QObject parent;
    // Has to come before the action is built. It does more than silence the warning: QTest fails
    // the test if exactly this message does not appear.
    QTest::ignoreMessage(QtWarningMsg, qPrintable(warning));
    QAction *action = build(&log, &parent);
    QVERIFY(action);
    use(action);
    QCoreApplication::processEvents();
    // The refused slot stays silent while the action itself is created and can be used as usual.
    QCOMPARE(log.calls, QStringList());
}

// One window is taken through both states by two actions: the first makes it full screen with a
// member slot, the second leaves full screen again with a lambda.
void tst_VyStandardActionConnections::fullScreenGetsItsWindowAndTheCheckedState()
{
    QWidget window;
    QObject parent;
    CallLog log;
    QAction *member = fullScreen(&log, &CallLog::onChecked, &window, &parent);
    QVERIFY(member);
    member->trigger();
    QVERIFY(window.isFullScreen());
    QCOMPARE(log.calls, QStringList { QStringLiteral("checked") });

    // Starts as true, the opposite of what the lambda should write, so the final check also proves
    // that the lambda ran.
    bool lastChecked = true;
    // Built while the window is already full screen. If the action started unchecked, the trigger
    // below would ask for full screen again instead of leaving it.
    QAction *lambda = fullScreen(
        &log, [&lastChecked](bool checked) { lastChecked = checked; }, &window, &parent);
    QVERIFY(lambda);
    QVERIFY(lambda->isChecked()); // took the window's state
    lambda->trigger();
    QVERIFY(!window.isFullScreen());
    QVERIFY(!lastChecked);
}

QTEST_MAIN(tst_VyStandardActionConnections)
#include "tst_vystandardactionconnections.moc"
