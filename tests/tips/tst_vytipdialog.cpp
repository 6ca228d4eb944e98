// SPDX-FileCopyrightText: 2026 The VyPrefPanes developers
// SPDX-License-Identifier: MIT

#include <tiptextbrowser_p.h>

#include <vyconfig.h>
#include <vyconfiggroup.h>
#include <vytestenvironment.h>
#include <vytipdatabase.h>
#include <vytipdialog.h>

#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QStandardPaths>
#include <QTest>

// Tests the tip dialog in two ways: through the static showTip() and showMultiTip(), which reuse
// one dialog and follow the stored RunOnStart setting, and through dialogs built on the stack with
// a database of their own. Helpers find the dialog among the application's widgets, and its
// buttons and title line by their texts. Before each test init() sets up emptied folders with
// three tips, and cleanup() deletes leftover dialogs before the folders go, so neither a dialog
// nor a file reaches the next test.
class tst_VyTipDialog : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init();
    void cleanup();

    void runOnStartOffShowsNothingUnlessForced();
    void checkBoxWritesTheSettingAtOnce();
    void secondCallReusesTheDialogWithTheStoredSetting();
    void withoutParentNoTitleLineAndCentredSize();
    void withParentTitleLineAndNoForcedSize();
    void buttonsAreDressedInOrderAndCloseIsDefault();
    void nextAndPreviousWalkTheRing();
    void remotePicturesAreNeverLoaded();
    void bulbIsASquarePictureWithAlpha();
    void returnInTheViewAcceptsWhereTheFilterIsInstalled();

private:
    VyTestEnvironment *m_environment = nullptr;
};

namespace
{
// The part before the slash equals the application name set in init(), so showTip() without a name
// finds this file as well.
const QString tipsName = QStringLiteral("vytipdialogtest/tips");

void installTips(const QByteArray &contents)
{
    // The path is the same on each call, so a test can replace the tips from init() by calling
    // this again before it opens a database.
    const QString path =
        QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) + QLatin1Char('/') + tipsName;
    if (!VyTestEnvironment::writeFile(path, contents)) {
        qFatal("cannot write a tips file");
    }
}

QList<VyTipDialog *> tipDialogs()
{
    QList<VyTipDialog *> dialogs;
    // Includes hidden widgets, so a dialog that was closed but not deleted is still found.
    const QWidgetList widgets = QApplication::allWidgets();
    for (QWidget *widget : widgets) {
        if (auto *dialog = qobject_cast<VyTipDialog *>(widget)) {
            dialogs.append(dialog);
        }
    }
    return dialogs;
}

VyTipDialog *theDialog()
{
    const QList<VyTipDialog *> dialogs = tipDialogs();
    // Null for several dialogs as well as for none, so a check of the result also proves that
    // there is just one.
    return dialogs.size() == 1 ? dialogs.constFirst() : nullptr;
}

// The setting as it is in the file (a handle of its own).
QString storedRunOnStart()
{
    const VyConfig config(QString(), VyConfig::SimpleConfig);
    return VyConfigGroup(&config, QStringLiteral("TipOfDay")).readEntry(QStringLiteral("RunOnStart"), "<none>");
}

QPushButton *button(QWidget *dialog, const QString &text)
{
    const QList<QPushButton *> buttons = dialog->findChildren<QPushButton *>();
    for (QPushButton *candidate : buttons) {
        // Compares the raw text, so callers pass the ampersand too, as in "&Next".
        if (candidate->text() == text) {
            return candidate;
        }
    }
    return nullptr;
}

QString shownTip(QWidget *dialog)
{
    // Trimming removes surrounding white space, so the tip is compared as "First" without a line
    // feed.
    return dialog->findChild<QTextBrowser *>()->toPlainText().trimmed();
}

QLabel *titleLine(QWidget *dialog)
{
    const QList<QLabel *> labels = dialog->findChildren<QLabel *>();
    for (QLabel *label : labels) {
        // The line feed is part of the label's text and has to match.
        if (label->text() == QLatin1String("Did you know...?\n")) {
            return label;
        }
    }
    return nullptr;
}
} // namespace

void tst_VyTipDialog::init()
{
    // Comes first, since installTips() below needs test mode for its path.
    m_environment = new VyTestEnvironment;
    QCoreApplication::setApplicationName(QStringLiteral("vytipdialogtest"));
    installTips("<html>First</html><html>Second</html><html>Third</html>");
}

void tst_VyTipDialog::cleanup()
{
    // Dialogs built on the stack are gone by now, so this catches those left by the static calls.
    // It runs before the environment empties the folders.
    qDeleteAll(tipDialogs());
    delete m_environment;
    m_environment = nullptr;
}

