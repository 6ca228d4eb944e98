// SPDX-FileCopyrightText: 2026 The VyPrefPanes developers
// SPDX-License-Identifier: MIT

#include <vyconfigdialog.h>
#include <vycoreconfigskeleton.h>
#include <vyhelpclient.h>

#include <vytestenvironment.h>
#include <vyurlrecorder.h>

#include <QApplication>
#include <QDialogButtonBox>
#include <QDir>
#include <QPushButton>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QUrl>

namespace
{
// Checks which address the help client opens, which one it returns, and when it reports that help
// exists at all. Most tests take a table row that describes desktop entries, an application
// address or a handbook, turn it into files and static settings, then compare the outcome. Those
// settings outlive a test, so init() and cleanup() wrap each row in a new environment and put the
// settings back. Addresses opened with the "help" scheme land in one shared recorder, which
// openedUrl() reads. The last test goes through a real dialog and its Help button.
QStringList applicationFolders()
{
    // Qt lists the user's writable folder first, so index 0 in the tables is the user's own
    // folder.
    return QStandardPaths::standardLocations(QStandardPaths::ApplicationsLocation);
}

// An empty path leaves the X-DocPath line out altogether instead of writing the key without a
// value.
QByteArray desktopEntry(const QString &docPath)
{
    QByteArray contents("[Desktop Entry]\nType=Application\nName=Test\n");
    if (!docPath.isEmpty()) {
        contents += "X-DocPath=" + docPath.toUtf8() + '\n';
    }
    return contents;
}

/** One desktop entry: in the applications folder number \a folder, at \a path, with \a docPath. */
struct Entry
{
    // Index into applicationFolders(); the tables use 0 and 1, which initTestCase() makes sure
    // exist.
    int folder;
    // Relative to that folder and may include subfolders, as in "office/tools/foo.desktop".
    QString path;
    QString docPath;
};

/** Installs the handbook of \a app in the user's data folder. */
bool installHandbook(const QString &app)
{
    // The generic data folder carries no application name, so the name is added here: "foo" gives
    // foo/handbook/index.html below it.
    return VyTestEnvironment::writeFile(QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation)
                                            + QLatin1Char('/') + app + QStringLiteral("/handbook/index.html"),
                                        "<html></html>");
}

/** The dialog's setHelp(), a protected slot. */
class HelpDialog : public VyConfigDialog
{
public:
    using VyConfigDialog::setHelp;
    using VyConfigDialog::VyConfigDialog;

    // button() returns null when the box has no Help button. The tests dereference the result at
    // once, so they need a button that exists but is hidden, not one that is absent.
    QPushButton *helpButton() const { return buttonBox()->button(QDialogButtonBox::Help); }
};
} // namespace
// Lets the list travel through the table as a column. The macro specialises a Qt template, so it
// has to stand outside the anonymous namespace.
Q_DECLARE_METATYPE(QList<Entry>)

class tst_VyHelpClient : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    // Qt Test calls init() and cleanup() around every row of a table, not just once per test
    // function.
    void init();
    void cleanup();

    void helpUrlFollowsEntriesAndAnchor_data();
    void helpUrlFollowsEntriesAndAnchor();
    void entriesBehindSymlinkedFoldersAreFound();
    void applicationHelpUrlWinsAndTakesTheAnchor_data();
    void applicationHelpUrlWinsAndTakesTheAnchor();
    void hasHelpWithAnAddressAnEntryOrAHandbook_data();
    void hasHelpWithAnAddressAnEntryOrAHandbook();
    void disabledHelpOpensNothing();
    void dialogShowsHelpButtonOnlyWithHelp();

private:
    QString openedUrl();

    // Exists from init() to cleanup(), so every row has an environment of its own.
    QScopedPointer<VyTestEnvironment> environment;
    // Receives the addresses of the "help" scheme.
    VyUrlRecorder viewer { QStringLiteral("help") };
};

void tst_VyHelpClient::initTestCase()
{
    // Has to come before the first query for a standard location, because it changes the paths
    // returned.
    QStandardPaths::setTestModeEnabled(true);
    // Rows place entries in folders 0 and 1, so with fewer than two folders folders.at(1) would be
    // out of range. The message lists the folders found.
    QVERIFY2(applicationFolders().size() >= 2, qPrintable(applicationFolders().join(QLatin1Char(' '))));
}

