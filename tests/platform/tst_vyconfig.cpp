// SPDX-FileCopyrightText: 2026 The VyPrefPanes developers
// SPDX-License-Identifier: MIT

#include <vyconfig.h>
#include <vyconfiggroup.h>
#include <vydesktopfile.h>
#include <vyqtcompat_p.h>
#include <vysharedconfig.h>

#include "vytestenvironment.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFont>
#include <QLoggingCategory>
#include <QRect>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QSize>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QUrl>

#include <atomic>
#include <thread>
#include <vector>

#include <sys/stat.h>

namespace
{
// Matches the start of the warning that a failed sync() prints and ends after the dash, so the
// reason that follows may be any text. It has no end anchor for that cause; a test that cares
// about the reason spells the whole message out instead.
const QRegularExpression notWritten(QStringLiteral("^Could not write the configuration file \".*\" - "));

// Asks Qt for the folder on each call and keeps nothing, so the result follows the environment in
// force at that moment. The name is appended as it stands: a name such as ../../x stays
// unresolved, and a caller that wants the real location has to clean the path itself.
QString userConfigPath(const QString &name)
{
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) + QLatin1Char('/') + name;
}

/** The first system configuration folder (below the user's in the cascade). */
QString systemConfigPath(const QString &name)
{
    // Qt lists the writable folder first and the others by falling priority, so last() is the
    // folder that ranks lowest. That is the first system folder as long as the environment names a
    // single one; with two, files written here would land in the second.
    return QStandardPaths::standardLocations(QStandardPaths::GenericConfigLocation).last() + QLatin1Char('/') + name;
}

/** Sets the locale variables for one test and restores them when it ends. */
class LocaleEnvironment
{
public:
    LocaleEnvironment()
    {
        // The values are saved in the order of names, so an index means the same variable in both
        // lists. The destructor relies on this pairing.
        for (const char *name : names) {
            m_saved.append(qgetenv(name));
        }
    }
    ~LocaleEnvironment()
    {
        for (int i = 0; i < m_saved.size(); ++i) {
            qputenv(names[i], m_saved.at(i));
        }
    }
    // A copy would write the saved values back at its own end, possibly in the middle of a test
    // that still needs the changed ones.
    LocaleEnvironment(const LocaleEnvironment &) = delete;
    LocaleEnvironment &operator=(const LocaleEnvironment &) = delete;

    // Public because tests loop over it to set or clear all four variables. The order is also that
    // of the "environment" column in localizedReadsFollowTheEnvironmentsLanguages_data(), where
    // item i goes to names[i]; reordering one without the other would set the wrong variables.
    static constexpr const char *names[] = { "LANGUAGE", "LC_ALL", "LC_MESSAGES", "LANG" };

private:
    QList<QByteArray> m_saved;
};

/** Runs \a change on the file \a original, syncs and returns the new file. */
template<typename Change>
QByteArray rewritten(const QByteArray &original, Change change)
{
    // The name is fixed, and localeNamesThatCannotBeStoredAreRefused() reads this file once more
    // after the call, so the file has to stay in place on return.
    const QString path = userConfigPath(QStringLiteral("rewriterc"));
    VyTestEnvironment::writeFile(path, original);
    {
        // Lives in an inner scope so that it is gone before the file is read. A configuration also
        // writes pending changes when it is destroyed, and the bytes returned then include
        // whatever that last step does.
        VyConfig config(path, VyConfig::SimpleConfig);
        change(config);
        if (!config.sync()) {
            // QVERIFY returns without a value and so cannot stand in a function that returns
            // bytes. This marker text equals no expected file, which makes the caller's comparison
            // fail in its place.
            return QByteArrayLiteral("<sync failed>");
        }
    }
    return VyTestEnvironment::readFile(path);
}
} // namespace

// Tests configuration files from the outside. A typical test writes exact bytes into the user's or
// the system's folder, opens them through a configuration class, reads or changes entries, and
// compares values or the bytes of the file afterwards. Qt Test finds the private slots by itself:
// a slot ending in _data supplies the rows for the slot of the same name, and init() and cleanup()
// surround each row. Tests share no files, since each row starts with an environment of its own.
class tst_VyConfig : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Runs before each test function and before each of its data rows. reset() receives a new
    // object that is built before the old one is deleted; since cleanup() has emptied the pointer,
    // two environments do not overlap.
    void init() { m_environment.reset(new VyTestEnvironment); }
    // Qt Test calls this after a failed test as well, so a failing row does not leave its
    // environment to the next one.
    void cleanup() { m_environment.reset(); }

    // Qt Test runs a _data slot once, before init() is called for the first of its rows. Such a
    // slot therefore must not use m_environment or a path inside it; the rows hold plain values,
    // and the test builds its paths later.
    void valuesSurviveWriteAndRead_data();
    void valuesSurviveWriteAndRead();
    void storedFormsReadAsTyped_data();
    void storedFormsReadAsTyped();
    void pathsUnderHomeAreStoredWithVariables();
    void cascadeReadsSystemThenUserWithGlobalsUnderneath();
    void simpleConfigReadsOnlyItsFile();
    void immutableMarksLockGroupsEntriesAndFiles();
    void localizedReadsFallBackFromRegionToLanguageToPlain_data();
    void localizedReadsFallBackFromRegionToLanguageToPlain();
    void localizedWriteStoresTheLocaleVariant();
    void localizedReadsFollowTheEnvironmentsLanguages_data();
    void localizedReadsFollowTheEnvironmentsLanguages();
    void localeNamesThatCannotBeStoredAreRefused_data();
    void localeNamesThatCannotBeStoredAreRefused();
    void nestedGroupsReadListAndDelete();
    void deletingMostKeysKeepsTheOthersWithTheirTranslations();
    void colorSchemeFileReadsAndRewritesOneGroupOnly();
    void groupEntryIsReadFromTheGroupsFirstSection_data();
    void groupEntryIsReadFromTheGroupsFirstSection();
    void groupEntryIsReadWithoutTheRestOfTheFile();
    void rewriteKeepsEverythingItDoesNotChange_data();
    void rewriteKeepsEverythingItDoesNotChange();
    void malformedFilesReadAndRewriteWithoutLoss_data();
    void malformedFilesReadAndRewriteWithoutLoss();
    void malformedLinesAreReportedWithTheirNumber();
    void entriesUnderABrokenHeaderBelongToNoGroup();
    void linesReadTheSameAfterAGroupOfLikeKeys_data();
    void linesReadTheSameAfterAGroupOfLikeKeys();
    void changesToOneOfAlikeGroupsStayInIt();
    void writeRefusedAsImmutableFailsTheNextSync();
    void relativeNameClimbingOutOfTheFolderIsRefused();
    void namesThatCannotBeStoredAreRefused();
    void sharedHandlesOnOneFileSeeEachOthersWrites();
    void openingOneFileDoesNotWaitForTheParseOfAnother();
    void releasingTheLastChangedHandleSyncs();
    void groupOfATemporaryHandleKeepsItAlive();
    void groupMovedOverAnotherLetsTheOthersConfigurationGo();
    void stateConfigLivesInTheStateFolder();
    void relativeBaseFoldersAreResolvedOnce();
    void unsyncedChangesAreDroppedByReparse();
    void persistentWriteOfATransientValueReachesTheFile();
    void readsFromManyThreadsSeeConsistentValues();
    void desktopFileReadsItsEntryGroup();

private:
    // Owns the environment of the running row and is null between rows. It is a pointer, not a
    // plain member, because the one test object serves all rows and the environment has to be
    // built anew for each.
    QScopedPointer<VyTestEnvironment> m_environment;
};

// The rows are values that a line of plain text would easily lose or change: blanks at the ends,
// line breaks, separators inside items, bytes that are no text. The type travels inside the
// QVariant, so one test body serves all of them.
void tst_VyConfig::valuesSurviveWriteAndRead_data()
{
    QTest::addColumn<QVariant>("value");

    QTest::newRow("plain string") << QVariant(QStringLiteral("Ocean blue"));
    // Blanks around a stored value are dropped on reading, so these can only come back if the
    // writer escapes them. The row with blanks alone is the extreme case: without escapes it would
    // read as an empty value.
    QTest::newRow("leading and trailing blanks") << QVariant(QStringLiteral("  padded  "));
    QTest::newRow("only blanks") << QVariant(QStringLiteral("   "));
    // Holds real control characters as well as a backslash followed by the letter s. The latter is
    // the file's own escape for a blank, so the writer has to escape the backslash too, or the
    // text would come back with a blank in its place.
    QTest::newRow("escapes") << QVariant(QStringLiteral("back\\slash\nnew line\ttab\rreturn \\s"));
    QTest::newRow("equals and brackets") << QVariant(QStringLiteral("a=b [c] #d"));
    QTest::newRow("non-ASCII") << QVariant(QStringLiteral("Grüße, 文件 ✓"));
    QTest::newRow("leading U+FEFF, no byte-order mark here") << QVariant(QChar(0xfeff) + QStringLiteral("text"));
    QTest::newRow("empty string") << QVariant(QString(QLatin1String("")));
    QTest::newRow("list") << QVariant(QStringList { QStringLiteral("a"), QStringLiteral("b") });
    // The final comma of a stored list closes the last item and opens no new one: "a,b," reads as
    // two items. A plain join of this list gives ",x,", which would come back without its last
    // empty item, so the writer needs another form.
    QTest::newRow("list with empty items") << QVariant(QStringList { QString(), QStringLiteral("x"), QString() });
    // Joining one empty item and joining no items both give an empty text. Together with the next
    // row this shows that the stored forms differ.
    QTest::newRow("list of one empty item") << QVariant(QStringList { QString() });
    QTest::newRow("empty list") << QVariant(QStringList());
    // The item that ends in a backslash stands right before a separator. Unescaped, it would be
    // stored as c\, and read as a c with an escaped comma, running into the next item. The item
    // made of a backslash and a comma needs an escape for each of its two characters.
    QTest::newRow("list with commas and backslashes") << QVariant(
        QStringList { QStringLiteral("a,b"), QStringLiteral("c\\"), QStringLiteral("\\,"), QStringLiteral(" d ") });
    QTest::newRow("color") << QVariant(QColor(10, 20, 30));
    QTest::newRow("color with alpha") << QVariant(QColor(10, 20, 30, 40));
    QTest::newRow("bool true") << QVariant(true);
    QTest::newRow("bool false") << QVariant(false);
    QTest::newRow("int") << QVariant(-42);
    // Above the largest int, 2147483647, but within uint, so a detour over int on either side
    // would show.
    QTest::newRow("uint") << QVariant(4000000000u);
    QTest::newRow("qint64") << QVariant(Q_INT64_C(-9000000000000000000));
    QTest::newRow("double") << QVariant(0.1);
    QTest::newRow("double tiny") << QVariant(-1.5e-300);
    QTest::newRow("size") << QVariant(QSize(640, 480));
    QTest::newRow("point") << QVariant(QPoint(-3, 7));
    QTest::newRow("rect") << QVariant(QRect(1, 2, 30, 40));
    QTest::newRow("rectf") << QVariant(QRectF(0.5, 1.25, 3, 4));
    // The 123 milliseconds have to be stored as well. The form with six numbers, which
    // storedFormsReadAsTyped_data() also covers, ends at the seconds.
    QTest::newRow("date time") << QVariant(QDateTime(QDate(2024, 2, 29), QTime(23, 59, 58, 123)));
    QTest::newRow("date") << QVariant(QDate(1999, 12, 31));
    QTest::newRow("url") << QVariant(QUrl(QStringLiteral("https://example.org/a b?q=1#x")));
    // The length is given because the first byte is NUL and would otherwise end the literal at
    // once. The nine bytes are NUL, 0xff, a blank, the four characters \x41, a line feed and a
    // blank. 0xff is no valid UTF-8, so a detour over text would damage it, and the four
    // characters must not turn into the letter A.
    QTest::newRow("binary bytes") << QVariant(QByteArray("\x00\xff \\x41\n ", 9));
    QTest::newRow("font") << QVariant(QFont(QStringLiteral("Sans Serif"), 11, QFont::Bold, true));
}

