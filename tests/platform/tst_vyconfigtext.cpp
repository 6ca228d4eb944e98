// SPDX-FileCopyrightText: 2026 The VyPrefPanes developers
// SPDX-License-Identifier: MIT

#include "vyconfigtext_p.h"

#include <QTest>

#include <thread>
#include <vector>

/**
 * The stored text of a configuration value: what it holds comes back unchanged (null and
 * empty told apart), a view decodes once and is shared from then on, and copies, moves
 * and concurrent first reads keep the shared string's references right (the sanitizer
 * build catches a reference too few or too many).
 */
class tst_VyConfigText : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    // Qt Test runs a slot ending in _data first, then calls the slot of the same name once per row
    // of its table.
    void storedStringComesBack_data();
    void storedStringComesBack();
    void viewDecodesItsBytes_data();
    void viewDecodesItsBytes();
    void decodedViewIsSharedByLaterReads();
    void copiesAndMovesKeepTheText();
    void concurrentFirstReadsAgreeOnOneString();
};

void tst_VyConfigText::storedStringComesBack_data()
{
    QTest::addColumn<QString>("stored");

    // Raw data must outlive every copy of the string, the table's included.
    static const QString rawBlock = QStringLiteral("prefix and the rest");
    QString frontRemoved = QString::fromLatin1("prefix and the rest");
    frontRemoved.remove(0, 7); // Qt 6 moves the string's start inside its block
    // QString() is null, while the next row's string is empty but not null. The two compare equal,
    // so only isNull() tells them apart.
    QTest::newRow("null") << QString();
    QTest::newRow("empty") << QString(QLatin1String(""));
    QTest::newRow("literal") << QStringLiteral("a literal");
    // The seven characters from offset 7 are "and the". A blank follows them in the block, not a
    // terminating NUL, so only the size marks the end.
    QTest::newRow("raw data") << QString::fromRawData(rawBlock.constData() + 7, 7);
    QTest::newRow("front removed") << frontRemoved;
    // The literal is split because a hex escape takes every hex digit after it: \x9f directly
    // before e would be read as \x9fe.
    QTest::newRow("allocated") << QString::fromUtf8("Gr\xc3\xbc\xc3\x9f"
                                                    "e");
    // The explicit length of 3 keeps what follows the NUL; without it, decoding would stop after
    // the a.
    QTest::newRow("embedded NUL") << QString::fromUtf8("a\0b", 3);
}

void tst_VyConfigText::storedStringComesBack()
{
    QFETCH(QString, stored);
    const VyConfigText text(stored);
    for (int read = 0; read < 2; ++read) {
        const QString back = text.toString();
        QCOMPARE(back, stored);
        QCOMPARE(back.isNull(), stored.isNull());
        QCOMPARE(back.size(), stored.size());
    }
}

void tst_VyConfigText::viewDecodesItsBytes_data()
{
    QTest::addColumn<QByteArray>("utf8");

    QTest::newRow("empty") << QByteArray("");
    QTest::newRow("ASCII") << QByteArray("plain value");
    // The three characters beyond ASCII take two, three and four bytes. The last becomes a
    // surrogate pair, so byte count and QString size differ.
    QTest::newRow("multi-byte") << QByteArray("Stra\xc3\x9f"
                                              "e \xe2\x82\xac \xf0\x9f\x98\x80");
    QTest::newRow("invalid UTF-8") << QByteArray("bad \xff\xfe end");
}

void tst_VyConfigText::viewDecodesItsBytes()
{
    QFETCH(QByteArray, utf8);
    // The view gets a pointer and a length. utf8 is declared first and so destroyed last, which
    // keeps its bytes valid for as long as the text may read them.
    const VyConfigText text = VyConfigText::view(utf8.constData(), int(utf8.size()));
    const QString expected = QString::fromUtf8(utf8);
    QCOMPARE(text.toString(), expected);
    QCOMPARE(text.toString(), expected);
    // This matters for the empty row: zero bytes must decode to an empty string, not to a null
    // one.
    QVERIFY(!text.toString().isNull());
}

void tst_VyConfigText::decodedViewIsSharedByLaterReads()
{
    const QByteArray utf8("a value worth sharing");
    const VyConfigText text = VyConfigText::view(utf8.constData(), int(utf8.size()));
    const QString first = text.toString();
    // Equal data pointers mean one shared buffer. Meanwhile first holds a reference, so the buffer
    // cannot be freed and its address handed out again.
    QCOMPARE(text.toString().constData(), first.constData());
    const VyConfigText copy(text);
    QCOMPARE(copy.toString().constData(), first.constData());
}

void tst_VyConfigText::copiesAndMovesKeepTheText()
{
    const QByteArray utf8("viewed value");
    const QString expected = QString::fromUtf8(utf8);
    VyConfigText undecoded = VyConfigText::view(utf8.constData(), int(utf8.size()));
    VyConfigText decoded = VyConfigText::view(utf8.constData(), int(utf8.size()));
    // This read decodes one of the two views, so the loop below starts from a source in each
    // state.
    QCOMPARE(decoded.toString(), expected);

    for (VyConfigText *source : { &undecoded, &decoded }) {
        VyConfigText copy(*source);
        QCOMPARE(copy.toString(), expected);
        VyConfigText assigned(QStringLiteral("replaced"));
        assigned = *source;
        QCOMPARE(assigned.toString(), expected);
        const VyConfigText &self = assigned;
        assigned = self; // self-assignment keeps the text
        QCOMPARE(assigned.toString(), expected);
        VyConfigText moved(std::move(copy));
        QCOMPARE(moved.toString(), expected);
        VyConfigText moveAssigned(QStringLiteral("replaced"));
        moveAssigned = std::move(moved);
        QCOMPARE(moveAssigned.toString(), expected);
    }
    QCOMPARE(undecoded.toString(), expected);
    QCOMPARE(decoded.toString(), expected);
}

void tst_VyConfigText::concurrentFirstReadsAgreeOnOneString()
{
    const QByteArray utf8("read by every thread at once: \xc3\xa4\xc3\xb6\xc3\xbc");
    const QString expected = QString::fromUtf8(utf8);
    constexpr int threadCount = 8;
    constexpr int rounds = 200;
    for (int round = 0; round < rounds; ++round) {
        // Every round needs a new view, as only a first read has anything to decode.
        const VyConfigText text = VyConfigText::view(utf8.constData(), int(utf8.size()));
        // Sized before the threads start, so each thread writes its own element and the vector
        // does not reallocate under them.
        std::vector<QString> results(threadCount);
        std::vector<std::thread> threads;
        for (int i = 0; i < threadCount; ++i) {
            threads.emplace_back([&text, &results, i] { results[size_t(i)] = text.toString(); });
        }
        for (std::thread &thread : threads) {
            // All threads are joined before the first QCOMPARE. Joining makes their results
            // visible here, and a failing QCOMPARE returns at once, where destroying a thread that
            // is still joinable would end the program.
            thread.join();
        }
        const QString settled = text.toString();
        for (const QString &result : results) {
            QCOMPARE(result, expected);
        }
        QCOMPARE(settled, expected);
    }
}

QTEST_GUILESS_MAIN(tst_VyConfigText)
#include "tst_vyconfigtext.moc"
