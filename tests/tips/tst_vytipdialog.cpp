// SPDX-FileCopyrightText: 2026 The VyPrefPanes developers
// SPDX-License-Identifier: MIT

#include <tiptextbrowser_p.h>

#include <vyconfig.h>
#include <vyconfiggroup.h>
#include <vysharedconfig.h>
#include <vytestenvironment.h>
#include <vytipdatabase.h>
#include <vytipdialog.h>

#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QPixmap>
#include <QPushButton>
#include <QRegularExpression>
#include <QScreen>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

#include <sys/stat.h>

// Drives VyTipDialog through its child widgets and checks what it shows and what reaches the
// application's configuration file. init() sets up an environment, the application name and a file
// of three tips; cleanup() deletes the dialogs left over before the environment goes. Tests of the
// static calls such as showTip() reach the dialog they share through theDialog(), while the others
// build a dialog of their own on the stack. Tests that need other tips install them before they
// build the dialog. Settings are read back through a separate configuration handle, so that
// unsaved values in memory cannot pass for stored ones.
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
    void picturesComeOnlyFromSmallRegularFiles_data();
    void picturesComeOnlyFromSmallRegularFiles();
    void tipWithANulByteShowsAllItsText();
    void setShowOnStartWritesOnlyItsOwnEntry();
    void bulbIsASquarePictureWithAlpha_data();
    void bulbIsASquarePictureWithAlpha();
    void bulbIsShownAtTheScreensPixelDensity();
    void returnInTheViewAcceptsWhereTheFilterIsInstalled();

private:
    VyTestEnvironment *m_environment = nullptr;
};

namespace
{
// The folder is the application name set in init(), so a call without a file name and one with
// tipsName lead to the same file.
const QString tipsName = QStringLiteral("vytipdialogtest/tips");

// A second call within a test replaces the three tips of init().
void installTips(const QByteArray &contents)
{
    const QString path =
        QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) + QLatin1Char('/') + tipsName;
    if (!VyTestEnvironment::writeFile(path, contents)) {
        qFatal("cannot write a tips file");
    }
}

QList<VyTipDialog *> tipDialogs()
{
    // allWidgets() also holds hidden dialogs and those with a parent, so a dialog that was closed
    // but not deleted is still found, and cleanup() can remove it.
    QList<VyTipDialog *> dialogs;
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
    // Null for no dialog and also for two or more, so QVERIFY(theDialog()) checks as well that no
    // second one was built.
    return dialogs.size() == 1 ? dialogs.constFirst() : nullptr;
}

// An entry as it is in the application's file (a handle of its own).
QString stored(const QString &group, const QString &key)
{
    const VyConfig config(QString(), VyConfig::SimpleConfig);
    return VyConfigGroup(&config, group).readEntry(key, "<none>");
}

QString storedRunOnStart()
{
    return stored(QStringLiteral("TipOfDay"), QStringLiteral("RunOnStart"));
}

// The picture a document resource holds (null for none), in one format for comparisons.
QImage pictureOf(const QVariant &resource)
{
    switch (resource.userType()) {
    case QMetaType::QImage:
        return resource.value<QImage>().convertToFormat(QImage::Format_ARGB32);
    case QMetaType::QPixmap:
        return resource.value<QPixmap>().toImage().convertToFormat(QImage::Format_ARGB32);
    default:
        // Anything else is taken as the bytes of an encoded picture. An invalid variant gives no
        // bytes and so a null image.
        return QImage::fromData(resource.toByteArray()).convertToFormat(QImage::Format_ARGB32);
    }
}

QPushButton *button(QWidget *dialog, const QString &text)
{
    const QList<QPushButton *> buttons = dialog->findChildren<QPushButton *>();
    for (QPushButton *candidate : buttons) {
        // The text has to match with its "&" shortcut mark. Null when there is no such button.
        if (candidate->text() == text) {
            return candidate;
        }
    }
    return nullptr;
}

