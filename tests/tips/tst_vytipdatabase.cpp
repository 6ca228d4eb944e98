// SPDX-FileCopyrightText: 2026 The VyPrefPanes developers
// SPDX-License-Identifier: MIT

#include <vytipdatabase_p.h>

#include <vydatapaths.h>
#include <vytestenvironment.h>
#include <vytipdatabase.h>

#include <QCoreApplication>
#include <QDir>
#include <QLoggingCategory>
#include <QProcess>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QSet>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

#include <sys/stat.h>

// Checks how tips files are found, read, split and cleaned, and how the tips are walked as a ring.
// Qt Test runs init() before and cleanup() after each test function and data row, so each gets a
// fresh environment. Splitting is tested on plain strings; tests that need files write them before
// they build a VyTipDatabase. Any tip can be the first one shown, so tests with several tips turn
// the ring to a known tip before they compare. Expected log messages are announced ahead of the
// call that causes them, and one that does not come fails the test.
class tst_VyTipDatabase : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init();
    void cleanup();

    void splitsAndCleansTips_data();
    void splitsAndCleansTips();
    void nestedTipsAreBoundedByAnAbsoluteLimit();
    void unclosedTipsOfAMalformedFileAreAllKept();
    void exampleFileGivesTwoCleanedTips();
    void nulBytesKeepTheTextAfterThem();
    void emptyTipIsSkippedWithItsPosition();
    void missingFileLeavesNoTipsAndSaysWhereItLooked_data();
    void missingFileLeavesNoTipsAndSaysWhereItLooked();
    void absolutePathIsReadAsItIs();
    void onlySmallRegularFilesAreRead_data();
    void onlySmallRegularFilesAreRead();
    void applicationsOwnPrefixComesAfterTheDataFolders();
    void filesOfAListFollowEachOther();
    void ringWrapsBothWays();
    void everyTipCanStartTheRing();

private:
    QScopedPointer<VyTipDatabase> m_database;
};

namespace
{
// Writes below the user's generic data folder, where relative names are looked up. A failed write
// ends the whole run: QVERIFY cannot be used in a function that returns a value, and going on
// would only report missing tips.
QString installTips(const QString &name, const QByteArray &contents)
{
    const QString path =
        QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) + QLatin1Char('/') + name;
    if (!VyTestEnvironment::writeFile(path, contents)) {
        qFatal("cannot write a tips file");
    }
    return path;
}

// The tips in ring order, starting at the current one.
QStringList ring(VyTipDatabase &database, int count)
{
    // Reads before it steps, so a ring of exactly count tips ends up where it began. A larger
    // count repeats tips.
    QStringList tips;
    for (int i = 0; i < count; ++i) {
        tips.append(database.tip());
        database.nextTip();
    }
    return tips;
}

// The ring turned so that it starts with \a first.
QStringList ringFrom(VyTipDatabase &database, int count, const QString &first)
{
    // At most count steps, so a tip that is not in the ring ends the search instead of looping for
    // ever; the caller's comparison then fails.
    for (int i = 0; i < count && database.tip() != first; ++i) {
        database.nextTip();
    }
    return ring(database, count);
}

// Made by init(), deleted and set back to null by cleanup().
VyTestEnvironment *environment = nullptr;
} // namespace

void tst_VyTipDatabase::init()
{
    environment = new VyTestEnvironment;
    // A database built without a file name looks for the tips file in the folder of this name.
    QCoreApplication::setApplicationName(QStringLiteral("vytipstest"));
}

void tst_VyTipDatabase::cleanup()
{
    delete environment;
    environment = nullptr;
}