void tst_VyConfig::valuesSurviveWriteAndRead()
{
    QFETCH(QVariant, value);
    const QString path = userConfigPath(QStringLiteral("roundtriprc"));
    {
        // The writing configuration is destroyed before the second one is opened, so the
        // comparison below sees what went through the file and not a value kept in memory.
        VyConfig config(path, VyConfig::SimpleConfig);
        VyConfigGroup group(&config, QStringLiteral("Values"));
        group.writeEntry("Key", value);
        QVERIFY(config.sync());
    }
    VyConfig config(path, VyConfig::SimpleConfig);
    const VyConfigGroup group(&config, QStringLiteral("Values"));
    // Needed beside the comparisons: for the empty string the default may equal the value, and a
    // lost key would then pass unnoticed.
    QVERIFY(group.hasKey(QStringLiteral("Key")));
    // A default of the same type but another value, so a failed conversion shows.
    const QVariant aDefault = VyQtCompat::defaultValue(value.userType());
    // Reads through the overload that takes its type from a QVariant default. The typed overloads
    // for strings and lists are checked after it, since they are separate calls that have to agree
    // with it.
    QCOMPARE(group.readEntry("Key", aDefault), value);
    if (value.userType() == QMetaType::QString) {
        QCOMPARE(group.readEntry("Key", QString()), value.toString());
    } else if (value.userType() == QMetaType::QStringList) {
        // The default has an item in it, so the row with the empty list cannot pass by getting the
        // default back.
        QCOMPARE(group.readEntry("Key", QStringList { QStringLiteral("default") }), value.toStringList());
    }
}

// Goes the other way round than the round trip: the stored text is given, as a person or another
// program might have written it. Where the text does not fit the type, the expected value is the
// default itself, not a value read in part.
void tst_VyConfig::storedFormsReadAsTyped_data()
{
    QTest::addColumn<QByteArray>("stored");
    QTest::addColumn<QVariant>("aDefault");
    QTest::addColumn<QVariant>("expected");

    // A valid colour and not QColor(), so that a refused text, which gives this default, differs
    // from a text wrongly accepted as an invalid colour.
    const QVariant noColor = QColor(1, 2, 3);
    QTest::newRow("color R,G,B") << QByteArray("10,20,30") << noColor << QVariant(QColor(10, 20, 30));
    QTest::newRow("color R,G,B,A") << QByteArray("10,20,30,128") << noColor << QVariant(QColor(10, 20, 30, 128));
    QTest::newRow("color with blanks") << QByteArray(" 10 , 20 ,30") << noColor << QVariant(QColor(10, 20, 30));
    QTest::newRow("color #RRGGBB") << QByteArray("#3daee9") << noColor << QVariant(QColor(0x3d, 0xae, 0xe9));
    QTest::newRow("color #RGB") << QByteArray("#f00") << noColor << QVariant(QColor(255, 0, 0));
    // In this form alpha comes first: 0x80 is 128, followed by ff0000 for red. In the form with
    // commas alpha is the fourth number, so the two must not share an order.
    QTest::newRow("color #AARRGGBB") << QByteArray("#80ff0000") << noColor << QVariant(QColor(255, 0, 0, 128));
    QTest::newRow("color out of range") << QByteArray("256,0,0") << noColor << noColor;
    QTest::newRow("color two channels") << QByteArray("1,2") << noColor << noColor;
    QTest::newRow("color garbage") << QByteArray("#zzzzzz") << noColor << noColor;
    QTest::newRow("color empty") << QByteArray("") << noColor << noColor;
    QTest::newRow("color five channels") << QByteArray("1,2,3,4,5") << noColor << noColor;
    QTest::newRow("color final comma") << QByteArray("1,2,3,") << noColor << noColor;
    // Escapes are resolved before the numbers are read: \s10 becomes a blank and 10, and \x32\x30
    // becomes the characters 2 and 0. The text is then " 10,20,30", whose blank is ignored as in
    // the row above.
    QTest::newRow("color with escapes") << QByteArray("\\s10,\\x32\\x30,30") << noColor << QVariant(QColor(10, 20, 30));
    QTest::newRow("color by name") << QByteArray("red") << noColor << QVariant(QColor(Qt::red));
    // The default is the opposite of what the word means, here and in the loop below, so a word
    // that is not recognized gives the wrong answer and fails.
    for (const char *word : { "true", "TRUE", "on", "On", "yes", "YES", "1" }) {
        QTest::addRow("bool %s", word) << QByteArray(word) << QVariant(false) << QVariant(true);
    }
    for (const char *word : { "false", "False", "off", "OFF", "no", "No", "0" }) {
        QTest::addRow("bool %s", word) << QByteArray(word) << QVariant(true) << QVariant(false);
    }
    QTest::newRow("bool unreadable") << QByteArray("maybe") << QVariant(true) << QVariant(true);
    QTest::newRow("int") << QByteArray("42") << QVariant(7) << QVariant(42);
    // A number followed by other characters is refused as a whole; reading up to the x would give
    // 4.
    QTest::newRow("int unreadable") << QByteArray("4x") << QVariant(7) << QVariant(7);
    QTest::newRow("int too large") << QByteArray("99999999999") << QVariant(7) << QVariant(7);
    QTest::newRow("int with group separator") << QByteArray("1,000") << QVariant(7) << QVariant(7);
    // Each narrow type has to check its own range. Read as int and then cut to 16 bits, 99999
    // would turn into -31073 instead of the default. In the same way 300 would become 44 as uchar,
    // and -1 would become 65535 as ushort.
    QTest::newRow("short too large") << QByteArray("99999") << QVariant::fromValue<short>(7)
                                     << QVariant::fromValue<short>(7);
    QTest::newRow("uchar too large") << QByteArray("300") << QVariant::fromValue<uchar>(7)
                                     << QVariant::fromValue<uchar>(7);
    QTest::newRow("ushort negative") << QByteArray("-1") << QVariant::fromValue<ushort>(7)
                                     << QVariant::fromValue<ushort>(7);
    QTest::newRow("short in range") << QByteArray("-300") << QVariant::fromValue<short>(7)
                                    << QVariant::fromValue<short>(-300);
    QTest::newRow("double C locale") << QByteArray("2.5") << QVariant(1.0) << QVariant(2.5);
    QTest::newRow("double exponent") << QByteArray("1e3") << QVariant(1.0) << QVariant(1000.0);
    // Numbers are read with a point as decimal sign, whatever the user's locale is. The comma
    // makes this text unreadable, so the default of 1.0 comes back and not 2.0 or 2.5.
    QTest::newRow("double with comma") << QByteArray("2,5") << QVariant(1.0) << QVariant(1.0);
    QTest::newRow("list with escaped comma") << QByteArray("a\\,b,c") << QVariant(QStringList())
                                             << QVariant(QStringList { QStringLiteral("a,b"), QStringLiteral("c") });
    // The last comma ends the item b; it does not start a third, empty item.
    QTest::newRow("list with final comma") << QByteArray("a,b,") << QVariant(QStringList())
                                           << QVariant(QStringList { QStringLiteral("a"), QStringLiteral("b") });
    QTest::newRow("string with \\s at both ends")
        << QByteArray("\\sx\\s") << QVariant(QString()) << QVariant(QStringLiteral(" x "));
    // \q is no escape the reader knows, so the backslash stays in the value. Dropping it would
    // damage paths that were typed by hand.
    QTest::newRow("unknown escape kept") << QByteArray("C:\\qdir") << QVariant(QString())
                                         << QVariant(QStringLiteral("C:\\qdir"));
    // Six numbers: year, month, day, hour, minute and second.
    QTest::newRow("date time with commas") << QByteArray("2020,1,2,3,4,5") << QVariant(QDateTime())
                                           << QVariant(QDateTime(QDate(2020, 1, 2), QTime(3, 4, 5)));
    QTest::newRow("size unreadable") << QByteArray("3") << QVariant(QSize(1, 1)) << QVariant(QSize(1, 1));
}

void tst_VyConfig::storedFormsReadAsTyped()
{
    QFETCH(QByteArray, stored);
    QFETCH(QVariant, aDefault);
    QFETCH(QVariant, expected);
    const QString path = userConfigPath(QStringLiteral("formsrc"));
    // Puts blanks around the equals sign and after the value for every row, so each of them checks
    // the trimming too. The row with \s at both ends keeps its blanks only because trimming
    // happens before escapes are resolved.
    VyTestEnvironment::writeFile(path, "[Forms]\nKey = " + stored + "  \n");
    VyConfig config(path, VyConfig::SimpleConfig);
    const VyConfigGroup group = config.group(QStringLiteral("Forms"));
    QCOMPARE(group.readEntry("Key", aDefault), expected);
    // Repeats the read through the typed overload for the types listed here, because a caller that
    // passes a plain QColor, bool, int or double takes a different call than one that passes a
    // QVariant. The other types are checked through the QVariant alone.
    if (aDefault.userType() == QMetaType::QColor) {
        QCOMPARE(group.readEntry("Key", aDefault.value<QColor>()), expected.value<QColor>());
    } else if (aDefault.userType() == QMetaType::Bool) {
        QCOMPARE(group.readEntry("Key", aDefault.toBool()), expected.toBool());
    } else if (aDefault.userType() == QMetaType::Int) {
        QCOMPARE(group.readEntry("Key", aDefault.toInt()), expected.toInt());
    } else if (aDefault.userType() == QMetaType::Double) {
        QCOMPARE(group.readEntry("Key", aDefault.toDouble()), expected.toDouble());
    }
}

// Checks both directions. First the exact stored text of paths written by the program, where the
// home folder becomes $HOME and literal signs are protected; then the reading of these lines
// together with some written by hand.
void tst_VyConfig::pathsUnderHomeAreStoredWithVariables()
{
    const QString home = QDir::homePath();
    const QString path = userConfigPath(QStringLiteral("pathsrc"));
    {
        VyConfig config(path, VyConfig::SimpleConfig);
        VyConfigGroup group(&config, QStringLiteral("Paths"));
        // The file name holds a dollar sign of its own. It is stored doubled, as $$1, because a
        // single one would be taken for the start of a variable on reading.
        group.writePathEntry(QStringLiteral("Notes"), home + QStringLiteral("/notes $1.txt"));
        group.writePathEntry(QStringLiteral("Outside"), QStringLiteral("/srv/data"));
        group.writePathEntry(QStringLiteral("Recent"), QStringList { home + QStringLiteral("/a,b"), home });
        // Files named "~" in the working folder, not the home folder.
        group.writePathEntry(QStringLiteral("NamedTilde"), QStringLiteral("~/notes"));
        // Only an item that would be expanded on reading needs protection. The bare ~ is stored as
        // $~, while ~user/x and a/~ stay as they are, since neither is read as the home folder.
        group.writePathEntry(QStringLiteral("Tildes"),
                             QStringList { QStringLiteral("~"), QStringLiteral("~user/x"), QStringLiteral("a/~") });
        QVERIFY(config.sync());
    }
    const QByteArray file = VyTestEnvironment::readFile(path);
    QVERIFY2(file.contains("Notes[$e]=$HOME/notes $$1.txt\n"), file.constData());
    QVERIFY2(file.contains("Outside[$e]=/srv/data\n"), file.constData());
    // The folder is replaced in each item on its own, and the comma inside the first item is
    // escaped so that it does not split the list.
    QVERIFY2(file.contains("Recent[$e]=$HOME/a\\,b,$HOME\n"), file.constData());
    QVERIFY2(file.contains("NamedTilde[$e]=$~/notes\n"), file.constData());
    QVERIFY2(file.contains("Tildes[$e]=$~,~user/x,a/~\n"), file.constData());

    qputenv("VYTEST_FOLDER", "/opt/vytest");
    // Registered right after the variable is set: a failing QCOMPARE returns from the function at
    // once, and the guard still removes the variable for the tests that follow.
    const auto unsetFolder = qScopeGuard([] { qunsetenv("VYTEST_FOLDER"); });
    // The added lines fall into the group Paths because it is the last group of the file. They are
    // written by hand to cover forms that writePathEntry() does not produce, such as a bare ~ for
    // the home folder and braces around a variable's name.
    VyTestEnvironment::writeFile(path,
                                 file + "Tilde[$e]=~/docs\nBraced=${VYTEST_FOLDER}/x\nPlain[$e]=$VYTEST_FOLDER/y\n");
    VyConfig config(path, VyConfig::SimpleConfig);
    const VyConfigGroup group(&config, QStringLiteral("Paths"));
    QCOMPARE(group.readPathEntry(QStringLiteral("Notes"), QString()), home + QStringLiteral("/notes $1.txt"));
    // An ordinary read expands the value too, because the [$e] mark on the stored key asks for it.
    // A caller need not know that the entry was written as a path.
    QCOMPARE(group.readEntry("Notes", QString()), home + QStringLiteral("/notes $1.txt"));
    QCOMPARE(group.readEntry("Notes", QVariant(QString())), QVariant(home + QStringLiteral("/notes $1.txt")));
    QCOMPARE(group.readEntry("Recent", QVariant(QStringList())),
             QVariant(QStringList { home + QStringLiteral("/a,b"), home }));
    QCOMPARE(group.readPathEntry(QStringLiteral("Outside"), QString()), QStringLiteral("/srv/data"));
    QCOMPARE(group.readPathEntry(QStringLiteral("Recent"), QStringList()),
             (QStringList { home + QStringLiteral("/a,b"), home }));
    QCOMPARE(group.readPathEntry(QStringLiteral("Tilde"), QString()), home + QStringLiteral("/docs"));
    QCOMPARE(group.readPathEntry(QStringLiteral("NamedTilde"), QString()), QStringLiteral("~/notes"));
    QCOMPARE(group.readPathEntry(QStringLiteral("Tildes"), QStringList()),
             (QStringList { QStringLiteral("~"), QStringLiteral("~user/x"), QStringLiteral("a/~") }));
    // This line has no [$e] mark; here it is readPathEntry() that asks for the expansion. The next
    // check is the opposite case: the mark is there and the ordinary read follows it.
    QCOMPARE(group.readPathEntry(QStringLiteral("Braced"), QString()), QStringLiteral("/opt/vytest/x"));
    QCOMPARE(group.readEntry("Plain", QString()), QStringLiteral("/opt/vytest/y"));
    QCOMPARE(group.readPathEntry(QStringLiteral("Missing"), QStringLiteral("/fallback")), QStringLiteral("/fallback"));
}

