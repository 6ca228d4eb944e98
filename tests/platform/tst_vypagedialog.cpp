// SPDX-FileCopyrightText: 2026 The VyPrefPanes developers
// SPDX-License-Identifier: MIT

#include <vypagedialog.h>
#include <vypagewidgetitem.h>

#include <QDialogButtonBox>
#include <QLabel>
#include <QListWidget>
#include <QPointer>
#include <QSignalSpy>
#include <QStackedWidget>
#include <QTest>

namespace
{
// Finds the list by object name anywhere below the dialog. findChild() gives null when no child
// has that name, and the tests use the result unchecked, so renaming the list in the dialog means
// renaming it here too.
QListWidget *pageList(const VyPageDialog &dialog)
{
    return dialog.findChild<QListWidget *>(QStringLiteral("vy_pagedialog_list"));
}

QStackedWidget *pageStack(const VyPageDialog &dialog)
{
    return dialog.findChild<QStackedWidget *>(QStringLiteral("vy_pagedialog_stack"));
}

/** Clicks the list row that shows \a name, as a user would. */
bool clickPageNamed(const VyPageDialog &dialog, const QString &name)
{
    QListWidget *list = pageList(dialog);
    const QList<QListWidgetItem *> rows = list->findItems(name, Qt::MatchExactly);
    // No match and several matches both give false, so the caller's QVERIFY stops the test before
    // a click could land on the wrong row.
    if (rows.size() != 1) {
        return false;
    }
    // An item view takes mouse events on its viewport, and visualItemRect() answers in viewport
    // coordinates, so the click goes there and not to the list itself.
    QTest::mouseClick(list->viewport(), Qt::LeftButton, Qt::NoModifier, list->visualItemRect(rows.first()).center());
    return true;
}

QIcon colorIcon(Qt::GlobalColor color)
{
    QPixmap pixmap(16, 16);
    pixmap.fill(color);
    return QIcon(pixmap);
}

} // namespace

// Drives the dialog through its public calls and real mouse clicks, then compares three views of
// the same state: pages() and currentPage(), the list rows, and the stacked widgets. After a
// removal these have to agree in number and in which page is current.
class tst_VyPageDialog : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void clickingAPageNameShowsThatPage_data();
    void clickingAPageNameShowsThatPage();
    void pagesShowTheirNameIconAndHeader();
    void itemSignalsOnlyRealChanges();
    void removePageSignalsBeforeDeletingItemAndWidget();
    void removingTheLastPageLeavesNoCurrentPage();
    void pagesDestroyedElsewhereLeaveTheList();
    void faceTypeShowsOrHidesTheList();

private:
    void addThreePages(VyPageDialog &dialog);
};

// Adds General, Colors and Fonts in that order, so they have indexes 0, 1 and 2 and General, the
// first one added, is current. The object name repeats the page name so that a test can recognise
// the widget the stack shows.
void tst_VyPageDialog::addThreePages(VyPageDialog &dialog)
{
    const QStringList names { QStringLiteral("General"), QStringLiteral("Colors"), QStringLiteral("Fonts") };
    for (const QString &name : names) {
        auto *page = new QLabel(name + QStringLiteral(" page"));
        page->setObjectName(name);
        dialog.addPage(page, name);
    }
}

void tst_VyPageDialog::clickingAPageNameShowsThatPage_data()
{
    QTest::addColumn<QString>("name");
    // The number of currentPageChanged signals the click has to cause: 0 for the page that is
    // already current, 1 for another.
    QTest::addColumn<int>("changes");

    QTest::newRow("first page, already current") << "General" << 0;
    QTest::newRow("middle page") << "Colors" << 1;
    QTest::newRow("last page") << "Fonts" << 1;
}

void tst_VyPageDialog::clickingAPageNameShowsThatPage()
{
    QFETCH(QString, name);
    QFETCH(int, changes);

    VyPageDialog dialog;
    addThreePages(dialog);
    dialog.show();
    // The click needs a window that is on screen and a list that is laid out, since the row's
    // rectangle decides where the mouse goes.
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    VyPageWidgetItem *first = dialog.currentPage();
    QCOMPARE(first->name(), QStringLiteral("General"));

    // The spy starts after the pages are in, so a change of current page caused by adding them is
    // not counted.
    QSignalSpy changed(&dialog, &VyPageDialog::currentPageChanged);
    QVERIFY(clickPageNamed(dialog, name));
    QCOMPARE(changed.count(), changes);
    QCOMPARE(dialog.currentPage()->name(), name);
    QCOMPARE(pageStack(dialog)->currentWidget()->objectName(), name);
    QVERIFY(dialog.currentPage()->widget()->isVisible());
    // Without a signal the spy is empty and first() would have nothing to return. Where there is
    // one, its arguments are the new page, then the page left behind.
    if (changes) {
        QCOMPARE(changed.first().at(0).value<VyPageWidgetItem *>(), dialog.currentPage());
        QCOMPARE(changed.first().at(1).value<VyPageWidgetItem *>(), first);
    }
}

