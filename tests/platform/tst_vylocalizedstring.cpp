// SPDX-FileCopyrightText: 2026 The VyPrefPanes developers
// SPDX-License-Identifier: MIT

#include <vylocalizedstring.h>

#include <QCoreApplication>
#include <QScopeGuard>
#include <QTest>

#include <clocale>

#include <libintl.h>

// Runs with LANG=C.UTF-8 LANGUAGE=de: the German catalogs are picked.
class tst_VyLocalizedString : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Qt Test calls this before the first test slot. It binds only the test's own domain, so the
    // library's domain is still untouched when the next slot looks at it.
    void initTestCase();
    // First: no other slot may have translated in the library's domain yet.
    void libraryDomainIsBoundOnFirstTranslation();
    void translationLooksUpTheCatalog_data();
    void translationLooksUpTheCatalog();
    void argumentsFillTheTranslatedText();
    void subsFormatsWithWidthFillAndBase_data();
    void subsFormatsWithWidthFillAndBase();
    void emptyDomainUsesTheApplicationDomain();
    void setLanguagesSwitchesLaterTranslations();
    void setLanguagesTranslatesUnderThePlainCLocale();
    void removeAcceleratorMarker_data();
    void removeAcceleratorMarker();
};

// Needed for the columns that hold a VyLocalizedString, which Qt Test stores by meta type.
Q_DECLARE_METATYPE(VyLocalizedString)

void tst_VyLocalizedString::initTestCase()
{
    // VY_TEST_BINARY_DIR is a string literal supplied by the build and is joined with "/i18n" at
    // compile time.
    VyLocalizedString::bindDomain("vytest", QStringLiteral(VY_TEST_BINARY_DIR "/i18n"));
}

// Looks at the library domain's folder before and after one translation: it must differ from the
// build folder at first and equal it afterwards. An earlier translation in that domain would make
// the first check fail.
void tst_VyLocalizedString::libraryDomainIsBoundOnFirstTranslation()
{
    // A null folder asks for the binding without changing it.
    const QByteArray boundAtLoad = bindtextdomain("vyprefpanes5", nullptr);
    // The second argument prints the folder that was found if the check fails.
    QVERIFY2(boundAtLoad != VY_BUILD_LOCALEDIR, boundAtLoad.constData());

    // A library running from the build tree finds the catalogs compiled there.
    QCOMPARE(vyi18nd("vyprefpanes5", "Quit application").toString(), QStringLiteral("Anwendung beenden"));
    QCOMPARE(QByteArray(bindtextdomain("vyprefpanes5", nullptr)), QByteArray(VY_BUILD_LOCALEDIR));
}

void tst_VyLocalizedString::translationLooksUpTheCatalog_data()
{
    QTest::addColumn<VyLocalizedString>("text");
    QTest::addColumn<QString>("expected");

    QTest::newRow("without context") << vyi18nd("vytest", "Hello") << QStringLiteral("Hallo");
    QTest::newRow("same text without context") << vyi18nd("vytest", "Open") << QStringLiteral("Öffnen");
    // The same source text as the row above, but the context "menu" selects another catalog entry.
    QTest::newRow("with context") << vyi18ndc("vytest", "menu", "Open") << QStringLiteral("Öffnen im Menü");
    // "Hello" is translated without a context, but that entry must not answer for the context
    // "toolbar"; the source text comes back instead.
    QTest::newRow("context without translation falls back")
        << vyi18ndc("vytest", "toolbar", "Hello") << QStringLiteral("Hello");
    QTest::newRow("text not in the catalog") << vyi18nd("vytest", "Not there") << QStringLiteral("Not there");
    QTest::newRow("empty translation falls back")
        << vyi18nd("vytest", "Left untranslated") << QStringLiteral("Left untranslated");
    QTest::newRow("domain without catalog") << vyi18nd("vynocatalog", "Hello") << QStringLiteral("Hello");
    // gettext keeps the catalog's header under the empty text, so a plain lookup would return that
    // header instead of nothing.
    QTest::newRow("empty text") << vyi18nd("vytest", "") << QString();
    QTest::newRow("default constructed") << VyLocalizedString() << QString();
}

void tst_VyLocalizedString::translationLooksUpTheCatalog()
{
    QFETCH(VyLocalizedString, text);
    QFETCH(QString, expected);
    QCOMPARE(text.toString(), expected);
    // None of the rows expects a translation to be empty unless its source is, so isEmpty() has to
    // agree with the expected text.
    QCOMPARE(text.isEmpty(), expected.isEmpty());
}

