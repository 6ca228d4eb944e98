// SPDX-FileCopyrightText: 2026 The VyPrefPanes developers
// SPDX-License-Identifier: MIT

#include <vytipdatabase_p.h>

#include <vytestenvironment.h>
#include <vytipdatabase.h>

#include <QCoreApplication>
#include <QLoggingCategory>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QSet>
#include <QStandardPaths>
#include <QTest>

// Checks how text is cut into tips, how tips files are found and joined, and how the current tip
// moves round the ring. The splitting tests call splitTips() directly, while the others write
// files with installTips() below the test-mode data folder and open them through a VyTipDatabase.
// init() and cleanup() run around each test function and each data row, so files written by one
// are gone for the next. A database can start at any of its tips, so tests that compare an order
// first turn the ring to a known tip.
class tst_VyTipDatabase : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init();
    void cleanup();

    void splitsAndCleansTips_data();
    void splitsAndCleansTips();
    void nestedTipsAreBoundedByTheFileSize();
    void exampleFileGivesTwoCleanedTips();
    void emptyTipIsSkippedWithItsPosition();
    void missingFileLeavesNoTips_data();
    void missingFileLeavesNoTips();
    void filesOfAListFollowEachOther();
    void ringWrapsBothWays();
    void everyTipCanStartTheRing();

private:
    QScopedPointer<VyTipDatabase> m_database;
};

namespace
{
QString installTips(const QString &name, const QByteArray &contents)
{
    // Resolves to a test folder only while test mode is on, so init() must have made the
    // environment first.
    const QString path =
        QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) + QLatin1Char('/') + name;
    if (!VyTestEnvironment::writeFile(path, contents)) {
        // Ends the whole run, because QVERIFY can't be used in a function that returns a value.
        qFatal("cannot write a tips file");
    }
    return path;
}

// The tips in ring order, starting at the current one.
QStringList ring(VyTipDatabase &database, int count)
{
    // Reads before it steps, so a count equal to the ring size leaves the database where it began,
    // and a larger count repeats tips.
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
    // The bound ends the search when the tip is missing; the ring then starts elsewhere and the
    // caller's comparison fails.
    for (int i = 0; i < count && database.tip() != first; ++i) {
        database.nextTip();
    }
    return ring(database, count);
}

// Owned by init() and cleanup(), which replace it for each test so that the folders are emptied in
// between.
VyTestEnvironment *environment = nullptr;
} // namespace

void tst_VyTipDatabase::init()
{
    environment = new VyTestEnvironment;
    // Names the default file: a database made without a file name looks for "vytipstest/tips".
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
    // The runs shrink first, giving "\nA\nB\n", and then the leading line feed goes. In the
    // opposite order one would be left in front of the A. The text already ends with a line feed,
    // so the result has just one there.
    QTest::newRow("runs collapse before the leading line feed goes")
        << "<html>\n\n\nA\n\n\nB\n</html>" << QStringList { "A\nB\n" };
    QTest::newRow("only one leading line feed goes") << "<html>\n x</html>" << QStringList { " x\n" };
    QTest::newRow("mixed case tags") << "<hTmL>A</HtMl>" << QStringList { "A\n" };
    QTest::newRow("no closing tag runs to the end") << "<html>A\n\n" << QStringList { "A\n" };
    // The search for the next opening tag goes on inside the first tip, not behind its closing
    // tag, so "two" appears in both tips.
    QTest::newRow("opening tag inside a tip starts another")
        << "<html>one <html>two</html>" << QStringList { "one <html>two\n", "two\n" };
    QTest::newRow("text outside tags is ignored")
        << "head <html>A</html> mid </html> <html>B</html> tail" << QStringList { "A\n", "B\n" };
    // The carriage returns separate the line feeds, so there is no run to collapse, and the first
    // character is not a line feed.
    QTest::newRow("carriage returns stay") << "<html>\r\nA\r\n\r\n</html>" << QStringList { "\r\nA\r\n\r\n" };
    QTest::newRow("nothing") << "no tags at all" << QStringList();
}

void tst_VyTipDatabase::splitsAndCleansTips()
{
    QFETCH(QString, text);
    QFETCH(QStringList, tips);
    QCOMPARE(VyTipDatabasePrivate::splitTips(text), tips);
}

void tst_VyTipDatabase::nestedTipsAreBoundedByTheFileSize()
{
    // Every opening tag starts a tip that runs to the end: kept whole, the tips would
    // hold the square of the text.
    const QString text = QStringLiteral("<html>").repeated(20000);
    // Must be set before the call that logs. The test also fails when the warning does not appear.
    QTest::ignoreMessage(QtWarningMsg,
                         QRegularExpression(QStringLiteral("^Nested tips hold more text than their file")));
    const QStringList tips = VyTipDatabasePrivate::splitTips(text);
    qint64 held = 0;
    for (const QString &tip : tips) {
        held += tip.size();
    }
    // Without this, an empty list would pass the size check below.
    QVERIFY(!tips.isEmpty());
    // The text has 6 * 20000 = 120000 characters, so at most 244096 may be held. Kept whole, the
    // tips would come to about 1.2 billion.
    QVERIFY(held <= 2 * text.size() + 4096);
}