// Four files give values for one group, and each key is there to show one step of the order: Own
// has the user's file above the system's, Global has the system's file above the system's
// vyglobals, and Deep has the user's vyglobals above the system's.
void tst_VyConfig::cascadeReadsSystemThenUserWithGlobalsUnderneath()
{
    VyTestEnvironment::writeFile(systemConfigPath(QStringLiteral("cascaderc")),
                                 "[G]\nOwn=system\nSystemOnly=system\nGlobal=system\n");
    VyTestEnvironment::writeFile(userConfigPath(QStringLiteral("cascaderc")), "[G]\nOwn=user\n");
    VyTestEnvironment::writeFile(systemConfigPath(QStringLiteral("vyglobals")),
                                 "[G]\nGlobal=globals\nDeep=system globals\n");
    VyTestEnvironment::writeFile(userConfigPath(QStringLiteral("vyglobals")),
                                 "[G]\nGlobalOnly=globals\nDeep=user globals\n");

    VyConfig config(QStringLiteral("cascaderc"));
    VyConfigGroup group(&config, QStringLiteral("G"));
    QCOMPARE(group.readEntry("Own", QString()), QStringLiteral("user"));
    QCOMPARE(group.readEntry("SystemOnly", QString()), QStringLiteral("system"));
    QCOMPARE(group.readEntry("Global", QString()), QStringLiteral("system"));
    QCOMPARE(group.readEntry("GlobalOnly", QString()), QStringLiteral("globals"));
    QCOMPARE(group.readEntry("Deep", QString()), QStringLiteral("user globals"));
    // The system's file sets Own, so a value remains once the user's is gone. The check below uses
    // a key that no file sets, which has no such default.
    QVERIFY(group.hasDefault(QStringLiteral("Own")));
    QVERIFY(!config.group(QStringLiteral("G")).hasDefault(QStringLiteral("Missing")));

    // Writes go to the user's copy; deleting the user's value shows the system default again.
    const QByteArray systemBefore = VyTestEnvironment::readFile(systemConfigPath(QStringLiteral("cascaderc")));
    group.writeEntry("SystemOnly", "changed");
    // Removes only the user's line. Nothing in the user's file has to mark the key as deleted,
    // since the system's value is meant to show through again.
    group.deleteEntry(QStringLiteral("Own"));
    QCOMPARE(group.readEntry("Own", QString()), QStringLiteral("system"));
    // The Global flag sends the entry to vyglobals instead of the file of this configuration. That
    // is why the exact comparison of cascaderc below has no Shared line in it.
    group.writeEntry("Shared", "everywhere", VyConfigBase::Normal | VyConfigBase::Global);
    QVERIFY(config.sync());
    QCOMPARE(VyTestEnvironment::readFile(systemConfigPath(QStringLiteral("cascaderc"))), systemBefore);
    QCOMPARE(VyTestEnvironment::readFile(userConfigPath(QStringLiteral("cascaderc"))),
             QByteArray("[G]\nSystemOnly=changed\n"));
    QVERIFY(VyTestEnvironment::readFile(userConfigPath(QStringLiteral("vyglobals"))).contains("Shared=everywhere\n"));

    // A new configuration reads everything from disk. It finds Shared through the cascade although
    // the key is not in cascaderc itself.
    VyConfig reread(QStringLiteral("cascaderc"));
    QCOMPARE(reread.group(QStringLiteral("G")).readEntry("Own", QString()), QStringLiteral("system"));
    QCOMPARE(reread.group(QStringLiteral("G")).readEntry("Shared", QString()), QStringLiteral("everywhere"));
}

// Puts one key each into the system's copy, vyglobals and the user's file. The key list then tells
// exactly which files were read: it must hold User alone.
void tst_VyConfig::simpleConfigReadsOnlyItsFile()
{
    VyTestEnvironment::writeFile(systemConfigPath(QStringLiteral("simplerc")), "[G]\nSystem=1\n");
    VyTestEnvironment::writeFile(userConfigPath(QStringLiteral("vyglobals")), "[G]\nGlobal=1\n");
    VyTestEnvironment::writeFile(userConfigPath(QStringLiteral("simplerc")), "[G]\nUser=1\n");
    VyConfig config(QStringLiteral("simplerc"), VyConfig::SimpleConfig);
    QCOMPARE(config.name(), QStringLiteral("simplerc"));
    QCOMPARE(config.filePath(), userConfigPath(QStringLiteral("simplerc")));
    QCOMPARE(config.group(QStringLiteral("G")).keyList(), QStringList { QStringLiteral("User") });

    // Neither folder has a file of this name, and vyglobals does have a group G at this point. The
    // empty group list shows that this mode leaves vyglobals out.
    VyConfig missing(QStringLiteral("absentrc"), VyConfig::CascadeConfig);
    QVERIFY(missing.groupList().isEmpty());
    QCOMPARE(missing.group(QStringLiteral("G")).readEntry("User", 5), 5);
    // Opening and reading must not leave an empty file behind.
    QVERIFY(!QFile::exists(userConfigPath(QStringLiteral("absentrc"))));
}

void tst_VyConfig::immutableMarksLockGroupsEntriesAndFiles()
{
    // The mark [$i] stands once behind a group's header and once behind a key. The first locks all
    // of Locked, including keys that only the user's file has, such as Other; the second locks
    // Fixed alone, and Free beside it still takes the user's value.
    VyTestEnvironment::writeFile(systemConfigPath(QStringLiteral("lockedrc")),
                                 "[Locked][$i]\nKey=system\n[Open]\nFixed[$i]=system\nFree=system\n");
    VyTestEnvironment::writeFile(userConfigPath(QStringLiteral("lockedrc")),
                                 "[Locked]\nKey=user\nOther=user\n[Open]\nFixed=user\nFree=user\n");
    {
        VyConfig config(QStringLiteral("lockedrc"));
        VyConfigGroup locked = config.group(QStringLiteral("Locked"));
        VyConfigGroup open = config.group(QStringLiteral("Open"));
        QVERIFY(config.isGroupImmutable(QStringLiteral("Locked")));
        QVERIFY(locked.isImmutable());
        QVERIFY(!open.isImmutable());
        QCOMPARE(locked.readEntry("Key", QString()), QStringLiteral("system"));
        QVERIFY(!locked.hasKey(QStringLiteral("Other")));
        QVERIFY(open.isEntryImmutable(QStringLiteral("Fixed")));
        QCOMPARE(open.readEntry("Fixed", QString()), QStringLiteral("system"));
        QCOMPARE(open.readEntry("Free", QString()), QStringLiteral("user"));

        // The refused calls report nothing here and change nothing in memory. They also leave the
        // configuration unmarked as changed, which the check at the end of the block relies on.
        locked.writeEntry("Key", "changed");
        open.writeEntry("Fixed", "changed");
        config.deleteGroup(QStringLiteral("Locked"));
        QCOMPARE(locked.readEntry("Key", QString()), QStringLiteral("system"));
        QCOMPARE(open.readEntry("Fixed", QString()), QStringLiteral("system"));
        QVERIFY(!config.isDirty());
    }

    const QString whole = userConfigPath(QStringLiteral("wholerc"));
    // A [$i] on a line of its own before the first group locks the whole file, though the file
    // system would allow writing to it. isWritable() has to reflect that.
    VyTestEnvironment::writeFile(whole, "[$i]\n[G]\nKey=v\n");
    VyConfig config(whole, VyConfig::SimpleConfig);
    QVERIFY(config.isImmutable());
    QVERIFY(!config.isWritable());
    config.group(QStringLiteral("G")).writeEntry("Key", "changed");
    QCOMPARE(config.group(QStringLiteral("G")).readEntry("Key", QString()), QStringLiteral("v"));
}

void tst_VyConfig::localizedReadsFallBackFromRegionToLanguageToPlain_data()
{
    QTest::addColumn<QString>("locale");
    QTest::addColumn<QString>("expected");

    // de_CH has a translation of its own. de_DE has none and falls back to de, not to the variant
    // for another region. fr_FR.UTF-8 loses its codeset and then its region before it matches fr.
    QTest::newRow("region variant") << QStringLiteral("de_CH") << QStringLiteral("Ozean (CH)");
    QTest::newRow("language for another region") << QStringLiteral("de_DE") << QStringLiteral("Ozean");
    QTest::newRow("language with codeset") << QStringLiteral("fr_FR.UTF-8") << QStringLiteral("Océan");
    QTest::newRow("no translation") << QStringLiteral("it_IT") << QStringLiteral("Ocean");
    QTest::newRow("C locale") << QStringLiteral("C") << QStringLiteral("Ocean");
}

void tst_VyConfig::localizedReadsFallBackFromRegionToLanguageToPlain()
{
    QFETCH(QString, locale);
    QFETCH(QString, expected);
    const QString path = userConfigPath(QStringLiteral("localizedrc"));
    // The translations stand in no helpful order: one comes before the plain line, and one has a
    // blank before its bracket. The literal is split after \xa9 because the a that follows is a
    // hexadecimal digit and would otherwise be read as part of the escape.
    VyTestEnvironment::writeFile(path,
                                 "[General]\nName[de]=Ozean\nName=Ocean\nName [de_CH] = Ozean (CH)\n"
                                 "Name[fr]=Oc\xc3\xa9"
                                 "an\n");
    VyConfig config(path, VyConfig::SimpleConfig);
    config.setLocale(locale);
    const VyConfigGroup group = config.group(QStringLiteral("General"));
    QCOMPARE(group.readEntry("Name", QString()), expected);
    // A null pointer as default has to pick an overload that returns text, so that callers without
    // a default get the same translated value.
    const QString readWithNullDefault = group.readEntry("Name", nullptr);
    QCOMPARE(readWithNullDefault, expected);
    QCOMPARE(group.readEntryUntranslated(QStringLiteral("Name")), QStringLiteral("Ocean"));
    QCOMPARE(config.entryMap(QStringLiteral("General")).value(QStringLiteral("Name")), expected);
    // The plain line and its translations are one key, so the name is listed once and not four
    // times.
    QCOMPARE(group.keyList(), QStringList { QStringLiteral("Name") });
}

