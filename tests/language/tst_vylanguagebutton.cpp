// SPDX-FileCopyrightText: 2026 The VyPrefPanes developers
// SPDX-License-Identifier: MIT

#include "languagetesthelpers.h"

#include <vylanguagebutton.h>

#include <QMenu>
#include <QPushButton>
#include <QScopeGuard>
#include <QSignalSpy>
#include <QTest>

// Drives a VyLanguageButton through its public calls and through the push button and menu inside
// it, then compares the menu's texts, the current code and the signals. Qt Test calls init()
// before and cleanup() after each test function and each data row, so a case starts without the
// entry files of the one before. A slot ending in _data fills the table that the slot of the same
// name reads with QFETCH. The helpers below reach the inner widgets by type, which ties these
// tests to the button having a QPushButton child with a menu.
class tst_VyLanguageButton : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init();
    void cleanup();

    void newButtonIsEmptyAndEnglish();
    void entryTextsComeFromNamesEntriesAndQt_data();
    void entryTextsComeFromNamesEntriesAndQt();
    void sortedInsertionOrdersByLocaleAwareComparison();
    void explicitIndexesInsertOrAppend();
    void separatorIndexesFollowTheSameRule();
    void pickingAnEntryMakesItCurrentAndEmitsItsCode_data();
    void pickingAnEntryMakesItCurrentAndEmitsItsCode();
    void movingOntoAnEntryHighlightsItsCode();
    void unknownCodeSelectsTheFirstInserted();
    void loadAllLanguagesListsEachCodeOnceAndSelectsTheLocale();
    void shippedEntriesShowNamesInTheUsersLanguage_data();
    void shippedEntriesShowNamesInTheUsersLanguage();
    void clearKeepsTheCurrentCode();

private:
    // Lives from init() to cleanup(). It is a pointer so that its constructor and destructor run
    // around each test, not once for the whole class.
    LanguageTestFolders *m_folders = nullptr;
};

namespace
{
QMenu *menuOf(VyLanguageButton &button)
{
    return button.findChild<QPushButton *>()->menu();
}

QString buttonText(VyLanguageButton &button)
{
    return button.findChild<QPushButton *>()->text();
}

// Writes a separator as "--", so one comparison covers both the entries and where the separators
// stand among them.
QStringList menuTexts(VyLanguageButton &button)
{
    QStringList texts;
    const QList<QAction *> actions = menuOf(button)->actions();
    for (QAction *action : actions) {
        texts.append(action->isSeparator() ? QStringLiteral("--") : action->text());
    }
    return texts;
}

// Opens the menu and clicks the entry showing \a text, as the user would.
void pick(VyLanguageButton &button, const QString &text)
{
    QMenu *menu = menuOf(button);
    // popup() returns at once. exec() would wait in its own event loop and the click below would
    // not be reached.
    menu->popup(QPoint(0, 0));
    // The entry's rectangle is needed for the click, so the menu has to be on screen first. On
    // failure QVERIFY leaves this helper alone, and the calling test goes on.
    QVERIFY(QTest::qWaitForWindowExposed(menu));
    const QList<QAction *> actions = menu->actions();
    for (QAction *action : actions) {
        if (action->text() == text) {
            // Clicks the middle of the entry, so the choice takes the way through the menu's mouse
            // handling that trigger() would skip.
            QTest::mouseClick(menu, Qt::LeftButton, Qt::NoModifier, menu->actionGeometry(action).center());
            return;
        }
    }
    QFAIL("no such entry");
}
} // namespace

void tst_VyLanguageButton::init()
{
    m_folders = new LanguageTestFolders;
}

void tst_VyLanguageButton::cleanup()
{
    // The destructor clears the system's locale folder and sets the default locale back to C,
    // which also undoes the setDefault() of a test that failed halfway.
    delete m_folders;
    m_folders = nullptr;
}

