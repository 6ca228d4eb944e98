// SPDX-FileCopyrightText: 2026 The VyPrefPanes developers
// SPDX-License-Identifier: MIT

#include "languagetesthelpers.h"

#include <vylanguagename.h>

#include <QTest>

// Checks how VyLanguageName turns a language code into a name in an output language, and which
// codes it lists as installed. Each test writes entry files into the user's or the system's data
// folder and then calls the static functions. Together the expectations give an order: the entry's
// translation, its plain Name when the output is English, Qt's own name, the plain Name for a code
// Qt does not know, and at last an empty string. init() and cleanup() renew the folders for each
// test and data row.
class tst_VyLanguageName : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init();
    void cleanup();

    void englishAliasReadsTheUsEntryEvenUntranslated();
    void translatedEntryNamesTheLanguageInTheOutputLanguage();
    void untranslatedEntryFallsBackToQtNames_data();
    void untranslatedEntryFallsBackToQtNames();
    void unknownCodeWithoutEntryHasNoName();
    void nameForCodeWritesInTheDefaultLocale();
    void allLanguageCodesListsEachInstalledCodeOnce();
    void codesLeadingOutOfTheirFolderReadNothing_data();
    void codesLeadingOutOfTheirFolderReadNothing();
    void controlCharactersAreStrippedFromNames();
    void shippedEntriesNameTheLanguageInManyLanguages_data();
    void shippedEntriesNameTheLanguageInManyLanguages();

private:
    LanguageTestFolders *m_folders = nullptr;
};

void tst_VyLanguageName::init()
{
    m_folders = new LanguageTestFolders;
}

void tst_VyLanguageName::cleanup()
{
    // Also sets the default locale back to C, on which nameForCode() depends.
    delete m_folders;
    m_folders = nullptr;
}

void tst_VyLanguageName::englishAliasReadsTheUsEntryEvenUntranslated()
{
    writeEntry(userDataFolder(), QStringLiteral("en_US"), "Name=US English\n");
    // There is no entry for en itself, so the name has to come from en_US. Its Name has no
    // translation, which is enough for English output.
    QCOMPARE(VyLanguageName::nameForCodeInLocale(QStringLiteral("en"), QStringLiteral("en")),
             QStringLiteral("US English"));
    QCOMPARE(VyLanguageName::nameForCodeInLocale(QStringLiteral("en_US"), QStringLiteral("en_US")),
             QStringLiteral("US English"));
}

void tst_VyLanguageName::translatedEntryNamesTheLanguageInTheOutputLanguage()
{
    writeEntry(userDataFolder(), QStringLiteral("de"), "Name=German\nName[fr]=allemand\nName[de]=Deutsch\n");
    QCOMPARE(VyLanguageName::nameForCodeInLocale(QStringLiteral("de"), QStringLiteral("fr")),
             QStringLiteral("allemand"));
    QCOMPARE(VyLanguageName::nameForCodeInLocale(QStringLiteral("de"), QStringLiteral("de")),
             QStringLiteral("Deutsch"));
    // The entry has no Name[en]. The plain Name counts as the English one.
    QCOMPARE(VyLanguageName::nameForCodeInLocale(QStringLiteral("de"), QStringLiteral("en")), QStringLiteral("German"));
}

// The entry of nl has a plain Name alone. For French output Qt's "Dutch" is preferred to it, for
// nl itself Qt's "Nederlands", and for English the entry is used.
void tst_VyLanguageName::untranslatedEntryFallsBackToQtNames_data()
{
    QTest::addColumn<QString>("outputCode");
    QTest::addColumn<QString>("name");
    QTest::newRow("other output: Qt's English name") << "fr"
                                                     << "Dutch";
    QTest::newRow("same output: Qt's native name") << "nl"
                                                   << "Nederlands";
    QTest::newRow("English output: the entry") << "en"
                                               << "Dutch of the entry";
}

void tst_VyLanguageName::untranslatedEntryFallsBackToQtNames()
{
    QFETCH(QString, outputCode);
    QFETCH(QString, name);
    writeEntry(userDataFolder(), QStringLiteral("nl"), "Name=Dutch of the entry\n");
    QCOMPARE(VyLanguageName::nameForCodeInLocale(QStringLiteral("nl"), outputCode), name);
}

void tst_VyLanguageName::unknownCodeWithoutEntryHasNoName()
{
    QCOMPARE(VyLanguageName::nameForCodeInLocale(QStringLiteral("xx"), QStringLiteral("de")), QString());
    // An entry is all there is for a code Qt does not know, translated or not.
    writeEntry(userDataFolder(), QStringLiteral("xx"), "Name=Ixian\n");
    // For nl the plain Name gave way to Qt's name when the output was not English. Here Qt has
    // none, so "Ixian" is used for German output too.
    QCOMPARE(VyLanguageName::nameForCodeInLocale(QStringLiteral("xx"), QStringLiteral("de")), QStringLiteral("Ixian"));
}

void tst_VyLanguageName::nameForCodeWritesInTheDefaultLocale()
{
    writeEntry(userDataFolder(), QStringLiteral("de"), "Name=German\nName[fr]=allemand\n");
    // The entry is translated for fr, not fr_CA, so the territory has to be dropped to find
    // "allemand".
    QLocale::setDefault(QLocale(QStringLiteral("fr_CA")));
    QCOMPARE(VyLanguageName::nameForCode(QStringLiteral("de")), QStringLiteral("allemand"));
}