void tst_VyPageDialog::pagesShowTheirNameIconAndHeader()
{
    VyPageDialog dialog;
    auto *item = new VyPageWidgetItem(new QLabel, QStringLiteral("Display"));
    item->setIcon(colorIcon(Qt::red));
    // addPage() hands back the very item it was given and becomes its parent, so the item on the
    // heap needs no delete here.
    QCOMPARE(dialog.addPage(item), item);
    QCOMPARE(item->parent(), &dialog);
    QCOMPARE(dialog.pages(), QList<VyPageWidgetItem *> { item });
    QListWidget *list = pageList(dialog);
    auto *header = dialog.findChild<QLabel *>(QStringLiteral("vy_pagedialog_header"));
    QCOMPARE(list->item(0)->text(), QStringLiteral("Display"));
    QVERIFY(!list->item(0)->icon().isNull());
    // With no header set, the page's name stands in for it. Once a header is given, renaming the
    // page to "Screen" changes the row but leaves "Display settings" above the page.
    QCOMPARE(header->text(), QStringLiteral("Display"));

    item->setHeader(QStringLiteral("Display settings"));
    item->setName(QStringLiteral("Screen"));
    QCOMPARE(list->item(0)->text(), QStringLiteral("Screen"));
    QCOMPARE(header->text(), QStringLiteral("Display settings"));

    // A null item and a null widget are both refused with a null result, and the row count of 1
    // below shows that neither left an empty row.
    QVERIFY(!dialog.addPage(nullptr));
    QVERIFY(!dialog.addPage(static_cast<QWidget *>(nullptr), QStringLiteral("Empty")));
    QCOMPARE(list->count(), 1);
    QVERIFY(dialog.buttonBox());
    QVERIFY(dialog.isAncestorOf(dialog.buttonBox()));
}

void tst_VyPageDialog::itemSignalsOnlyRealChanges()
{
    QLabel page;
    VyPageWidgetItem item(&page, QStringLiteral("Display"));
    QSignalSpy changed(&item, &VyPageWidgetItem::changed);
    const QIcon red = colorIcon(Qt::red);

    // These three calls set what the item already has: the name from the constructor, no header
    // and no icon. None of them may emit changed().
    item.setName(QStringLiteral("Display"));
    item.setHeader(QString());
    item.setIcon(QIcon());
    QCOMPARE(changed.count(), 0);

    item.setName(QStringLiteral("Screen"));
    item.setHeader(QStringLiteral("Screen settings"));
    item.setIcon(red);
    QCOMPARE(changed.count(), 3);

    // The same icon again adds no signal and the blue one adds one, so the count goes from 3 to 4.
    item.setIcon(red);
    item.setIcon(colorIcon(Qt::blue));
    QCOMPARE(changed.count(), 4);
}