void tst_VyTipDatabase::splitsAndCleansTips_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QStringList>("tips");
    QTest::newRow("line feed appended") << "<html>One</html>" << QStringList { "One\n" };
    // Three line feeds become one before the leading one is dropped. Dropping first would leave
    // "\n\nA", which collapses to "\nA" and keeps a stray line feed.
    QTest::newRow("runs collapse before the leading line feed goes")
        << "<html>\n\n\nA\n\n\nB\n</html>" << QStringList { "A\nB\n" };
    QTest::newRow("only one leading line feed goes") << "<html>\n x</html>" << QStringList { " x\n" };
    QTest::newRow("mixed case tags") << "<hTmL>A</HtMl>" << QStringList { "A\n" };
    QTest::newRow("no closing tag runs to the end") << "<html>A\n\n" << QStringList { "A\n" };
    // Both tips end at the same closing tag. The first keeps the inner opening tag as text, and
    // the search goes on right behind the first opening tag, so "two" is found again as a tip of
    // its own.
    QTest::newRow("opening tag inside a tip starts another")
        << "<html>one <html>two</html>" << QStringList { "one <html>two\n", "two\n" };
    QTest::newRow("text outside tags is ignored")
        << "head <html>A</html> mid </html> <html>B</html> tail" << QStringList { "A\n", "B\n" };
    // The carriage return between two line feeds breaks up the run, so nothing collapses, and a
    // leading one means the text does not start with a line feed.
    QTest::newRow("carriage returns stay") << "<html>\r\nA\r\n\r\n</html>" << QStringList { "\r\nA\r\n\r\n" };
    QTest::newRow("nothing") << "no tags at all" << QStringList();
}

void tst_VyTipDatabase::splitsAndCleansTips()
{
    QFETCH(QString, text);
    QFETCH(QStringList, tips);
    QCOMPARE(VyTipDatabasePrivate::splitTips(text), tips);
}

void tst_VyTipDatabase::nestedTipsAreBoundedByAnAbsoluteLimit()
{
    // Every opening tag starts a tip that runs to the end: kept whole, the tips would
    // hold the square of the text.
    const QString text = QStringLiteral("<html>").repeated(200000);
    // The tags make 1.2 million characters; whole tips would add up to about 6 × 200000² / 2, or
    // 120 thousand million. Text may be lost to keep the limit, but not without this warning.
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("^Nested tips hold more than")));
    const QStringList tips = VyTipDatabasePrivate::splitTips(text);
    qint64 held = 0;
    for (const QString &tip : tips) {
        held += tip.size();
    }
    // An empty list would meet the limit too, so it is ruled out first.
    QVERIFY(!tips.isEmpty());
    QVERIFY(held <= VyTipDatabasePrivate::maximumTipText);
}

void tst_VyTipDatabase::unclosedTipsOfAMalformedFileAreAllKept()
{
    // Each tip holds all that follow it: far more text than the file, yet far below the limit.
    QString text;
    for (int i = 0; i < 100; ++i) {
        text += QStringLiteral("<html>Tip %1: press the button on the left to see the next tip.\n").arg(i);
    }
    // The text has 6390 characters, and the tips together hold about 50 times that. A limit tied
    // to the size of the file could drop some of them.
    const QStringList tips = VyTipDatabasePrivate::splitTips(text);
    QCOMPARE(tips.size(), 100);
    QVERIFY(tips.at(99).startsWith(QLatin1String("Tip 99:")));
}

void tst_VyTipDatabase::exampleFileGivesTwoCleanedTips()
{
    installTips(QStringLiteral("vytipstest/tips"),
                VyTestEnvironment::readFile(VyTestEnvironment::dataFile(QStringLiteral("tips/example.tips"))));
    VyTipDatabase database;
    QCOMPARE(ringFrom(database, 2, QStringLiteral("A\n")), (QStringList { "A\n", "B\nC\n" }));
}

void tst_VyTipDatabase::nulBytesKeepTheTextAfterThem()
{
    // The length is given because a plain char pointer would end at the first NUL: 14 for the
    // first tip with its tags, 1 for the NUL, 16 for the second.
    installTips(QStringLiteral("nul/tips"), QByteArray("<html>A</html>\0<html>B\0C</html>", 31));
    VyTipDatabase database(QStringLiteral("nul/tips"));
    QCOMPARE(ringFrom(database, 2, QStringLiteral("A\n")), (QStringList { "A\n", QString::fromUtf8("B\0C\n", 4) }));
}

void tst_VyTipDatabase::emptyTipIsSkippedWithItsPosition()
{
    // The announced message is a debug message of this category, so it has to be switched on to
    // arrive. The guard below takes the rule back even when a comparison returns early.
    QLoggingCategory::setFilterRules(QStringLiteral("vykit.prefpanes.debug=true"));
    const auto resetRules = qScopeGuard([] { QLoggingCategory::setFilterRules(QString()); });
    installTips(QStringLiteral("editor/tips"), "x <html>\n</html><html>Kept</html>");
    // The 2 is the index of the opening tag, behind "x ". Cleaning leaves nothing of the single
    // line feed in that tip.
    QTest::ignoreMessage(QtDebugMsg, "Empty tip found! Skipping! 2");
    VyTipDatabase database(QStringLiteral("editor/tips"));
    // Two tips asked of a ring of one: the empty tip holds no place in it.
    QCOMPARE(ring(database, 2), (QStringList { "Kept\n", "Kept\n" }));
}

