// SPDX-FileCopyrightText: 2026 The VyPrefPanes developers
// SPDX-License-Identifier: MIT

#include "vyconfigsectionscanner_p.h"

#include <QTest>

/**
 * What a configuration of one group picks out of a file: the group's first section and the
 * "[$i]" lines before any section, with the line numbers of the file, however the file is
 * cut into chunks (a header or an entry split between two reads is the same line), and it
 * asks for no more of the file once the section is over.
 */
class tst_VyConfigSectionScanner : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void picksTheFirstSectionOfTheGroup_data();
    void picksTheFirstSectionOfTheGroup();
};

namespace
{
struct Scan
{
    QByteArray bytes;
    qint64 lineOffset = 0;
    bool stopped = false; ///< asked for no more before the end of the file
};

// Feeds the file to a new scanner in pieces of chunkSize bytes until take() returns false.
// finish() runs only when the input ends without such a refusal. An empty file enters the loop not
// at all, so a chunkSize of zero, which the test derives from the file's size, does no harm there.
Scan scan(const QByteArray &file, const QString &group, int chunkSize)
{
    VyConfigSectionScanner scanner(group);
    Scan result;
    for (int at = 0; at < file.size() && !result.stopped; at += chunkSize) {
        // The last piece is cut to what is left: ten bytes in chunks of seven are handed over as
        // seven and three. A refusal counts as a stop even when the file came as one piece.
        result.stopped = !scanner.take(file.constData() + at, qMin(chunkSize, int(file.size()) - at));
    }
    if (!result.stopped) {
        scanner.finish();
    }
    result.bytes = scanner.bytes();
    result.lineOffset = scanner.lineOffset();
    return result;
}
} // namespace

void tst_VyConfigSectionScanner::picksTheFirstSectionOfTheGroup_data()
{
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<QString>("group");
    QTest::addColumn<QByteArray>("picked");
    QTest::addColumn<qint64>("lineOffset");
    QTest::addColumn<bool>("stopped");

    const QString g = QStringLiteral("G");
    QTest::newRow("after other groups, up to the next header")
        << QByteArray("K=top\n[A]\nK=a\n[G]\nK=g\n\n# comment\n[B]\nK=b\n") << g
        << QByteArray("[G]\nK=g\n\n# comment\n") << qint64(3) << true;
    QTest::newRow("up to the end of the file")
        << QByteArray("[G]\nK=1") << g << QByteArray("[G]\nK=1") << qint64(0) << false;
    QTest::newRow("only the first section")
        << QByteArray("[G]\nK=1\n[G]\nK=2\n") << g << QByteArray("[G]\nK=1\n") << qint64(0) << true;
    // The byte-order mark and leading blanks are dropped, while blanks and the return at a line's
    // end are kept.
    QTest::newRow("blanks, returns and a byte-order mark") << QByteArray("\xEF\xBB\xBF \t[G] \r\n  K = v \r\n") << g
                                                           << QByteArray("[G] \r\nK = v \r\n") << qint64(0) << false;
    QTest::newRow("an indented bracket ends the section")
        << QByteArray("[G]\nK=1\n  [x\nK=2\n") << g << QByteArray("[G]\nK=1\n") << qint64(0) << true;
    QTest::newRow("the group's marks and the file's lock")
        << QByteArray("[$i]\n[G][$i]\nK=v\n") << g << QByteArray("[$i]\n[G][$i]\nK=v\n") << qint64(0) << false;
    QTest::newRow("a lock after the first section locks nothing")
        << QByteArray("[A]\n[$i]\n[G]\nK=v\n") << g << QByteArray("[G]\nK=v\n") << qint64(2) << false;
    QTest::newRow("a lock before the first section, the group later")
        << QByteArray("[$i]\n[A]\nK=a\n[G]\nK=v\n") << g << QByteArray("[$i]\n[G]\nK=v\n") << qint64(2) << false;
    QTest::newRow("a nested group is another group")
        << QByteArray("[G][Inner]\nK=i\n[G]\nK=o\n") << g << QByteArray("[G]\nK=o\n") << qint64(2) << false;
    QTest::newRow("a name that starts with the group's")
        << QByteArray("[GG]\nK=1\n[G]\nK=2\n") << g << QByteArray("[G]\nK=2\n") << qint64(2) << false;
    QTest::newRow("headers that do not parse")
        << QByteArray("[G]x\nK=1\n[G\nK=2\n[$e]\n") << g << QByteArray() << qint64(0) << false;
    // The picked header gains a newline that the file lacks.
    QTest::newRow("a header as the last line")
        << QByteArray("[A]\n[G]") << g << QByteArray("[G]\n") << qint64(1) << false;
    QTest::newRow("no such group") << QByteArray("[A]\nK=1\n") << g << QByteArray() << qint64(0) << false;
    // The literal is split before the "e" because a hex escape swallows all hex digits that follow
    // it, and "e" is one.
    QTest::newRow("a name in UTF-8") << QByteArray("[Gr\xc3\xb6\xc3\x9f"
                                                   "e]\nK=1\n")
                                     << QStringLiteral("Gr\u00f6\u00dfe")
                                     << QByteArray("[Gr\xc3\xb6\xc3\x9f"
                                                   "e]\nK=1\n")
                                     << qint64(0) << false;
}

void tst_VyConfigSectionScanner::picksTheFirstSectionOfTheGroup()
{
    QFETCH(QByteArray, file);
    QFETCH(QString, group);
    QFETCH(QByteArray, picked);
    QFETCH(qint64, lineOffset);
    QFETCH(bool, stopped);
    // The whole file in one piece comes first; pieces of one byte then split each header, line end
    // and multi-byte character.
    for (const int chunkSize : { int(file.size()), 1, 2, 3, 7 }) {
        const Scan result = scan(file, group, chunkSize);
        // Percent-encoding keeps newlines, returns and other odd bytes visible in the failure
        // message.
        QVERIFY2(result.bytes == picked,
                 qPrintable(QStringLiteral("chunks of %1: %2")
                                .arg(chunkSize)
                                .arg(QString::fromUtf8(result.bytes.toPercentEncoding()))));
        QCOMPARE(result.lineOffset, lineOffset);
        QCOMPARE(result.stopped, stopped);
    }
}

QTEST_GUILESS_MAIN(tst_VyConfigSectionScanner)
#include "tst_vyconfigsectionscanner.moc"