void tst_VyConfig::localizedWriteStoresTheLocaleVariant()
{
    // The checks inside such a function return from the function alone. rewritten() then goes on
    // to sync and returns the file, and the test carries on although the failure is recorded.
    const QByteArray written = rewritten("[General]\nName=Ocean\n", [](VyConfig &config) {
        // Written for the locale's name without the codeset, the name that reads look for.
        config.setLocale(QStringLiteral("de_DE.UTF-8"));
        VyConfigGroup group = config.group(QStringLiteral("General"));
        group.writeEntry("Name", "Ozean", VyConfigBase::Persistent | VyConfigBase::Localized);
        QCOMPARE(group.readEntry("Name", QString()), QStringLiteral("Ozean"));
        // The plain value has to stay readable beside the new translation: readers with other
        // languages fall back to it.
        QCOMPARE(group.readEntryUntranslated(QStringLiteral("Name")), QStringLiteral("Ocean"));
    });
    QCOMPARE(written, QByteArray("[General]\nName=Ocean\nName[de_DE]=Ozean\n"));
}

void tst_VyConfig::localizedReadsFollowTheEnvironmentsLanguages_data()
{
    QTest::addColumn<QStringList>("environment"); // LANGUAGE, LC_ALL, LC_MESSAGES, LANG
    QTest::addColumn<QString>("expected");

    // Becomes an empty variable when the test sets it, which has to count the same as a variable
    // that is not set.
    const QString none;
    // The file has neither sr_RS@latin nor sr_RS. The modifier is kept when the region is dropped,
    // so sr@latin is tried before the plain sr, which would be in the other script.
    QTest::newRow("modifier before the plain language")
        << QStringList { none, none, none, QStringLiteral("sr_RS.UTF-8@latin") } << QStringLiteral("Latinica");
    QTest::newRow("modifier not installed anywhere")
        << QStringList { none, none, none, QStringLiteral("be_BY@tarask") } << QStringLiteral("Taraškievica");
    QTest::newRow("region before the language")
        << QStringList { none, none, none, QStringLiteral("sr_ME.UTF-8") } << QStringLiteral("Crna Gora");
    QTest::newRow("region without a translation")
        << QStringList { none, none, none, QStringLiteral("sr_RS.UTF-8") } << QStringLiteral("Ћирилица");
    // The entries are tried one by one, each with its own fallbacks, before the next is looked at:
    // xx has no translation, de_AT falls back to de, and that ends the search. sr is not reached
    // although it has one, and LANG does not count here.
    QTest::newRow("LANGUAGE list in order")
        << QStringList { QStringLiteral("xx:de_AT:sr"), none, none, QStringLiteral("be_BY") }
        << QStringLiteral("Ozean");
    // All three variables name a language that has a translation, so the result tells which of
    // them was used.
    QTest::newRow("LC_ALL before LC_MESSAGES and LANG")
        << QStringList { none, QStringLiteral("be_BY.UTF-8"), QStringLiteral("de_DE"), QStringLiteral("sr_RS") }
        << QStringLiteral("Акіян");
    QTest::newRow("LC_MESSAGES before LANG")
        << QStringList { none, none, QStringLiteral("de_DE"), QStringLiteral("sr_RS") } << QStringLiteral("Ozean");
    QTest::newRow("C locale") << QStringList { none, none, none, QStringLiteral("C.UTF-8") } << QStringLiteral("Ocean");
}

void tst_VyConfig::localizedReadsFollowTheEnvironmentsLanguages()
{
    QFETCH(QStringList, environment);
    QFETCH(QString, expected);
    const QString path = userConfigPath(QStringLiteral("languages.desktop"));
    VyTestEnvironment::writeFile(path,
                                 "[Desktop Entry]\nName=Ocean\nName[de]=Ozean\n"
                                 "Name[sr]=\xd0\x8b\xd0\xb8\xd1\x80\xd0\xb8\xd0\xbb\xd0\xb8\xd1\x86\xd0\xb0\n"
                                 "Name[sr@latin]=Latinica\nName[sr_ME]=Crna Gora\n"
                                 "Name[be]=\xd0\x90\xd0\xba\xd1\x96\xd1\x8f\xd0\xbd\n"
                                 "Name[be@tarask]=Tara\xc5\xa1kievica\n");
    // Has to stand before the loop, because it saves the values that the loop overwrites.
    const LocaleEnvironment restore;
    for (int i = 0; i < environment.size(); ++i) {
        qputenv(LocaleEnvironment::names[i], environment.at(i).toUtf8());
    }
    // Created after the variables are set, so that it can pick up the languages of this row.
    const VyDesktopFile desktop(path);
    QCOMPARE(desktop.readName(), expected);
}

// The expected files tell how a refusal ends. With german the name de was used in the end, so the
// value goes to Name[de] and the plain line stays. With plain no language is left, and the
// localized write replaces the plain line.
void tst_VyConfig::localeNamesThatCannotBeStoredAreRefused_data()
{
    QTest::addColumn<QByteArray>("variable"); // empty: the name goes to setLocale()
    QTest::addColumn<QByteArray>("name");
    QTest::addColumn<QByteArray>("expected");

    const QByteArray german = "[G]\nName=Ocean\nName[de]=Ozean\n";
    const QByteArray plain = "[G]\nName=Ozean\n";
    // Put between the brackets of a key, this name would spread over three lines: Name[xx]=1, then
    // a header [Injected], then evil]=Ozean. The write would thus add a group that nobody asked
    // for.
    QTest::newRow("setLocale: brackets and line breaks")
        << QByteArray() << QByteArray("xx]=1\n[Injected]\nevil") << german;
    // Name[$i] is how a file marks an entry as immutable, so a language of this name could not be
    // told from the flag on reading.
    QTest::newRow("setLocale: the flags of an entry") << QByteArray() << QByteArray("$i") << german;
    // Only the entry that cannot be stored is passed over; the de behind the colon is still used.
    QTest::newRow("LANGUAGE: passed over for the next")
        << QByteArray("LANGUAGE") << QByteArray("xx]=1\n[Injected]\nevil:de") << german;
    QTest::newRow("LC_ALL: no locale at all") << QByteArray("LC_ALL") << QByteArray("de=1\r[Injected]") << plain;
    QTest::newRow("LANG: no locale at all") << QByteArray("LANG") << QByteArray("$e") << plain;
}

void tst_VyConfig::localeNamesThatCannotBeStoredAreRefused()
{
    QFETCH(QByteArray, variable);
    QFETCH(QByteArray, name);
    QFETCH(QByteArray, expected);
    const LocaleEnvironment restore;
    // All four variables are cleared first, so that the one a row sets is the only source of a
    // language and the system running the test has no influence.
    for (const char *locale : LocaleEnvironment::names) {
        qunsetenv(locale);
    }
    if (!variable.isEmpty()) {
        qputenv(variable.constData(), name);
    }
    const QByteArray written = rewritten("[G]\nName=Ocean\n", [&](VyConfig &config) {
        if (variable.isEmpty()) {
            // Sets a good language first. The refused name must leave it in force, which both the
            // check of locale() and the expected Name[de] line depend on.
            config.setLocale(QStringLiteral("de"));
            // The expected message has to be announced before the call that prints it. Qt Test
            // fails a test whose announced message does not appear, so this also checks that the
            // refusal is reported.
            QTest::ignoreMessage(
                QtWarningMsg,
                QRegularExpression(QStringLiteral("^Not using the locale .* - the name cannot be stored$")));
            config.setLocale(QString::fromUtf8(name));
            QCOMPARE(config.locale(), QStringLiteral("de"));
        }
        config.group(QStringLiteral("G"))
            .writeEntry("Name", "Ozean", VyConfigBase::Persistent | VyConfigBase::Localized);
        // Looks at the memory before the file: the name must not have produced a group there
        // either.
        QCOMPARE(config.groupList(), QStringList { QStringLiteral("G") });
    });
    QCOMPARE(written, expected);
    if (variable.isEmpty()) {
        // A read of one entry refuses the name alike and reads for the environment.
        QTest::ignoreMessage(
            QtWarningMsg, QRegularExpression(QStringLiteral("^Not using the locale .* - the name cannot be stored$")));
        // rewritten() left its file in place, with Name=Ocean and Name[de]=Ozean in it. The
        // refused name is ignored and the variables are cleared, so there is no language to read
        // for and the plain value is returned, not the German one.
        QCOMPARE(VyConfig::readGroupEntry(userConfigPath(QStringLiteral("rewriterc")), QStringLiteral("G"),
                                          QStringLiteral("Name"), QString(), QString::fromUtf8(name)),
                 QStringLiteral("Ocean"));
    }
}

void tst_VyConfig::nestedGroupsReadListAndDelete()
{
    const QString path = userConfigPath(QStringLiteral("nestedrc"));
    VyTestEnvironment::writeFile(path,
                                 "[Outer]\nA=1\n[Outer][Inner]\nB=2\n[Outer][Inner][Deepest]\nC=3\n"
                                 "[Lonely][Child]\nD=4\n[Empty]\n[Other]\nE=5\n");
    VyConfig config(path, VyConfig::SimpleConfig);
    // Lonely has no entries of its own but counts because of its child, while Empty has neither
    // and is left out. Nested groups are not listed here, only the first level, in the order of
    // the file.
    QCOMPARE(config.groupList(),
             (QStringList { QStringLiteral("Outer"), QStringLiteral("Lonely"), QStringLiteral("Other") }));
    VyConfigGroup outer = config.group(QStringLiteral("Outer"));
    VyConfigGroup inner = outer.group(QStringLiteral("Inner"));
    QCOMPARE(inner.name(), QStringLiteral("Inner"));
    QCOMPARE(inner.parent().name(), QStringLiteral("Outer"));
    QCOMPARE(inner.readEntry("B", 0), 2);
    QCOMPARE(inner.group(QStringLiteral("Deepest")).readEntry("C", 0), 3);
    QCOMPARE(outer.groupList(), QStringList { QStringLiteral("Inner") });
    // The keys of a nested group belong to that group alone and do not show in its parent.
    QVERIFY(!outer.hasKey(QStringLiteral("B")));
    QVERIFY(config.hasGroup(QStringLiteral("Lonely")));
    QVERIFY(!config.hasGroup(QStringLiteral("Empty")));
    QVERIFY(!config.group(QStringLiteral("Empty")).exists());

    // A key for a group that is in the file goes to the end of that group's section. The group
    // Fresh is not there yet, so it gets a new section at the end of the file, set off by an empty
    // line, even though its parent stands at the top.
    inner.writeEntry("New", "n");
    outer.group(QStringLiteral("Fresh")).writeEntry("F", "f");
    // Removes the groups below as well: Lonely exists only through [Lonely][Child], and that
    // section is gone from the expected file.
    config.deleteGroup(QStringLiteral("Lonely"));
    QVERIFY(!config.hasGroup(QStringLiteral("Lonely")));
    QVERIFY(config.sync());
    QCOMPARE(VyTestEnvironment::readFile(path),
             QByteArray("[Outer]\nA=1\n[Outer][Inner]\nB=2\nNew=n\n[Outer][Inner][Deepest]\nC=3\n"
                        "[Empty]\n[Other]\nE=5\n\n[Outer][Fresh]\nF=f\n"));

    // Takes Inner, Deepest and Fresh along. The empty line that was put before Fresh stays, which
    // is why the expected file ends in two line breaks; the header of Empty stays too, although no
    // group is reported for it.
    outer.deleteGroup();
    QVERIFY(!outer.exists());
    // The handle inner was made before the deletion and may still be used; it finds nothing.
    QVERIFY(!inner.group(QStringLiteral("Deepest")).hasKey(QStringLiteral("C")));
    QVERIFY(config.sync());
    QCOMPARE(VyTestEnvironment::readFile(path), QByteArray("[Empty]\n[Other]\nE=5\n\n"));
}