void tst_VyTipDatabase::missingFileLeavesNoTipsAndSaysWhereItLooked_data()
{
    QTest::addColumn<QStringList>("files");
    QTest::addColumn<QString>("message");
    // Qt Test calls a _data() function before init(), so this list is taken outside the
    // environment and has to equal the one the test sees.
    const QString folders = VyDataPaths::dataFolders().join(QStringLiteral(", "));
    QTest::newRow("empty name is the application's file")
        << QStringList(QString())
        << "VyTipDatabase::addTips: can't find 'vytipstest/tips' in standard dirs: " + folders;
    QTest::newRow("empty list is the application's file")
        << QStringList() << "VyTipDatabase::addTips: can't find 'vytipstest/tips' in standard dirs: " + folders;
    QTest::newRow("named file") << QStringList("editor/tips")
                                << "VyTipDatabase::addTips: can't find 'editor/tips' in standard dirs: " + folders;
    // An absolute path is not searched for, so the message names no folders.
    QTest::newRow("absolute path") << QStringList("/nonexistent/editor/tips")
                                   << "VyTipDatabase::addTips: can't find '/nonexistent/editor/tips'";
}

void tst_VyTipDatabase::missingFileLeavesNoTipsAndSaysWhereItLooked()
{
    QFETCH(QStringList, files);
    QFETCH(QString, message);
    QTest::ignoreMessage(QtWarningMsg, qPrintable(message));
    VyTipDatabase database(files);
    QCOMPARE(database.tip(), QString());
    // Stepping through an empty ring is allowed both ways and leaves tip() empty.
    database.nextTip();
    database.prevTip();
    QCOMPARE(database.tip(), QString());
}

void tst_VyTipDatabase::absolutePathIsReadAsItIs()
{
    const QTemporaryDir folder;
    const QString path = folder.path() + QStringLiteral("/tips");
    QVERIFY(VyTestEnvironment::writeFile(path, "<html>Absolute</html>"));
    QCOMPARE(VyTipDatabase(path).tip(), QStringLiteral("Absolute\n"));
}

void tst_VyTipDatabase::onlySmallRegularFilesAreRead_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<bool>("warning"); // else a debug message
    QTest::addColumn<QString>("message");
    QTest::newRow("device") << "/dev/zero" << false << "can't open '/dev/zero' for reading";
    QTest::newRow("FIFO") << "fifo" << false << "can't open '%1/fifo' for reading";
    // The file is made one byte longer than maximumFileSize, so that constant and the number in
    // this text have to agree.
    QTest::newRow("larger than the limit") << "sparse" << true << "'%1/sparse' is larger than 16777216 bytes; skipped";
}

void tst_VyTipDatabase::onlySmallRegularFilesAreRead()
{
    QFETCH(QString, file);
    QFETCH(bool, warning);
    QFETCH(QString, message);
    const QTemporaryDir folder;
    // Opening a FIFO for reading normally blocks until a writer comes, so a database that simply
    // opened it would hang the test.
    QCOMPARE(::mkfifo(QFile::encodeName(folder.filePath(QStringLiteral("fifo"))).constData(), 0600), 0);
    QFile sparse(folder.filePath(QStringLiteral("sparse")));
    QVERIFY(sparse.open(QIODevice::WriteOnly) && sparse.resize(VyTipDatabasePrivate::maximumFileSize + 1));
    sparse.close();

    QLoggingCategory::setFilterRules(QStringLiteral("vykit.prefpanes.debug=true"));
    const auto resetRules = qScopeGuard([] { QLoggingCategory::setFilterRules(QString()); });
    message.replace(QLatin1String("%1"), folder.path());
    QTest::ignoreMessage(warning ? QtWarningMsg : QtDebugMsg,
                         qPrintable(QStringLiteral("VyTipDatabase::addTips: ") + message));
    const QString path = QDir::isAbsolutePath(file) ? file : folder.filePath(file);
    QCOMPARE(VyTipDatabase(path).tip(), QString());
}

