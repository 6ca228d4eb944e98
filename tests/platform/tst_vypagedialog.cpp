// SPDX-FileCopyrightText: 2026 The VyPrefPanes developers
// SPDX-License-Identifier: MIT

#include <vypagedialog.h>
#include <vypagewidgetitem.h>

#include <QDialogButtonBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPointer>
#include <QSignalSpy>
#include <QStackedWidget>
#include <QTest>

namespace
{
// Finds the list by its object name, which ties these tests to the name the dialog gives it. The
// callers use the result unchecked, so a renamed list would crash them instead of failing a
// comparison.
QListWidget *pageList(const VyPageDialog &dialog)
{
    return dialog.findChild<QListWidget *>(QStringLiteral("vy_pagedialog_list"));
}

// The stack holds the page widgets themselves, so its current widget can be compared directly with
// VyPageWidgetItem::widget().
QStackedWidget *pageStack(const VyPageDialog &dialog)
{
    return dialog.findChild<QStackedWidget *>(QStringLiteral("vy_pagedialog_stack"));
}

/** Clicks the list row that shows \a name, as a user would. */
bool clickPageNamed(const VyPageDialog &dialog, const QString &name)
{
    QListWidget *list = pageList(dialog);
    const QList<QListWidgetItem *> rows = list->findItems(name, Qt::MatchExactly);
    // A missing name and a duplicate one both count as failure, so the click never lands on a row
    // chosen by chance.
    if (rows.size() != 1) {
        return false;
    }
    // Item views take mouse events on their viewport, and visualItemRect() answers in viewport
    // coordinates, so both belong together. The callers show the dialog first to have the rows
    // laid out.
    QTest::mouseClick(list->viewport(), Qt::LeftButton, Qt::NoModifier, list->visualItemRect(rows.first()).center());
    return true;
}

/** The names the page list shows, in order. */
QStringList listedNames(const VyPageDialog &dialog)
{
    QStringList names;
    const QListWidget *list = pageList(dialog);
    for (int row = 0; row < list->count(); ++row) {
        // A hidden page keeps its row and only has it hidden, so count() alone would include it.
        if (!list->isRowHidden(row)) {
            names << list->item(row)->text();
        }
    }
    return names;
}

/** The placeholder the page list shows, empty when it shows none. */
QString shownPlaceholder(const VyPageDialog &dialog)
{
    const auto *label = pageList(dialog)->findChild<QLabel *>(QStringLiteral("vy_pagedialog_placeholder"));
    // isVisible() is true only when all ancestors are visible too, so this returns an empty string
    // until the dialog has been shown, whatever the placeholder's own state.
    return label && label->isVisible() ? label->text() : QString();
}

QIcon colorIcon(Qt::GlobalColor color)
{
    QPixmap pixmap(16, 16);
    pixmap.fill(color);
    return QIcon(pixmap);
}

} // namespace

// The tests drive the dialog through its public interface and compare what it reports with what
// its list and stack really hold. No state is shared between slots.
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
    void pageAddedSignalsEachPageAddedOnce();
    void headerStandsAboveTheListAndBeforeItInTheFocusChain();
    void hiddenPagesLeaveTheListButStayPages();
    void placeholderShowsWhileTheListShowsNoPage();

private:
    void addThreePages(VyPageDialog &dialog);
};

// Adds General, Colors and Fonts at indexes 0, 1 and 2, which the tests rely on when they index
// pages(). Each widget carries the page name as its object name, so the stack's current widget can
// be identified without going through the item.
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
    QTest::addColumn<int>("changes");

    // The first page added is current from the start, so clicking it is no change and must send no
    // signal.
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
    // The click is sent to a position in the list, so the window has to be on screen first.
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    VyPageWidgetItem *first = dialog.currentPage();
    QCOMPARE(first->name(), QStringLiteral("General"));

    // Created after the pages were added, so it counts only what the click causes.
    QSignalSpy changed(&dialog, &VyPageDialog::currentPageChanged);
    QVERIFY(clickPageNamed(dialog, name));
    QCOMPARE(changed.count(), changes);
    QCOMPARE(dialog.currentPage()->name(), name);
    QCOMPARE(pageStack(dialog)->currentWidget()->objectName(), name);
    QVERIFY(dialog.currentPage()->widget()->isVisible());
    if (changes) {
        // The signal carries the new current page first and the previous one second.
        QCOMPARE(changed.first().at(0).value<VyPageWidgetItem *>(), dialog.currentPage());
        QCOMPARE(changed.first().at(1).value<VyPageWidgetItem *>(), first);
    }
}