// Each key has a plain and a German line, and 50 of the 60 keys are deleted. The remaining ones
// must keep their order and still find their own translations after so many entries around them
// have gone.
void tst_VyConfig::deletingMostKeysKeepsTheOthersWithTheirTranslations()
{
    const QString path = userConfigPath(QStringLiteral("thinnedrc"));
    QByteArray file = "[G]\n";
    for (int i = 0; i < 60; ++i) {
        file += "Key" + QByteArray::number(i) + "=plain " + QByteArray::number(i) + "\n";
        file += "Key" + QByteArray::number(i) + "[de]=deutsch " + QByteArray::number(i) + "\n";
    }
    VyTestEnvironment::writeFile(path, file);
    VyConfig config(path, VyConfig::SimpleConfig);
    config.setLocale(QStringLiteral("de"));
    VyConfigGroup group = config.group(QStringLiteral("G"));
    QStringList kept;
    for (int i = 0; i < 60; ++i) {
        const QString key = QStringLiteral("Key%1").arg(i);
        // Keeps Key0, Key6 and so on up to Key54, ten keys spread evenly, so that deleted entries
        // lie between the ones that stay.
        if (i % 6 == 0) {
            kept.append(key);
        } else {
            group.deleteEntry(key);
        }
    }
    QCOMPARE(group.keyList(), kept);
    for (const QString &key : qAsConst(kept)) {
        // Cuts off the three letters of Key; what is left is the number that both expected texts
        // end with.
        const QString number = key.mid(3);
        QCOMPARE(group.readEntry(key, QString()), QStringLiteral("deutsch ") + number);
        QCOMPARE(group.readEntryUntranslated(key), QStringLiteral("plain ") + number);
    }
    // There is no French line, so the plain value of a kept key has to show. This also proves that
    // deleting the neighbours did not leave the German text in its place.
    config.setLocale(QStringLiteral("fr"));
    QCOMPARE(group.readEntry("Key6", QString()), QStringLiteral("plain 6"));
    QVERIFY(!group.hasKey(QStringLiteral("Key7")));
}

void tst_VyConfig::colorSchemeFileReadsAndRewritesOneGroupOnly()
{
    const QByteArray original =
        VyTestEnvironment::readFile(VyTestEnvironment::dataFile(QStringLiteral("config/ocean.colors")));
    QVERIFY(!original.isEmpty());
    const QString path = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation)
        + QStringLiteral("/color-schemes/Ocean.colors");
    // Works on a copy below the data folder and opens it by its absolute path, so the sample file
    // is not changed and a file outside the configuration folder is covered.
    VyTestEnvironment::writeFile(path, original);

    VySharedConfig::Ptr config = VySharedConfig::openConfig(path, VyConfig::SimpleConfig);
    config->setLocale(QStringLiteral("de_DE"));
    const VyConfigGroup view(config, QStringLiteral("Colors:View"));
    QCOMPARE(view.readEntry("BackgroundNormal", QColor()), QColor(252, 252, 252));
    QCOMPARE(view.readEntry("DecorationFocus", QColor()), QColor(0x3d, 0xae, 0xe9));
    QCOMPARE(view.readEntry("ForegroundLink", QColor()), QColor(41, 128, 185, 200));
    // The nested group Inactive has a background of its own, and the parent's value of 252 must
    // not show here.
    QCOMPARE(view.group(QStringLiteral("Inactive")).readEntry("BackgroundNormal", QColor()), QColor(245, 245, 245));
    QCOMPARE(config->group(QStringLiteral("ColorEffects:Disabled")).readEntry("ContrastAmount", 0.0), 0.65);
    QCOMPARE(config->group(QStringLiteral("General")).readEntry("Name", QString()), QStringLiteral("Ozean"));
    QCOMPARE(config->groupList().size(), 5);

    config->group(QStringLiteral("WM")).writeEntry("activeBackground", QColor(1, 2, 3));
    QVERIFY(config->sync());
    // The expected file is the original with one value exchanged as plain bytes, so each comment,
    // blank and line that the change does not concern is compared as well.
    QByteArray expected = original;
    expected.replace("activeBackground=71,80,87", "activeBackground=1,2,3");
    QCOMPARE(VyTestEnvironment::readFile(path), expected);
}

// readGroupEntry() stops at the end of the group's first section, while a configuration object
// reads the whole file. The last column says whether both give the same answer; they part ways
// when a later section of the same group holds something relevant.
void tst_VyConfig::groupEntryIsReadFromTheGroupsFirstSection_data()
{
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<QString>("locale");
    QTest::addColumn<QString>("name"); // "Name" of the group "G"; "-" for none
    QTest::addColumn<bool>("asWholeRead"); // as a configuration of the whole file reads it

    QTest::newRow("after other groups") << QByteArray("Name=top\n[A]\nName=a\n[G]\n# c\n Name = g \n") << QString()
                                        << "g" << true;
    // The later line of a repeated key wins within the section, and the last line counts although
    // it has no line break.
    QTest::newRow("the last line of the key") << QByteArray("[G]\nName=1\nName=2") << QString() << "2" << true;
    // Step by step: \s is a blank, \t a tab, \x41 the letter A, and the doubled dollar sign
    // becomes a single one because of the [$e] mark.
    QTest::newRow("escapes, a path mark")
        << QByteArray("[G]\nName[$e]=\\sa\\tb\\x41$$\n") << QString() << " a\tbA$" << true;
    QTest::newRow("translated for the locale")
        << QByteArray("[G]\nName=Sea\nName[fr]=Mer\nName[de]=See\nName[de_AT]=Seeblick\n") << QStringLiteral("de_DE")
        << "See" << true;
    QTest::newRow("translated for the region first")
        << QByteArray("[G]\nName=Sea\nName[de]=See\nName[de_AT]=Seeblick\n") << QStringLiteral("de_AT.UTF-8")
        << "Seeblick" << true;
    QTest::newRow("no translation for the locale")
        << QByteArray("[G]\nName=Sea\nName[fr]=Mer\n") << QStringLiteral("it") << "Sea" << true;
    QTest::newRow("translations only") << QByteArray("[G]\nName[fr]=Mer\n") << QStringLiteral("it") << "-" << true;
    // A key with two languages is no translation for either of them, so the line is passed over
    // and the plain one is used.
    QTest::newRow("two locales on a key")
        << QByteArray("[G]\nName[de][fr]=Both\nName=Plain\n") << QStringLiteral("de") << "Plain" << true;
    QTest::newRow("a nested group is another group")
        << QByteArray("[G][Inner]\nName=inner\n") << QString() << "-" << true;
    // Neither line is a valid header, so the entries below them belong to no group. Treating the
    // first as G would give "broken", the second "open".
    QTest::newRow("headers that do not parse")
        << QByteArray("[G]x\nName=broken\n[G\nName=open\n") << QString() << "-" << true;
    QTest::newRow("no group") << QByteArray("Name=top\n") << QString() << "-" << true;
    QTest::newRow("only the first section")
        << QByteArray("[G]\nName=first\n[A]\n[G]\nName=second\n") << QString() << "first" << false;
    // The whole file merges both sections and finds the translation See. The quick read has seen
    // only Name=Sea when it stops, and does not go on to look for a better match.
    QTest::newRow("the first section's translation")
        << QByteArray("[G]\nName=Sea\n[G]\nName[de]=See\n") << QStringLiteral("de") << "Sea" << false;
}

void tst_VyConfig::groupEntryIsReadFromTheGroupsFirstSection()
{
    QFETCH(QByteArray, file);
    QFETCH(QString, locale);
    QFETCH(QString, name);
    QFETCH(bool, asWholeRead);
    const QString path = userConfigPath(QStringLiteral("grouprc"));
    VyTestEnvironment::writeFile(path, file);
    const QString g = QStringLiteral("G");
    const QString key = QStringLiteral("Name");
    const QString read = VyConfig::readGroupEntry(path, g, key, QStringLiteral("-"), locale);
    QCOMPARE(read, name);

    VyConfig whole(path, VyConfig::SimpleConfig);
    if (!locale.isEmpty()) {
        whole.setLocale(locale);
    }
    // Compares the answer of the comparison with the column, not the two values directly. Rows
    // marked false thus require the results to differ and would fail if the quick read began to
    // merge sections.
    QCOMPARE(read == whole.group(g).readEntry(key, QStringLiteral("-")), asWholeRead);
}

