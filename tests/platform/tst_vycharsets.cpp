// SPDX-FileCopyrightText: 2026 The VyPrefPanes developers
// SPDX-License-Identifier: MIT

#include <vycharsets.h>
#include <vyencodingprober.h>

#include <QSet>
#include <QTest>
#include <QTextCodec>

// Checks the table of encodings grouped by script, the lookup of codecs by name, the descriptive
// names built from both, and the match between script titles and encoding prober types. The table
// is a list of string lists, each holding the script title first and its encodings after it; the
// two helpers below split it that way. Expected codecs are compared with what QTextCodec offers,
// so the results depend on the codecs available in the Qt build in use. The slots only read and do
// not depend on each other's order.
class tst_VyCharsets : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void scriptsComeInMenuOrderWithOtherLast();
    void everyListedNameIsAKnownCodecListedOnce();
    void scriptsHoldTheirEncodings_data();
    void scriptsHoldTheirEncodings();
    void codecForNameIgnoresCaseAndKnowsAliases_data();
    void codecForNameIgnoresCaseAndKnowsAliases();
    void descriptiveNamesRoundTrip();
    void everyScriptButOtherHasAProberType();
};

namespace
{
QStringList titles()
{
    QStringList result;
    // Kept in a const local so that the range-based loop does not detach the list.
    const QList<QStringList> scripts = VyCharsets::charsets()->encodingsByScript();
    for (const QStringList &script : scripts) {
        result.append(script.constFirst());
    }
    return result;
}

// Returns the encodings without the leading title, or an empty list if no script has that title.
// An unknown title therefore fails a contains() check instead of crashing.
QStringList encodingsOf(const QString &title)
{
    const QList<QStringList> scripts = VyCharsets::charsets()->encodingsByScript();
    for (const QStringList &script : scripts) {
        if (script.constFirst() == title) {
            return script.mid(1);
        }
    }
    return QStringList();
}
} // namespace

// The first fourteen titles are in alphabetical order. "Other" would sort between "Korean" and
// "Thai", but is expected at the end. The whole list is compared, so adding or renaming a script
// means updating it here.
void tst_VyCharsets::scriptsComeInMenuOrderWithOtherLast()
{
    const QStringList expected {
        QStringLiteral("Arabic"),
        QStringLiteral("Baltic"),
        QStringLiteral("Central European"),
        QStringLiteral("Chinese Simplified"),
        QStringLiteral("Chinese Traditional"),
        QStringLiteral("Cyrillic"),
        QStringLiteral("Greek"),
        QStringLiteral("Hebrew"),
        QStringLiteral("Japanese"),
        QStringLiteral("Korean"),
        QStringLiteral("Thai"),
        QStringLiteral("Turkish"),
        QStringLiteral("Unicode"),
        QStringLiteral("Western European"),
        QStringLiteral("Other"),
    };
    QCOMPARE(titles(), expected);
}

void tst_VyCharsets::everyListedNameIsAKnownCodecListedOnce()
{
    // Keyed by codec, not by name, so one codec listed under two aliases, or in two scripts,
    // counts as a duplicate.
    QSet<QTextCodec *> seen;
    const QList<QStringList> scripts = VyCharsets::charsets()->encodingsByScript();
    for (const QStringList &script : scripts) {
        // A script has to hold at least one encoding besides its title; an empty one would make a
        // useless menu entry.
        QVERIFY2(script.size() > 1, qPrintable(script.constFirst()));
        for (const QString &name : script.mid(1)) {
            QTextCodec *codec = VyCharsets::charsets()->codecForName(name);
            QVERIFY2(codec && QTextCodec::codecForName(name.toLatin1()), qPrintable(name));
            // The table must use the codec's own name, not an alias: "ISO-8859-1" passes, "latin1"
            // would not.
            QCOMPARE(QString::fromLatin1(codec->name()), name);
            QVERIFY2(!seen.contains(codec), qPrintable(name));
            // The MIB leads back to the very codec a name lookup gives, unless it is the
            // MIB 0 that the codecs without a number of their own share.
            QVERIFY(codec->mibEnum() == 0 || QTextCodec::codecForMib(codec->mibEnum()) == codec);
            seen.insert(codec);
        }
    }
    // Nothing Qt offers is missing, under any of its names.
    const QList<QByteArray> names = QTextCodec::availableCodecs();
    for (const QByteArray &name : names) {
        // Names that Qt lists but cannot resolve itself are skipped. For the others, a failed
        // lookup gives null, which is never in the set, so it fails just like a codec missing from
        // the table.
        if (QTextCodec::codecForName(name)) {
            QVERIFY2(seen.contains(VyCharsets::charsets()->codecForName(QString::fromLatin1(name))), name.constData());
        }
    }
}