void tst_VyTipDialog::runOnStartOffShowsNothingUnlessForced()
{
    VyTipDialog::setShowOnStart(false);
    VyTipDialog::showTip(QString(), false);
    QVERIFY(tipDialogs().isEmpty());

    // Forcing shows the dialog but leaves the setting alone, so the check box below is still
    // clear.
    VyTipDialog::showTip(QString(), true);
    QVERIFY(theDialog());
    QVERIFY(theDialog()->isVisible());
    QVERIFY(!theDialog()->findChild<QCheckBox *>()->isChecked());
    QVERIFY(!shownTip(theDialog()).isEmpty());
}

void tst_VyTipDialog::checkBoxWritesTheSettingAtOnce()
{
    VyTipDialog::showTip();
    QVERIFY(theDialog());
    auto *box = theDialog()->findChild<QCheckBox *>();
    QCOMPARE(box->text(), QStringLiteral("&Show tips on startup"));
    // Nothing has been stored yet in the emptied folders, so this checks the default, which is on.
    QVERIFY(box->isChecked());
    QTest::mouseClick(box, Qt::LeftButton);
    // The dialog is still open when the file is read, so the click itself must have written the
    // setting, not the closing.
    QVERIFY(theDialog()->isVisible());
    QCOMPARE(storedRunOnStart(), QStringLiteral("false"));
    QTest::mouseClick(box, Qt::LeftButton);
    QCOMPARE(storedRunOnStart(), QStringLiteral("true"));
}

void tst_VyTipDialog::secondCallReusesTheDialogWithTheStoredSetting()
{
    QWidget parent;
    VyTipDialog::showMultiTip(&parent, QStringList(tipsName));
    VyTipDialog *first = theDialog();
    QVERIFY(first);
    // Hidden so that the second call has to show the dialog again, not merely find it.
    first->hide();
    const QString tip = shownTip(first);

    // Changes the setting behind the dialog's back; the next call has to bring the check box up to
    // date.
    VyTipDialog::setShowOnStart(false);
    // Forced, because the setting is now off. The null parent and the other file name have no
    // effect on a dialog that exists already: it keeps its parent and its tip.
    VyTipDialog::showMultiTip(nullptr, QStringList(QStringLiteral("other/tips")), true);
    QCOMPARE(theDialog(), first);
    QVERIFY(first->isVisible());
    QCOMPARE(first->parentWidget(), &parent);
    QCOMPARE(shownTip(first), tip);
    QVERIFY(!first->findChild<QCheckBox *>()->isChecked());

    // The dialog goes with its parent; the next call builds a new one.
    delete first;
    // Fails if the pointer to the deleted dialog were still in use.
    VyTipDialog::showTip(QString(), true);
    QVERIFY(theDialog());
}

void tst_VyTipDialog::withoutParentNoTitleLineAndCentredSize()
{
    VyTipDialog dialog(new VyTipDatabase(tipsName), nullptr);
    QVERIFY(!titleLine(&dialog));
    QCOMPARE(dialog.size(), QSize(520, 280));
    QCOMPARE(dialog.windowTitle(), QStringLiteral("Tip of the Day"));
    // The dialog is expected on the screen that holds the mouse cursor, not necessarily the
    // primary one.
    const QScreen *screen = QGuiApplication::screenAt(QCursor::pos());
    QVERIFY(screen);
    // The dialog is not shown in this test, so no window manager has moved it yet.
    QCOMPARE(dialog.geometry().center(), screen->geometry().center());
}

void tst_VyTipDialog::withParentTitleLineAndNoForcedSize()
{
    QWidget parent;
    VyTipDialog dialog(new VyTipDatabase(tipsName), &parent);
    QLabel *title = titleLine(&dialog);
    QVERIFY(title);
    QCOMPARE(title->font().pointSize(), 20);
    QCOMPARE(title->font().weight(), int(QFont::Bold));
    QCOMPARE(title->alignment(), Qt::AlignCenter);
    // With a parent the layout decides the size, so only the forced 520 by 280 is ruled out.
    QVERIFY(dialog.size() != QSize(520, 280));
}

