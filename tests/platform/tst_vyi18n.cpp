// SPDX-FileCopyrightText: 2026 The VyPrefPanes developers
// SPDX-License-Identifier: MIT

#include <vyi18n.h>

#include <QScopeGuard>
#include <QTest>

// Runs with LANG=C.UTF-8 LANGUAGE=de: the German catalog of "vyi18ntest" is picked.
class tst_VyI18n : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void cleanupTestCase();
    void shortFormsTranslateInTheApplicationDomain_data();
    void shortFormsTranslateInTheApplicationDomain();
    void argumentsOfEveryKindFillThePlaceholders();
    void designerFormsTranslateWithTheirDisambiguation_data();
    void designerFormsTranslateWithTheirDisambiguation();
};

// Qt Test runs this once before any data function. That order matters here, because the data
// functions already translate while they fill their tables.
void tst_VyI18n::initTestCase()
{
    VyLocalizedString::bindDomain("vyi18ntest", QStringLiteral(VY_TEST_BINARY_DIR "/i18n"));
    VyLocalizedString::setApplicationDomain("vyi18ntest");
}

void tst_VyI18n::cleanupTestCase()
{
    VyLocalizedString::setApplicationDomain(QByteArray());
}

// The table holds finished translations, so the calls under test run here and the test function
// only compares strings.
void tst_VyI18n::shortFormsTranslateInTheApplicationDomain_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("expected");

    QTest::newRow("plain") << vyi18n("Hello") << QStringLiteral("Hallo");
    QTest::newRow("untranslated") << vyi18n("Not there") << QStringLiteral("Not there");
    // The arguments keep their numbers, %1 = 3 and %2 = 7, while the German text names %2 first.
    QTest::newRow("arguments in the translation's order") << vyi18n("%1 of %2", 3, 7) << QStringLiteral("7: 3");
    QTest::newRow("context picks the translation") << vyi18nc("adjective", "Open") << QStringLiteral("Offen");
    QTest::newRow("other context") << vyi18nc("verb", "Open") << QStringLiteral("Öffnen");
    // A context without an entry yields the source text, not the translation of "Open" from
    // another context.
    QTest::newRow("context without translation") << vyi18nc("noun", "Open") << QStringLiteral("Open");
    QTest::newRow("singular") << vyi18np("One file", "%1 files", 1) << QStringLiteral("Eine Datei");
    QTest::newRow("plural") << vyi18np("One file", "%1 files", 3) << QStringLiteral("3 Dateien");
    // German uses the singular for one only, so zero takes the plural form.
    QTest::newRow("plural of zero") << vyi18np("One file", "%1 files", 0) << QStringLiteral("0 Dateien");
    // The size of -1 is 1, which selects the singular; that form has no %1, so the sign does not
    // show.
    QTest::newRow("negative count picks by its size")
        << vyi18np("One file", "%1 files", -1) << QStringLiteral("Eine Datei");
    // The count must stay 64 bits wide: cut to 32 bits, 5000000000 would read 705032704.
    QTest::newRow("count beyond int") << vyi18np("One file", "%1 files", qint64(5000000000))
                                      << QStringLiteral("5000000000 Dateien");
    // The count fills %1, so the first further argument is %2.
    QTest::newRow("plural with a further argument")
        << vyi18np("One file in %2", "%1 files in %2", 2, QStringLiteral("/tmp"))
        << QStringLiteral("2 Dateien in /tmp");
    QTest::newRow("plural with context") << vyi18ncp("search", "One match", "%1 matches", 4)
                                         << QStringLiteral("4 Treffer");
    QTest::newRow("plural with another context")
        << vyi18ncp("other", "One match", "%1 matches", 4) << QStringLiteral("4 matches");
    QTest::newRow("untranslated singular") << vyi18np("One cat", "%1 cats", 1) << QStringLiteral("One cat");
    // Without a catalog entry the count still chooses between the two source forms: 2 takes "%1
    // cats" and fills it.
    QTest::newRow("untranslated plural") << vyi18np("One cat", "%1 cats", 2) << QStringLiteral("2 cats");
    QTest::newRow("empty text") << vyi18n("") << QString();
}

void tst_VyI18n::shortFormsTranslateInTheApplicationDomain()
{
    QFETCH(QString, text);
    QFETCH(QString, expected);
    QCOMPARE(text, expected);
}

void tst_VyI18n::argumentsOfEveryKindFillThePlaceholders()
{
    const char *const pattern = "[%1|%2|%3|%4|%5|%6]";
    // 4000000000 is above the largest 32-bit int, so passing it through a signed int would print
    // -294967296.
    QCOMPARE(vyi18n(pattern, QStringLiteral("s"), QLatin1String("l"), QChar(u'c'), -2, std::size_t(4000000000u), 0.5),
             QStringLiteral("[s|l|c|-2|4000000000|0.5]"));
    // A char has to appear as the character and not as its number, and 1.0f prints without
    // decimals.
    QCOMPARE(vyi18n(pattern, short(-1), 'x', uint(7), qint64(-9000000000), 1.0f, qulonglong(1)),
             QStringLiteral("[-1|x|7|-9000000000|1|1]"));
    // An argument's own placeholders are left alone.
    QCOMPARE(vyi18n("%1 of %2", QStringLiteral("%2"), 5), QStringLiteral("5: %2"));
}

void tst_VyI18n::designerFormsTranslateWithTheirDisambiguation_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("expected");

    // uic passes a null pointer for a string without disambiguation.
    QTest::newRow("no disambiguation") << vyi18nui("Hello", nullptr) << QStringLiteral("Hallo");
    // An empty disambiguation counts as none, so it finds the same entry as the null pointer
    // above.
    QTest::newRow("empty disambiguation") << vyi18nui("Hello", "") << QStringLiteral("Hallo");
    // Gives the same result as vyi18nc("adjective", "Open") in the table of the short forms.
    QTest::newRow("disambiguation is the context") << vyi18nui("Open", "adjective") << QStringLiteral("Offen");
    QTest::newRow("unknown disambiguation") << vyi18nui("Open", "noun") << QStringLiteral("Open");
}

void tst_VyI18n::designerFormsTranslateWithTheirDisambiguation()
{
    QFETCH(QString, text);
    QFETCH(QString, expected);
    QCOMPARE(text, expected);
}

// Creates a QCoreApplication only, which is enough as long as no test here uses widgets or other
// GUI classes.
QTEST_GUILESS_MAIN(tst_VyI18n)
#include "tst_vyi18n.moc"
