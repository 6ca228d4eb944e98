// SPDX-FileCopyrightText: 2026 The VyPrefPanes developers
// SPDX-License-Identifier: MIT

#include "vyactioncollection.h"

#include <vystandardaction.h>
#include <vystandardshortcut.h>
#include <vytestenvironment.h>

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QLineEdit>
#include <QMetaMethod>
#include <QPushButton>
#include <QRegularExpression>
#include <QTest>
#include <QVBoxLayout>

using namespace VyStandardAction;
using AutomaticCreator = QAction *(*)(QObject *);
using KeyList = QList<QKeySequence>;

// Lets QTest store the function pointer in a column and hand it back through QFETCH().
Q_DECLARE_METATYPE(AutomaticCreator)

class tst_VyAutomaticAction : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Runs after every test function and data row. The clipboard is shared by the whole process,
    // so text left in it could decide the outcome of a later test.
    void cleanup();
    void classHasItsOwnMetaObjectWithEditSlotsInOrder();
    void creatorBuildsActionFromRow_data();
    void creatorBuildsActionFromRow();
    void shortcutFollowsTheWatcher();
    void pasteGoesToWhicheverLineEditHasFocus();
    void copyWithoutFocusWidgetDoesNothing();
    void focusWidgetWithoutTheSlotOnlyWarns();

private:
    // Built together with the test object, so it is in place before the first test function runs
    // and stays until the last one has finished.
    VyTestEnvironment m_environment;
};

void tst_VyAutomaticAction::cleanup()
{
    QApplication::clipboard()->clear();
}

static QAction *automaticPaste(QObject *parent)
{
    return VyStandardAction::paste(parent);
}

void tst_VyAutomaticAction::classHasItsOwnMetaObjectWithEditSlotsInOrder()
{
    // Made without a parent, so the scoped pointer is the sole owner and no second delete can
    // follow.
    QScopedPointer<QAction> action(automaticPaste(nullptr));
    const QMetaObject *meta = action->metaObject();
    QCOMPARE(meta->className(), "VyStandardAction::AutomaticAction");
    // Comparing the direct base class means no other meta-object may sit between the action and
    // QAction.
    QCOMPARE(meta->superClass(), &QAction::staticMetaObject);
    QStringList slotSignatures;
    // Starting at methodOffset() leaves out what QAction and QObject declare, such as trigger(). A
    // signal or a non-public slot added to the class fails inside the loop.
    for (int i = meta->methodOffset(); i < meta->methodCount(); ++i) {
        QCOMPARE(meta->method(i).methodType(), QMetaMethod::Slot);
        QCOMPARE(meta->method(i).access(), QMetaMethod::Public);
        slotSignatures.append(QString::fromLatin1(meta->method(i).methodSignature()));
    }
    // The signatures come in declaration order and in Qt's normalized form, without argument
    // names, so reordering the slots fails too.
    QCOMPARE(slotSignatures,
             QStringList({ QStringLiteral("cut()"), QStringLiteral("copy()"), QStringLiteral("paste()"),
                           QStringLiteral("clear()"), QStringLiteral("selectAll()"),
                           QStringLiteral("invokeEditSlot(const char*)") }));
}

void tst_VyAutomaticAction::creatorBuildsActionFromRow_data()
{
    QTest::addColumn<AutomaticCreator>("creator");
    QTest::addColumn<int>("id");
    QTest::addColumn<QString>("objectName");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("toolTip");

    // The cast fixes the signature to a single QObject parent, which also settles the choice if
    // the name is overloaded. The id travels as a plain int, which needs no metatype declaration,
    // and is turned back into a StandardAction in the test.
    QTest::newRow("cut") << AutomaticCreator(&cut) << int(Cut) << "edit_cut"
                         << "Cu&t"
                         << "Cut selection to clipboard";
    QTest::newRow("copy") << AutomaticCreator(&copy) << int(Copy) << "edit_copy"
                          << "&Copy"
                          << "Copy selection to clipboard";
    QTest::newRow("paste") << AutomaticCreator(&paste) << int(Paste) << "edit_paste"
                           << "&Paste"
                           << "Paste clipboard content";
    // Without a tooltip of its own, QAction derives one from the text.
    QTest::newRow("clear has no tooltip") << AutomaticCreator(&clear) << int(Clear) << "edit_clear"
                                          << "C&lear"
                                          << "Clear";
    // The tooltip expected here is the text without its mnemonic mark: "Select &All" becomes
    // "Select All".
    QTest::newRow("selectAll has no tooltip") << AutomaticCreator(&selectAll) << int(SelectAll) << "edit_select_all"
                                              << "Select &All"
                                              << "Select All";
}