QString shownTip(QWidget *dialog)
{
    // Trimming takes away the line feed that ends each tip. The dialog must have a QTextBrowser,
    // as the result of findChild() is used unchecked.
    return dialog->findChild<QTextBrowser *>()->toPlainText().trimmed();
}

QLabel *titleLine(QWidget *dialog)
{
    const QList<QLabel *> labels = dialog->findChildren<QLabel *>();
    for (QLabel *label : labels) {
        // The line feed belongs to the label's text. A null result is how the test without a
        // parent sees that there is no title line.
        if (label->text() == QLatin1String("Did you know...?\n")) {
            return label;
        }
    }
    return nullptr;
}
} // namespace

void tst_VyTipDialog::init()
{
    m_environment = new VyTestEnvironment;
    QCoreApplication::setApplicationName(QStringLiteral("vytipdialogtest"));
    installTips("<html>First</html><html>Second</html><html>Third</html>");
}

void tst_VyTipDialog::cleanup()
{
    // Dialogs made by the static calls outlive their test, since closing only hides them. Left
    // alone, one would be reused by the next test with the old tips.
    qDeleteAll(tipDialogs());
    delete m_environment;
    m_environment = nullptr;
}

void tst_VyTipDialog::runOnStartOffShowsNothingUnlessForced()
{
    VyTipDialog::setShowOnStart(false);
    VyTipDialog::showTip(QString(), false);
    QVERIFY(tipDialogs().isEmpty());

    // The second argument forces the dialog past the stored setting. It does not change that
    // setting, so the box must still be unchecked.
    VyTipDialog::showTip(QString(), true);
    QVERIFY(theDialog());
    QVERIFY(theDialog()->isVisible());
    QVERIFY(!theDialog()->findChild<QCheckBox *>()->isChecked());
    QVERIFY(!shownTip(theDialog()).isEmpty());
}

void tst_VyTipDialog::checkBoxWritesTheSettingAtOnce()
{
    // Nothing is stored yet in the fresh environment, so the dialog coming up with its box checked
    // shows that the setting is on by default.
    VyTipDialog::showTip();
    QVERIFY(theDialog());
    auto *box = theDialog()->findChild<QCheckBox *>();
    QCOMPARE(box->text(), QStringLiteral("&Show tips on startup"));
    QVERIFY(box->isChecked());
    QTest::mouseClick(box, Qt::LeftButton);
    QVERIFY(theDialog()->isVisible());
    // Read while the dialog is still open: the click itself stores the setting, not closing the
    // dialog.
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
    // Hidden so that the visibility check below proves that the second call shows the dialog
    // again.
    first->hide();
    const QString tip = shownTip(first);

    VyTipDialog::setShowOnStart(false);
    // Asks for another parent and other tips, and both are ignored: the dialog keeps the parent,
    // the database and the tip it had. Only the check box is brought up to date. The call has to
    // force the dialog, as the setting was just turned off.
    VyTipDialog::showMultiTip(nullptr, QStringList(QStringLiteral("other/tips")), true);
    QCOMPARE(theDialog(), first);
    QVERIFY(first->isVisible());
    QCOMPARE(first->parentWidget(), &parent);
    QCOMPARE(shownTip(first), tip);
    QVERIFY(!first->findChild<QCheckBox *>()->isChecked());

    // The dialog goes with its parent; the next call builds a new one.
    delete first;
    VyTipDialog::showTip(QString(), true);
    QVERIFY(theDialog());
}