// A button without entries still has a current code, "en", but shows no text for it. The focus
// proxy means that focus given to the outer widget lands on the push button.
void tst_VyLanguageButton::newButtonIsEmptyAndEnglish()
{
    VyLanguageButton button;
    QCOMPARE(button.current(), QStringLiteral("en"));
    QCOMPARE(button.count(), 0);
    QCOMPARE(buttonText(button), QString());
    QCOMPARE(button.focusProxy(), button.findChild<QPushButton *>());
}

// The rows go down the sources of a text. A given name wins over the entry file of de, the entry
// file names tlh, Qt names nl, and xx has nothing left but its code. That last one gets no suffix,
// so it reads "xx" and not "xx (xx)".
void tst_VyLanguageButton::entryTextsComeFromNamesEntriesAndQt_data()
{
    QTest::addColumn<QString>("code");
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("showCodes");
    QTest::addColumn<QString>("text");
    QTest::newRow("given name") << "de"
                                << "Deutsch" << false << "Deutsch";
    QTest::newRow("given name with code") << "de"
                                          << "Deutsch" << true << "Deutsch (de)";
    QTest::newRow("entry file") << "tlh"
                                << "" << true << "Klingon entry (tlh)";
    QTest::newRow("Qt's native name") << "nl"
                                      << "" << true << "Nederlands (nl)";
    QTest::newRow("unknown code, no suffix") << "xx"
                                             << "" << true << "xx";
    // As a path this would end in the folder of tlh, which has an entry. The bare code as the text
    // shows that the entry was not read.
    QTest::newRow("code with a path reads no entry") << "de/../tlh"
                                                     << "" << true << "de/../tlh";
}

void tst_VyLanguageButton::entryTextsComeFromNamesEntriesAndQt()
{
    QFETCH(QString, code);
    QFETCH(QString, name);
    QFETCH(bool, showCodes);
    QFETCH(QString, text);
    writeEntry(systemDataFolder(), QStringLiteral("tlh"), "Name=Klingon entry\n");
    // Present so that the "given name" rows prove something: "Deutsch" has to win although an
    // entry says "German".
    writeEntry(systemDataFolder(), QStringLiteral("de"), "Name=German\n");
    VyLanguageButton button;
    button.showLanguageCodes(showCodes);
    button.insertLanguage(code, name);
    QCOMPARE(menuTexts(button), QStringList(text));
    // The action carries the plain code whatever its text is, so code and shown name can differ.
    QCOMPARE(menuOf(button)->actions().constFirst()->data(), QVariant(code));
    QVERIFY(button.contains(code));
}

// Without an index the name decides the place, not the order of the calls: B, D, A, C comes out as
// A, B, C, D.
void tst_VyLanguageButton::sortedInsertionOrdersByLocaleAwareComparison()
{
    VyLanguageButton button;
    for (const char *name : { "B", "D", "A", "C" }) {
        button.insertLanguage(QString::fromLatin1(name).toLower(), QString::fromLatin1(name));
    }
    // The extra parentheses keep the commas of the list from splitting the macro's arguments.
    QCOMPARE(menuTexts(button), (QStringList { "A", "B", "C", "D" }));
    QCOMPARE(button.count(), 4);
}

// An index below the last one inserts there, anything else appends. The menu grows as A, then A B
// (5 is past the end), A B C, D A B C, D E A B C, and F goes last for -7.
void tst_VyLanguageButton::explicitIndexesInsertOrAppend()
{
    VyLanguageButton button;
    button.insertLanguage(QStringLiteral("a"), QStringLiteral("A"), 0);
    button.insertLanguage(QStringLiteral("b"), QStringLiteral("B"), 5);
    button.insertLanguage(QStringLiteral("c"), QStringLiteral("C"), 1); // the last index appends
    button.insertLanguage(QStringLiteral("d"), QStringLiteral("D"), 0);
    button.insertLanguage(QStringLiteral("e"), QStringLiteral("E"), 1);
    button.insertLanguage(QStringLiteral("f"), QStringLiteral("F"), -7);
    QCOMPARE(menuTexts(button), (QStringList { "D", "E", "A", "B", "C", "F" }));
}

