// SPDX-FileCopyrightText: 2026 The VyPrefPanes developers
// SPDX-License-Identifier: MIT

#include <vyguiitem.h>
#include <vyseparator.h>
#include <vystandardguiitem.h>

#include <QApplication>
#include <QPushButton>
#include <QScopeGuard>
#include <QTest>

// Checks that a GUI item behaves as a value, that assigning it to a push button copies its texts
// and enabled state, and that the back and forward items choose icons by layout direction. It also
// checks that separators keep frame shape and orientation in step. The slots share no fixtures.
// Two of them change process-wide state, the message handler and the layout direction, and set it
// again on the way out so that later slots are not affected.
class tst_VyGuiItem : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void assignDressesTheButton();
    void assignToNoButtonDoesNothing();
    void backAndForwardMirrorInRightToLeftLayouts_data();
    void backAndForwardMirrorInRightToLeftLayouts();
    void separatorKeepsItsOrientation();
};

void tst_VyGuiItem::assignDressesTheButton()
{
    QPushButton button(QStringLiteral("old"));
    VyGuiItem item = VyStandardGuiItem::close();
    // A fresh button is enabled and has no what's-this text, so these values can only reach it
    // through assign().
    item.setWhatsThis(QStringLiteral("Closes it"));
    item.setEnabled(false);
    VyGuiItem::assign(&button, item);
    QCOMPARE(button.text(), QStringLiteral("&Close"));
    QCOMPARE(button.toolTip(), QStringLiteral("Close the current window or document"));
    QCOMPARE(button.whatsThis(), QStringLiteral("Closes it"));
    QVERIFY(!button.isEnabled());
    // plainText() drops the accelerator marker that text() keeps: "&Close" becomes "Close".
    QCOMPARE(item.plainText(), QStringLiteral("Close"));
    QCOMPARE(item.iconName(), QStringLiteral("window-close"));

    // Copies are independent.
    VyGuiItem copy = item;
    copy.setText(QStringLiteral("&Shut"));
    QCOMPARE(item.text(), QStringLiteral("&Close"));
}

void tst_VyGuiItem::assignToNoButtonDoesNothing()
{
    // Nothing to dress is no misuse: not a word is logged.
    static QStringList messages;
    // A QtMessageHandler is a plain function pointer, so the lambda cannot capture and needs a
    // static list to write to.
    messages.clear();
    const QtMessageHandler previous = qInstallMessageHandler(
        [](QtMsgType, const QMessageLogContext &, const QString &message) { messages.append(message); });
    // A failing QCOMPARE returns from the function at once; the guard reinstates the previous
    // handler on that path too.
    const auto restore = qScopeGuard([previous] { qInstallMessageHandler(previous); });
    VyGuiItem::assign(nullptr, VyStandardGuiItem::ok());
    QCOMPARE(messages, QStringList());
}

void tst_VyGuiItem::backAndForwardMirrorInRightToLeftLayouts_data()
{
    QTest::addColumn<Qt::LayoutDirection>("direction");
    QTest::addColumn<VyStandardGuiItem::BidiMode>("mode");
    QTest::addColumn<QString>("backIcon");
    QTest::addColumn<QString>("forwardIcon");
    QTest::newRow("left to right") << Qt::LeftToRight << VyStandardGuiItem::UseRTL << "go-previous"
                                   << "go-next";
    QTest::newRow("right to left") << Qt::RightToLeft << VyStandardGuiItem::UseRTL << "go-next"
                                   << "go-previous";
    // The mode wins over the layout: the direction is right to left, yet the icons stay as in the
    // first row.
    QTest::newRow("right to left ignored") << Qt::RightToLeft << VyStandardGuiItem::IgnoreRTL << "go-previous"
                                           << "go-next";
}

void tst_VyGuiItem::backAndForwardMirrorInRightToLeftLayouts()
{
    QFETCH(Qt::LayoutDirection, direction);
    QFETCH(VyStandardGuiItem::BidiMode, mode);
    QFETCH(QString, backIcon);
    QFETCH(QString, forwardIcon);
    QApplication::setLayoutDirection(direction);
    const VyGuiItem back = VyStandardGuiItem::back(mode);
    const VyGuiItem forward = VyStandardGuiItem::forward(mode);
    // Set back before the comparisons, because a failing one returns early and would leave later
    // tests mirrored. The icon names are thus read in a left-to-right application and must have
    // been settled when the items were built.
    QApplication::setLayoutDirection(Qt::LeftToRight);
    QCOMPARE(back.iconName(), backIcon);
    QCOMPARE(forward.iconName(), forwardIcon);
    QCOMPARE(back.text(), QStringLiteral("&Back"));
    QCOMPARE(forward.text(), QStringLiteral("&Forward"));
}

void tst_VyGuiItem::separatorKeepsItsOrientation()
{
    // Declared before the separators so that it is destroyed after them; otherwise it would delete
    // children that live on the stack.
    QWidget parent;
    VySeparator horizontal(Qt::Horizontal, &parent);
    VySeparator vertical(Qt::Vertical, &parent);
    QCOMPARE(horizontal.orientation(), Qt::Horizontal);
    QCOMPARE(horizontal.frameShape(), QFrame::HLine);
    QCOMPARE(vertical.orientation(), Qt::Vertical);
    QCOMPARE(vertical.frameShape(), QFrame::VLine);
    vertical.setOrientation(Qt::Horizontal);
    QCOMPARE(vertical.orientation(), Qt::Horizontal);
    QCOMPARE(horizontal.parentWidget(), &parent);
}

QTEST_MAIN(tst_VyGuiItem)
#include "tst_vyguiitem.moc"