void tst_VyConfig::groupEntryIsReadWithoutTheRestOfTheFile()
{
    const QString g = QStringLiteral("G");
    const QString key = QStringLiteral("Key");
    // A sparse file of 3 GiB, more than a configuration can hold: its group comes first.
    const QString vast = userConfigPath(QStringLiteral("vastrc"));
    VyTestEnvironment::writeFile(vast, "[G]\nKey=first\n[Rest]\nKey=rest\n");
    // The number is widened before the shift, since 3 << 30 is 3221225472 and does not fit into a
    // 32-bit int. Resizing only sets the length, so no 3 GiB are written on file systems that
    // support sparse files.
    QVERIFY(QFile(vast).resize(qint64(3) << 30));
    QCOMPARE(VyConfig::readGroupEntry(vast, g, key, QString()), QStringLiteral("first"));

    // Files that cannot be read give the default, quietly and at once.
    const QString folder = userConfigPath(QStringLiteral("folderrc"));
    QVERIFY(QDir().mkpath(folder));
    const QString fifo = userConfigPath(QStringLiteral("fiforc"));
    // Opening a named pipe for reading normally waits until someone opens it for writing, and
    // nobody does so here. A read that does not look out for this would hang the test instead of
    // failing it.
    QCOMPARE(::mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
    // Static because the handler below has to be a plain function pointer, and a lambda that
    // captures variables cannot become one. The initial value is set only once, hence the separate
    // assignment that follows.
    static int warnings = 0;
    warnings = 0;
    const QtMessageHandler previous = qInstallMessageHandler(
        [](QtMsgType type, const QMessageLogContext &, const QString &) { warnings += type == QtWarningMsg; });
    const auto restore = qScopeGuard([previous] { qInstallMessageHandler(previous); });
    // A folder, a pipe and a name without a file all have to end in the default; the count after
    // the loop shows that none of them led to a warning.
    for (const QString &path : { folder, fifo, userConfigPath(QStringLiteral("missingrc")) }) {
        QCOMPARE(VyConfig::readGroupEntry(path, g, key, QStringLiteral("default")), QStringLiteral("default"));
    }
    QCOMPARE(warnings, 0);
}

void tst_VyConfig::rewriteKeepsEverythingItDoesNotChange_data()
{
    QTest::addColumn<QByteArray>("original");
    QTest::addColumn<QString>("group");
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("value"); // null: delete the key
    QTest::addColumn<QByteArray>("expected");

    // Collects what a careless rewrite would tidy up: a comment, empty lines, blanks around a key
    // and its value, a line without an equals sign, and a group whose lines end in CRLF while the
    // rest use LF.
    const QByteArray messy = "# comment on top\n\n[A]\n  Spaced   =  kept as is  \n; odd line\nKey=old\n\n\n"
                             "[B]\r\nWin=dows\r\n";
    QTest::newRow("changed key replaced in place")
        << messy << "A"
        << "Key"
        << "new"
        << QByteArray(
               "# comment on top\n\n[A]\n  Spaced   =  kept as is  \n; odd line\nKey=new\n\n\n[B]\r\nWin=dows\r\n");
    // The new line goes directly behind Key=old, before the empty lines that separate the groups,
    // so the spacing of the file stays as it was.
    QTest::newRow("new key goes after the group's last line")
        << messy << "A"
        << "Added"
        << "x"
        << QByteArray("# comment on top\n\n[A]\n  Spaced   =  kept as is  \n; odd line\nKey=old\nAdded=x\n\n\n"
                      "[B]\r\nWin=dows\r\n");
    QTest::newRow("deleted key removed alone")
        << messy << "A"
        << "Key" << QString()
        << QByteArray("# comment on top\n\n[A]\n  Spaced   =  kept as is  \n; odd line\n\n\n[B]\r\nWin=dows\r\n");
    QTest::newRow("new group appended at the end") << messy << "C"
                                                   << "K"
                                                   << "v" << QByteArray(messy + "\n[C]\nK=v\n");
    // The last line first gets the line break it lacks. Without it the file would read
    // Key=oldMore=m, one entry with the wrong value.
    QTest::newRow("file without final newline") << QByteArray("[A]\nKey=old") << "A"
                                                << "More"
                                                << "m" << QByteArray("[A]\nKey=old\nMore=m\n");
    // The empty group name stands for entries above the first header. Such a line has to be
    // changed at the top, because further down it would belong to a group.
    QTest::newRow("top-level entry before the first group") << QByteArray("Top=1\n[A]\nKey=old\n") << ""
                                                            << "Top"
                                                            << "2" << QByteArray("Top=2\n[A]\nKey=old\n");
    // The later line wins on reading, so replacing the first one alone would leave the old value 2
    // in force. The new value takes the first place, and the copy in the second section goes; Y
    // beside it stays.
    QTest::newRow("repeated group: first line replaced, later copies dropped")
        << QByteArray("[A]\nKey=1\n[B]\nX=1\n[A]\nKey=2\nY=1\n") << "A"
        << "Key"
        << "3" << QByteArray("[A]\nKey=3\n[B]\nX=1\n[A]\nY=1\n");
    QTest::newRow("deleting a key drops its translations") << QByteArray("[A]\nName=n\nName[de]=d\nOther=o\n") << "A"
                                                           << "Name" << QString() << QByteArray("[A]\nOther=o\n");
    QTest::newRow("CRLF file keeps its line ending") << QByteArray("[A]\r\nKey=old\r\n[B]\r\nX=1\r\n") << "A"
                                                     << "Key"
                                                     << "new" << QByteArray("[A]\r\nKey=new\r\n[B]\r\nX=1\r\n");
    QTest::newRow("CRLF file gets CRLF lines and groups") << QByteArray("[A]\r\nKey=old\r\n") << "C"
                                                          << "K"
                                                          << "v" << QByteArray("[A]\r\nKey=old\r\n\r\n[C]\r\nK=v\r\n");
    // [B]] is no valid header, and the Key below it does not belong to A. Neither line is touched
    // when A's Key changes.
    QTest::newRow("lines under a broken header stay") << QByteArray("[A]\nKey=old\n[B]]\nKey=other\n") << "A"
                                                      << "Key"
                                                      << "new" << QByteArray("[A]\nKey=new\n[B]]\nKey=other\n");
    // The three bytes of the mark stand directly before the bracket. The header must be recognized
    // behind them, or Key would get a second section, and they have to be written back.
    QTest::newRow("byte-order mark at the start stays") << QByteArray("\xef\xbb\xbf[A]\nKey=old\n") << "A"
                                                        << "Key"
                                                        << "new" << QByteArray("\xef\xbb\xbf[A]\nKey=new\n");
    // The new value is no path, so [$e] goes with the old one. Left in place it would make a
    // dollar sign in a later plain value look like a variable.
    QTest::newRow("a plain value drops the path flag") << QByteArray("[A]\nKey[$e]=$HOME/x\n") << "A"
                                                       << "Key"
                                                       << "plain" << QByteArray("[A]\nKey=plain\n");
}

void tst_VyConfig::rewriteKeepsEverythingItDoesNotChange()
{
    QFETCH(QByteArray, original);
    QFETCH(QString, group);
    QFETCH(QString, key);
    QFETCH(QString, value);
    QFETCH(QByteArray, expected);
    const QByteArray written = rewritten(original, [&](VyConfig &config) {
        VyConfigGroup target = config.group(group);
        // Null asks for a deletion, while an empty but non-null string would be written as an
        // empty value. The test therefore asks for isNull() and not for isEmpty().
        if (value.isNull()) {
            QVERIFY(target.hasKey(key));
            target.deleteEntry(key);
            QVERIFY(!target.hasKey(key));
        } else {
            target.writeEntry(key, value);
        }
        QVERIFY(config.isDirty());
    });
    QCOMPARE(written, expected);
}

void tst_VyConfig::malformedFilesReadAndRewriteWithoutLoss_data()
{
    QTest::addColumn<QByteArray>("malformed");

    QByteArray garbage(4096, '\0');
    // A fixed formula gives the same bytes in every run, so a failure can be repeated. As 7919 is
    // odd, any 256 neighbouring bytes hold each value exactly once, including NUL, both line
    // breaks and the brackets.
    for (int i = 0; i < garbage.size(); ++i) {
        garbage[i] = char((i * 7919 + 13) % 256);
    }
    QTest::newRow("binary garbage") << garbage;
    static const char nulBytes[] = "Key\0Nul=va\0lue\n\0\0\0\n[Gr\0up]\nX=\0\n";
    // The length comes from the array, since the text has NUL bytes inside it and a plain
    // conversion would stop at the first. The 1 taken off is the NUL that ends the literal.
    QTest::newRow("NUL bytes") << QByteArray(nulBytes, sizeof(nulBytes) - 1);
    QTest::newRow("unterminated header") << QByteArray("[Unterminated\nKey=value\n");
    QTest::newRow("header with trailing text") << QByteArray("[A]junk\n[A][\n[]\n[$e]\n");
    QTest::newRow("unterminated quotes") << QByteArray("Key=\"open quote\nOther='also\n");
    QTest::newRow("invalid UTF-8") << QByteArray("Key=\xff\xfe\xc3(\n[\xe2\x28\xa1]\nK\xc0=v\n");
    QTest::newRow("lines without equals") << QByteArray("just words\n=no key\n   =\n[$i] late\n");
    QTest::newRow("brackets in keys") << QByteArray("A[=1\nB]=2\nC[x][y][z]=3\nD[]=4\nE[$x][de]=5\n");
    // The literal is split before the B because B is a hexadecimal digit and would otherwise be
    // taken into the second \x1d.
    QTest::newRow("nesting separator in a group name") << QByteArray("[A\x1d\x1d"
                                                                     "B]\nKey=v\n");
    // Each bracket could open something. A parser that searches the rest of the line anew for each
    // of ten million of them would practically not finish, so this row and the next also guard the
    // running time.
    QTest::newRow("10 MB of [") << QByteArray(10 * 1024 * 1024, '[');
    QTest::newRow("10 MB of ]=") << QByteArray(10 * 1024 * 1024, ']') + "=x\n";
    QTest::newRow("50 MB line") << "Huge=" + QByteArray(50 * 1024 * 1024, 'h') + "\n";
}

void tst_VyConfig::malformedFilesReadAndRewriteWithoutLoss()
{
    QFETCH(QByteArray, malformed);
    // The malformed part comes first, without a final newline, then a good group.
    const QByteArray original = malformed + "\n[Good]\nKey=value\n";
    const QString path = userConfigPath(QStringLiteral("malformedrc"));
    VyTestEnvironment::writeFile(path, original);
    {
        VyConfig config(path, VyConfig::SimpleConfig);
        QCOMPARE(config.group(QStringLiteral("Good")).readEntry("Key", QString()), QStringLiteral("value"));
        config.groupList();
        const QStringList keys = config.group(QString()).keyList();
        // Reads what the malformed lines above the first group were taken for. The values are not
        // compared; the point is that asking for them does no harm to the rewrite that follows.
        for (const QString &key : keys) {
            config.group(QString()).readEntry(key, QString());
        }
        config.group(QStringLiteral("Added")).writeEntry("New", "entry");
        QVERIFY(config.sync());
    }
    const QByteArray written = VyTestEnvironment::readFile(path);
    // The file may grow by the new group alone: sizeof counts the NUL at the end, so 20 - 1 gives
    // the 19 added bytes. Comparing the sizes first lets a failure show two numbers before the
    // contents are compared.
    QCOMPARE(written.size(), original.size() + int(sizeof("\n[Added]\nNew=entry\n")) - 1);
    QVERIFY(written == original + "\n[Added]\nNew=entry\n");

    // Converting one side to QByteArray makes this a comparison of the text and not of two
    // pointers. Only this row is read again, to see that its value is not cut short.
    if (QTest::currentDataTag() == QByteArray("50 MB line")) {
        VyConfig config(path, VyConfig::SimpleConfig);
        QCOMPARE(config.group(QString()).readEntry("Huge", QString()).size(), 50 * 1024 * 1024);
    }
}

void tst_VyConfig::malformedLinesAreReportedWithTheirNumber()
{
    const QString path = userConfigPath(QStringLiteral("reportedrc"));
    VyTestEnvironment::writeFile(path, "[A]\nKey=v\nno equals here\n[Broken\n");
    // The lines are reported as debug messages of this category, so it has to be switched on
    // before the file is parsed.
    QLoggingCategory::setFilterRules(QStringLiteral("vykit.prefpanes.debug=true"));
    const auto resetRules = qScopeGuard([] { QLoggingCategory::setFilterRules(QString()); });
    QTest::ignoreMessage(QtDebugMsg, qPrintable(QStringLiteral("Malformed line 3 kept in \"%1\"").arg(path)));
    QTest::ignoreMessage(QtDebugMsg, qPrintable(QStringLiteral("Malformed line 4 kept in \"%1\"").arg(path)));
    VyConfig config(path, VyConfig::SimpleConfig);
    QCOMPARE(config.group(QStringLiteral("A")).readEntry("Key", QString()), QStringLiteral("v"));

    // A read of one group's entry parses the lines of its section only, numbered as in the file.
    VyTestEnvironment::writeFile(path, "[$i]\n[A]\nbad\n[G]\nK=v\nno equals\n");
    QTest::ignoreMessage(QtDebugMsg, qPrintable(QStringLiteral("Malformed line 6 kept in \"%1\"").arg(path)));
    QCOMPARE(VyConfig::readGroupEntry(path, QStringLiteral("G"), QStringLiteral("K"), QString()), QStringLiteral("v"));
}

void tst_VyConfig::entriesUnderABrokenHeaderBelongToNoGroup()
{
    // If the broken header were skipped, its lines would continue the group Security. AllowRemote
    // would then read true, as the later line of a key wins, and Theme would appear there too.
    const QByteArray original = "[Security]\nAllowRemote=false\n[Cosmetic]]\nAllowRemote=true\nTheme=dark\n";
    const QByteArray written = rewritten(original, [](VyConfig &config) {
        VyConfigGroup security = config.group(QStringLiteral("Security"));
        QCOMPARE(security.readEntry("AllowRemote", true), false);
        QVERIFY(!security.hasKey(QStringLiteral("Theme")));
        QCOMPARE(config.groupList(), QStringList { QStringLiteral("Security") });
        security.writeEntry("AllowRemote", "no");
        // A new key of this name has to be added above the broken header. The Theme=dark further
        // down belongs to no group and must be neither replaced nor moved.
        security.writeEntry("Theme", "light");
    });
    QCOMPARE(written,
             QByteArray("[Security]\nAllowRemote=no\nTheme=light\n[Cosmetic]]\nAllowRemote=true\nTheme=dark\n"));
}

void tst_VyConfig::linesReadTheSameAfterAGroupOfLikeKeys_data()
{
    // The parse takes the keys of a group before as the likely keys of the next one; a
    // line must read the same whether or not such a group stands before it.
    QTest::addColumn<QByteArray>("before");
    QTest::addColumn<QByteArray>("lines");
    QTest::newRow("same keys") << QByteArray("Key=1\nOther=2\n") << QByteArray("Key=3\nOther=4\n");
    QTest::newRow("blanks around the equals sign") << QByteArray("Key=1\n") << QByteArray("Key = 2\n");
    QTest::newRow("blanks around the line") << QByteArray("Key=1\n") << QByteArray("  \tKey=2  \n");
    QTest::newRow("locale after the key") << QByteArray("Name=1\nName=2\n") << QByteArray("Name[de]=Zwei\nName=zwei\n");
    // The key before has two brackets and the next one a single language. What was worked out for
    // the first must not be taken over for the second only because both start alike.
    QTest::newRow("two brackets, then one") << QByteArray("k[a][b]=1\n") << QByteArray("k[a]=2\n");
    QTest::newRow("key ending in a bracket") << QByteArray("a]=1\n") << QByteArray("a]=2\n");
    QTest::newRow("flags after the key") << QByteArray("Key=1\nPath=2\n")
                                         << QByteArray("Key[$i]=2\nPath[$e]=$HOME/x\n");
    QTest::newRow("empty value") << QByteArray("Key=1\n") << QByteArray("Key=\n");
    QTest::newRow("equals sign in the value") << QByteArray("Key=1\n") << QByteArray("Key=a=b\n");
    // Key is the beginning of KeyLonger, so matching the start of a line is not enough to take it
    // for the key seen before. The next row covers the reverse.
    QTest::newRow("longer key of the same start") << QByteArray("Key=1\n") << QByteArray("KeyLonger=2\n");
    QTest::newRow("shorter key") << QByteArray("KeyLonger=1\n") << QByteArray("Key=2\n");
    QTest::newRow("not ASCII") << QByteArray("Schl\xc3\xbcssel=1\n")
                               << QByteArray("Schl\xc3\xbcssel=2\nSchl\xc3\xbc=3\n");
    QTest::newRow("carriage returns") << QByteArray("Key=1\r\n") << QByteArray("Key=2\r\n");
    QTest::newRow("repeated keys") << QByteArray("Key=1\nKey=2\n") << QByteArray("Key=3\nKey=4\n");
    QTest::newRow("comment in the key's place") << QByteArray("Key=1\n") << QByteArray("#Key=2\nKey=3\n");
    // [Key=4] contains an equals sign but is a header, so Other=5 below it belongs to that new
    // group and must not be listed under Second.
    QTest::newRow("header in the key's place")
        << QByteArray("Key=1\nOther=2\n") << QByteArray("Key=3\n[Key=4]\nOther=5\n");
}

void tst_VyConfig::linesReadTheSameAfterAGroupOfLikeKeys()
{
    QFETCH(QByteArray, before);
    QFETCH(QByteArray, lines);
    const QString alonePath = userConfigPath(QStringLiteral("alonerc"));
    const QString afterPath = userConfigPath(QStringLiteral("afterrc"));
    VyTestEnvironment::writeFile(alonePath, "[Second]\n" + lines);
    VyTestEnvironment::writeFile(afterPath, "[First]\n" + before + "[Second]\n" + lines);
    // The file with the single group sets the standard and the other one is compared with it. The
    // test thus needs no expected values of its own and holds for whatever the rows contain.
    VyConfig alone(alonePath, VyConfig::SimpleConfig);
    VyConfig after(afterPath, VyConfig::SimpleConfig);
    for (VyConfig *config : { &alone, &after }) {
        // With a language set, rows that hold a [de] line compare the translated text in
        // entryMap() as well.
        config->setLocale(QStringLiteral("de"));
    }
    const VyConfigGroup expected = alone.group(QStringLiteral("Second"));
    const VyConfigGroup actual = after.group(QStringLiteral("Second"));
    QCOMPARE(actual.keyList(), expected.keyList());
    QCOMPARE(actual.entryMap(), expected.entryMap());
    const QStringList keys = expected.keyList();
    for (const QString &key : keys) {
        QCOMPARE(actual.readEntryUntranslated(key), expected.readEntryUntranslated(key));
        // The key text is only a part of the line: the flag behind it must not be lost, nor
        // carried over from the group before.
        QCOMPARE(actual.isEntryImmutable(key), expected.isEntryImmutable(key));
    }
}

void tst_VyConfig::changesToOneOfAlikeGroupsStayInIt()
{
    // The groups of one file share the text of their keys: a change through one group
    // shows in no other, and a key written by name is the very entry that was read.
    const QString path = userConfigPath(QStringLiteral("alikerc"));
    VyTestEnvironment::writeFile(path, "[A]\nKey=a\nName=a\nName[de]=a-de\n[B]\nKey=b\nName=b\nName[de]=b-de\n");
    VyConfig config(path, VyConfig::SimpleConfig);
    config.setLocale(QStringLiteral("de"));
    VyConfigGroup a = config.group(QStringLiteral("A"));
    const VyConfigGroup b = config.group(QStringLiteral("B"));
    a.writeEntry("Key", "changed");
    // Deletes the translation together with the plain line. The value written afterwards has to be
    // read even though the language is de; a leftover Name[de] would still give a-de.
    a.deleteEntry("Name");
    QCOMPARE(a.keyList(), QStringList { QStringLiteral("Key") });
    QCOMPARE(a.readEntry("Key", QString()), QStringLiteral("changed"));
    a.writeEntry("Name", "again");
    QCOMPARE(a.keyList(), (QStringList { QStringLiteral("Key"), QStringLiteral("Name") }));
    QCOMPARE(a.readEntry("Name", QString()), QStringLiteral("again"));
    QCOMPARE(b.keyList(), (QStringList { QStringLiteral("Key"), QStringLiteral("Name") }));
    QCOMPARE(b.readEntry("Key", QString()), QStringLiteral("b"));
    // The same key in the other group keeps both its lines, so the German text is found there as
    // before.
    QCOMPARE(b.readEntry("Name", QString()), QStringLiteral("b-de"));
    QVERIFY(config.sync());
    QCOMPARE(VyTestEnvironment::readFile(path),
             QByteArray("[A]\nKey=changed\nName=again\n[B]\nKey=b\nName=b\nName[de]=b-de\n"));
}

void tst_VyConfig::writeRefusedAsImmutableFailsTheNextSync()
{
    const QString path = userConfigPath(QStringLiteral("lockeddownrc"));
    VyTestEnvironment::writeFile(path, "[$i]\n[G]\nKey=v\n");
    VyConfig config(path, VyConfig::SimpleConfig);
    // Two changes are refused, but they are not reported one by one: the next sync() fails a
    // single time for both, with the one message announced below.
    config.group(QStringLiteral("G")).writeEntry("Key", "changed");
    config.group(QStringLiteral("G")).writeEntry("Other", "new");
    QTest::ignoreMessage(QtWarningMsg,
                         qPrintable(QStringLiteral("Could not write the configuration file \"%1\" - a change to an "
                                                   "immutable group or entry was refused")
                                        .arg(path)));
    QVERIFY(!config.sync());
    // Reported once: nothing new was refused since.
    QVERIFY(config.sync());
    // The second sync() succeeds because there is nothing to write, not because the changes got
    // through.
    QCOMPARE(VyTestEnvironment::readFile(path), QByteArray("[$i]\n[G]\nKey=v\n"));
}

void tst_VyConfig::relativeNameClimbingOutOfTheFolderIsRefused()
{
    // The path is cleaned so that the check at the end looks at the place two folders up, where a
    // careless join would have put the file.
    const QString outside = QDir::cleanPath(userConfigPath(QStringLiteral("../../escapedrc")));
    const QRegularExpression refused(QStringLiteral("^Not opening the configuration file \"../../escapedrc\" - a "
                                                    "relative name must stay inside the configuration folder$"));
    QTest::ignoreMessage(QtWarningMsg, refused);
    // A refused name still gives a handle and not a null pointer, so callers may go on using it.
    // It takes entries in memory but cannot be written.
    VySharedConfig::Ptr config = VySharedConfig::openConfig(QStringLiteral("../../escapedrc"));
    QVERIFY(!config->isWritable());
    config->group(QStringLiteral("G")).writeEntry("Key", "v");
    QTest::ignoreMessage(QtWarningMsg, notWritten);
    QVERIFY(!config->sync());
    // Drops the entry that could not be saved. Releasing the last handle syncs what is pending,
    // and that would fail and print the warning once more.
    config->markAsClean();
    QVERIFY(!QFile::exists(outside));
}

void tst_VyConfig::namesThatCannotBeStoredAreRefused()
{
    const QString path = userConfigPath(QStringLiteral("namesrc"));
    VyConfig config(path, VyConfig::SimpleConfig);
    VyConfigGroup group = config.group(QStringLiteral("G"));
    const QRegularExpression refused(QStringLiteral("^Not writing the entry .* the name cannot be stored$"));
    // Each key would come back as something else: a=b splits at its equals sign, Name[de] reads as
    // a translation, the leading blank is trimmed away, #comment is a comment, the line break
    // makes two lines, and an empty key has no name to find it by.
    for (const char *key : { "a=b", "Name[de]", "", " padded", "#comment", "two\nlines" }) {
        // An announced message covers one warning only, so it is announced again for each key.
        QTest::ignoreMessage(QtWarningMsg, refused);
        group.writeEntry(QString::fromUtf8(key), "v");
    }
    QTest::ignoreMessage(QtWarningMsg, refused);
    config.group(QStringLiteral("Bad]Group")).writeEntry("Key", "v");
    QVERIFY(!config.isDirty());
}

void tst_VyConfig::sharedHandlesOnOneFileSeeEachOthersWrites()
{
    // The relative name and the absolute path lead to the same file and have to share one object;
    // two objects would overwrite each other's changes. The handle with other flags is kept apart,
    // because it reads a different set of files.
    VySharedConfig::Ptr first = VySharedConfig::openConfig(QStringLiteral("sharedrc"));
    VySharedConfig::Ptr second = VySharedConfig::openConfig(QStringLiteral("sharedrc"));
    VySharedConfig::Ptr absolute = VySharedConfig::openConfig(userConfigPath(QStringLiteral("sharedrc")));
    VySharedConfig::Ptr otherFlags = VySharedConfig::openConfig(QStringLiteral("sharedrc"), VyConfig::SimpleConfig);
    QCOMPARE(first.data(), second.data());
    QCOMPARE(first.data(), absolute.data());
    QVERIFY(first.data() != otherFlags.data());

    VyConfigGroup(first, QStringLiteral("G")).writeEntry("Key", "from first");
    QCOMPARE(VyConfigGroup(second, QStringLiteral("G")).readEntry("Key", QString()), QStringLiteral("from first"));
    // Separate objects meet only through the file. The write shows in this one after the other has
    // synced and this one has read the file again, which the next steps do in that order.
    QVERIFY(!otherFlags->group(QStringLiteral("G")).hasKey(QStringLiteral("Key")));
    // Synced through the second handle although the first one wrote, since both stand for the same
    // object.
    QVERIFY(second->sync());
    otherFlags->reparseConfiguration();
    QCOMPARE(otherFlags->group(QStringLiteral("G")).readEntry("Key", QString()), QStringLiteral("from first"));
}

void tst_VyConfig::openingOneFileDoesNotWaitForTheParseOfAnother()
{
    // The parse of the first file reports its malformed line through the message handler,
    // which holds that parse until the second file has been opened.
    const QString slow = userConfigPath(QStringLiteral("slowrc"));
    const QString quick = userConfigPath(QStringLiteral("quickrc"));
    VyTestEnvironment::writeFile(slow, "[G]\nthis line stops the parse\n");
    VyTestEnvironment::writeFile(quick, "[G]\nKey=quick\n");
    // Static because the message handler takes no captures. Both flags are set again below, as the
    // initial values apply to the first run only.
    static std::atomic<bool> parsing { false };
    static std::atomic<bool> released { false };
    parsing = false;
    released = false;
    QLoggingCategory::setFilterRules(QStringLiteral("vykit.prefpanes.debug=true"));
    const QtMessageHandler previous =
        qInstallMessageHandler([](QtMsgType, const QMessageLogContext &, const QString &message) {
            // Messages about other files return at once. Were they held as well, the second file
            // could be blocked by the test itself and not by the code it checks.
            if (!message.contains(QLatin1String("slowrc"))) {
                return;
            }
            parsing = true;
            while (!released) {
                std::this_thread::yield();
            }
        });
    const auto restore = qScopeGuard([previous] {
        released = true;
        qInstallMessageHandler(previous);
        QLoggingCategory::setFilterRules(QString());
    });
    std::thread first([&] { VySharedConfig::openConfig(slow, VyConfig::SimpleConfig); });
    // Makes sure that the first parse has really begun and is being held. Opening the second file
    // earlier would prove nothing.
    QTRY_VERIFY(parsing.load());
    std::atomic<bool> opened { false };
    QString value;
    std::thread second([&] {
        const VySharedConfig::Ptr config = VySharedConfig::openConfig(quick, VyConfig::SimpleConfig);
        value = config->group(QStringLiteral("G")).readEntry("Key", QString());
        opened = true;
    });
    // Waits up to ten seconds and only notes the result. QVERIFY would return from the function on
    // failure, with the first thread still held and neither of them joined, so the check comes
    // after both have ended.
    const bool openedWhileParsing = QTest::qWaitFor([&] { return opened.load(); }, 10000);
    released = true;
    first.join();
    second.join();
    QVERIFY(openedWhileParsing);
    // The string is written by the second thread and read here after join(), so it needs no lock
    // of its own.
    QCOMPARE(value, QStringLiteral("quick"));
}

void tst_VyConfig::releasingTheLastChangedHandleSyncs()
{
    const QString path = userConfigPath(QStringLiteral("releasedrc"));
    {
        VySharedConfig::Ptr config = VySharedConfig::openConfig(QStringLiteral("releasedrc"));
        VySharedConfig::Ptr again = config;
        VyConfigGroup(config, QStringLiteral("G")).writeEntry("Key", 1);
        // One of two handles goes, and nothing may be written yet. The file appears when the last
        // one goes at the end of the block, without a call to sync().
        config.reset();
        QVERIFY(!QFile::exists(path));
    }
    QCOMPARE(VyTestEnvironment::readFile(path), QByteArray("[G]\nKey=1\n"));
    {
        // A configuration that is not shared behaves alike: it writes its changes when it is
        // destroyed.
        VyConfig unshared(QStringLiteral("releasedrc"));
        unshared.group(QStringLiteral("G")).writeEntry("Key", 2);
    }
    QCOMPARE(VyTestEnvironment::readFile(path), QByteArray("[G]\nKey=2\n"));
}

void tst_VyConfig::groupOfATemporaryHandleKeepsItAlive()
{
    // The handle is a temporary that ends with this statement. From then on the group alone keeps
    // the configuration alive, so a group needs a share in it and not just a pointer.
    VyConfigGroup group = VySharedConfig::openConfig(QStringLiteral("temporaryrc"))->group(QStringLiteral("G"));
    group.writeEntry("Key", "kept");
    VyConfigGroup nested = group.group(QStringLiteral("Inner"));
    // Now the nested group is the last owner. It still reaches its parent's entry in memory, which
    // has not been written to disk at this point.
    group = VyConfigGroup();
    QCOMPARE(nested.parent().readEntry("Key", QString()), QStringLiteral("kept"));
    QVERIFY(nested.sync());
    // The nested group has no entries, so the file gets no [G][Inner] header.
    QCOMPARE(VyTestEnvironment::readFile(userConfigPath(QStringLiteral("temporaryrc"))), QByteArray("[G]\nKey=kept\n"));
    QVERIFY(!VyConfigGroup().isValid());
    // A group without a configuration may be read from and answers with the default.
    QCOMPARE(VyConfigGroup().readEntry("Key", 3), 3);
}

void tst_VyConfig::groupMovedOverAnotherLetsTheOthersConfigurationGo()
{
    VyConfigGroup target(VySharedConfig::openConfig(QStringLiteral("releasedrc")), QStringLiteral("G"));
    target.writeEntry("Key", "written");
    VyConfigGroup other(VySharedConfig::openConfig(QStringLiteral("otherrc")), QStringLiteral("G"));
    // The target gives up its own configuration and takes over the other's. If the assignment
    // merely swapped the two, the old configuration would live on in other, and its entry would
    // not be in the file yet.
    target = std::move(other);
    // The first configuration's last handle went with the assignment: releasing it synced it.
    QCOMPARE(VyTestEnvironment::readFile(userConfigPath(QStringLiteral("releasedrc"))),
             QByteArray("[G]\nKey=written\n"));
    QVERIFY(target.isValid());
    // Looks at a moved-from object on purpose: this class promises that it is empty afterwards and
    // holds on to nothing.
    QVERIFY(!other.isValid());
}

void tst_VyConfig::stateConfigLivesInTheStateFolder()
{
    // The state folder lies beside the data folder, and the path is cleaned because the
    // configuration reports it without the dots.
    const QString folder = QDir::cleanPath(QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation)
                                           + QStringLiteral("/../state"));
    QDir(folder).removeRecursively();
    VySharedConfig::Ptr state = VySharedConfig::openStateConfig();
    // Without a name the file is called after the application, with staterc added directly behind
    // it.
    QCOMPARE(state->filePath(),
             folder + QLatin1Char('/') + QCoreApplication::applicationName() + QStringLiteral("staterc"));
    state->group(QStringLiteral("Window")).writeEntry("Size", QSize(800, 600));
    QVERIFY(state->sync());
    QCOMPARE(VyTestEnvironment::readFile(state->filePath()), QByteArray("[Window]\nSize=800,600\n"));
    QCOMPARE(VySharedConfig::openStateConfig(QStringLiteral("historyrc"))->filePath(),
             folder + QStringLiteral("/historyrc"));
    // The handle is still alive here, but it was synced above and has no changes left, so
    // releasing it does not bring the folder back.
    QDir(folder).removeRecursively();
}

