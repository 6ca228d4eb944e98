// SPDX-FileCopyrightText: 2026 The VyPrefPanes developers
// SPDX-License-Identifier: MIT

#include <vyhelpclient.h>

#include <vytestenvironment.h>

#include <QCoreApplication>
#include <QDesktopServices>
#include <QDir>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QUrl>

namespace
{
/** Receives the URLs handed to the desktop's URL opener for the "help" scheme. */
class HelpViewer : public QObject
{
    Q_OBJECT
public:
    // Grows with each opened URL and is emptied by init(), since openedUrl() expects exactly one
    // per test.
    QList<QUrl> urls;

public Q_SLOTS:
    // QDesktopServices calls this by name, so it must stay a slot that takes a single QUrl.
    void openUrl(const QUrl &url) { urls.append(url); }
};

// Asked anew on each call because the result depends on the test mode and the environment in
// force. Qt lists the writable folder first.
QStringList applicationFolders()
{
    return QStandardPaths::standardLocations(QStandardPaths::ApplicationsLocation);
}

QByteArray desktopEntry(const QString &docPath)
{
    QByteArray contents("[Desktop Entry]\nType=Application\nName=Test\n");
    // An empty path leaves the key out altogether instead of writing an empty value;
    // "foo/index.html" adds the line "X-DocPath=foo/index.html".
    if (!docPath.isEmpty()) {
        contents += "X-DocPath=" + docPath.toUtf8() + '\n';
    }
    return contents;
}

/** One desktop entry: in the applications folder number \a folder, at \a path, with \a docPath. */
struct Entry
{
    // Index into applicationFolders(), so 0 is the folder listed first.
    int folder;
    QString path;
    QString docPath;
};
} // namespace
// Lets QTest store the list in a data column and QFETCH read it. The macro specializes a Qt
// template, so it must stand outside any namespace.
Q_DECLARE_METATYPE(QList<Entry>)

class tst_VyHelpClient : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void init();
    void cleanup();

    void helpUrlFollowsEntriesAndAnchor_data();
    void helpUrlFollowsEntriesAndAnchor();
    void entriesBehindSymlinkedFoldersAreFound();

private:
    QString openedUrl();

    QScopedPointer<VyTestEnvironment> environment;
    HelpViewer viewer;
};

void tst_VyHelpClient::initTestCase()
{
    // Test mode moves the writable locations away from the user's real ones, so the entries
    // written here do not land among installed applications.
    QStandardPaths::setTestModeEnabled(true);
    // Some data rows put an entry into folder 1, so at least two folders are required; on failure
    // the message lists those found.
    QVERIFY2(applicationFolders().size() >= 2, qPrintable(applicationFolders().join(QLatin1Char(' '))));
    // From here on "help" URLs reach the viewer instead of a real help program. The viewer is a
    // member, so it lasts through all the tests.
    QDesktopServices::setUrlHandler(QStringLiteral("help"), &viewer, "openUrl");
}

void tst_VyHelpClient::init()
{
    environment.reset(new VyTestEnvironment);
    // This is the name expected in the URL when a row leaves appname empty, as in
    // "help:/foo/index.html".
    QCoreApplication::setApplicationName(QStringLiteral("foo"));
    viewer.urls.clear();
}

void tst_VyHelpClient::cleanup()
{
    // The folders beyond the test-mode one belong to this test's private home.
    for (const QString &folder : applicationFolders()) {
        // Only folders below the home path are deleted; system-wide application folders in the
        // list are left alone.
        if (folder.startsWith(QDir::homePath())) {
            QDir(folder).removeRecursively();
        }
    }
    // Must come last, because the loop above needs the home path of the environment that is still
    // active.
    environment.reset();
}

QString tst_VyHelpClient::openedUrl()
{
    // With no URL or several, the text becomes for example "0 URLs", so the comparison fails with
    // the count and first() is never called on an empty list.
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
    QTest::newRow("no entry, plain anchor") << "config"
                                            << "" << none << "help:/foo/config.html";
    // An anchor that already carries a fragment is passed on as it is, while a plain "config" gets
    // ".html" appended.
    QTest::newRow("no entry, anchor with fragment") << "config#colors"
                                                    << "" << none << "help:/foo/config#colors";
    QTest::newRow("explicit name wins") << "config"
                                        << "bar" << none << "help:/bar/config.html";
    // The entry's path replaces the anchor too: "config" does not appear in the expected URL.
    QTest::newRow("doc path decides alone")
        << "config"
        << "" << QList<Entry> { { 0, QStringLiteral("foo.desktop"), QStringLiteral("foo/manual/index.html") } }
        << "help:/foo/manual/index.html";
    QTest::newRow("entry in a subfolder")
        << ""
        << "" << QList<Entry> { { 0, QStringLiteral("office/tools/foo.desktop"), QStringLiteral("foo/tools.html") } }
        << "help:/foo/tools.html";
    QTest::newRow("entry without doc path")
        << "config"
        << "" << QList<Entry> { { 0, QStringLiteral("foo.desktop"), QString() } } << "help:/foo/config.html";
    QTest::newRow("entry of another application")
        << "config"
        << "" << QList<Entry> { { 0, QStringLiteral("bar.desktop"), QStringLiteral("bar/index.html") } }
        << "help:/foo/config.html";
    // The explicit "bar" selects bar.desktop, even though an entry for the application's own name
    // exists in folder 1.
    QTest::newRow("explicit name finds its own entry")
        << "config"
        << "bar"
        << QList<Entry> { { 0, QStringLiteral("bar.desktop"), QStringLiteral("bar/start.html") },
                          { 1, QStringLiteral("foo.desktop"), QStringLiteral("foo/index.html") } }
        << "help:/bar/start.html";
    // Folder 1 overrides folder 0, the reverse of the usual lookup in which the first location
    // wins.
    QTest::newRow("last folder searched decides")
        << ""
        << ""
        << QList<Entry> { { 0, QStringLiteral("foo.desktop"), QStringLiteral("first/index.html") },
                          { 1, QStringLiteral("foo.desktop"), QStringLiteral("second/index.html") } }
        << "help:/second/index.html";
    // The later entry counts even without a path: it discards "first/index.html", and the URL is
    // built from name and anchor again.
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
        // The index is within range because initTestCase() requires two folders and the rows use
        // only 0 and 1.
        QVERIFY(VyTestEnvironment::writeFile(folders.at(entry.folder) + QLatin1Char('/') + entry.path,
                                             desktopEntry(entry.docPath)));
    }
    VyHelpClient::invokeHelp(anchor, appname);
    QCOMPARE(openedUrl(), url);
}

void tst_VyHelpClient::entriesBehindSymlinkedFoldersAreFound()
{
    // Lies apart from the application folders, so the entry can be reached only through the link
    // made below.
    QTemporaryDir elsewhere;
    QVERIFY(elsewhere.isValid());
    QVERIFY(VyTestEnvironment::writeFile(elsewhere.filePath(QStringLiteral("foo.desktop")),
                                         desktopEntry(QStringLiteral("foo/linked.html"))));
    const QString folder = applicationFolders().first();
    // The folder has to exist before a link can be created in it; mkpath() also succeeds if it is
    // already there.
    QVERIFY(QDir().mkpath(folder));
    QVERIFY(QFile::link(elsewhere.path(), folder + QStringLiteral("/linked")));

    // Called without arguments, so the entry is looked up under the name "foo" set in init().
    VyHelpClient::invokeHelp();
    QCOMPARE(openedUrl(), QStringLiteral("help:/foo/linked.html"));
}

QTEST_MAIN(tst_VyHelpClient)
#include "tst_vyhelpclient.moc"