void tst_VyTipDatabase::applicationsOwnPrefixComesAfterTheDataFolders()
{
    // An application installed in a prefix of its own: <prefix>/bin/vytipsprobe, its tips
    // in <prefix>/share/vytipsprobe/tips.
    const QTemporaryDir prefix;
    const QString program = prefix.path() + QStringLiteral("/bin/vytipsprobe");
    QVERIFY(QDir().mkpath(prefix.path() + QStringLiteral("/bin")));
    // Copied because the prefix follows from where the program lies. The probe sets no application
    // name, so Qt takes the name of the executable, which is also the folder of its tips.
    QVERIFY(QFile::copy(QStringLiteral(VY_TIPS_PROBE), program));
    QVERIFY(VyTestEnvironment::writeFile(prefix.path() + QStringLiteral("/share/vytipsprobe/tips"),
                                         "<html>From the prefix</html>"));
    // Runs the copy to its end and replaces errors with what it wrote to standard error. The child
    // inherits this process's environment and thus its data folders.
    const auto run = [&](const QStringList &arguments, QString *errors) {
        QProcess probe;
        probe.start(program, arguments);
        probe.waitForFinished();
        *errors = QString::fromUtf8(probe.readAllStandardError());
        return QString::fromUtf8(probe.readAllStandardOutput());
    };
    QString errors;
    QCOMPARE(run({}, &errors), QStringLiteral("From the prefix\n"));

    // The session's data folders come first, the library's own last.
    const QString home = QDir::cleanPath(qEnvironmentVariable("HOME") + QStringLiteral("/.local/share"));
    // Used as one path, so the variable has to hold a single folder and not a list.
    const QString system = QDir::cleanPath(qEnvironmentVariable("XDG_DATA_DIRS"));
    QVERIFY(VyTestEnvironment::writeFile(system + QStringLiteral("/vytipsprobe/tips"), "<html>From the system</html>"));
    const auto cleanUp = qScopeGuard([&] { QDir(system + QStringLiteral("/vytipsprobe")).removeRecursively(); });
    // Both the system folder and the prefix hold the file now, and the system folder wins.
    QCOMPARE(run({}, &errors), QStringLiteral("From the system\n"));
    // The output does not matter here; the warning lists the folders in search order, which is
    // compared next.
    run({ QStringLiteral("missing/tips") }, &errors);
    const QString folders = QStringList { home, system, QDir::cleanPath(prefix.path() + QStringLiteral("/share")),
                                          QStringLiteral(VY_BUILD_DATADIR) }
                                .join(QStringLiteral(", "));
    QVERIFY2(errors.contains("VyTipDatabase::addTips: can't find 'missing/tips' in standard dirs: " + folders + '\n'),
             qPrintable(errors));
}

void tst_VyTipDatabase::filesOfAListFollowEachOther()
{
    installTips(QStringLiteral("one/tips"), "<html>1a</html><html>1b</html>");
    installTips(QStringLiteral("two/tips"), "<html>2a</html>");
    VyTipDatabase database(QStringList { QStringLiteral("one/tips"), QStringLiteral("two/tips") });
    QCOMPARE(ringFrom(database, 3, QStringLiteral("1a\n")), (QStringList { "1a\n", "1b\n", "2a\n" }));
}

void tst_VyTipDatabase::ringWrapsBothWays()
{
    installTips(QStringLiteral("three/tips"), "<html>0</html><html>1</html><html>2</html>");
    VyTipDatabase database(QStringLiteral("three/tips"));
    // From the last tip, one step forward must wrap to 0 and one step back must wrap to 2 again.
    while (database.tip() != QLatin1String("2\n")) {
        database.nextTip();
    }
    database.nextTip();
    QCOMPARE(database.tip(), QStringLiteral("0\n"));
    database.prevTip();
    QCOMPARE(database.tip(), QStringLiteral("2\n"));
    database.prevTip();
    QCOMPARE(database.tip(), QStringLiteral("1\n"));
}

void tst_VyTipDatabase::everyTipCanStartTheRing()
{
    installTips(QStringLiteral("three/tips"), "<html>0</html><html>1</html><html>2</html>");
    QSet<QString> starts;
    // A start that never comes up in 300 tries (chance (2/3)^300) means it cannot.
    for (int i = 0; i < 300 && starts.size() < 3; ++i) {
        // A new database for each try, as the start is chosen per object.
        starts.insert(VyTipDatabase(QStringLiteral("three/tips")).tip());
    }
    QCOMPARE(starts.size(), 3);
}

QTEST_GUILESS_MAIN(tst_VyTipDatabase)
#include "tst_vytipdatabase.moc"