void tst_VyConfig::relativeBaseFoldersAreResolvedOnce()
{
    QTemporaryDir work;
    const QString workingFolder = QDir::currentPath();
    const QByteArray home = qgetenv("HOME");
    const QByteArray systemFolders = qgetenv("XDG_CONFIG_DIRS");
    // Declared after the temporary folder and therefore run before that is removed, so the process
    // has left the folder by the time it is deleted.
    const auto restore = qScopeGuard([&] {
        QDir::setCurrent(workingFolder);
        qputenv("HOME", home);
        qputenv("XDG_CONFIG_DIRS", systemFolders);
    });
    QVERIFY(QDir::setCurrent(work.path()));
    qputenv("HOME", "relative/home");
    // Relative system folders are ignored: the XDG rules call them invalid.
    qputenv("XDG_CONFIG_DIRS", "relative/etc:" + systemFolders);
    // This file must not be found. Its key would show up in the configuration below if the
    // relative system folder were searched.
    VyTestEnvironment::writeFile(work.filePath(QStringLiteral("relative/etc/relativerc")), "[G]\nKey=relative\n");

    const QString resolvedHome = work.filePath(QStringLiteral("relative/home"));
    const VySharedConfig::Ptr state = VySharedConfig::openStateConfig(QStringLiteral("relativestaterc"));
    // The expected paths are absolute, made from the working folder at this moment and the
    // relative home folder. The part .qttest comes from the test mode of QStandardPaths.
    QCOMPARE(state->filePath(), resolvedHome + QStringLiteral("/.qttest/state/relativestaterc"));
    const QString userFile = resolvedHome + QStringLiteral("/.qttest/config/relativerc");
    VyTestEnvironment::writeFile(userFile, "[G]\nNotes[$e]=$HOME/notes\n");
    const VyConfig config(QStringLiteral("relativerc"));
    QCOMPARE(config.filePath(), userFile);
    const VyConfigGroup group = config.group(QStringLiteral("G"));
    QVERIFY(!group.hasKey(QStringLiteral("Key")));
    // The variable in the file expands to the resolved home folder too, not to the relative text
    // that HOME holds.
    QCOMPARE(group.readPathEntry(QStringLiteral("Notes"), QString()), resolvedHome + QStringLiteral("/notes"));

    // Another working folder later on does not move the files.
    QVERIFY(QDir::setCurrent(work.filePath(QStringLiteral("relative"))));
    QCOMPARE(VySharedConfig::openStateConfig(QStringLiteral("otherstaterc"))->filePath(),
             resolvedHome + QStringLiteral("/.qttest/state/otherstaterc"));
}

