// SPDX-FileCopyrightText: 2026 The VyPrefPanes developers
// SPDX-License-Identifier: MIT

#include "showmenubaractionfilter_p.h"

#include <vystandardaction.h>
#include <vytoggleaction.h>

#include <QApplication>
#include <QMainWindow>
#include <QMenuBar>
#include <QPointer>
#include <QShowEvent>
#include <QTest>

#ifdef VY_HAVE_NATIVE_MENUBAR_THEME
#include <QtPlugin>
// A static plugin is registered with Qt through this macro. Without it the rows that need a native
// menu bar skip, unless the platform has native ones itself.
Q_IMPORT_PLUGIN(NativeMenuBarThemePlugin)
#endif

using VyStandardAction::ShowMenubarActionFilter;

namespace
{
// Tells showMainWindow() what to set up. The last two kinds both end with a menu bar that is not
// native, but reach it by different routes.
enum MenuBarKind {
    NoMenuBar, ///< a main window that never asked for its menu bar
    NativeMenuBar, ///< drawn by the platform (needs the test's platform theme)
    OwnMenuBar, ///< setNativeMenuBar(false)
    OwnMenuBarByAttribute ///< made while Qt::AA_DontUseNativeMenuBar is set
};

// Sets an application attribute for the lifetime of the guard.
class AttributeGuard
{
public:
    // The old value is read in the initializer list, before the body changes the attribute.
    // Reading it afterwards would make the destructor restore the new value.
    AttributeGuard(Qt::ApplicationAttribute attribute, bool on)
        : m_attribute(attribute)
        , m_previous(QCoreApplication::testAttribute(attribute))
    {
        QCoreApplication::setAttribute(attribute, on);
    }
    ~AttributeGuard() { QCoreApplication::setAttribute(m_attribute, m_previous); }

private:
    Qt::ApplicationAttribute m_attribute;
    bool m_previous;
};
} // namespace

Q_DECLARE_METATYPE(QList<MenuBarKind>)

class tst_VyShowMenubarActionFilter : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void cleanup();
    void overrideFollowsTheMenuBarsFound_data();
    void overrideFollowsTheMenuBarsFound();
    void nonNativeMenuBarRestoresSavedStateExactlyOnce();
    void windowsShownLaterAreWatchedFromTheNextUpdate();
    void filterNeverConsumesEvents();
    void standardShowMenubarActionComesWithTheFilter();

private:
    static QMainWindow *showMainWindow(MenuBarKind kind);
    static void reshow(QWidget *window);
};

QMainWindow *tst_VyShowMenubarActionFilter::showMainWindow(MenuBarKind kind)
{
    // Has no parent, so cleanup() is what deletes it, even when the test fails or skips halfway.
    auto *window = new QMainWindow;
    // QMainWindow::menuBar() creates a menu bar when there is none, so merely calling it would
    // spoil the NoMenuBar case.
    if (kind != NoMenuBar) {
        // QMenuBar looks at the attribute while it is being constructed, so the guard has to be in
        // place before menuBar() is called. For the other kinds it switches the attribute off, so
        // that an earlier setting cannot make their menu bar non-native.
        AttributeGuard guard(Qt::AA_DontUseNativeMenuBar, kind == OwnMenuBarByAttribute);
        QMenuBar *menuBar = window->menuBar();
        if (kind == OwnMenuBar) {
            menuBar->setNativeMenuBar(false);
        }
        // Checks that the window became what was asked for. For NativeMenuBar on a platform
        // without native menu bars, false differs from true, so the window is dropped and the
        // caller skips. For OwnMenuBar both sides are false and the window is shown.
        if (menuBar->isNativeMenuBar() != (kind == NativeMenuBar)) {
            delete window;
            return nullptr;
        }
    }
    window->show();
    return window;
}

void tst_VyShowMenubarActionFilter::reshow(QWidget *window)
{
    // show() on a window that is already visible sends no show event. Hiding it first produces a
    // new one, which is what makes the filter look at the menu bars again.
    window->hide();
    window->show();
}

void tst_VyShowMenubarActionFilter::cleanup()
{
    qDeleteAll(QApplication::topLevelWidgets());
}

// Native menu bars need the platform theme that the test imports; without it those rows skip.
#define VY_SHOW_MAIN_WINDOW(variable, kind)                                                                            \
    QMainWindow *variable = showMainWindow(kind);                                                                      \
    if (!variable) {                                                                                                   \
        QSKIP("this platform cannot make native menu bars");                                                           \
    }

void tst_VyShowMenubarActionFilter::overrideFollowsTheMenuBarsFound_data()
{
    QTest::addColumn<QList<MenuBarKind>>("windows");
    QTest::addColumn<bool>("overridden");
    // The rows spell out the rule: the action is overridden when at least one native menu bar is
    // found and no other kind. Windows without a menu bar do not count, but a single non-native
    // one is enough to prevent the override.
    QTest::newRow("no main window") << QList<MenuBarKind>() << false;
    QTest::newRow("main window without menu bar") << QList<MenuBarKind> { NoMenuBar } << false;
    QTest::newRow("one native menu bar") << QList<MenuBarKind> { NativeMenuBar } << true;
    QTest::newRow("two native menu bars and a window without")
        << QList<MenuBarKind> { NativeMenuBar, NoMenuBar, NativeMenuBar } << true;
    QTest::newRow("setNativeMenuBar(false)") << QList<MenuBarKind> { OwnMenuBar } << false;
    QTest::newRow("AA_DontUseNativeMenuBar") << QList<MenuBarKind> { OwnMenuBarByAttribute } << false;
    QTest::newRow("one native, one not") << QList<MenuBarKind> { NativeMenuBar, OwnMenuBar } << false;
}