// The first subs() call fills %1 and the second %2, wherever the translation puts them. With 3 and
// "Docs" the German text names %2 first, so the folder comes before the number.
void tst_VyLocalizedString::argumentsFillTheTranslatedText()
{
    // The translation swaps the placeholders: substitution must follow it.
    QCOMPARE(vyi18nd("vytest", "%1 files in %2").subs(3).subs(QStringLiteral("Docs")).toString(),
             QStringLiteral("Docs enthält 3 Dateien"));
    // An untranslated text gets its arguments all the same.
    QCOMPARE(vyi18nd("vytest", "%1 of %2").subs(1).subs(2).toString(), QStringLiteral("1 of 2"));
    // subs() copies: the original keeps its placeholders.
    const VyLocalizedString pattern = vyi18nd("vytest", "%1 of %2");
    // One argument for two placeholders: %1 becomes 7 and %2 stays visible.
    const VyLocalizedString filled = pattern.subs(7);
    QCOMPARE(pattern.toString(), QStringLiteral("%1 of %2"));
    QCOMPARE(filled.toString(), QStringLiteral("7 of %2"));
}

void tst_VyLocalizedString::subsFormatsWithWidthFillAndBase_data()
{
    QTest::addColumn<VyLocalizedString>("text");
    QTest::addColumn<QString>("expected");

    // The brackets make padding visible at both ends.
    const VyLocalizedString one = vyi18nd("vytest", "[%1]");
    const VyLocalizedString two = vyi18nd("vytest", "[%1|%2]");
    QTest::newRow("string right-aligned") << one.subs(QStringLiteral("ab"), 4) << QStringLiteral("[  ab]");
    // A negative width aligns left: "ab" is filled up on the right to four characters.
    QTest::newRow("string left-aligned with fill")
        << one.subs(QStringLiteral("ab"), -4, QLatin1Char('.')) << QStringLiteral("[ab..]");
    // The arguments after the value are width, base and fill character; 42 gets three zeros to
    // reach a width of 5.
    QTest::newRow("int zero-filled") << one.subs(42, 5, 10, QLatin1Char('0')) << QStringLiteral("[00042]");
    QTest::newRow("negative int") << one.subs(-7) << QStringLiteral("[-7]");
    QTest::newRow("int in hex") << one.subs(255, 0, 16) << QStringLiteral("[ff]");
    // The largest 32-bit unsigned value; passed through an int it would print as -1.
    QTest::newRow("uint beyond int") << one.subs(4294967295u) << QStringLiteral("[4294967295]");
    QTest::newRow("qlonglong") << one.subs(qlonglong(-9000000000)) << QStringLiteral("[-9000000000]");
    QTest::newRow("qulonglong in binary") << one.subs(qulonglong(5), 0, 2) << QStringLiteral("[101]");
    QTest::newRow("double fixed") << one.subs(3.14159, 0, 'f', 2) << QStringLiteral("[3.14]");
    // "2.5" has three characters, so three stars fill the width of 6.
    QTest::newRow("double with width and fill")
        << one.subs(2.5, 6, 'f', 1, QLatin1Char('*')) << QStringLiteral("[***2.5]");
    QTest::newRow("arguments in order") << two.subs(1).subs(QStringLiteral("b")) << QStringLiteral("[1|b]");
    QTest::newRow("missing argument keeps placeholder") << two.subs(1) << QStringLiteral("[1|%2]");
    // Chained QString::arg() calls would also replace the %2 that came in with the first argument
    // and give "[x|x]". Here inserted text must be left alone.
    QTest::newRow("argument text is not substituted again")
        << two.subs(QStringLiteral("%2")).subs(QStringLiteral("x")) << QStringLiteral("[%2|x]");
    QTest::newRow("percent without digit stays")
        << vyi18nd("vytest", "100% %1").subs(QStringLiteral("a")) << QStringLiteral("100% a");
    // Placeholders start at 1, so %0 is ordinary text.
    QTest::newRow("placeholder zero stays")
        << vyi18nd("vytest", "%0%1").subs(QStringLiteral("a")) << QStringLiteral("%0a");
    QTest::newRow("repeated placeholder")
        << vyi18nd("vytest", "%1+%1").subs(QStringLiteral("a")) << QStringLiteral("a+a");
}

void tst_VyLocalizedString::subsFormatsWithWidthFillAndBase()
{
    QFETCH(VyLocalizedString, text);
    QFETCH(QString, expected);
    QCOMPARE(text.toString(), expected);
}

// The application domain is global to the process, so the slot first checks that it starts out
// empty and must leave it that way.
void tst_VyLocalizedString::emptyDomainUsesTheApplicationDomain()
{
    QCOMPARE(VyLocalizedString::applicationDomain(), QByteArray());
    VyLocalizedString::setApplicationDomain("vytest");
    // A guard rather than a last line, because a failing QCOMPARE returns early and later slots
    // would inherit the domain.
    const auto resetDomain = qScopeGuard([] { VyLocalizedString::setApplicationDomain(QByteArray()); });
    QCOMPARE(VyLocalizedString::applicationDomain(), QByteArray("vytest"));
    QCOMPARE(vyi18nd(nullptr, "Hello").toString(), QStringLiteral("Hallo"));
}

namespace
{
// Counts the language changes the application object receives.
class LanguageChangeCounter : public QObject
{
public:
    int changes = 0;

protected:
    // Only counts; the base class's answer lets the event travel on to the watched object.
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::LanguageChange) {
            ++changes;
        }
        return QObject::eventFilter(watched, event);
    }
};

