// SPDX-FileCopyrightText: 2026 The VyPrefPanes developers
// SPDX-License-Identifier: MIT

#include <vyselectaction.h>

#include <QAbstractItemView>
#include <QActionGroup>
#include <QComboBox>
#include <QMainWindow>
#include <QMenu>
#include <QPointer>
#include <QSignalSpy>
#include <QStandardItemModel>
#include <QTest>
#include <QToolBar>
#include <QToolButton>

namespace
{
// Collects the texts in row order, so one comparison checks the wording, the number and the order
// of the entries.
QStringList entries(const QComboBox *comboBox)
{
    QStringList result;
    for (int row = 0; row < comboBox->count(); ++row) {
        result.append(comboBox->itemText(row));
    }
    return result;
}

// A combo box has no call that tells whether an entry is enabled, so this asks the item in its
// model. That works for the QStandardItemModel a combo box has by default; with another kind of
// model the answer is false.
bool entryEnabled(const QComboBox *comboBox, int row)
{
    const auto *model = qobject_cast<const QStandardItemModel *>(comboBox->model());
    return model && model->item(row)->isEnabled();
}

// A shown main window with one toolbar holding the action.
struct ToolBarWindow
{
    // Adding the action is what makes the toolbar create a widget for it, so tests that want a
    // combo box set the toolbar mode before they build this window. The toolbar does not take
    // ownership of the action.
    explicit ToolBarWindow(QAction *action)
    {
        toolBar = window.addToolBar(QStringLiteral("Main"));
        toolBar->addAction(action);
        window.show();
    }
    // Held by value, so the window, its toolbar and the toolbar's widgets go when this struct
    // does. Where a test has both on the stack, the action is declared first and therefore
    // outlives the window.
    QMainWindow window;
    QToolBar *toolBar = nullptr;
};
} // namespace

// Checks that one set of items looks the same from each side: actions() and items(), the submenu,
// the exclusive action group and, in combo box mode, the entries in the toolbar. Choices made by
// code are kept apart from choices made by the user, since only the latter emit the triggered
// signals.
class tst_VySelectAction : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void itemsAreCheckableMembersOfTheGroupInMenuOrder();
    void currentItemIsTheCheckedItem_data();
    void currentItemIsTheCheckedItem();
    void removeActionReturnsTheItemWithoutDeletingIt();
    void clearAndSetItemsDeleteTheOldItems();
    void triggeringAnItemEmitsTheSignalsInOrder();
    void slotsMayDeleteTheActionWhileItEmits();
    void menuModeIsASubmenuInMenusAndAToolButtonInToolBars();
    void comboBoxEntriesFollowTheItems();
    void pickingAComboBoxEntryTriggersTheItem_data();
    void pickingAComboBoxEntryTriggersTheItem();
    void deletingTheActionFromAComboBoxPickIsSafe();
    void releasedComboBoxNoLongerFollowsTheItems();
    void toolBarAndActionMayGoInEitherOrder();
};