void tst_VyShowMenubarActionFilter::overrideFollowsTheMenuBarsFound()
{
    QFETCH(QList<MenuBarKind>, windows);
    QFETCH(bool, overridden);
    // The windows have to exist before the filter, because the test expects the result straight
    // after its construction, without any further event.
    for (MenuBarKind kind : windows) {
        VY_SHOW_MAIN_WINDOW(window, kind)
        Q_UNUSED(window)
    }
    VyToggleAction action(nullptr);
    QVERIFY(action.isCheckable());
    QVERIFY(!action.isChecked());
    new ShowMenubarActionFilter(&action);
    // An overridden action is checked and hidden; otherwise it keeps the unchecked, visible state
    // it started with.
    QCOMPARE(action.isChecked(), overridden);
    QCOMPARE(action.isVisible(), !overridden);
}

void tst_VyShowMenubarActionFilter::nonNativeMenuBarRestoresSavedStateExactlyOnce()
{
    VY_SHOW_MAIN_WINDOW(window, NativeMenuBar)
    VyToggleAction action(nullptr);
    QPointer<ShowMenubarActionFilter> filter = new ShowMenubarActionFilter(&action);
    QVERIFY(action.isChecked());
    QVERIFY(!action.isVisible());

    window->menuBar()->setNativeMenuBar(false);
    // Brings back the state saved when the filter was made, which was unchecked and visible.
    reshow(window);
    QVERIFY(!action.isChecked());
    QVERIFY(action.isVisible());

    // The user's later choice is not overwritten by a second restore.
    action.setChecked(true);
    // With nothing overridden, another show event must not restore again, or the action would go
    // back to unchecked.
    reshow(window);
    QVERIFY(action.isChecked());

    // A new override saves the state current then.
    action.setChecked(false);
    window->menuBar()->setNativeMenuBar(true);
    reshow(window);
    QVERIFY(action.isChecked());
    QVERIFY(!action.isVisible());
    action.setVisible(true); // the application's own change while overridden is kept too
    // The override is applied on entering it, not at every show event, so the action stays visible
    // here although the menu bar is still native.
    reshow(window);
    QVERIFY(action.isVisible());
    window->menuBar()->setNativeMenuBar(false);
    reshow(window);
    // Unchecked is the state saved at the second override. The checked state in between came from
    // the override itself and must not survive it.
    QVERIFY(!action.isChecked());
    QVERIFY(action.isVisible());

    // The filter goes with its action.
    QCOMPARE(filter->parent(), &action);
}

void tst_VyShowMenubarActionFilter::windowsShownLaterAreWatchedFromTheNextUpdate()
{
    VY_SHOW_MAIN_WINDOW(nativeWindow, NativeMenuBar)
    VyToggleAction action(nullptr);
    // An unusual starting state, checked but hidden, chosen to match what the override sets. What
    // is restored later can then be told apart from the default of unchecked and visible.
    action.setChecked(true);
    action.setVisible(false);
    new ShowMenubarActionFilter(&action);
    action.setChecked(false); // changed while overridden: the saved states stay
    VY_SHOW_MAIN_WINDOW(ownWindow, OwnMenuBar)
    // The new window is not watched yet: its show event changes nothing.
    QVERIFY(!action.isChecked());

    // The watched window triggers an update that looks at all main windows. It now finds one
    // native and one non-native menu bar, so the override ends and the saved state, checked and
    // hidden, returns.
    reshow(nativeWindow);
    QVERIFY(action.isChecked());
    QVERIFY(!action.isVisible());

    // From that update on the new window is watched.
    ownWindow->menuBar()->setNativeMenuBar(true);
    action.setChecked(false);
    // Both menu bars are native by now. The action was unchecked just before, so finding it
    // checked proves that the show event of the second window reached the filter.
    reshow(ownWindow);
    QVERIFY(action.isChecked());
    QVERIFY(!action.isVisible());
}

void tst_VyShowMenubarActionFilter::filterNeverConsumesEvents()
{
    VY_SHOW_MAIN_WINDOW(window, OwnMenuBar)
    VyToggleAction action(nullptr);
    auto *filter = new ShowMenubarActionFilter(&action);
    QShowEvent show;
    // Calling the filter directly exposes its return value: false lets the event go on to the
    // window, while true would swallow it. A show event and one of another type are both tried.
    QVERIFY(!filter->eventFilter(window, &show));
    QEvent close(QEvent::Close);
    QVERIFY(!filter->eventFilter(window, &close));
}

void tst_VyShowMenubarActionFilter::standardShowMenubarActionComesWithTheFilter()
{
    VY_SHOW_MAIN_WINDOW(window, NativeMenuBar)
    QObject parent;
    // Created with no receiver and no slot, so any change of state comes from the filter that the
    // factory attaches. The native menu bar already exists, which is why the action is hidden at
    // once.
    QAction *action = VyStandardAction::showMenubar(nullptr, nullptr, &parent);
    QVERIFY(action->isChecked());
    QVERIFY(!action->isVisible());
    window->menuBar()->setNativeMenuBar(false);
    reshow(window);
    QVERIFY(action->isChecked()); // the standard action starts checked
    QVERIFY(action->isVisible());
}

// Creates the QApplication that the windows and menu bars need, then runs the private slots in the
// order they are declared.
QTEST_MAIN(tst_VyShowMenubarActionFilter)
#include "tst_vyshowmenubaractionfilter.moc"