void tst_VyTipDialog::buttonsAreDressedInOrderAndCloseIsDefault()
{
    VyTipDialog::showTip();
    VyTipDialog *dialog = theDialog();
    QVERIFY(dialog);
    QPushButton *previous = button(dialog, QStringLiteral("&Previous"));
    QPushButton *next = button(dialog, QStringLiteral("&Next"));
    QPushButton *close = button(dialog, QStringLiteral("&Close"));
    QVERIFY(previous && next && close);
    QCOMPARE(previous->toolTip(), QStringLiteral("Go back one step"));
    QCOMPARE(next->toolTip(), QStringLiteral("Go forward one step"));
    // Positions are relative to the parent widget, and the order is the left-to-right one.
    QVERIFY(previous->x() < next->x());
    QVERIFY(next->x() < close->x());
    QVERIFY(close->isDefault());
    // Focus arrives only after the window has been activated, so this waits for it while events
    // are processed.
    QTRY_COMPARE(QApplication::focusWidget(), close);

    QTest::mouseClick(close, Qt::LeftButton);
    QVERIFY(!dialog->isVisible());
    // Closing by the button counts as accepting, not as rejecting.
    QCOMPARE(dialog->result(), int(QDialog::Accepted));
    QCOMPARE(theDialog(), dialog); // closing does not delete it
}

void tst_VyTipDialog::nextAndPreviousWalkTheRing()
{
    VyTipDialog::showTip(tipsName);
    VyTipDialog *dialog = theDialog();
    QVERIFY(dialog);
    const QStringList order { QStringLiteral("First"), QStringLiteral("Second"), QStringLiteral("Third") };
    // The dialog may open at any tip, so the expected texts are counted from the one shown.
    const int start = order.indexOf(shownTip(dialog));
    QVERIFY(start >= 0);
    for (int step = 1; step <= 3; ++step) {
        QTest::mouseClick(button(dialog, QStringLiteral("&Next")), Qt::LeftButton);
        // Starting at "Second" (1), the steps give 2, 0 and 1: "Third", "First" and "Second"
        // again, which crosses the end of the ring.
        QCOMPARE(shownTip(dialog), order.at((start + step) % 3));
    }
    QTest::mouseClick(button(dialog, QStringLiteral("&Previous")), Qt::LeftButton);
    // Three steps led back to the start, so this is the tip before it. Adding 2 instead of
    // subtracting 1 keeps the index from going negative: start 0 gives 2.
    QCOMPARE(shownTip(dialog), order.at((start + 2) % 3));
}

void tst_VyTipDialog::remotePicturesAreNeverLoaded()
{
    installTips("<html><img src=\"http://example.invalid/tip.png\"> Remote</html>");
    VyTipDialog dialog(new VyTipDatabase(tipsName), nullptr);
    auto *view = dialog.findChild<TipTextBrowser *>();
    QVERIFY(view);
    // Looks at the last six characters only, since the picture can leave a character of its own
    // before the text.
    QCOMPARE(shownTip(&dialog).right(6), QStringLiteral("Remote"));
    const QUrl remote(QStringLiteral("http://example.invalid/tip.png"));
    // An invalid variant means that nothing was loaded. The next check asks the document, which is
    // the way the layout reaches its pictures.
    QVERIFY(!view->loadResource(QTextDocument::ImageResource, remote).isValid());
    QVERIFY(!view->document()->resource(QTextDocument::ImageResource, remote).isValid());
    const QUrl bulb(QStringLiteral("qrc:/vyprefpanes/pics/vytip-bulb.png"));
    // Shows that pictures from the resources still load, so the refusal does not cover pictures in
    // general.
    QVERIFY(view->loadResource(QTextDocument::ImageResource, bulb).isValid());
}

void tst_VyTipDialog::bulbIsASquarePictureWithAlpha()
{
    const QImage bulb(QStringLiteral(":/vyprefpanes/pics/vytip-bulb.png"));
    QCOMPARE(bulb.size(), QSize(150, 150));
    QVERIFY(bulb.hasAlphaChannel());
    // An alpha channel alone does not prove transparency, so the bottom left corner of the 150 by
    // 150 picture must be fully transparent.
    QCOMPARE(qAlpha(bulb.pixel(0, 149)), 0);
}

void tst_VyTipDialog::returnInTheViewAcceptsWhereTheFilterIsInstalled()
{
    VyTipDialog dialog(new VyTipDatabase(tipsName), nullptr);
    dialog.show();
    auto *view = dialog.findChild<QTextBrowser *>();
    // Without the filter, Space only scrolls the view.
    QTest::keyClick(view, Qt::Key_Space);
    // The dialog does not install itself as a filter on the view, so a key typed there leaves it
    // open.
    QVERIFY(dialog.isVisible());

    view->installEventFilter(&dialog);
    QKeyEvent space(QEvent::KeyPress, Qt::Key_Space, Qt::NoModifier, QStringLiteral(" "));
    // Called directly so that the return value can be checked: the dialog accepts on the key but
    // returns false, which leaves the event to the view.
    QVERIFY(!dialog.eventFilter(view, &space));
    QVERIFY(!dialog.isVisible());
    QCOMPARE(dialog.result(), int(QDialog::Accepted));
}

QTEST_MAIN(tst_VyTipDialog)
#include "tst_vytipdialog.moc"