void tst_VyTipDialog::withoutParentNoTitleLineAndCentredSize()
{
    VyTipDialog dialog(new VyTipDatabase(tipsName), nullptr);
    QVERIFY(!titleLine(&dialog));
    QCOMPARE(dialog.size(), QSize(520, 280));
    QCOMPARE(dialog.windowTitle(), QStringLiteral("Tip of the Day"));
    // The dialog is centred on the screen under the mouse pointer. screenAt() gives null when the
    // pointer is on no screen, hence the check.
    const QScreen *screen = QGuiApplication::screenAt(QCursor::pos());
    QVERIFY(screen);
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
    // The positions can be compared because showTip() has shown the dialog and so laid it out.
    QVERIFY(previous->x() < next->x());
    QVERIFY(next->x() < close->x());
    QVERIFY(close->isDefault());
    // Focus comes only once the window is active, which may take some turns of the event loop, so
    // this waits for it.
    QTRY_COMPARE(QApplication::focusWidget(), close);

    QTest::mouseClick(close, Qt::LeftButton);
    QVERIFY(!dialog->isVisible());
    QCOMPARE(dialog->result(), int(QDialog::Accepted));
    QCOMPARE(theDialog(), dialog); // closing does not delete it
}

void tst_VyTipDialog::nextAndPreviousWalkTheRing()
{
    VyTipDialog::showTip(tipsName);
    VyTipDialog *dialog = theDialog();
    QVERIFY(dialog);
    const QStringList order { QStringLiteral("First"), QStringLiteral("Second"), QStringLiteral("Third") };
    // The first tip shown may be any of the three, so the expected tips are counted from it. A
    // start at Third (2) gives (2 + 1) % 3 = 0, First, after one step, and three steps lead back
    // to Third.
    const int start = order.indexOf(shownTip(dialog));
    QVERIFY(start >= 0);
    for (int step = 1; step <= 3; ++step) {
        QTest::mouseClick(button(dialog, QStringLiteral("&Next")), Qt::LeftButton);
        QCOMPARE(shownTip(dialog), order.at((start + step) % 3));
    }
    QTest::mouseClick(button(dialog, QStringLiteral("&Previous")), Qt::LeftButton);
    // One step back is written as start + 2, since start - 1 would be negative for a start of 0
    // and so would its remainder.
    QCOMPARE(shownTip(dialog), order.at((start + 2) % 3));
}

void tst_VyTipDialog::remotePicturesAreNeverLoaded()
{
    installTips("<html><img src=\"http://example.invalid/tip.png\"> Remote</html>");
    VyTipDialog dialog(new VyTipDatabase(tipsName), nullptr);
    auto *view = dialog.findChild<TipTextBrowser *>();
    QVERIFY(view);
    // The picture leaves a character of its own in the plain text, so only the end is compared.
    QCOMPARE(shownTip(&dialog).right(6), QStringLiteral("Remote"));
    const QUrl remote(QStringLiteral("http://example.invalid/tip.png"));
    const QVariant refused(TipTextBrowser::refusedPicture());
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("^Tip resource not loaded")));
    QCOMPARE(view->loadResource(QTextDocument::ImageResource, remote), refused);
    QCOMPARE(view->document()->resource(QTextDocument::ImageResource, remote), refused);
    const QUrl bulb(QStringLiteral("qrc:/vyprefpanes/pics/vytip-bulb.png"));
    QVERIFY(view->loadResource(QTextDocument::ImageResource, bulb).isValid());
}

void tst_VyTipDialog::picturesComeOnlyFromSmallRegularFiles_data()
{
    QTest::addColumn<QString>("source");
    QTest::addColumn<bool>("loads");
    // "%1" is the folder of the test's files.
    QTest::newRow("regular file") << "%1/small.png" << true;
    QTest::newRow("file URL") << "file://%1/small.png" << true;
    // The test saves this picture in the icons folder of the user's data folder, where a name
    // without a folder is looked up.
    QTest::newRow("relative, in the search paths") << "vytipdialogtest.png" << true;
    QTest::newRow("device") << "/dev/zero" << false;
    QTest::newRow("device as a file URL") << "file:///dev/urandom" << false;
    // The link has the name of an ordinary picture, so only a look at what it leads to can refuse
    // it.
    QTest::newRow("link to a device") << "%1/zero.png" << false;
    QTest::newRow("FIFO") << "%1/fifo.png" << false;
    QTest::newRow("sparse file above the size limit") << "%1/sparse.png" << false;
    // Refused for its width and height, which the size of a compressed file does not show.
    QTest::newRow("more pixels than the limit") << "%1/huge.png" << false;
    QTest::newRow("remote address") << "https://example.invalid/tip.png" << false;
}