void tst_VyHelpClient::init()
{
    // The new object is constructed before reset() would delete an old one. As cleanup() has
    // already emptied the pointer, no old destructor runs after the new constructor.
    environment.reset(new VyTestEnvironment);
    // Rows without an explicit name expect this one, hence the many "help:/foo/" results.
    QCoreApplication::setApplicationName(QStringLiteral("foo"));
    // The recorder lives as long as the test object, so addresses from the row before would
    // otherwise be counted again.
    viewer.urls.clear();
}

void tst_VyHelpClient::cleanup()
{
    // Both settings are static. Without this, a row such as "disabled despite an address" would
    // leave help switched off for the next one.
    VyHelpClient::setApplicationHelpUrl(QUrl());
    VyHelpClient::setHelpEnabled(true);
    // The folders beyond the test-mode one belong to this test's private home.
    for (const QString &folder : applicationFolders()) {
        // The list can also hold system folders, which must be left alone. This has to happen
        // before the environment goes, while the home path is still the private one.
        if (folder.startsWith(QDir::homePath())) {
            QDir(folder).removeRecursively();
        }
    }
    environment.reset();
}

QString tst_VyHelpClient::openedUrl()
{
    // Any count other than one yields text such as "0 URLs" or "2 URLs", so a failed comparison
    // shows at once that nothing, or too much, was opened.
    return viewer.urls.size() == 1 ? viewer.urls.first().toString() : QStringLiteral("%1 URLs").arg(viewer.urls.size());
}

void tst_VyHelpClient::helpUrlFollowsEntriesAndAnchor_data()
{
    QTest::addColumn<QString>("anchor");
    QTest::addColumn<QString>("appname");
    QTest::addColumn<QList<Entry>>("entries");
    QTest::addColumn<QString>("url");

    const QList<Entry> none;
    QTest::newRow("no entry, no anchor") << ""
                                         << "" << none << "help:/foo/index.html";
    // A plain anchor names a page: "config" becomes config.html.
    QTest::newRow("no entry, plain anchor") << "config"
                                            << "" << none << "help:/foo/config.html";
    // An anchor that already holds a "#" is taken as it stands, with no ".html" added.
    QTest::newRow("no entry, anchor with fragment") << "config#colors"
                                                    << "" << none << "help:/foo/config#colors";
    QTest::newRow("explicit name wins") << "config"
                                        << "bar" << none << "help:/bar/config.html";
    // The documentation path replaces the whole address below "help:/", so the anchor "config"
    // leaves no trace in the result.
    QTest::newRow("doc path decides alone")
        << "config"
        << "" << QList<Entry> { { 0, QStringLiteral("foo.desktop"), QStringLiteral("foo/manual/index.html") } }
        << "help:/foo/manual/index.html";
    // The file name foo.desktop is what matches; the two folder levels above it play no part.
    QTest::newRow("entry in a subfolder")
        << ""
        << "" << QList<Entry> { { 0, QStringLiteral("office/tools/foo.desktop"), QStringLiteral("foo/tools.html") } }
        << "help:/foo/tools.html";
    // The entry matches but has no documentation path, so the address is built from name and
    // anchor as if there were no entry.
    QTest::newRow("entry without doc path")
        << "config"
        << "" << QList<Entry> { { 0, QStringLiteral("foo.desktop"), QString() } } << "help:/foo/config.html";
    QTest::newRow("entry of another application")
        << "config"
        << "" << QList<Entry> { { 0, QStringLiteral("bar.desktop"), QStringLiteral("bar/index.html") } }
        << "help:/foo/config.html";
    // The application is still called foo and has an entry too, yet the explicit name selects
    // bar's.
    QTest::newRow("explicit name finds its own entry")
        << "config"
        << "bar"
        << QList<Entry> { { 0, QStringLiteral("bar.desktop"), QStringLiteral("bar/start.html") },
                          { 1, QStringLiteral("foo.desktop"), QStringLiteral("foo/index.html") } }
        << "help:/bar/start.html";
    // Both entries match. Folder 1 comes later in the search and overrides the user's own folder
    // 0.
    QTest::newRow("last folder searched decides")
        << ""
        << ""
        << QList<Entry> { { 0, QStringLiteral("foo.desktop"), QStringLiteral("first/index.html") },
                          { 1, QStringLiteral("foo.desktop"), QStringLiteral("second/index.html") } }
        << "help:/second/index.html";
    // The later entry wins even when it has nothing to offer: first/index.html is forgotten and
    // the anchor counts again.
    QTest::newRow("last folder without doc path drops the earlier one")
        << "config"
        << ""
        << QList<Entry> { { 0, QStringLiteral("foo.desktop"), QStringLiteral("first/index.html") },
                          { 1, QStringLiteral("foo.desktop"), QString() } }
        << "help:/foo/config.html";
}