// One or more sample encodings for some of the scripts. Spelling and case matter, since the test
// looks for the exact string in the table.
void tst_VyCharsets::scriptsHoldTheirEncodings_data()
{
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("encoding");
    QTest::newRow("Cyrillic KOI8-R") << "Cyrillic"
                                     << "KOI8-R";
    QTest::newRow("Cyrillic windows-1251") << "Cyrillic"
                                           << "windows-1251";
    QTest::newRow("Japanese Shift_JIS") << "Japanese"
                                        << "Shift_JIS";
    QTest::newRow("Chinese Simplified GB18030") << "Chinese Simplified"
                                                << "GB18030";
    QTest::newRow("Chinese Traditional Big5") << "Chinese Traditional"
                                              << "Big5";
    QTest::newRow("Unicode UTF-8") << "Unicode"
                                   << "UTF-8";
    QTest::newRow("Western European ISO-8859-1") << "Western European"
                                                 << "ISO-8859-1";
    QTest::newRow("Thai TIS-620") << "Thai"
                                  << "TIS-620";
    // Codecs without a MIB number of their own, told apart by name.
    QTest::newRow("Korean windows-949 (EUC-KR)") << "Korean"
                                                 << "windows-949";
    QTest::newRow("Cyrillic x-mac-cyrillic") << "Cyrillic"
                                             << "x-mac-cyrillic";
    QTest::newRow("Greek x-mac-greek") << "Greek"
                                       << "x-mac-greek";
    QTest::newRow("Turkish x-mac-turkish") << "Turkish"
                                           << "x-mac-turkish";
    QTest::newRow("Central European x-mac-centraleurroman") << "Central European"
                                                            << "x-mac-centraleurroman";
    QTest::newRow("Other US-ASCII") << "Other"
                                    << "US-ASCII";
}

void tst_VyCharsets::scriptsHoldTheirEncodings()
{
    QFETCH(QString, title);
    QFETCH(QString, encoding);
    // On failure the message lists what the script does hold, which shows whether the encoding is
    // missing or merely spelled differently.
    QVERIFY2(encodingsOf(title).contains(encoding), qPrintable(encodingsOf(title).join(QLatin1Char(','))));
}

void tst_VyCharsets::codecForNameIgnoresCaseAndKnowsAliases_data()
{
    QTest::addColumn<QString>("name");
    // The expected codec name, empty where the lookup must find nothing. The values are wrapped in
    // QByteArray because Qt Test stores a bare literal as a QString, which would not fit this
    // column.
    QTest::addColumn<QByteArray>("codec");
    QTest::newRow("latin1") << "latin1" << QByteArray("ISO-8859-1");
    QTest::newRow("utf8") << "utf8" << QByteArray("UTF-8");
    QTest::newRow("upper UTF-8") << "UTF-8" << QByteArray("UTF-8");
    QTest::newRow("cp1252") << "cp1252" << QByteArray("windows-1252");
    QTest::newRow("upper WINDOWS-1251") << "WINDOWS-1251" << QByteArray("windows-1251");
    // Surrounding spaces are ignored by the lookup.
    QTest::newRow("padded koi8-r") << " koi8-r " << QByteArray("KOI8-R");
    QTest::newRow("ISO-8859-11 is TIS-620") << "ISO-8859-11" << QByteArray("TIS-620");
    QTest::newRow("empty") << "" << QByteArray();
    QTest::newRow("nonsense") << "no-such-encoding" << QByteArray();
    // Starts with a valid name, so it would wrongly match if the non-ASCII character were dropped
    // or skipped.
    QTest::newRow("not ASCII") << QString::fromUtf8("UTF-8\u00e9") << QByteArray();
}