void tst_VySelectAction::itemsAreCheckableMembersOfTheGroupInMenuOrder()
{
    VySelectAction select(QStringLiteral("&Size"), nullptr);
    QCOMPARE(select.toolBarMode(), VySelectAction::MenuMode);
    QVERIFY(select.menu());
    QVERIFY(select.selectableActionGroup()->isExclusive());

    QAction *small = select.addAction(QStringLiteral("&Small"));
    QAction *large = select.addAction(QIcon(), QStringLiteral("&Large"));
    // Its parent is the select action and not the group, unlike the two items made from text.
    // Inserting it must still make it a member of the group.
    auto *medium = new QAction(QStringLiteral("&Medium"), &select);
    select.insertAction(large, medium);
    // Leaves out medium on purpose: items created from text are made checkable and parented to the
    // group, while an action handed in keeps both its parent and its checkable state.
    for (QAction *item : { small, large }) {
        QVERIFY(item->isCheckable());
        QCOMPARE(item->parent(), select.selectableActionGroup());
    }
    QVERIFY(!medium->isCheckable()); // given actions keep their own state
    QCOMPARE(medium->actionGroup(), select.selectableActionGroup());

    // The order is the submenu's, also after an insertion before another item.
    const QList<QAction *> expected { small, medium, large };
    QCOMPARE(select.actions(), expected);
    QCOMPARE(select.menu()->actions(), expected);
    // items() gives the texts without the mnemonic marker, so "&Small" comes out as "Small".
    // Look-up by text uses this form too, and respects case unless told otherwise.
    QCOMPARE(select.items(),
             QStringList({ QStringLiteral("Small"), QStringLiteral("Medium"), QStringLiteral("Large") }));
    QCOMPARE(select.action(2), large);
    QCOMPARE(select.action(3), nullptr);
    QCOMPARE(select.action(QStringLiteral("medium"), Qt::CaseInsensitive), medium);
    QCOMPARE(select.action(QStringLiteral("medium")), nullptr);

    // An action that joins the group through its parent, outside the submenu, comes last.
    auto *loose = new QAction(QStringLiteral("Loose"), select.selectableActionGroup());
    QCOMPARE(select.actions(), expected + QList<QAction *> { loose });
}

// Each row makes two choices one after the other. The first has to succeed; "accepted" is the
// answer to the second and "current" the index left afterwards. With three items the indexes are 0
// to 2, and -1 stands for no item.
void tst_VySelectAction::currentItemIsTheCheckedItem_data()
{
    QTest::addColumn<int>("first");
    QTest::addColumn<int>("second");
    QTest::addColumn<bool>("accepted");
    QTest::addColumn<int>("current");

    QTest::newRow("an item") << -1 << 1 << true << 1;
    QTest::newRow("another item replaces the first") << 0 << 2 << true << 2;
    QTest::newRow("-1 unchecks") << 1 << -1 << true << -1;
    // Index 3 is one past the end, so the call answers false and item 1 stays checked. A refused
    // choice must not uncheck what was there.
    QTest::newRow("past the end is refused") << 1 << 3 << false << 1;
    QTest::newRow("below -1 is refused") << 1 << -2 << false << 1;
}

void tst_VySelectAction::currentItemIsTheCheckedItem()
{
    QFETCH(int, first);
    QFETCH(int, second);
    QFETCH(bool, accepted);
    QFETCH(int, current);

    VySelectAction select(nullptr);
    select.setItems({ QStringLiteral("&Red"), QStringLiteral("Green"), QStringLiteral("Blue") });
    // New items start unchecked, so there is no current item until one is chosen.
    QCOMPARE(select.currentItem(), -1);
    QCOMPARE(select.currentAction(), nullptr);
    QCOMPARE(select.currentText(), QString());

    // The signal exists with an action and with a text as its argument, so qOverload has to say
    // which one is meant.
    QSignalSpy triggered(&select, qOverload<QAction *>(&VySelectAction::triggered));
    QVERIFY(select.setCurrentItem(first));
    QCOMPARE(select.setCurrentItem(second), accepted);
    QCOMPARE(select.currentItem(), current);
    // Holds for -1 as well: action(-1) is null like currentAction(), and QStringList::value(-1)
    // gives an empty string like currentText().
    QCOMPARE(select.currentAction(), select.action(current));
    QCOMPARE(select.currentText(), select.items().value(current));
    // Looks at each item's own state, so an old item left checked beside the new one would show.
    for (int index = 0; index < 3; ++index) {
        QCOMPARE(select.action(index)->isChecked(), index == current);
    }
    QCOMPARE(triggered.count(), 0); // choosing from the program is no user's pick
}

