// SPDX-FileCopyrightText: 2026 The VyPrefPanes developers
// SPDX-License-Identifier: MIT

// The creators of the commands that open a dialog of the library's: no slot needed.
#include "vyactioncollection.h"

#include <vyaboutdata.h>
#include <vyconfiggroup.h>
#include <vysharedconfig.h>
#include <vyshortcutsdialog.h>
#include <vyshortcutseditor.h>
#include <vystandardaction.h>
#include <vytestenvironment.h>

#include <QApplication>
#include <QDialog>
#include <QMainWindow>
#include <QMenuBar>
#include <QPointer>
#include <QTest>

#include <functional>

using MakeAction = std::function<QAction *(QWidget *parent)>;
// QTest keeps the cells of a data table by their metatype, so the std::function must be declared
// as one before a column can hold it.
Q_DECLARE_METATYPE(MakeAction)

class tst_VyStandardActionDialogs : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // QTest runs init() and cleanup() around each test function, and around each row of one with
    // data, so no row inherits the files or application data of the row before.
    void init();
    void cleanup();

    void formsWithoutSlotAreUnambiguousAlsoForNull();
    // QTest pairs a function with its table by the _data suffix; renaming one without the other
    // leaves QFETCH without its columns.
    void eachOpensItsDialogOnceAtATime_data();
    void eachOpensItsDialogOnceAtATime();
    void actionThatOutlivesItsWindowOpensItsDialogWithoutIt_data();
    void actionThatOutlivesItsWindowOpensItsDialogWithoutIt();
    void keyBindingsStoresWhatTheUserChoseInShortcuts();
    void keyBindingsWithoutWindowUsesTheActiveOne();
    void reportBugWithoutAddressIsDisabledAndSaysWhy();
    void dialogWithoutParentGoesWithItsAction();
    void actionRefusedByItsCollectionIsNull();

private:
    // Owned by hand: created in init(), deleted in cleanup().
    VyTestEnvironment *m_environment = nullptr;
};

namespace
{
// The dialogs of the library open over \a parent, in the order they were opened.
QList<QDialog *> openDialogs(const QWidget *parent)
{
    QList<QDialog *> dialogs;
    // A dialog is a top-level widget even when it has a parent, so both kinds turn up here. A null
    // parent selects the dialogs that have none.
    for (QWidget *widget : QApplication::topLevelWidgets()) {
        auto *dialog = qobject_cast<QDialog *>(widget);
        // The visibility check leaves out a closed dialog that is still waiting for its deletion.
        if (dialog && dialog->isVisible() && dialog->parentWidget() == parent) {
            dialogs.append(dialog);
        }
    }
    return dialogs;
}
} // namespace

void tst_VyStandardActionDialogs::init()
{
    m_environment = new VyTestEnvironment;
    // The application data is global and one test replaces it, so it is set again each time. The
    // address is what keeps the report bug action enabled in the other tests.
    VyAboutData::setApplicationData(
        VyAboutData(QStringLiteral("vyeditor"), QStringLiteral("Editor"), QStringLiteral("2.4.1"))
            .setBugAddress(QStringLiteral("bugs@editor.example.org")));
}

void tst_VyStandardActionDialogs::cleanup()
{
    delete m_environment;
    m_environment = nullptr;
}

void tst_VyStandardActionDialogs::formsWithoutSlotAreUnambiguousAlsoForNull()
{
    // Each call compiles to exactly one creator; the three-argument forms stay reachable.
    const QScopedPointer<QAction> keys(VyStandardAction::keyBindings(nullptr, nullptr));
    // Without a parent nobody else owns these actions, hence the scoped pointers.
    const QScopedPointer<QAction> language(VyStandardAction::switchApplicationLanguage(nullptr));
    const QScopedPointer<QAction> about(VyStandardAction::aboutApp(nullptr));
    const QScopedPointer<QAction> vyra(VyStandardAction::aboutVyra(nullptr));
    const QScopedPointer<QAction> bug(VyStandardAction::reportBug(nullptr));
    // Three nulls select the form that takes a slot; it must yield the same named action as the
    // form without one.
    const QScopedPointer<QAction> plain(VyStandardAction::aboutApp(nullptr, nullptr, nullptr));
    QCOMPARE(keys->objectName(), QStringLiteral("options_configure_keybinding"));
    QCOMPARE(language->objectName(), QStringLiteral("switch_application_language"));
    QCOMPARE(about->objectName(), QStringLiteral("help_about_app"));
    QCOMPARE(about->menuRole(), QAction::AboutRole);
    QCOMPARE(vyra->objectName(), QStringLiteral("help_about_vyra"));
    QCOMPARE(bug->objectName(), QStringLiteral("help_report_bug"));
    QCOMPARE(plain->objectName(), QStringLiteral("help_about_app"));
    QVERIFY(bug->isEnabled());
}