// With A and B present, 1 is the last index and appends, 0 puts a separator in front and -1
// appends another. count() stays at 2 because separators are not languages.
void tst_VyLanguageButton::separatorIndexesFollowTheSameRule()
{
    VyLanguageButton button;
    button.insertLanguage(QStringLiteral("a"), QStringLiteral("A"));
    button.insertLanguage(QStringLiteral("b"), QStringLiteral("B"));
    button.insertSeparator(1); // the index of the last entry appends
    button.insertSeparator(0);
    button.insertSeparator(-1);
    QCOMPARE(menuTexts(button), (QStringList { "--", "A", "B", "--", "--" }));
    QCOMPARE(button.count(), 2);
}

void tst_VyLanguageButton::pickingAnEntryMakesItCurrentAndEmitsItsCode_data()
{
    QTest::addColumn<bool>("fixedText");
    QTest::addColumn<QString>("shown");
    QTest::newRow("language name shown") << false << "Français";
    QTest::newRow("fixed text stays") << true << "Language";
}

void tst_VyLanguageButton::pickingAnEntryMakesItCurrentAndEmitsItsCode()
{
    QFETCH(bool, fixedText);
    QFETCH(QString, shown);
    VyLanguageButton button;
    if (fixedText) {
        // A text set by the application stays on the button when an entry is picked, while
        // current() still follows the choice.
        button.setText(QStringLiteral("Language"));
    }
    button.insertLanguage(QStringLiteral("de"), QStringLiteral("Deutsch"));
    button.insertLanguage(QStringLiteral("fr"), QString::fromUtf8("Français"));
    button.show();
    // Made after the insertions, so the count of 1 below is about the pick alone.
    QSignalSpy activated(&button, &VyLanguageButton::activated);

    pick(button, QString::fromUtf8("Français"));
    QCOMPARE(activated.count(), 1);
    QCOMPARE(activated.at(0).at(0).toString(), QStringLiteral("fr"));
    QCOMPARE(button.current(), QStringLiteral("fr"));
    QCOMPARE(buttonText(button), shown);
}

void tst_VyLanguageButton::movingOntoAnEntryHighlightsItsCode()
{
    VyLanguageButton button;
    button.insertLanguage(QStringLiteral("de"), QStringLiteral("Deutsch"));
    button.insertLanguage(QStringLiteral("fr"), QStringLiteral("French"));
    button.show();
    QSignalSpy highlighted(&button, &VyLanguageButton::highlighted);
    QMenu *menu = menuOf(button);
    menu->popup(QPoint(0, 0));
    QVERIFY(QTest::qWaitForWindowExposed(menu));
    // The first Down reaches Deutsch and the second French, hence two signals with fr in the
    // second.
    QTest::keyClick(menu, Qt::Key_Down);
    QTest::keyClick(menu, Qt::Key_Down);
    QCOMPARE(highlighted.count(), 2);
    QCOMPARE(highlighted.at(1).at(0).toString(), QStringLiteral("fr"));
    QCOMPARE(button.current(), QStringLiteral("en")); // only looked at
}

void tst_VyLanguageButton::unknownCodeSelectsTheFirstInserted()
{
    VyLanguageButton button;
    // With no entries there is nothing to fall back to, so the code stays "en".
    button.setCurrentItem(QStringLiteral("de"));
    QCOMPARE(button.current(), QStringLiteral("en"));

    button.insertLanguage(QStringLiteral("sv"), QStringLiteral("Svenska"));
    button.insertLanguage(QStringLiteral("de"), QStringLiteral("Deutsch"));
    // Svenska was inserted first but is sorted below Deutsch, so falling back to sv tells the two
    // orders apart.
    button.setCurrentItem(QStringLiteral("pt"));
    QCOMPARE(button.current(), QStringLiteral("sv")); // first inserted, not first shown
    QCOMPARE(buttonText(button), QStringLiteral("Svenska"));
    button.setCurrentItem(QStringLiteral("de"));
    QCOMPARE(button.current(), QStringLiteral("de"));
}