void tst_VyConfig::unsyncedChangesAreDroppedByReparse()
{
    const QString path = userConfigPath(QStringLiteral("reparserc"));
    VyTestEnvironment::writeFile(path, "[G]\nKey=disk\n");
    VyConfig config(path, VyConfig::SimpleConfig);
    VyConfigGroup group = config.group(QStringLiteral("G"));
    group.writeEntry("Key", "memory");
    // Without any flags the value is kept in memory and is not meant for the file. Reads see it
    // until the changes are dropped.
    group.writeEntry("Transient", "only here", VyConfigBase::WriteConfigFlags());
    QVERIFY(config.isDirty());
    QCOMPARE(group.readEntry("Transient", QString()), QStringLiteral("only here"));
    // Changing the key several times must not make the intermediate text the one that comes back:
    // what counts is the value in the file.
    group.writeEntry("Key", "disk again");
    group.writeEntry("Key", "memory");
    config.markAsClean();
    QVERIFY(!config.isDirty());
    QCOMPARE(group.readEntry("Key", QString()), QStringLiteral("disk"));
    QVERIFY(!group.hasKey(QStringLiteral("Transient")));
    // Nothing is pending any more, so sync() succeeds and the file keeps its content.
    QVERIFY(config.sync());
    QCOMPARE(VyTestEnvironment::readFile(path), QByteArray("[G]\nKey=disk\n"));
}

void tst_VyConfig::persistentWriteOfATransientValueReachesTheFile()
{
    const QByteArray written = rewritten("[G]\nKey=disk\n", [](VyConfig &config) {
        VyConfigGroup group = config.group(QStringLiteral("G"));
        group.writeEntry("Key", "memory", VyConfigBase::WriteConfigFlags());
        // The value equals the one in memory, but that one was not to be saved. A write that skips
        // equal values must look at the flag as well, or the file would keep its old text.
        group.writeEntry("Key", "memory");
    });
    QCOMPARE(written, QByteArray("[G]\nKey=memory\n"));
}

void tst_VyConfig::readsFromManyThreadsSeeConsistentValues()
{
    const QString path = userConfigPath(QStringLiteral("threadsrc"));
    QByteArray file = "[Stable]\n";
    for (int i = 0; i < 500; ++i) {
        file += "Key" + QByteArray::number(i) + "=value " + QByteArray::number(i) + "\n";
    }
    VyTestEnvironment::writeFile(path, file);
    VySharedConfig::Ptr config = VySharedConfig::openConfig(path, VyConfig::SimpleConfig);
    // The threads count wrong values here and the main thread checks the sum after they have
    // ended, because a failing QCOMPARE would only return from the thread's own function.
    std::atomic<int> wrong { 0 };
    std::atomic<bool> writing { true };
    std::vector<std::thread> readers;
    for (int t = 0; t < 6; ++t) {
        readers.emplace_back([&] {
            // Runs at least once, so each thread reads all 500 keys even if the writer finishes
            // before the thread gets going.
            do {
                const VyConfigGroup stable(config, QStringLiteral("Stable"));
                for (int i = 0; i < 500; ++i) {
                    if (stable.readEntry(QStringLiteral("Key%1").arg(i), QString())
                        != QStringLiteral("value %1").arg(i)) {
                        ++wrong;
                    }
                }
                // Reads the group that is being changed. Its value depends on the timing and is
                // ignored; the read is there to meet the writes.
                VyConfigGroup(config, QStringLiteral("Moving")).readEntry("Counter", 0);
            } while (writing.load());
        });
    }
    VyConfigGroup moving(config, QStringLiteral("Moving"));
    for (int i = 0; i < 300; ++i) {
        moving.writeEntry("Counter", i);
        // Spreads the writes over seven groups, Sub0 to Sub6, so that groups are added while
        // others are reading, and not just values replaced.
        moving.group(QStringLiteral("Sub%1").arg(i % 7)).writeEntry("X", i);
        // Syncs six times, at 0, 50 and so on up to 250, so the readers also run while the file is
        // written.
        if (i % 50 == 0) {
            config->sync();
        }
    }
    // Has to come before the joins, since the readers loop for as long as this is true.
    writing = false;
    for (std::thread &reader : readers) {
        reader.join();
    }
    QCOMPARE(wrong.load(), 0);
    QCOMPARE(moving.readEntry("Counter", 0), 299);
}

void tst_VyConfig::desktopFileReadsItsEntryGroup()
{
    const VyDesktopFile desktop(VyTestEnvironment::dataFile(QStringLiteral("config/sample.desktop")));
    QCOMPARE(desktop.readDocPath(), QStringLiteral("sampleeditor/index.html"));
    QCOMPARE(desktop.readIcon(), QStringLiteral("accessories-text-editor"));
    QCOMPARE(desktop.desktopGroup().readEntry("Exec", QString()), QStringLiteral("sampleeditor %U"));
    // Read without translation, so the result does not depend on the language of the system that
    // runs the test.
    QCOMPARE(desktop.desktopGroup().readEntryUntranslated(QStringLiteral("Name")), QStringLiteral("Sample Editor"));

    // A file that does not exist gives an object all the same, and its readers return empty text.
    const VyDesktopFile missing(QStringLiteral("/nonexistent/none.desktop"));
    QVERIFY(missing.readDocPath().isEmpty());
    QVERIFY(missing.readName().isEmpty());
}

// The include that follows brings in the generated meta-object code. It is needed here because the
// class with Q_OBJECT is declared in a source file and not in a header.
QTEST_MAIN(tst_VyConfig)
#include "tst_vyconfig.moc"