// The combo box exists before the items do, so the test also covers entries that appear and vanish
// while the widget is shown.
void tst_VySelectAction::removeActionReturnsTheItemWithoutDeletingIt()
{
    VySelectAction select(nullptr);
    select.setToolBarMode(VySelectAction::ComboBoxMode);
    ToolBarWindow window(&select);
    auto *comboBox = qobject_cast<QComboBox *>(window.toolBar->widgetForAction(&select));
    QVERIFY(comboBox);
    QAction *first = select.addAction(QStringLiteral("First"));
    QAction *second = select.addAction(QStringLiteral("Second"));
    select.setCurrentAction(first);

    // The guarded pointer tells a live action from a deleted one. removeAction() takes the item
    // out of the group, the submenu and the combo box but leaves it alive, and from then on the
    // caller has to delete it, as happens further down.
    QPointer<QAction> removed = select.removeAction(first);
    QCOMPARE(removed.data(), first);
    QVERIFY(removed);
    QCOMPARE(first->actionGroup(), nullptr);
    QCOMPARE(select.actions(), QList<QAction *> { second });
    QCOMPARE(select.menu()->actions(), QList<QAction *> { second });
    QCOMPARE(entries(comboBox), QStringList { QStringLiteral("Second") });
    QCOMPARE(comboBox->currentIndex(), -1); // the removed item was the checked one
    QCOMPARE(select.currentAction(), nullptr);

    QAction stranger(QStringLiteral("Stranger"));
    // An action that was not an item, null, and an item that has already been removed all answer
    // null and change nothing.
    QCOMPARE(select.removeAction(&stranger), nullptr);
    QCOMPARE(select.removeAction(nullptr), nullptr);
    QCOMPARE(select.removeAction(first), nullptr); // no longer an item
    delete first;
    QCOMPARE(select.actions(), QList<QAction *> { second });
}

void tst_VySelectAction::clearAndSetItemsDeleteTheOldItems()
{
    VySelectAction select(nullptr);
    select.setItems({ QStringLiteral("One"), QStringLiteral("Two") });
    QPointer<QAction> one = select.action(0);
    // Made without a parent and handed over, to show that adding an action gives the select action
    // the right to delete it.
    auto *given = new QAction(QStringLiteral("Given"), nullptr);
    QPointer<QAction> givenGuard = given;
    select.addAction(given);

    select.setItems({ QStringLiteral("Three") });
    // No event loop runs between setItems() and this check, so the old items must be deleted
    // during the call itself.
    QVERIFY(!one);
    QVERIFY(!givenGuard); // "removes and deletes" holds for every item, whoever made it
    QCOMPARE(select.items(), QStringList { QStringLiteral("Three") });
    QCOMPARE(select.menu()->actions().size(), 1);

    select.clear();
    // The group and the submenu are checked on their own, because an item left behind in either
    // would still be reachable there.
    QVERIFY(select.actions().isEmpty());
    QVERIFY(select.menu()->actions().isEmpty());
    QVERIFY(select.selectableActionGroup()->actions().isEmpty());
}

// Four slots write into one list, so the list records the order between different signals, which
// separate spies could not show. The first slot sees the raw text "&Right"; the two text signals
// carry "Right".
void tst_VySelectAction::triggeringAnItemEmitsTheSignalsInOrder()
{
    VySelectAction select(nullptr);
    select.setItems({ QStringLiteral("&Left"), QStringLiteral("&Right") });
    QAction *right = select.action(1);
    QStringList emitted;
    connect(&select, qOverload<QAction *>(&VySelectAction::triggered), this,
            [&](QAction *action) { emitted << QStringLiteral("action ") + action->text(); });
    connect(&select, &VySelectAction::indexTriggered, this,
            [&](int index) { emitted << QStringLiteral("index %1").arg(index); });
    connect(&select, &VySelectAction::textTriggered, this,
            [&](const QString &text) { emitted << QStringLiteral("text ") + text; });
    connect(&select, qOverload<const QString &>(&VySelectAction::triggered), this,
            [&](const QString &text) { emitted << QStringLiteral("triggered ") + text; });

    right->trigger();
    QCOMPARE(emitted,
             QStringList({ QStringLiteral("action &Right"), QStringLiteral("index 1"), QStringLiteral("text Right"),
                           QStringLiteral("triggered Right") }));
    QCOMPARE(select.currentAction(), right);

    // The checked item of an exclusive group stays checked and is reported again.
    emitted.clear();
    // Triggering the checked item again does not uncheck it in an exclusive group, yet the four
    // signals come once more. A slot must therefore not take a signal as proof that the choice
    // changed.
    right->trigger();
    QCOMPARE(emitted.size(), 4);
    QVERIFY(right->isChecked());
}