void tst_VyTipDialog::picturesComeOnlyFromSmallRegularFiles()
{
    QFETCH(QString, source);
    QFETCH(bool, loads);
    const QTemporaryDir folder;
    QImage small(4, 4, QImage::Format_ARGB32);
    small.fill(Qt::red);
    QVERIFY(small.save(folder.filePath(QStringLiteral("small.png"))));
    const QString icons = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) + "/icons";
    QVERIFY(QDir().mkpath(icons));
    QVERIFY(small.save(icons + QStringLiteral("/vytipdialogtest.png")));
    QVERIFY(QFile::link(QStringLiteral("/dev/zero"), folder.filePath(QStringLiteral("zero.png"))));
    // A plain open of a FIFO that has no writer would block and hang the test.
    QCOMPARE(::mkfifo(QFile::encodeName(folder.filePath(QStringLiteral("fifo.png"))).constData(), 0600), 0);
    QFile sparse(folder.filePath(QStringLiteral("sparse.png")));
    // 2^30 bytes are 1 GiB. resize() sets the length without writing that much data.
    QVERIFY(sparse.open(QIODevice::WriteOnly) && sparse.resize(qint64(1) << 30));
    sparse.close();
    QVERIFY(QFile::copy(VyTestEnvironment::dataFile(QStringLiteral("tips/huge-picture.png")),
                        folder.filePath(QStringLiteral("huge.png"))));
    source.replace(QLatin1String("%1"), folder.path());

    installTips("<html><img src=\"" + source.toUtf8() + "\"> Picture</html>");
    if (!loads) {
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("^Tip (resource|picture) not loaded")));
    }
    VyTipDialog dialog(new VyTipDatabase(tipsName), nullptr);
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    dialog.grab(); // lays the tip out with its picture
    // The address has to be the same text as in the img tag, as the document finds the resource by
    // it.
    const QVariant resource =
        dialog.findChild<QTextBrowser *>()->document()->resource(QTextDocument::ImageResource, QUrl(source));
    QCOMPARE(pictureOf(resource), pictureOf(loads ? small : TipTextBrowser::refusedPicture()));
    QVERIFY(shownTip(&dialog).endsWith(QLatin1String(" Picture")));
}

void tst_VyTipDialog::tipWithANulByteShowsAllItsText()
{
    // The length 26 counts both tags (6 + 7) and the 13 characters between them, NUL included.
    // Without it the array would end after "Before".
    installTips(QByteArray("<html>Before\0 after</html>", 26));
    VyTipDialog dialog(new VyTipDatabase(tipsName), nullptr);
    QVERIFY(shownTip(&dialog).endsWith(QLatin1String("after")));
}

void tst_VyTipDialog::setShowOnStartWritesOnlyItsOwnEntry()
{
    const VySharedConfig::Ptr config = VySharedConfig::openConfig();
    // Changed in the shared configuration but not saved, as an application might have it when the
    // setting is written.
    VyConfigGroup(config, QStringLiteral("Editor")).writeEntry(QStringLiteral("Unsaved"), QStringLiteral("yes"));

    VyTipDialog::setShowOnStart(false);
    QCOMPARE(storedRunOnStart(), QStringLiteral("false"));
    // Writing RunOnStart must not save the application's pending changes along with it.
    QCOMPARE(stored(QStringLiteral("Editor"), QStringLiteral("Unsaved")), QStringLiteral("<none>"));
    // The application's own change is still its own to save or drop.
    QVERIFY(config->isDirty());
    // The shared configuration sees the new value too. The default given is true, so false can
    // only come from the entry.
    QVERIFY(!VyConfigGroup(config, QStringLiteral("TipOfDay")).readEntry(QStringLiteral("RunOnStart"), true));
    config->markAsClean();
    QCOMPARE(VyConfigGroup(config, QStringLiteral("Editor")).readEntry(QStringLiteral("Unsaved"), "dropped"),
             QStringLiteral("dropped"));
    // Dropping the unsaved changes takes back the Editor entry but not this one, so it was not
    // pending in the shared configuration.
    QVERIFY(!VyConfigGroup(config, QStringLiteral("TipOfDay")).readEntry(QStringLiteral("RunOnStart"), true));
}