// Puts the environment's languages back after a test switched them.
auto restoreLanguages()
{
    // The languages are captured when the guard is made and set again when it is destroyed.
    // Callers must keep the returned guard in a variable, or it restores at once.
    return qScopeGuard([previous = VyLocalizedString::languages()] { VyLocalizedString::setLanguages(previous); });
}
} // namespace

void tst_VyLocalizedString::setLanguagesSwitchesLaterTranslations()
{
    // Declared before the counter and so destroyed after it: the switch back happens when the
    // counter no longer listens.
    const auto restore = restoreLanguages();
    LanguageChangeCounter counter;
    QCoreApplication::instance()->installEventFilter(&counter);
    // The starting list comes from LANGUAGE=de in the environment, so the slot depends on how the
    // test is launched.
    QCOMPARE(VyLocalizedString::languages(), QStringList { QStringLiteral("de") });

    VyLocalizedString::setLanguages({ QStringLiteral("xx"), QStringLiteral("en") });
    QCOMPARE(vyi18nd("vytest", "Hello").toString(), QStringLiteral("Hello"));
    QCOMPARE(VyLocalizedString::languages(), (QStringList { QStringLiteral("xx"), QStringLiteral("en") }));
    // A language without a catalog falls through to the next one.
    VyLocalizedString::setLanguages({ QStringLiteral("xx"), QStringLiteral("de") });
    QCOMPARE(vyi18nd("vytest", "Hello").toString(), QStringLiteral("Hallo"));
    // One event for each of the two setLanguages() calls, already delivered at this point, with no
    // event loop run in between.
    QCOMPARE(counter.changes, 2);
}

void tst_VyLocalizedString::setLanguagesTranslatesUnderThePlainCLocale()
{
    const auto restore = restoreLanguages();
    // Copied into a QByteArray, because a later setlocale() call may overwrite the string it
    // returned.
    const QByteArray previousLocale = std::setlocale(LC_MESSAGES, nullptr);
    const auto restoreLocale = qScopeGuard([&] { std::setlocale(LC_MESSAGES, previousLocale.constData()); });
    // What a process gets when the locale its environment names is not installed.
    std::setlocale(LC_MESSAGES, "C");
    // gettext ignores the LANGUAGE variable while the message locale is plain "C", so
    // setLanguages() has to do more than set that variable for the German text to appear.
    VyLocalizedString::setLanguages({ QStringLiteral("de") });
    QCOMPARE(vyi18nd("vytest", "Hello").toString(), QStringLiteral("Hallo"));
}

// The rows separate three uses of the ampersand: one before a letter marks an accelerator and
// goes, a doubled one stands for a single character, and one before a blank or at the end stays.
void tst_VyLocalizedString::removeAcceleratorMarker_data()
{
    QTest::addColumn<QString>("label");
    QTest::addColumn<QString>("expected");

    QTest::newRow("leading marker") << QStringLiteral("&File") << QStringLiteral("File");
    QTest::newRow("marker inside") << QStringLiteral("Save &As...") << QStringLiteral("Save As...");
    QTest::newRow("escaped ampersand") << QStringLiteral("&&Co") << QStringLiteral("&Co");
    QTest::newRow("marker and escaped ampersand") << QStringLiteral("Fi&le && more") << QStringLiteral("File & more");
    QTest::newRow("trailing ampersand") << QStringLiteral("Salt&") << QStringLiteral("Salt&");
    QTest::newRow("ampersand alone") << QStringLiteral("&") << QStringLiteral("&");
    QTest::newRow("ampersand before blank") << QStringLiteral("Rock & Roll") << QStringLiteral("Rock & Roll");
    // Read from the left, the first two make one literal ampersand and the third marks the B.
    QTest::newRow("escaped then marker") << QStringLiteral("A&&&B") << QStringLiteral("A&B");
    // In this style the accelerator is an added group in parentheses, so the group goes as a
    // whole, not just its ampersand.
    QTest::newRow("CJK style") << QStringLiteral("文件(&F)") << QStringLiteral("文件");
    QTest::newRow("CJK style with ellipsis") << QStringLiteral("打开(&O)...") << QStringLiteral("打开...");
    // The blank before the group goes too, or the label would end in one.
    QTest::newRow("CJK style after blank") << QStringLiteral("ファイル (&F)") << QStringLiteral("ファイル");
    // Two letters after the ampersand make it an ordinary word, so the parentheses stay and only
    // the marker is removed.
    QTest::newRow("parenthesis with word is no CJK marker")
        << QStringLiteral("Zoom (&In)") << QStringLiteral("Zoom (In)");
    QTest::newRow("no marker") << QStringLiteral("Plain") << QStringLiteral("Plain");
    QTest::newRow("empty") << QString() << QString();
}

void tst_VyLocalizedString::removeAcceleratorMarker()
{
    QFETCH(QString, label);
    QFETCH(QString, expected);
    QCOMPARE(VyLocalizedString::removeAcceleratorMarker(label), expected);
}

// Translation needs no widgets, but a core application object must exist to receive the language
// change events.
QTEST_GUILESS_MAIN(tst_VyLocalizedString)
#include "tst_vylocalizedstring.moc"