void tst_VyStandardActionDialogs::eachOpensItsDialogOnceAtATime_data()
{
    QTest::addColumn<MakeAction>("make");
    QTest::addColumn<QByteArray>("dialogClass");

    // keyBindings() takes the window to configure as well as the parent, so a lambda fits it to
    // the single argument of MakeAction and passes the window as both.
    QTest::newRow("keyBindings") << MakeAction([](QWidget *window) {
        return VyStandardAction::keyBindings(window, window);
    }) << QByteArray("VyShortcutsDialog");
    // The creators are overloaded, and std::function cannot choose among overloads by itself; the
    // cast names the form that takes just a parent.
    QTest::newRow("switchApplicationLanguage")
        << MakeAction(static_cast<QAction *(*)(QWidget *)>(&VyStandardAction::switchApplicationLanguage))
        << QByteArray("VyLanguageDialog");
    QTest::newRow("aboutApp") << MakeAction(static_cast<QAction *(*)(QWidget *)>(&VyStandardAction::aboutApp))
                              << QByteArray("VyAboutDialog");
    QTest::newRow("aboutVyra") << MakeAction(static_cast<QAction *(*)(QWidget *)>(&VyStandardAction::aboutVyra))
                               << QByteArray("VyAboutVyraDialog");
    QTest::newRow("reportBug") << MakeAction(static_cast<QAction *(*)(QWidget *)>(&VyStandardAction::reportBug))
                               << QByteArray("VyReportBugDialog");
}

void tst_VyStandardActionDialogs::eachOpensItsDialogOnceAtATime()
{
    QFETCH(MakeAction, make);
    QFETCH(QByteArray, dialogClass);

    QMainWindow window;
    window.show();
    QVERIFY(QTest::qWaitForWindowActive(&window));
    QAction *action = make(&window);
    QCOMPARE(action->parent(), &window);
    action->trigger();
    // The second trigger comes while the first dialog is still open and must not add another, so
    // the count below stays 1.
    action->trigger();
    const QList<QDialog *> dialogs = openDialogs(&window);
    QCOMPARE(dialogs.size(), 1);
    // The class name comes from the meta object, so the dialog classes need not be included here.
    QCOMPARE(QByteArray(dialogs.constFirst()->metaObject()->className()), dialogClass);
    QVERIFY(!dialogs.constFirst()->isModal());

    // The pointer turns null when the dialog is destroyed; a plain one would dangle and could not
    // be tested.
    const QPointer<QDialog> first = dialogs.constFirst();
    first->close();
    // The deletion may wait for the event loop, which QTRY_VERIFY keeps running until the pointer
    // is null or the time is up.
    QTRY_VERIFY(!first); // it deletes itself
    // The action must have let go of the deleted dialog by now: one more trigger opens a new one,
    // and the count is 1 again.
    action->trigger();
    QCOMPARE(openDialogs(&window).size(), 1);
}

void tst_VyStandardActionDialogs::actionThatOutlivesItsWindowOpensItsDialogWithoutIt_data()
{
    // Same rows, added to the table of this test.
    eachOpensItsDialogOnceAtATime_data();
}

void tst_VyStandardActionDialogs::actionThatOutlivesItsWindowOpensItsDialogWithoutIt()
{
    QFETCH(MakeAction, make);
    QFETCH(QByteArray, dialogClass);

    auto *window = new QMainWindow;
    const QScopedPointer<QAction> action(make(window));
    // This has to come before the window is deleted: as its child the action would be destroyed
    // with it, and the scoped pointer would delete it a second time.
    action->setParent(nullptr); // the application keeps it elsewhere
    delete window;
    // The shortcuts of a window that is gone cannot be configured; the other dialogs need no window.
    const bool needsWindow = dialogClass == "VyShortcutsDialog";
    if (needsWindow) {
        // The message must be announced before the trigger. QTest also fails the test when an
        // announced message never comes, so this checks the warning itself.
        QTest::ignoreMessage(QtWarningMsg, "Not configuring shortcuts: the window is gone");
    }
    action->trigger();
    // This finds every visible dialog without a parent, so one left open by an earlier row would
    // be counted too.
    const QList<QDialog *> dialogs = openDialogs(nullptr);
    QCOMPARE(dialogs.size(), needsWindow ? 0 : 1);
    if (!needsWindow) {
        QCOMPARE(QByteArray(dialogs.constFirst()->metaObject()->className()), dialogClass);
    }
}