void tst_VyHelpClient::helpUrlFollowsEntriesAndAnchor()
{
    QFETCH(QString, anchor);
    QFETCH(QString, appname);
    QFETCH(QList<Entry>, entries);
    QFETCH(QString, url);

    const QStringList folders = applicationFolders();
    for (const Entry &entry : entries) {
        // The files must be in place before invokeHelp() looks for them.
        QVERIFY(VyTestEnvironment::writeFile(folders.at(entry.folder) + QLatin1Char('/') + entry.path,
                                             desktopEntry(entry.docPath)));
    }
    VyHelpClient::invokeHelp(anchor, appname);
    QCOMPARE(openedUrl(), url);
}

void tst_VyHelpClient::entriesBehindSymlinkedFoldersAreFound()
{
    QTemporaryDir elsewhere;
    QVERIFY(elsewhere.isValid());
    QVERIFY(VyTestEnvironment::writeFile(elsewhere.filePath(QStringLiteral("foo.desktop")),
                                         desktopEntry(QStringLiteral("foo/linked.html"))));
    const QString folder = applicationFolders().first();
    // QFile::link() does not create missing parent folders.
    QVERIFY(QDir().mkpath(folder));
    // The entry can now be reached as linked/foo.desktop, so the search finds it only by following
    // links to folders.
    QVERIFY(QFile::link(elsewhere.path(), folder + QStringLiteral("/linked")));

    VyHelpClient::invokeHelp();
    QCOMPARE(openedUrl(), QStringLiteral("help:/foo/linked.html"));
}

void tst_VyHelpClient::applicationHelpUrlWinsAndTakesTheAnchor_data()
{
    QTest::addColumn<QString>("address");
    QTest::addColumn<QString>("anchor");
    QTest::addColumn<QString>("url");

    const QString site = QStringLiteral("https://example.org/foo/manual/");
    // The anchor is resolved like a relative link, so the trailing slash matters: below "manual/"
    // the page is added, while the last part of an address without the slash is replaced.
    QTest::newRow("no anchor: the address") << site << "" << site;
    QTest::newRow("plain anchor: a page beside it") << site << "config" << site + QStringLiteral("config.html");
    QTest::newRow("anchor with fragment") << site << "config#colors" << site + QStringLiteral("config#colors");
    // Here index.html is that last part, so config.html takes its place.
    QTest::newRow("address of a page") << QStringLiteral("https://example.org/foo/index.html") << "config"
                                       << QStringLiteral("https://example.org/foo/config.html");
    QTest::newRow("local folder") << QStringLiteral("file:///usr/share/doc/foo/html/") << "config"
                                  << QStringLiteral("file:///usr/share/doc/foo/html/config.html");
}

void tst_VyHelpClient::applicationHelpUrlWinsAndTakesTheAnchor()
{
    QFETCH(QString, address);
    QFETCH(QString, anchor);
    QFETCH(QString, url);

    // Even over the documentation path of the desktop entry.
    QVERIFY(VyTestEnvironment::writeFile(applicationFolders().first() + QStringLiteral("/foo.desktop"),
                                         desktopEntry(QStringLiteral("foo/index.html"))));
    VyHelpClient::setApplicationHelpUrl(QUrl(address));
    // helpUrl() is checked first, as it works out the address without opening it.
    QCOMPARE(VyHelpClient::helpUrl(anchor).toString(), url);

    // The shared viewer takes the "help" scheme, so these rows need a recorder for their own,
    // https or file.
    VyUrlRecorder web(QUrl(address).scheme());
    VyHelpClient::invokeHelp(anchor);
    QCOMPARE(web.urls, QList<QUrl> { QUrl(url) });
}