void tst_VyTipDatabase::exampleFileGivesTwoCleanedTips()
{
    // This is the default file for the application name set in init(), so the database below finds
    // it without being given a name.
    installTips(QStringLiteral("vytipstest/tips"),
                VyTestEnvironment::readFile(VyTestEnvironment::dataFile(QStringLiteral("tips/example.tips"))));
    VyTipDatabase database;
    QCOMPARE(ringFrom(database, 2, QStringLiteral("A\n")), (QStringList { "A\n", "B\nC\n" }));
}

void tst_VyTipDatabase::emptyTipIsSkippedWithItsPosition()
{
    // The expected message is a debug message of this category, which has to be enabled for it to
    // be logged.
    QLoggingCategory::setFilterRules(QStringLiteral("vykit.prefpanes.debug=true"));
    // A guard rather than a last statement, because a failing QCOMPARE returns early and the rules
    // would stay on for later tests.
    const auto resetRules = qScopeGuard([] { QLoggingCategory::setFilterRules(QString()); });
    installTips(QStringLiteral("editor/tips"), "x <html>\n</html><html>Kept</html>");
    // The 2 is the offset of the first opening tag, behind "x" and a space. A tip that holds
    // nothing but a line feed counts as empty.
    QTest::ignoreMessage(QtDebugMsg, "Empty tip found! Skipping! 2");
    VyTipDatabase database(QStringLiteral("editor/tips"));
    // Only one tip is left, so stepping forward comes back to it.
    QCOMPARE(ring(database, 2), (QStringList { "Kept\n", "Kept\n" }));
}

void tst_VyTipDatabase::missingFileLeavesNoTips_data()
{
    QTest::addColumn<QStringList>("files");
    QTest::addColumn<QString>("message");
    // This is a list holding one empty name, unlike the empty list of the next row; both fall back
    // to the application's file.
    QTest::newRow("empty name is the application's file")
        << QStringList(QString()) << "VyTipDatabase::addTips: can't find 'vytipstest/tips' in standard dirs";
    QTest::newRow("empty list is the application's file")
        << QStringList() << "VyTipDatabase::addTips: can't find 'vytipstest/tips' in standard dirs";
    QTest::newRow("named file") << QStringList("editor/tips")
                                << "VyTipDatabase::addTips: can't find 'editor/tips' in standard dirs";
}

void tst_VyTipDatabase::missingFileLeavesNoTips()
{
    QFETCH(QStringList, files);
    QFETCH(QString, message);
    QLoggingCategory::setFilterRules(QStringLiteral("vykit.prefpanes.debug=true"));
    const auto resetRules = qScopeGuard([] { QLoggingCategory::setFilterRules(QString()); });
    QTest::ignoreMessage(QtDebugMsg, qPrintable(message));
    VyTipDatabase database(files);
    QCOMPARE(database.tip(), QString());
    // Stepping either way through an empty ring must be harmless and leave tip() empty.
    database.nextTip();
    database.prevTip();
    QCOMPARE(database.tip(), QString());
}

void tst_VyTipDatabase::filesOfAListFollowEachOther()
{
    installTips(QStringLiteral("one/tips"), "<html>1a</html><html>1b</html>");
    installTips(QStringLiteral("two/tips"), "<html>2a</html>");
    VyTipDatabase database(QStringList { QStringLiteral("one/tips"), QStringLiteral("two/tips") });
    // The ring is turned to "1a" first, since the database may start at any of the three tips.
    QCOMPARE(ringFrom(database, 3, QStringLiteral("1a\n")), (QStringList { "1a\n", "1b\n", "2a\n" }));
}

void tst_VyTipDatabase::ringWrapsBothWays()
{
    installTips(QStringLiteral("three/tips"), "<html>0</html><html>1</html><html>2</html>");
    VyTipDatabase database(QStringLiteral("three/tips"));
    // Going to the last tip first makes the next step cross the end of the ring, and the step back
    // cross its beginning.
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
        // Needs a new database on each pass, because tip() alone does not move the ring.
        starts.insert(VyTipDatabase(QStringLiteral("three/tips")).tip());
    }
    QCOMPARE(starts.size(), 3);
}

QTEST_GUILESS_MAIN(tst_VyTipDatabase)
#include "tst_vytipdatabase.moc"