void tst_VyLanguageButton::loadAllLanguagesListsEachCodeOnceAndSelectsTheLocale()
{
    writeEntry(userDataFolder(), QStringLiteral("fr"), "Name=French\n");
    writeEntry(systemDataFolder(), QStringLiteral("de"), "Name=German\n");
    writeEntry(systemDataFolder(), QStringLiteral("fr"), "Name=French\n");
    // A language folder without an entry file, which must not be listed. With fr in both data
    // folders counted once, two languages remain.
    QDir(systemDataFolder()).mkpath(QStringLiteral("locale/it"));

    VyLanguageButton button;
    // Set before loading, since loadAllLanguages() is what selects the entry of this locale.
    button.setLocale(QStringLiteral("de"));
    button.loadAllLanguages();
    QCOMPARE(button.count(), 2);
    QCOMPARE(menuTexts(button), (QStringList { "French", "German" }));
    QVERIFY(button.contains(QStringLiteral("de")) && button.contains(QStringLiteral("fr")));
    QCOMPARE(button.current(), QStringLiteral("de"));

    // de_DE is not installed: the first inserted language (the user's folder's fr) wins.
    VyLanguageButton other;
    other.setLocale(QStringLiteral("de_DE"));
    other.loadAllLanguages();
    QCOMPARE(other.current(), QStringLiteral("fr"));
}

// The names stand in menu order, which is sorted by the translated name: German comes first as
// "Deutsch" or "allemand", but second as "German" after "English".
void tst_VyLanguageButton::shippedEntriesShowNamesInTheUsersLanguage_data()
{
    QTest::addColumn<QString>("locale");
    QTest::addColumn<QStringList>("names");
    QTest::newRow("German") << "de_DE" << QStringList { "Deutsch", "Englisch" };
    QTest::newRow("French") << "fr_FR" << QStringList { "allemand", "anglais" };
    QTest::newRow("untranslated") << "C" << QStringList { "English", "German" };
}

void tst_VyLanguageButton::shippedEntriesShowNamesInTheUsersLanguage()
{
    QFETCH(QString, locale);
    QFETCH(QStringList, names);
    installShippedEntry(QStringLiteral("de"));
    installShippedEntry(QStringLiteral("en_US"));
    // Entry files are read in the languages of the environment, as desktop entries are.
    const QByteArray previousLanguage = qgetenv("LANGUAGE");
    const auto restoreLanguage = qScopeGuard([&] { qputenv("LANGUAGE", previousLanguage); });
    qputenv("LANGUAGE", locale.toLatin1());
    // Set before the button loads its names, and put back when cleanup() deletes m_folders.
    QLocale::setDefault(QLocale(locale));
    VyLanguageButton button;
    button.loadAllLanguages();
    QCOMPARE(menuTexts(button), names);
}

void tst_VyLanguageButton::clearKeepsTheCurrentCode()
{
    VyLanguageButton button;
    button.insertLanguage(QStringLiteral("de"), QStringLiteral("Deutsch"));
    button.insertSeparator();
    button.setCurrentItem(QStringLiteral("de"));
    button.clear();
    QCOMPARE(button.count(), 0);
    QCOMPARE(button.current(), QStringLiteral("de"));
    QCOMPARE(buttonText(button), QString());
    QVERIFY(menuOf(button)->actions().isEmpty());
    // Looks for actions that have left the menu but live on as children of the button, where they
    // would pile up with each clear().
    QVERIFY(button.findChildren<QAction *>(QString(), Qt::FindDirectChildrenOnly).isEmpty());
}

// Creates the application object that widgets need and runs the slots. The moc include has to
// follow because the Q_OBJECT class is declared in a .cpp file.
QTEST_MAIN(tst_VyLanguageButton)
#include "tst_vylanguagebutton.moc"