void tst_VyHelpClient::hasHelpWithAnAddressAnEntryOrAHandbook_data()
{
    QTest::addColumn<QString>("address");
    // Empty means no desktop entry at all; "-" means an entry without a documentation path.
    QTest::addColumn<QString>("docPath");
    QTest::addColumn<QString>("handbookOf");
    QTest::addColumn<QString>("appname");
    QTest::addColumn<bool>("enabled");
    QTest::addColumn<bool>("hasHelp");

    QTest::newRow("nothing") << ""
                             << ""
                             << ""
                             << "" << true << false;
    QTest::newRow("help address") << "https://example.org/"
                                  << ""
                                  << ""
                                  << "" << true << true;
    QTest::newRow("entry with documentation path") << ""
                                                   << "foo/index.html"
                                                   << ""
                                                   << "" << true << true;
    // A desktop entry alone is not help; it has to name a document.
    QTest::newRow("entry without documentation path") << ""
                                                      << "-"
                                                      << ""
                                                      << "" << true << false;
    QTest::newRow("installed handbook") << ""
                                        << ""
                                        << "foo"
                                        << "" << true << true;
    // The handbook belongs to bar while the question is about foo; the next row asks for bar and
    // gets true.
    QTest::newRow("handbook of another application") << ""
                                                     << ""
                                                     << "bar"
                                                     << "" << true << false;
    QTest::newRow("handbook of the explicit name") << ""
                                                   << ""
                                                   << "bar"
                                                   << "bar" << true << true;
    // Address and handbook are both there, so the switch must outrank each of them.
    QTest::newRow("disabled despite an address") << "https://example.org/"
                                                 << ""
                                                 << "foo"
                                                 << "" << false << false;
}

void tst_VyHelpClient::hasHelpWithAnAddressAnEntryOrAHandbook()
{
    QFETCH(QString, address);
    QFETCH(QString, docPath);
    QFETCH(QString, handbookOf);
    QFETCH(QString, appname);
    QFETCH(bool, enabled);
    QFETCH(bool, hasHelp);

    if (!docPath.isEmpty()) {
        const QString path = docPath == QLatin1String("-") ? QString() : docPath;
        QVERIFY(VyTestEnvironment::writeFile(applicationFolders().first() + QStringLiteral("/foo.desktop"),
                                             desktopEntry(path)));
    }
    if (!handbookOf.isEmpty()) {
        QVERIFY(installHandbook(handbookOf));
    }
    VyHelpClient::setApplicationHelpUrl(QUrl(address));
    VyHelpClient::setHelpEnabled(enabled);
    QCOMPARE(VyHelpClient::hasHelp(appname), hasHelp);
}

void tst_VyHelpClient::disabledHelpOpensNothing()
{
    // With a handbook installed, the switch is the one thing that can keep the viewer from
    // opening.
    QVERIFY(installHandbook(QStringLiteral("foo")));
    VyHelpClient::setHelpEnabled(false);
    QVERIFY(!VyHelpClient::isHelpEnabled());
    VyHelpClient::invokeHelp(QStringLiteral("config"));
    QCOMPARE(viewer.urls, QList<QUrl>());
}

void tst_VyHelpClient::dialogShowsHelpButtonOnlyWithHelp()
{
    // Declared before the dialogs that point to it, so it is destroyed after them.
    VyCoreConfigSkeleton skeleton(QStringLiteral("helptestrc"));
    {
        HelpDialog dialog(nullptr, QStringLiteral("none"), &skeleton);
        dialog.show();
        // A child widget counts as visible only once its window is shown, so show() must precede
        // this check for it to mean anything.
        QVERIFY(!dialog.helpButton()->isVisible());
        // Another application's name with a handbook: the button comes.
        QVERIFY(installHandbook(QStringLiteral("bar")));
        // The handbook is installed beforehand, since the button's visibility is tested right
        // after this call.
        dialog.setHelp(QStringLiteral("config"), QStringLiteral("bar"));
        QVERIFY(dialog.helpButton()->isVisible());
        QTest::mouseClick(dialog.helpButton(), Qt::LeftButton);
        QCOMPARE(openedUrl(), QStringLiteral("help:/bar/config.html"));
    }
    // This dialog makes no setHelp() call: the application address alone must bring the button up.
    VyHelpClient::setApplicationHelpUrl(QUrl(QStringLiteral("help:/foo/manual/")));
    {
        HelpDialog dialog(nullptr, QStringLiteral("address"), &skeleton);
        dialog.show();
        QVERIFY(dialog.helpButton()->isVisible());
    }
    // The address from the step before is still set, so only the switch can hide the button now.
    VyHelpClient::setHelpEnabled(false);
    HelpDialog dialog(nullptr, QStringLiteral("disabled"), &skeleton);
    dialog.show();
    QVERIFY(!dialog.helpButton()->isVisible());
}

QTEST_MAIN(tst_VyHelpClient)
#include "tst_vyhelpclient.moc"