void tst_VySelectAction::slotsMayDeleteTheActionWhileItEmits()
{
    // Under AddressSanitizer any use of the action after the first slot shows.
    auto *select = new VySelectAction(nullptr);
    QAction *item = select->addAction(QStringLiteral("Item"));
    QPointer<VySelectAction> guard = select;
    int later = 0;
    // This is the first signal in the order of emission, so the action is gone before
    // indexTriggered would be sent. The counter must stay at 0: after each emission the sender has
    // to find out whether it still exists before it touches itself.
    connect(select, qOverload<QAction *>(&VySelectAction::triggered), this, [select] { delete select; });
    connect(select, &VySelectAction::indexTriggered, this, [&later] { ++later; });
    item->trigger();
    QVERIFY(!guard);
    QCOMPARE(later, 0);
}

void tst_VySelectAction::menuModeIsASubmenuInMenusAndAToolButtonInToolBars()
{
    VySelectAction select(QStringLiteral("&Zoom"), nullptr);
    select.setItems({ QStringLiteral("50%"), QStringLiteral("100%") });
    QMenu menu;
    // A menu lists the action itself, whose own menu() then serves as the submenu, so no separate
    // widget is needed there.
    menu.addAction(&select);
    QCOMPARE(menu.actions(), QList<QAction *> { &select });
    QCOMPARE(menu.findChildren<QWidget *>().size(), 0); // no widget of ours inside a menu

    ToolBarWindow window(&select);
    // Style and icon size are changed after the button was created, so the checks below show that
    // it follows the toolbar and does not just copy the values once.
    window.toolBar->setToolButtonStyle(Qt::ToolButtonTextOnly);
    auto *button = qobject_cast<QToolButton *>(window.toolBar->widgetForAction(&select));
    QVERIFY(button);
    QCOMPARE(button->defaultAction(), &select);
    // With InstantPopup a plain press opens the menu, which suits a button whose own action has
    // nothing to do but offer items.
    QCOMPARE(button->popupMode(), QToolButton::InstantPopup);
    QCOMPARE(button->toolButtonStyle(), Qt::ToolButtonTextOnly);
    window.toolBar->setIconSize(QSize(40, 40));
    QCOMPARE(button->iconSize(), QSize(40, 40));
}