void tst_VyAutomaticAction::creatorBuildsActionFromRow()
{
    QFETCH(AutomaticCreator, creator);
    QFETCH(int, id);
    QFETCH(QString, objectName);
    QFETCH(QString, text);
    QFETCH(QString, toolTip);

    // Serves as both parent and collection. The creator gets nothing but this pointer, so it has
    // to recognise the collection from its parent argument.
    VyActionCollection collection;
    QAction *action = creator(&collection);
    QCOMPARE(action->parent(), &collection);
    QCOMPARE(action->metaObject()->className(), "VyStandardAction::AutomaticAction");
    QCOMPARE(action->objectName(), objectName);
    QCOMPARE(action->text(), text);
    QCOMPARE(action->toolTip(), toolTip);
    // Unlike the factory's actions, the default menu role is kept.
    QCOMPARE(action->menuRole(), QAction::TextHeuristicRole);

    // The expected keys are looked up rather than written out, so the row holds whatever sequences
    // the shortcut has, including none.
    const KeyList keys = VyStandardShortcut::shortcut(shortcutForActionId(StandardAction(id)));
    QCOMPARE(action->shortcuts(), keys);
    // The property is there even when the shortcut has no key sequence.
    QVERIFY(action->property("defaultShortcuts").isValid());
    QCOMPARE(action->property("defaultShortcuts").value<KeyList>(), keys);

    // Exactly one entry is expected: registering the action twice, or under a name other than its
    // object name, fails.
    const QList<QPair<QString, QAction *>> expected { { objectName, action } };
    QCOMPARE(collection.added, expected);
}

void tst_VyAutomaticAction::shortcutFollowsTheWatcher()
{
    QScopedPointer<QAction> pasteAction(automaticPaste(nullptr));
    QScopedPointer<QAction> copyAction(VyStandardAction::copy(nullptr));
    // Recorded before the signal goes out, so the last comparison can show that a change announced
    // for Paste leaves the Copy action alone.
    const KeyList copyKeys = copyAction->shortcuts();
    const KeyList pasteKeys { QKeySequence(Qt::SHIFT | Qt::Key_Insert) };
    // The signal is emitted by hand, with no change made through the shortcut functions. Both the
    // active shortcuts and the "defaultShortcuts" property have to take the new list, or resetting
    // to the defaults would bring back old keys.
    Q_EMIT VyStandardShortcut::shortcutWatcher()->shortcutChanged(VyStandardShortcut::Paste, pasteKeys);
    QCOMPARE(pasteAction->shortcuts(), pasteKeys);
    QCOMPARE(pasteAction->property("defaultShortcuts").value<KeyList>(), pasteKeys);
    QCOMPARE(copyAction->shortcuts(), copyKeys);
}

void tst_VyAutomaticAction::pasteGoesToWhicheverLineEditHasFocus()
{
    QWidget window;
    auto *layout = new QVBoxLayout(&window);
    auto *first = new QLineEdit(&window);
    auto *second = new QLineEdit(&window);
    layout->addWidget(first);
    layout->addWidget(second);
    QAction *action = automaticPaste(&window);
    window.show();
    // Without an active window there is no focus widget in the application, and the action would
    // have no target.
    QVERIFY(QTest::qWaitForWindowActive(&window));

    QApplication::clipboard()->setText(QStringLiteral("pasted"));
    first->setFocus();
    // Focus may arrive only after events are processed, so the check retries instead of testing
    // once.
    QTRY_VERIFY(first->hasFocus());
    action->trigger();
    QCOMPARE(first->text(), QStringLiteral("pasted"));
    QCOMPARE(second->text(), QString());

    // Tab moves the focus from the first line edit to the second. The same action then has to find
    // the new target at trigger time; had it held on to the first, that one would read
    // "pastedpasted".
    QTest::keyClick(first, Qt::Key_Tab);
    QTRY_VERIFY(second->hasFocus());
    action->trigger();
    QCOMPARE(second->text(), QStringLiteral("pasted"));
    QCOMPARE(first->text(), QStringLiteral("pasted"));
}

void tst_VyAutomaticAction::copyWithoutFocusWidgetDoesNothing()
{
    QApplication::clipboard()->setText(QStringLiteral("before"));
    QScopedPointer<QAction> action(VyStandardAction::copy(nullptr));
    // The precondition of the test: a widget that still had focus would make this a different
    // case. The text "before" then shows whether the trigger touched the clipboard.
    QCOMPARE(QApplication::focusWidget(), nullptr);
    action->trigger();
    QCOMPARE(QApplication::clipboard()->text(), QStringLiteral("before"));
}

void tst_VyAutomaticAction::focusWidgetWithoutTheSlotOnlyWarns()
{
    QWidget window;
    auto *layout = new QVBoxLayout(&window);
    auto *button = new QPushButton(QStringLiteral("Button"), &window);
    auto *lineEdit = new QLineEdit(&window);
    layout->addWidget(button);
    layout->addWidget(lineEdit);
    QAction *action = automaticPaste(&window);
    window.show();
    QVERIFY(QTest::qWaitForWindowActive(&window));
    button->setFocus();
    QTRY_VERIFY(button->hasFocus());

    QApplication::clipboard()->setText(QStringLiteral("pasted"));
    // Has to be announced before the trigger. QTest also fails the test if the expected message
    // does not appear, so this line checks that the warning is given. The parentheses are escaped
    // because the pattern is a regular expression.
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("No such method QPushButton::paste\\(\\)")));
    action->trigger();

    // The failed attempt must leave nothing behind: the same action works again once a widget with
    // a paste() slot has the focus.
    lineEdit->setFocus();
    QTRY_VERIFY(lineEdit->hasFocus());
    action->trigger();
    QCOMPARE(lineEdit->text(), QStringLiteral("pasted"));
}

QTEST_MAIN(tst_VyAutomaticAction)
#include "tst_vyautomaticaction.moc"