void tst_VyCharsets::codecForNameIgnoresCaseAndKnowsAliases()
{
    QFETCH(QString, name);
    QFETCH(QByteArray, codec);
    bool ok = !codec.isEmpty();
    QTextCodec *found = VyCharsets::charsets()->codecForName(name, ok);
    QCOMPARE(ok, !codec.isEmpty());
    // A null result is turned into an empty name, so rows with and without a codec share one
    // comparison.
    QCOMPARE(found ? found->name() : QByteArray(), codec);
    // The call without the flag must give the same codec pointer, including null for unknown
    // names.
    QCOMPARE(VyCharsets::charsets()->codecForName(name), found);
}

// A description has the form "Script ( Encoding )". descriptionForEncoding() builds it from any
// accepted name, so "latin1" gives the text with "ISO-8859-1", and encodingForName() takes the
// encoding back out.
void tst_VyCharsets::descriptiveNamesRoundTrip()
{
    const VyCharsets *charsets = VyCharsets::charsets();
    QCOMPARE(charsets->descriptionForEncoding(QStringLiteral("latin1")),
             QStringLiteral("Western European ( ISO-8859-1 )"));
    QCOMPARE(charsets->descriptionForEncoding(QStringLiteral("koi8-r")), QStringLiteral("Cyrillic ( KOI8-R )"));
    QCOMPARE(charsets->descriptionForEncoding(QStringLiteral("no-such-encoding")), QString());
    // A plain name without parentheses comes back unchanged.
    QCOMPARE(charsets->encodingForName(QStringLiteral("KOI8-U")), QStringLiteral("KOI8-U"));
    // Only the last pair of parentheses counts, so a title may contain some itself.
    QCOMPARE(charsets->encodingForName(QStringLiteral("Odd (Title) ( Big5 )")), QStringLiteral("Big5"));

    const QStringList descriptions = charsets->descriptiveEncodingNames();
    int names = 0;
    const QList<QStringList> scripts = charsets->encodingsByScript();
    for (const QStringList &script : scripts) {
        // Minus one for the title, which is not an encoding.
        names += script.size() - 1;
    }
    QCOMPARE(descriptions.size(), names);
    for (const QString &description : descriptions) {
        const QString encoding = charsets->encodingForName(description);
        QVERIFY2(charsets->codecForName(encoding), qPrintable(description));
        // Going from description to encoding and back must reproduce the text exactly, script
        // title included.
        QCOMPARE(charsets->descriptionForEncoding(encoding), description);
    }
}

// The titles double as keys for the prober types, so renaming a script in one class without the
// other fails here.
void tst_VyCharsets::everyScriptButOtherHasAProberType()
{
    const QStringList scriptTitles = titles();
    QSet<int> types;
    for (const QString &title : scriptTitles) {
        const VyEncodingProber::ProberType type = VyEncodingProber::proberTypeForName(title);
        if (title == QLatin1String("Other")) {
            QCOMPARE(type, VyEncodingProber::None);
            continue;
        }
        // Types for single scripts are expected to be numbered after Universal in the enumeration.
        QVERIFY2(type > VyEncodingProber::Universal, qPrintable(title));
        QCOMPARE(VyEncodingProber::nameForProberType(type), title);
        types.insert(type);
    }
    // Two titles sharing a type would make the set smaller. With the fifteen titles expected
    // above, less "Other", there must be fourteen types.
    QCOMPARE(types.size(), scriptTitles.size() - 1);
    QCOMPARE(VyEncodingProber::proberTypeForName(QStringLiteral("Universal")), VyEncodingProber::Universal);
    QCOMPARE(VyEncodingProber::proberTypeForName(QString()), VyEncodingProber::None);
}

QTEST_GUILESS_MAIN(tst_VyCharsets)
#include "tst_vycharsets.moc"