void tst_VyPageDialog::pagesShowTheirNameIconAndHeader()
{
    VyPageDialog dialog;
    auto *item = new VyPageWidgetItem(new QLabel, QStringLiteral("Display"));
    item->setIcon(colorIcon(Qt::red));
    QCOMPARE(dialog.addPage(item), item);
    // Adding an item makes the dialog its parent, so the dialog deletes it and the test must not.
    QCOMPARE(item->parent(), &dialog);
    QCOMPARE(dialog.pages(), QList<VyPageWidgetItem *> { item });
    QListWidget *list = pageList(dialog);
    auto *header = dialog.findChild<QLabel *>(QStringLiteral("vy_pagedialog_header"));
    QCOMPARE(list->item(0)->text(), QStringLiteral("Display"));
    QVERIFY(!list->item(0)->icon().isNull());
    // With no header set, the page's name stands in for it.
    QCOMPARE(header->text(), QStringLiteral("Display"));

    // Once a header is set, renaming the page changes only its list row: the row reads "Screen"
    // while the header stays "Display settings".
    item->setHeader(QStringLiteral("Display settings"));
    item->setName(QStringLiteral("Screen"));
    QCOMPARE(list->item(0)->text(), QStringLiteral("Screen"));
    QCOMPARE(header->text(), QStringLiteral("Display settings"));

    // Neither a null item nor a null widget makes a page: the result is null and the list still
    // has its one row.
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

    // These are the values the item already has: its name, an empty header and a null icon.
    item.setName(QStringLiteral("Display"));
    item.setHeader(QString());
    item.setIcon(QIcon());
    QCOMPARE(changed.count(), 0);

    item.setName(QStringLiteral("Screen"));
    item.setHeader(QStringLiteral("Screen settings"));
    item.setIcon(red);
    QCOMPARE(changed.count(), 3);

    // Setting the same icon again adds nothing and the blue one adds a single signal, which takes
    // the count from 3 to 4.
    item.setIcon(red);
    item.setIcon(colorIcon(Qt::blue));
    QCOMPARE(changed.count(), 4);
}

void tst_VyPageDialog::removePageSignalsBeforeDeletingItemAndWidget()
{
    VyPageDialog dialog;
    addThreePages(dialog);
    VyPageWidgetItem *colors = dialog.pages().at(1);
    // Made current so that its removal also forces the dialog to choose another page, which the
    // currentPageChanged count checks below.
    dialog.setCurrentPage(colors);
    QPointer<VyPageWidgetItem> item = colors;
    QPointer<QWidget> widget = colors->widget();

    bool aliveInSlot = false;
    // The slot runs inside removePage(), so it sees the state at the moment of the signal. Item
    // and widget must both still exist there and belong together, since receivers may want to read
    // them one last time.
    connect(&dialog, &VyPageDialog::pageRemoved, this, [&](VyPageWidgetItem *removed) {
        aliveInSlot = removed == colors && item && widget && removed->widget() == widget;
    });
    QSignalSpy removed(&dialog, &VyPageDialog::pageRemoved);
    QSignalSpy changed(&dialog, &VyPageDialog::currentPageChanged);
    dialog.removePage(colors);

    QCOMPARE(removed.count(), 1);
    QVERIFY(aliveInSlot);
    // No event loop has run since removePage(), so null pointers here mean that both objects were
    // deleted before it returned and not by a deferred delete.
    QVERIFY(!item);
    QVERIFY(!widget);
    QCOMPARE(pageList(dialog)->count(), 2);
    QCOMPARE(pageStack(dialog)->count(), 2);
    QCOMPARE(dialog.pages().size(), 2);
    QVERIFY(dialog.currentPage());
    QCOMPARE(changed.count(), 1);
    QCOMPARE(pageStack(dialog)->currentWidget(), dialog.currentPage()->widget());

    // This item was never added to the dialog and lives on the stack, so removePage() must neither
    // delete it nor send a signal for it.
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
    // Losing the only page is still a change of the current page, reported with a null pointer as
    // the new one.
    QVERIFY(!changed.first().at(0).value<VyPageWidgetItem *>());
    QVERIFY(dialog.pages().isEmpty());
}

