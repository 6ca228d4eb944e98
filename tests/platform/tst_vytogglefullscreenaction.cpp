// SPDX-FileCopyrightText: 2026 The VyPrefPanes developers
// SPDX-License-Identifier: MIT

#include <vytogglefullscreenaction.h>

#include <QSignalSpy>
#include <QTest>
#include <QWidget>
#include <QWindow>

// Checks an action that shows and toggles the full screen flag of a window. The tests work from
// both ends: trigger() must change the widget's window state, and a change made on the widget or
// on its native window must move the check mark. Widgets and actions are local to a test, so the
// tests do not depend on their order. The declaration here lets Qt::WindowStates pass through the
// QVariant-based data table of the first test.
Q_DECLARE_METATYPE(Qt::WindowStates)

class tst_VyToggleFullScreenAction : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void triggeringTogglesOnlyTheFullScreenFlag_data();
    void triggeringTogglesOnlyTheFullScreenFlag();
    void checkMarkFollowsChangesMadeElsewhere();
    void newWindowReplacesTheOld();
    void withoutWindowOnlyTheCheckMarkToggles();
};

void tst_VyToggleFullScreenAction::triggeringTogglesOnlyTheFullScreenFlag_data()
{
    QTest::addColumn<Qt::WindowStates>("initial");
    QTest::newRow("normal window") << Qt::WindowStates(Qt::WindowNoState);
    QTest::newRow("maximized window") << Qt::WindowStates(Qt::WindowMaximized);
    // Two flags together show that the other bits survive: 0x2 | 0x8 is 0xa, becomes 0xe with the
    // full screen bit 0x4, and returns to 0xa.
    QTest::newRow("maximized and active") << (Qt::WindowMaximized | Qt::WindowActive);
}

void tst_VyToggleFullScreenAction::triggeringTogglesOnlyTheFullScreenFlag()
{
    QFETCH(Qt::WindowStates, initial);
    QWidget window;
    window.setWindowState(initial);
    const QIcon icon(QPixmap(16, 16));
    VyToggleFullScreenAction action(nullptr);
    action.setIcon(icon);
    action.setText(QStringLiteral("F&ull Screen Mode"));
    action.setWindow(&window);
    QVERIFY(action.isCheckable());
    QVERIFY(!action.isChecked());

    action.trigger();
    QCOMPARE(window.windowState(), initial | Qt::WindowFullScreen);
    QVERIFY(action.isChecked());
    action.trigger();
    QCOMPARE(window.windowState(), initial);
    QVERIFY(!action.isChecked());

    // One text and icon serve both states.
    QCOMPARE(action.text(), QStringLiteral("F&ull Screen Mode"));
    // Equal cache keys mean that the action still holds the icon set above, not a copy drawn anew
    // or another icon.
    QCOMPARE(action.icon().cacheKey(), icon.cacheKey());
}

void tst_VyToggleFullScreenAction::checkMarkFollowsChangesMadeElsewhere()
{
    QWidget window;
    window.show();
    // Showing the widget creates its native window; until then windowHandle() would return null
    // further down.
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    VyToggleFullScreenAction action(nullptr);
    action.setWindow(&window);
    QSignalSpy triggered(&action, &QAction::triggered);

    window.showFullScreen();
    // There is no wait here: the check mark has to follow within the showFullScreen() call.
    QVERIFY(action.isChecked());
    window.showNormal();
    QVERIFY(!action.isChecked());

    // As a window manager would: through the native window, delivered by the event loop.
    window.windowHandle()->setWindowState(Qt::WindowFullScreen);
    QTRY_VERIFY(action.isChecked());
    QVERIFY(window.isFullScreen());
    window.windowHandle()->setWindowState(Qt::WindowNoState);
    QTRY_VERIFY(!action.isChecked());
    // Following the window must not look like a user's choice, so none of the four state changes
    // may emit triggered().
    QCOMPARE(triggered.count(), 0);
}

void tst_VyToggleFullScreenAction::newWindowReplacesTheOld()
{
    QWidget first;
    QWidget second;
    second.setWindowState(Qt::WindowFullScreen);
    VyToggleFullScreenAction action(nullptr);
    action.setWindow(&first);
    action.setWindow(&second);
    QCOMPARE(action.window(), &second);
    QVERIFY(action.isChecked()); // the new window's state

    first.setWindowState(Qt::WindowFullScreen);
    first.setWindowState(Qt::WindowNoState);
    // Had the action still listened to the first window, its return to the normal state would have
    // cleared the check mark.
    QVERIFY(action.isChecked());
    action.trigger();
    QCOMPARE(second.windowState(), Qt::WindowStates(Qt::WindowNoState));
    QCOMPARE(first.windowState(), Qt::WindowStates(Qt::WindowNoState));
}

void tst_VyToggleFullScreenAction::withoutWindowOnlyTheCheckMarkToggles()
{
    VyToggleFullScreenAction action(nullptr);
    QSignalSpy triggered(&action, &QAction::triggered);
    action.trigger();
    QVERIFY(action.isChecked());
    QCOMPARE(triggered.count(), 1);
    QCOMPARE(triggered.first().first().toBool(), true); // the receiver's slot learns the state

    // Under AddressSanitizer a window kept past its destruction shows.
    auto *window = new QWidget;
    action.setWindow(window);
    // The trigger() above left the action checked; taking on a normal window must clear that mark.
    QVERIFY(!action.isChecked());
    delete window;
    QCOMPARE(action.window(), nullptr);
    action.trigger();
    action.trigger();
    // One trigger before the window and two after its deletion make 3, so attaching and losing the
    // window added none.
    QCOMPARE(triggered.count(), 3);
}

QTEST_MAIN(tst_VyToggleFullScreenAction)
#include "tst_vytogglefullscreenaction.moc"