void tst_VyLanguageName::allLanguageCodesListsEachInstalledCodeOnce()
{
    writeEntry(userDataFolder(), QStringLiteral("de"), "Name=German\n");
    writeEntry(userDataFolder(), QStringLiteral("pt_BR"), "Name=Brazilian Portuguese\n");
    writeEntry(systemDataFolder(), QStringLiteral("de"), "Name=German\n");
    writeEntry(systemDataFolder(), QStringLiteral("fr"), "Name=French\n");
    // A folder with message catalogs but no entry file does not make a language installed.
    QDir(systemDataFolder()).mkpath(QStringLiteral("locale/it/LC_MESSAGES"));
    // A folder may have such a name, but with an escape character in it it is no language code, so
    // it is left out although its entry exists.
    writeEntry(systemDataFolder(), QStringLiteral("x\x1b[2J"), "Name=Escape\n");

    QStringList codes = VyLanguageName::allLanguageCodes();
    QCOMPARE(codes.count(QStringLiteral("de")), 1);
    // Sorted because the order of the returned list is not what this test is about.
    codes.sort();
    QCOMPARE(codes, (QStringList { "de", "fr", "pt_BR" }));
}

// Below the locale folder, the first two codes lead to the folder "evil" beside it, and "." leads
// to the locale folder itself.
void tst_VyLanguageName::codesLeadingOutOfTheirFolderReadNothing_data()
{
    QTest::addColumn<QString>("code");
    QTest::newRow("parent folder") << "../evil";
    QTest::newRow("through a language folder") << "de/../../evil";
    QTest::newRow("the locale folder itself") << ".";
}

void tst_VyLanguageName::codesLeadingOutOfTheirFolderReadNothing()
{
    QFETCH(QString, code);
    // The folder de has to exist, or "de/../../evil" would lead nowhere on disk and the test would
    // pass without proving anything.
    writeEntry(userDataFolder(), QStringLiteral("de"), "Name=German\n");
    // Entry files where the codes would lead.
    const QByteArray evil = "[VyCM Locale]\nName=Evil\n";
    QVERIFY(VyTestEnvironment::writeFile(userDataFolder() + QStringLiteral("/evil/vykit5_entry.desktop"), evil));
    QVERIFY(VyTestEnvironment::writeFile(userDataFolder() + QStringLiteral("/locale/vykit5_entry.desktop"), evil));
    // If one of the files were read, the result would be "Evil", since a plain Name is used for
    // codes Qt does not know.
    QCOMPARE(VyLanguageName::nameForCodeInLocale(code, QStringLiteral("de")), QString());
    QCOMPARE(VyLanguageName::nameForCode(code), QString());
}

void tst_VyLanguageName::controlCharactersAreStrippedFromNames()
{
    // The name holds a raw escape character and, as \\n, a line break in the notation of desktop
    // entries that appears when the value is read. Both are removed, while the printable "[2J"
    // stays, which gives "Ger[2JmanX". In the French name a raw tab goes.
    writeEntry(userDataFolder(), QStringLiteral("de"), "Name=Ger\x1b[2Jman\\nX\nName[fr]=alle\tmand\n");
    QCOMPARE(VyLanguageName::nameForCodeInLocale(QStringLiteral("de"), QStringLiteral("en")),
             QStringLiteral("Ger[2JmanX"));
    QCOMPARE(VyLanguageName::nameForCodeInLocale(QStringLiteral("de"), QStringLiteral("fr")),
             QStringLiteral("allemand"));
}

void tst_VyLanguageName::shippedEntriesNameTheLanguageInManyLanguages_data()
{
    QTest::addColumn<QString>("code");
    QTest::addColumn<QString>("outputCode");
    QTest::addColumn<QString>("name");
    QTest::newRow("German in German") << "de"
                                      << "de"
                                      << "Deutsch";
    QTest::newRow("German in English") << "de"
                                       << "en"
                                       << "German";
    QTest::newRow("German in French") << "de"
                                      << "fr"
                                      << "allemand";
    // The modifier matters here: the expected name is in Latin script.
    QTest::newRow("German in Serbian Latin") << "de"
                                             << "sr@latin" << QString::fromUtf8("nemački");
    // Asks for en while en_US is installed, so the alias has to work for translated names as well.
    QTest::newRow("English in German") << "en"
                                       << "de"
                                       << "Englisch";
    QTest::newRow("English in Japanese") << "en_US"
                                         << "ja" << QString::fromUtf8("英語");
}

void tst_VyLanguageName::shippedEntriesNameTheLanguageInManyLanguages()
{
    QFETCH(QString, code);
    QFETCH(QString, outputCode);
    QFETCH(QString, name);
    installShippedEntry(QStringLiteral("de"));
    installShippedEntry(QStringLiteral("en_US"));
    QCOMPARE(VyLanguageName::nameForCodeInLocale(code, outputCode), name);
}

// Runs with a QCoreApplication, as names and codes need no windows.
QTEST_GUILESS_MAIN(tst_VyLanguageName)
#include "tst_vylanguagename.moc"