void tst_VyPageDialog::removePageSignalsBeforeDeletingItemAndWidget()
{
    VyPageDialog dialog;
    addThreePages(dialog);
    VyPageWidgetItem *colors = dialog.pages().at(1);
    // Colors is made current so that its removal also forces the dialog to pick another page,
    // which is the single currentPageChanged counted below.
    dialog.setCurrentPage(colors);
    QPointer<VyPageWidgetItem> item = colors;
    QPointer<QWidget> widget = colors->widget();

    bool aliveInSlot = false;
    // The slot only records what it sees, because a failing QVERIFY in a lambda would return from
    // the lambda and let the test run on. The item and its widget must both still exist here.
    connect(&dialog, &VyPageDialog::pageRemoved, this, [&](VyPageWidgetItem *removed) {
        aliveInSlot = removed == colors && item && widget && removed->widget() == widget;
    });
    QSignalSpy removed(&dialog, &VyPageDialog::pageRemoved);
    QSignalSpy changed(&dialog, &VyPageDialog::currentPageChanged);
    dialog.removePage(colors);

    QCOMPARE(removed.count(), 1);
    QVERIFY(aliveInSlot);
    // No event loop has run since removePage(), so both objects must be gone by the time it
    // returns, not merely marked for later deletion.
    QVERIFY(!item);
    QVERIFY(!widget);
    QCOMPARE(pageList(dialog)->count(), 2);
    QCOMPARE(pageStack(dialog)->count(), 2);
    QCOMPARE(dialog.pages().size(), 2);
    QVERIFY(dialog.currentPage());
    QCOMPARE(changed.count(), 1);
    QCOMPARE(pageStack(dialog)->currentWidget(), dialog.currentPage()->widget());

    // This item was not added to the dialog. Removing it, or null, must do nothing, so the removal
    // count stays at 1.
    VyPageWidgetItem stranger(new QLabel(&dialog), QStringLiteral("Elsewhere"));
    dialog.removePage(&stranger);
    dialog.removePage(nullptr);
    QCOMPARE(removed.count(), 1);
}

void tst_VyPageDialog::removingTheLastPageLeavesNoCurrentPage()
{
    VyPageDialog dialog;
    VyPageWidgetItem *only = dialog.addPage(new QLabel, QStringLiteral("Only"));
    QSignalSpy changed(&dialog, &VyPageDialog::currentPageChanged);
    dialog.removePage(only);
    QVERIFY(!dialog.currentPage());
    QCOMPARE(changed.count(), 1);
    // The signal is still sent when no page is left, with a null page as the new one, so slots on
    // it have to accept null.
    QVERIFY(!changed.first().at(0).value<VyPageWidgetItem *>());
    QVERIFY(dialog.pages().isEmpty());
}

void tst_VyPageDialog::pagesDestroyedElsewhereLeaveTheList()
{
    VyPageDialog dialog;
    addThreePages(dialog);
    QPointer<VyPageWidgetItem> colors = dialog.pages().at(1);
    // Deleting a page's widget takes its item and row along. As this was the current page, Colors
    // moves up to be current.
    delete dialog.pages().at(0)->widget();
    QVERIFY(!colors.isNull());
    QCOMPARE(pageList(dialog)->count(), 2);
    QCOMPARE(dialog.currentPage(), colors.data());

    QPointer<QWidget> colorsWidget = colors->widget();
    // The other direction: deleting the item takes the widget with it, leaving one of the three
    // pages in the list and in the stack.
    delete colors;
    QVERIFY(!colorsWidget);
    QCOMPARE(pageList(dialog)->count(), 1);
    QCOMPARE(dialog.currentPage()->name(), QStringLiteral("Fonts"));
    QCOMPARE(pageStack(dialog)->count(), 1);
}

void tst_VyPageDialog::faceTypeShowsOrHidesTheList()
{
    VyPageDialog dialog;
    addThreePages(dialog);
    // isVisible() is true for a child only while its window is shown, so without this the checks
    // on the list would fail in either face type.
    dialog.show();
    QCOMPARE(dialog.faceType(), VyPageDialog::List);
    QVERIFY(pageList(dialog)->isVisible());
    dialog.setFaceType(VyPageDialog::Plain);
    QVERIFY(!pageList(dialog)->isVisible());
    dialog.setFaceType(VyPageDialog::List);
    QCOMPARE(int(dialog.faceType()), 2);
    QVERIFY(pageList(dialog)->isVisible());

    // By number, as callers that know no enumeration pass it.
    dialog.setFaceType(1);
    QCOMPARE(dialog.faceType(), VyPageDialog::Plain);
    QVERIFY(!pageList(dialog)->isVisible());
    dialog.setFaceType(2);
    QCOMPARE(dialog.faceType(), VyPageDialog::List);
    QVERIFY(pageList(dialog)->isVisible());
    // Announced before the call that prints it. The test also fails if the warning does not come,
    // so this line checks the message as well as silencing it.
    QTest::ignoreMessage(QtWarningMsg, "VyPageDialog::setFaceType: no face type 7");
    dialog.setFaceType(7);
    QCOMPARE(dialog.faceType(), VyPageDialog::List);
}

// The tests create widgets, which need a QApplication; this macro supplies one along with main().
QTEST_MAIN(tst_VyPageDialog)
#include "tst_vypagedialog.moc"