void tst_VyTipDialog::bulbIsASquarePictureWithAlpha_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<int>("side");
    QTest::newRow("ordinary screens") << QStringLiteral(":/vyprefpanes/pics/vytip-bulb.png") << 150;
    QTest::newRow("twice the density") << QStringLiteral(":/vyprefpanes/pics/vytip-bulb@2x.png") << 300;
}

void tst_VyTipDialog::bulbIsASquarePictureWithAlpha()
{
    QFETCH(QString, path);
    QFETCH(int, side);
    const QImage bulb(path);
    QCOMPARE(bulb.size(), QSize(side, side));
    QVERIFY(bulb.hasAlphaChannel());
    // The lower left corner must be fully transparent; an alpha channel alone could still be
    // opaque all over.
    QCOMPARE(qAlpha(bulb.pixel(0, side - 1)), 0);
}

// Also run with QT_SCALE_FACTOR=2 (tst_vytipdialog_2x): one picture pixel per screen pixel.
void tst_VyTipDialog::bulbIsShownAtTheScreensPixelDensity()
{
    VyTipDialog dialog(new VyTipDatabase(tipsName), nullptr);
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    const QLabel *bulb = nullptr;
    QPixmap picture;
    for (const QLabel *label : dialog.findChildren<QLabel *>()) {
#if QT_VERSION < QT_VERSION_CHECK(6, 0, 0)
        // In Qt 5 pixmap() without an argument returns a pointer; this overload returns the
        // picture by value, as Qt 6 does.
        const QPixmap shown = label->pixmap(Qt::ReturnByValue);
#else
        const QPixmap shown = label->pixmap();
#endif
        if (!shown.isNull()) {
            bulb = label;
            picture = shown;
        }
    }
    QVERIFY(bulb);
    const qreal ratio = bulb->devicePixelRatioF();
    QCOMPARE(picture.devicePixelRatio(), ratio);
    // A ratio of 1 needs 150 pixels, 2 needs 300 and 1.5 needs 225. The size hint below divides by
    // the ratio again, so the layout stays the same.
    QCOMPARE(picture.width(), qRound(150 * ratio));
    // Still 150 by 150 in the layout.
    QCOMPARE(bulb->sizeHint(), QSize(150, 150));
}

void tst_VyTipDialog::returnInTheViewAcceptsWhereTheFilterIsInstalled()
{
    VyTipDialog dialog(new VyTipDatabase(tipsName), nullptr);
    dialog.show();
    auto *view = dialog.findChild<QTextBrowser *>();
    // Without the filter, Space only scrolls the view.
    QTest::keyClick(view, Qt::Key_Space);
    QVERIFY(dialog.isVisible());

    // The dialog does not filter the view's keys by itself, as the key press above shows; the test
    // installs it as the filter.
    view->installEventFilter(&dialog);
    QKeyEvent space(QEvent::KeyPress, Qt::Key_Space, Qt::NoModifier, QStringLiteral(" "));
    // Called directly so that its result can be checked: false lets the event go on to the view,
    // although the dialog has already accepted and closed.
    QVERIFY(!dialog.eventFilter(view, &space));
    QVERIFY(!dialog.isVisible());
    QCOMPARE(dialog.result(), int(QDialog::Accepted));
}

QTEST_MAIN(tst_VyTipDialog)
#include "tst_vytipdialog.moc"