void tst_VyPageDialog::pagesDestroyedElsewhereLeaveTheList()
{
    VyPageDialog dialog;
    addThreePages(dialog);
    QPointer<VyPageWidgetItem> colors = dialog.pages().at(1);
    // Deleting just the widget takes its page out of the dialog as well. General was current, so
    // Colors, the next page, takes over.
    delete dialog.pages().at(0)->widget();
    QVERIFY(!colors.isNull());
    QCOMPARE(pageList(dialog)->count(), 2);
    QCOMPARE(dialog.currentPage(), colors.data());

    QPointer<QWidget> colorsWidget = colors->widget();
    // The other direction: deleting the item takes its widget along, and Fonts is the only page
    // left in both list and stack.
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
    dialog.show();
    QCOMPARE(dialog.faceType(), VyPageDialog::List);
    QVERIFY(pageList(dialog)->isVisible());
    dialog.setFaceType(VyPageDialog::Plain);
    QVERIFY(!pageList(dialog)->isVisible());
    dialog.setFaceType(VyPageDialog::List);
    // The number behind the enumerator is part of the interface, because callers may pass the
    // plain value.
    QCOMPARE(int(dialog.faceType()), 2);
    QVERIFY(pageList(dialog)->isVisible());

    // By number, as callers that know no enumeration pass it.
    dialog.setFaceType(1);
    QCOMPARE(dialog.faceType(), VyPageDialog::Plain);
    QVERIFY(!pageList(dialog)->isVisible());
    dialog.setFaceType(2);
    QCOMPARE(dialog.faceType(), VyPageDialog::List);
    QVERIFY(pageList(dialog)->isVisible());
    // Has to be announced before the call that logs it. The test also fails if the warning does
    // not come, so the text must match exactly.
    QTest::ignoreMessage(QtWarningMsg, "VyPageDialog::setFaceType: no face type 7");
    dialog.setFaceType(7);
    // An unknown number changes nothing; the face type set before stays.
    QCOMPARE(dialog.faceType(), VyPageDialog::List);
}

void tst_VyPageDialog::pageAddedSignalsEachPageAddedOnce()
{
    VyPageDialog dialog;
    QSignalSpy added(&dialog, &VyPageDialog::pageAdded);
    VyPageWidgetItem *item = dialog.addPage(new QLabel, QStringLiteral("Display"));
    // The item is already a page, so adding it again must not send a second signal; nor may the
    // two null calls that follow.
    dialog.addPage(item);
    dialog.addPage(nullptr);
    dialog.addPage(static_cast<QWidget *>(nullptr), QStringLiteral("Empty"));
    QCOMPARE(added.count(), 1);
    QCOMPARE(added.first().at(0).value<VyPageWidgetItem *>(), item);
}

void tst_VyPageDialog::headerStandsAboveTheListAndBeforeItInTheFocusChain()
{
    VyPageDialog dialog;
    // The button and the line edit on the first page are further stops for the Tab key, so the
    // checks below pass only if the list directly follows the header.
    dialog.buttonBox()->addButton(QDialogButtonBox::Ok);
    dialog.addPage(new QLineEdit, QStringLiteral("Name"));
    addThreePages(dialog);
    auto *field = new QLineEdit;
    dialog.setPageListHeader(field);
    QCOMPARE(dialog.pageListHeader(), field);
    QVERIFY(dialog.isAncestorOf(field));
    dialog.resize(500, 300);
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));

    const QListWidget *list = pageList(dialog);
    QCOMPARE(field->x(), list->x());
    QCOMPARE(field->width(), list->width());
    QVERIFY(field->geometry().bottom() < list->y());
    // The list grows with its header: it has to be at least as wide as the field would like to be.
    QVERIFY(list->width() >= field->sizeHint().width());
    // Keyboard focus needs an active window, and an exposed window is not necessarily active yet.
    QVERIFY(QTest::qWaitForWindowActive(&dialog));
    field->setFocus();
    QTest::keyClick(field, Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), list);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab);
    QCOMPARE(QApplication::focusWidget(), field);

    // A header set later takes the place; the one before goes once control returns.
    QPointer<QWidget> before = field;
    auto *other = new QLabel(QStringLiteral("Filter"));
    dialog.setPageListHeader(other);
    QVERIFY(before && before->isHidden());
    // The old header is hidden at once but deleted later, so this keeps processing events until
    // the pointer clears.
    QTRY_VERIFY(!before);
    QCOMPARE(dialog.pageListHeader(), other);
    dialog.setPageListHeader(nullptr);
    QVERIFY(!dialog.pageListHeader());
}