void tst_VySelectAction::comboBoxEntriesFollowTheItems()
{
    VySelectAction select(nullptr);
    select.setToolBarMode(VySelectAction::ComboBoxMode);
    QAction *before = select.addAction(QStringLiteral("&Before"));
    // Chosen before the combo box exists, so the new widget has to pick up the checked item when
    // it is created and not only react to later changes.
    select.setCurrentAction(before);
    ToolBarWindow window(&select);
    auto *comboBox = qobject_cast<QComboBox *>(window.toolBar->widgetForAction(&select));
    QVERIFY(comboBox);
    QCOMPARE(entries(comboBox), QStringList { QStringLiteral("Before") });
    QCOMPARE(comboBox->currentIndex(), 0);

    QAction *last = select.addAction(QStringLiteral("Last"));
    auto *middle = new QAction(QStringLiteral("Middle"), nullptr);
    middle->setCheckable(true);
    // The entry goes in at row 1, ahead of "Last", and the current index stays 0 because the
    // checked item has not moved.
    select.insertAction(last, middle);
    QCOMPARE(entries(comboBox),
             QStringList({ QStringLiteral("Before"), QStringLiteral("Middle"), QStringLiteral("Last") }));
    QCOMPARE(comboBox->currentIndex(), 0);

    middle->setText(QStringLiteral("&Centre"));
    // Disabling an item greys out its own entry at row 2; the combo box and the other entries stay
    // usable.
    last->setEnabled(false);
    QCOMPARE(comboBox->itemText(1), QStringLiteral("Centre"));
    QVERIFY(entryEnabled(comboBox, 0));
    QVERIFY(!entryEnabled(comboBox, 2));
    last->setEnabled(true);
    QVERIFY(entryEnabled(comboBox, 2));

    // Checks the item directly, past setCurrentItem(). The combo box must follow this as well,
    // since a pick in the submenu changes the checked item in the same way.
    last->setChecked(true);
    QCOMPARE(comboBox->currentIndex(), 2);
    select.setCurrentItem(-1);
    QCOMPARE(comboBox->currentIndex(), -1);
    select.setCurrentAction(middle);
    QCOMPARE(comboBox->currentIndex(), 1);

    delete middle; // the checked item goes: nothing is current, not its neighbour
    QCOMPARE(entries(comboBox), QStringList({ QStringLiteral("Before"), QStringLiteral("Last") }));
    QCOMPARE(comboBox->currentIndex(), -1);

    // Tool tip and enabled state of the select action itself apply to the combo box as a whole,
    // not to single entries.
    select.setToolTip(QStringLiteral("Pick one"));
    QCOMPARE(comboBox->toolTip(), QStringLiteral("Pick one"));
    select.setEnabled(false);
    QVERIFY(!comboBox->isEnabled());
}

void tst_VySelectAction::pickingAComboBoxEntryTriggersTheItem_data()
{
    QTest::addColumn<bool>("withMouse");
    QTest::newRow("arrow key on the closed combo box") << false;
    QTest::newRow("click into the open list") << true;
}

void tst_VySelectAction::pickingAComboBoxEntryTriggersTheItem()
{
    QFETCH(bool, withMouse);
    VySelectAction select(nullptr);
    select.setToolBarMode(VySelectAction::ComboBoxMode);
    select.setItems({ QStringLiteral("Plain"), QStringLiteral("Bold"), QStringLiteral("Italic") });
    // Starts at row 0, so that one press of the down key leads to row 1, the same entry the mouse
    // case clicks.
    select.setCurrentItem(0);
    ToolBarWindow window(&select);
    QVERIFY(QTest::qWaitForWindowExposed(&window.window));
    auto *comboBox = qobject_cast<QComboBox *>(window.toolBar->widgetForAction(&select));
    QVERIFY(comboBox);
    QSignalSpy itemTriggered(select.action(1), &QAction::triggered);
    QSignalSpy indexTriggered(&select, &VySelectAction::indexTriggered);

    if (withMouse) {
        QTest::keyClick(comboBox, Qt::Key_F4);
        QAbstractItemView *view = comboBox->view();
        // Opening the list may take some turns of the event loop, and its rows have no usable
        // place on screen before it is visible.
        QTRY_VERIFY(view->isVisible());
        // The click point is the smaller of the row's centre and half the viewport's width. For a
        // row 100 pixels wide in a viewport of 40 that is min(49, 20) = 20, which still lies
        // inside the visible part.
        const QRect rect = view->visualRect(view->model()->index(1, 0));
        // Offscreen the list may be narrower than its rows: click near the rows' left edge.
        const QPoint inside(qMin(rect.center().x(), view->viewport()->width() / 2), rect.center().y());
        QTest::mouseClick(view->viewport(), Qt::LeftButton, Qt::NoModifier, inside);
    } else {
        comboBox->setFocus();
        QTest::keyClick(comboBox, Qt::Key_Down);
    }

    // Waits for the item's own triggered signal, which shows that the pick goes through the item.
    // Exactly one is expected, so a pick that is reported twice fails as well.
    QTRY_COMPARE(itemTriggered.count(), 1);
    QCOMPARE(indexTriggered.count(), 1);
    QCOMPARE(indexTriggered.first().first().toInt(), 1);
    QCOMPARE(select.currentItem(), 1);
    QCOMPARE(comboBox->currentIndex(), 1);
}