void tst_VyStandardActionDialogs::keyBindingsStoresWhatTheUserChoseInShortcuts()
{
    QMainWindow window;
    // Keeps the menu bar inside the window on platforms that would otherwise show it elsewhere.
    window.menuBar()->setNativeMenuBar(false);
    QMenu *file = window.menuBar()->addMenu(QStringLiteral("&File"));
    QAction *quit = VyStandardAction::quit(nullptr, nullptr, &window);
    file->addAction(quit);
    QMenu *settings = window.menuBar()->addMenu(QStringLiteral("&Settings"));
    settings->addAction(VyStandardAction::keyBindings(&window, &window));
    window.show();
    QVERIFY(QTest::qWaitForWindowActive(&window));

    // Its standard shortcut is no longer its default: it is the user's choice now.
    quit->setProperty("defaultShortcuts", QVariant::fromValue(QList<QKeySequence>()));

    settings->actions().constFirst()->trigger();
    // value(0) gives null for an empty list, so a dialog that did not open fails the check below
    // instead of crashing the test.
    auto *dialog = qobject_cast<VyShortcutsDialog *>(openDialogs(&window).value(0));
    QVERIFY(dialog);
    // The editor lists the actions of both menus in menu order, including the very action that
    // opened it.
    QCOMPARE(dialog->editor()->actions(), (QList<QAction *> { quit, settings->actions().constFirst() }));
    QCOMPARE(dialog->configGroup().name(), QStringLiteral("Shortcuts"));
    dialog->accept();
    // The configuration is read back by group and key rather than from the dialog, which shows
    // that accept() stored it. A missing entry reads as an empty string.
    QCOMPARE(VyConfigGroup(VySharedConfig::openConfig(), QStringLiteral("Shortcuts"))
                 .readEntry(QStringLiteral("file_quit"), QString()),
             quit->shortcut().toString());
}

void tst_VyStandardActionDialogs::keyBindingsWithoutWindowUsesTheActiveOne()
{
    QMainWindow window;
    QAction *own = new QAction(QStringLiteral("Own"), &window);
    own->setObjectName(QStringLiteral("own"));
    window.addAction(own);
    // This action is not added to the window, so it does not show up in the list of actions
    // compared at the end.
    const QScopedPointer<QAction> keyBindings(VyStandardAction::keyBindings(nullptr, nullptr));

    // The window exists but has not been shown yet, so none is active.
    QTest::ignoreMessage(QtWarningMsg, "Not configuring shortcuts: no window is active");
    keyBindings->trigger();

    window.show();
    QVERIFY(QTest::qWaitForWindowActive(&window));
    // The same action now finds the window, although it was created before the window was shown:
    // the active window is looked up at each trigger.
    keyBindings->trigger();
    auto *dialog = qobject_cast<VyShortcutsDialog *>(openDialogs(&window).value(0));
    QVERIFY(dialog);
    QCOMPARE(dialog->editor()->actions(), QList<QAction *> { own });
}

void tst_VyStandardActionDialogs::reportBugWithoutAddressIsDisabledAndSaysWhy()
{
    // No bug address this time; init() restores the one with an address before the next test.
    VyAboutData::setApplicationData(VyAboutData(QStringLiteral("vyeditor"), QStringLiteral("Editor")));
    const QScopedPointer<QAction> action(VyStandardAction::reportBug(nullptr));
    QVERIFY(!action->isEnabled());
    // The text uses the display name "Editor", not the component name "vyeditor".
    QCOMPARE(action->toolTip(), QStringLiteral("Editor does not say where to report bugs."));
}

void tst_VyStandardActionDialogs::dialogWithoutParentGoesWithItsAction()
{
    auto *action = VyStandardAction::aboutVyra(nullptr);
    action->trigger();
    const QList<QDialog *> dialogs = openDialogs(nullptr);
    QCOMPARE(dialogs.size(), 1);
    const QPointer<QDialog> dialog = dialogs.constFirst();
    // With neither parent nor window, the dialog has only the action to end its life; deleting the
    // action must take the open dialog along.
    delete action;
    QTRY_VERIFY(!dialog);
}

void tst_VyStandardActionDialogs::actionRefusedByItsCollectionIsNull()
{
    VyActionCollection collection;
    // addAction() of the collection now deletes the action it is handed, so the creator must
    // return null instead of a pointer to the deleted action.
    collection.refuseActions = true;
    QWidget window;
    QCOMPARE(VyStandardAction::keyBindings(&window, &collection), nullptr);
}

// Widgets need the QApplication this macro creates. The moc file is included because the class
// with Q_OBJECT is defined in a source file, not in a header.
QTEST_MAIN(tst_VyStandardActionDialogs)
#include "tst_vystandardactiondialogs.moc"