void tst_VyPageDialog::hiddenPagesLeaveTheListButStayPages()
{
    VyPageDialog dialog;
    addThreePages(dialog);
    // By far the longest name, so it decides the list's width; hiding it later shows whether the
    // width is kept.
    VyPageWidgetItem *wide = dialog.addPage(new QLabel, QStringLiteral("Keyboard shortcuts and mouse gestures"));
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    QListWidget *list = pageList(dialog);
    const int width = list->width();
    const int minimumWidth = list->minimumWidth();
    // This copy keeps the original order for the rest of the test: General, Colors, Fonts and the
    // wide page at 0 to 3. The entry for Colors dangles once that page is removed and must not be
    // used after that.
    const QList<VyPageWidgetItem *> pages = dialog.pages();
    VyPageWidgetItem *general = pages.at(0);
    VyPageWidgetItem *fonts = pages.at(2);

    QSignalSpy changed(&dialog, &VyPageDialog::currentPageChanged);
    dialog.setPageHidden(general, true);
    dialog.setPageHidden(wide, true);
    QCOMPARE(listedNames(dialog), (QStringList { QStringLiteral("Colors"), QStringLiteral("Fonts") }));
    QVERIFY(dialog.isPageHidden(general));
    QVERIFY(!dialog.isPageHidden(fonts));
    QCOMPARE(dialog.pages(), pages);
    QCOMPARE(dialog.currentPage(), general); // hidden, and still shown
    QCOMPARE(changed.count(), 0);
    // Lets pending layout work run first; without it the width could look unchanged only because
    // nothing had been laid out again.
    QCoreApplication::processEvents();
    QCOMPARE(list->width(), width); // not narrower without its widest name

    // The mark stays with the page when a page before it goes.
    dialog.removePage(pages.at(1));
    // Removing Colors moves the wide page from row 3 to row 2. A mark remembered by row number
    // would now point past the end or at another page.
    QCOMPARE(listedNames(dialog), QStringList { QStringLiteral("Fonts") });
    QVERIFY(dialog.isPageHidden(wide));

    dialog.setPageHidden(general, false);
    dialog.setPageHidden(wide, false);
    QCOMPARE(listedNames(dialog).size(), 3);
    QCOMPARE(list->minimumWidth(), minimumWidth);

    VyPageDialog other;
    VyPageWidgetItem *stranger = other.addPage(new QLabel, QStringLiteral("Elsewhere"));
    // A page of another dialog is ignored, and neither dialog reports it as hidden. The same holds
    // for the null pointer below.
    dialog.setPageHidden(stranger, true);
    QVERIFY(!dialog.isPageHidden(stranger));
    QVERIFY(!other.isPageHidden(stranger));
    dialog.setPageHidden(nullptr, true);
    QVERIFY(!dialog.isPageHidden(nullptr));
}

void tst_VyPageDialog::placeholderShowsWhileTheListShowsNoPage()
{
    VyPageDialog dialog;
    addThreePages(dialog);
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    const QString text = QStringLiteral("Nothing here");
    dialog.setPageListPlaceholderText(text);
    QCOMPARE(dialog.pageListPlaceholderText(), text);
    // Setting the text is not enough to show it: three pages are still listed.
    QVERIFY(shownPlaceholder(dialog).isEmpty());

    const QList<VyPageWidgetItem *> pages = dialog.pages();
    for (VyPageWidgetItem *page : pages) {
        dialog.setPageHidden(page, true);
    }
    QCOMPARE(shownPlaceholder(dialog), text);
    // A new page starts out visible, so the list has a row again and the placeholder goes.
    dialog.addPage(new QLabel, QStringLiteral("Late"));
    QVERIFY(shownPlaceholder(dialog).isEmpty());
    dialog.setPageHidden(dialog.pages().constLast(), true);
    QCOMPARE(shownPlaceholder(dialog), text);
    dialog.setPageListPlaceholderText(QString());
    QVERIFY(shownPlaceholder(dialog).isEmpty());
    dialog.setPageListPlaceholderText(text);
    // Removes the hidden page "Late". The three pages left are hidden too, so the list still shows
    // none although the dialog has pages, and the placeholder stays.
    dialog.removePage(dialog.pages().constLast());
    QCOMPARE(shownPlaceholder(dialog), text);
    // Showing a single page again is enough to take the placeholder away.
    dialog.setPageHidden(pages.at(1), false);
    QVERIFY(shownPlaceholder(dialog).isEmpty());
}

// Creates a QApplication, which the widgets in these tests need before the first of them is built.
QTEST_MAIN(tst_VyPageDialog)
#include "tst_vypagedialog.moc"