void tst_VySelectAction::deletingTheActionFromAComboBoxPickIsSafe()
{
    auto *select = new VySelectAction(nullptr);
    select->setToolBarMode(VySelectAction::ComboBoxMode);
    select->setItems({ QStringLiteral("Keep"), QStringLiteral("Drop") });
    ToolBarWindow window(select);
    // A guarded pointer, because the widget is deleted along with the action and the last check
    // needs to ask about it afterwards.
    QPointer<QComboBox> comboBox = qobject_cast<QComboBox *>(window.toolBar->widgetForAction(select));
    QVERIFY(comboBox);
    QPointer<VySelectAction> guard = select;
    // The slot runs while the combo box is still handling the key press that caused the pick. It
    // deletes the action for whichever index arrives, so the test does not depend on the row
    // reached.
    connect(select, &VySelectAction::indexTriggered, this, [select] { delete select; });

    comboBox->setFocus();
    QTest::keyClick(comboBox, Qt::Key_Down);
    QTRY_VERIFY(!guard);
    QVERIFY(!comboBox);
}

void tst_VySelectAction::releasedComboBoxNoLongerFollowsTheItems()
{
    VySelectAction select(nullptr);
    select.setToolBarMode(VySelectAction::ComboBoxMode);
    QAction *item = select.addAction(QStringLiteral("Item"));
    ToolBarWindow window(&select);
    QPointer<QComboBox> comboBox = qobject_cast<QComboBox *>(window.toolBar->widgetForAction(&select));
    QVERIFY(comboBox);

    window.toolBar->removeAction(&select); // the base class deletes the widget later
    QVERIFY(comboBox);
    // The combo box is released but not yet deleted. Neither the new text nor the new item may
    // reach it, so its entries stay at the single "Item".
    item->setText(QStringLiteral("Renamed"));
    select.addAction(QStringLiteral("Added"));
    QCOMPARE(entries(comboBox), QStringList { QStringLiteral("Item") });
    // The deferred deletion needs the event loop, which this check keeps running until the pointer
    // turns null.
    QTRY_VERIFY(!comboBox);
}

void tst_VySelectAction::toolBarAndActionMayGoInEitherOrder()
{
    // Under AddressSanitizer a combo box or filter outliving its owner shows.
    for (bool toolBarFirst : { true, false }) {
        auto *select = new VySelectAction(nullptr);
        select->setToolBarMode(VySelectAction::ComboBoxMode);
        select->setItems({ QStringLiteral("A"), QStringLiteral("B") });
        // Both objects are on the heap so that the test, and not the order of declaration, decides
        // which one goes first.
        auto *window = new ToolBarWindow(select);
        QPointer<QWidget> comboBox = window->toolBar->widgetForAction(select);
        QVERIFY(comboBox);
        if (toolBarFirst) {
            delete window;
            // With the toolbar and its combo box gone, checking and adding items must still work
            // and must not reach for the deleted widget.
            select->action(0)->setChecked(true);
            select->addAction(QStringLiteral("C"));
            delete select;
        } else {
            delete select;
            // In this order the action takes its widget out of a toolbar that lives on, before the
            // destructor returns.
            QVERIFY(!comboBox);
            delete window;
        }
    }
}

QTEST_MAIN(tst_VySelectAction)
#include "tst_vyselectaction.moc"
