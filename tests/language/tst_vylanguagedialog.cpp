// SPDX-FileCopyrightText: 2026 The VyPrefPanes developers
// SPDX-License-Identifier: MIT

#include "languagetesthelpers.h"

#include <vyconfiggroup.h>
#include <vylanguagebutton.h>
#include <vylanguagedialog.h>
#include <vylocalizedstring.h>
#include <vymnemonics.h>
#include <vysharedconfig.h>

#include <QApplication>
#include <QDialogButtonBox>
#include <QDir>
#include <QMenu>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QScopeGuard>
#include <QStandardPaths>
#include <QTest>

#include <algorithm>

// Takes VyLanguageDialog from opening over a choice to the stored setting and its use at the next
// start. Tests put a colon-separated list into the Locale group with store(), work the shown
// dialog with mouse and keys, and read the result back from the group or through the dialog's
// static functions. init() installs the entries of de and en_US so that the menus have something
// to pick, and cleanup() deletes the group so that no choice reaches the next test. Message boxes
// are found by object name, and where one is expected the tests poll for it with QTRY_VERIFY.
class tst_VyLanguageDialog : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init();
    void cleanup();

    void opensWithTheStoredLanguagesOrTheSystemsLanguage_data();
    void opensWithTheStoredLanguagesOrTheSystemsLanguage();
    void okStoresTheChoiceForTheNextStartAndSaysSo();
    void dialogThatTheApplicationDeletesWhenAcceptedGoesSafely();
    void unchangedChoiceClosesWithoutMessage();
    void choiceThatCannotBeStoredKeepsTheDialogOpen();
    void restoreDefaultsRemovesTheStoredChoice();
    void removingAFallbackKeepsTheOthersInOrder();
    void storedLanguagesAreLanguageCodesOnly_data();
    void storedLanguagesAreLanguageCodesOnly();
    void mnemonicsDoNotClash_data();
    void mnemonicsDoNotClash();

private:
    LanguageTestFolders *m_folders = nullptr;
};

namespace
{
// Names no file, so this is the application's own settings file, the one
// choiceThatCannotBeStoredKeepsTheDialogOpen() blocks.
VyConfigGroup localeGroup()
{
    return VyConfigGroup(VySharedConfig::openConfig(), QStringLiteral("Locale"));
}

// Takes the whole list as one string with the primary language first, as in "de:en_US". Nothing is
// checked here, so tests can also store text that is no language code.
void store(const QString &languages)
{
    localeGroup().writeEntry(QStringLiteral("Language"), languages);
}

QPushButton *standardButton(const QDialog &dialog, QDialogButtonBox::StandardButton which)
{
    return dialog.findChild<QDialogButtonBox *>()->button(which);
}

// Null as long as the dialog has not made this message, which is how tests check that none came.
QMessageBox *changedMessage(const QDialog &dialog)
{
    return dialog.findChild<QMessageBox *>(QStringLiteral("vy_language_changed"));
}

// The language buttons of a shown dialog, from the top: the primary language first.
QList<VyLanguageButton *> languageButtons(const QDialog &dialog)
{
    QList<VyLanguageButton *> buttons;
    for (VyLanguageButton *button : dialog.findChildren<VyLanguageButton *>()) {
        if (button->isVisibleTo(&dialog)) { // a removed row is hidden until it goes
            buttons.append(button);
        }
    }
    // findChildren() follows the object tree, not the screen. Each button sits in the widget of
    // its own row, so its y() says nothing about the others, and the positions are compared in
    // window coordinates.
    std::sort(buttons.begin(), buttons.end(), [](const QWidget *a, const QWidget *b) {
        return a->mapTo(a->window(), QPoint()).y() < b->mapTo(b->window(), QPoint()).y();
    });
    return buttons;
}

// Opens the menu of \a button and clicks the entry of \a code, as the user would.
void pick(VyLanguageButton *button, const QString &code)
{
    QMenu *menu = button->findChild<QPushButton *>()->menu();
    menu->popup(QPoint(0, 0));
    QVERIFY(QTest::qWaitForWindowExposed(menu));
    for (QAction *action : menu->actions()) {
        // Compares the code in the action's data, as the shown name depends on the language in
        // use.
        if (action->data().toString() == code) {
            QTest::mouseClick(menu, Qt::LeftButton, Qt::NoModifier, menu->actionGeometry(action).center());
            return;
        }
    }
    QFAIL("no such entry");
}

void show(QDialog &dialog)
{
    dialog.show();
    // Keys, shortcuts and QApplication::focusWidget() depend on an active window, so being exposed
    // is not enough here.
    QVERIFY(QTest::qWaitForWindowActive(&dialog));
}
} // namespace

void tst_VyLanguageDialog::init()
{
    m_folders = new LanguageTestFolders;
    installShippedEntry(QStringLiteral("de"));
    installShippedEntry(QStringLiteral("en_US"));
}

void tst_VyLanguageDialog::cleanup()
{
    // Done while m_folders, and the test environment in it, still exists.
    localeGroup().deleteGroup();
    delete m_folders;
    m_folders = nullptr;
}

// A stored choice wins over LANGUAGE, and LANGUAGE wins over the system's language. A null byte
// array stands for a variable that is not set.
void tst_VyLanguageDialog::opensWithTheStoredLanguagesOrTheSystemsLanguage_data()
{
    QTest::addColumn<QString>("stored");
    QTest::addColumn<QByteArray>("environment"); // LANGUAGE
    QTest::addColumn<QStringList>("shown");

    QTest::newRow("nothing stored: the system's")
        << QString() << QByteArray() << QStringList { QStringLiteral("en_US") };
    QTest::newRow("a primary language") << QStringLiteral("de") << QByteArray("en_US")
                                        << QStringList { QStringLiteral("de") };
    QTest::newRow("with fallbacks") << QStringLiteral("de:en_US") << QByteArray()
                                    << QStringList { QStringLiteral("de"), QStringLiteral("en_US") };
    // A stored language without an entry file is still shown and keeps its place, so opening the
    // dialog does not lose it.
    QTest::newRow("one not installed") << QStringLiteral("fr:de") << QByteArray()
                                       << QStringList { QStringLiteral("fr"), QStringLiteral("de") };
    QTest::newRow("nothing stored: the environment's")
        << QString() << QByteArray("fr:en_US") << QStringList { QStringLiteral("fr"), QStringLiteral("en_US") };
    // Each part between colons is judged alone: the path, $HOME and the part with a line break are
    // dropped, and fr is kept.
    QTest::newRow("nothing stored: the environment's language codes only")
        << QString() << QByteArray("../../etc:fr:$HOME:x\ny") << QStringList { QStringLiteral("fr") };
}

void tst_VyLanguageDialog::opensWithTheStoredLanguagesOrTheSystemsLanguage()
{
    QFETCH(QString, stored);
    QFETCH(QByteArray, environment);
    QFETCH(QStringList, shown);
    const auto setLanguage = [](const QByteArray &value) {
        value.isNull() ? qunsetenv("LANGUAGE") : qputenv("LANGUAGE", value);
    };
    // A null array records that the variable was not set, so the guard removes it again instead of
    // leaving it empty.
    const QByteArray before = qEnvironmentVariableIsSet("LANGUAGE") ? qgetenv("LANGUAGE") : QByteArray();
    const auto restore = qScopeGuard([&] { setLanguage(before); });
    setLanguage(environment);
    // Skipped for the "nothing stored" rows, so the key does not exist at all in them.
    if (!stored.isEmpty()) {
        store(stored);
    }
    VyLanguageDialog dialog;
    show(dialog);
    QCOMPARE(dialog.languages(), shown);
    QCOMPARE(languageButtons(dialog).size(), shown.size());
    QCOMPARE(dialog.windowTitle(), QStringLiteral("Configure Language"));
}

void tst_VyLanguageDialog::okStoresTheChoiceForTheNextStartAndSaysSo()
{
    VyLanguageDialog dialog;
    show(dialog);
    // Changes the first row to de. The row added next comes up with en_US, which makes the list
    // de, en_US and the stored text "de:en_US".
    pick(languageButtons(dialog).constFirst(), QStringLiteral("de"));
    QTest::keyClick(&dialog, Qt::Key_F, Qt::AltModifier); // Add &Fallback Language
    QTRY_COMPARE(dialog.languages(), (QStringList { QStringLiteral("de"), QStringLiteral("en_US") }));

    QTest::mouseClick(standardButton(dialog, QDialogButtonBox::Ok), Qt::LeftButton);
    // Read without waiting: the choice is stored by the click on OK, before the message is
    // answered.
    QCOMPARE(localeGroup().readEntry(QStringLiteral("Language"), QString()), QStringLiteral("de:en_US"));
    QTRY_VERIFY(changedMessage(dialog));
    QCOMPARE(changedMessage(dialog)->text(),
             QStringLiteral("The language for this application has been changed. The change will take effect the next "
                            "time the application is started."));
    QVERIFY(dialog.isVisible()); // until the message is read
    // Return presses the message's default button, and with that the dialog finishes as accepted.
    QTest::keyClick(changedMessage(dialog), Qt::Key_Return);
    QTRY_VERIFY(!dialog.isVisible());
    QCOMPARE(dialog.result(), int(QDialog::Accepted));

    // The next start: the application applies the choice before it builds its windows.
    const auto restore = qScopeGuard([] { VyLocalizedString::setLanguages({}); });
    // Sets the languages of the whole process. Without the guard above, later tests would meet
    // German texts where they compare English ones.
    QVERIFY(VyLanguageDialog::applyStoredLanguages());
    QCOMPARE(VyLocalizedString::languages(), (QStringList { QStringLiteral("de"), QStringLiteral("en_US") }));
    QCOMPARE(vyi18ndc("vyprefpanes5", "@title:window", "Configure Language").toString(),
             QStringLiteral("Anwendungssprache festlegen"));
}

void tst_VyLanguageDialog::dialogThatTheApplicationDeletesWhenAcceptedGoesSafely()
{
    // The dialog finishes once its message is read: deleting it then takes the message
    // with it, which must be done with its click by then (valgrind sees it otherwise).
    QPointer<VyLanguageDialog> dialog = new VyLanguageDialog;
    // Deletes the dialog from within its own finished() signal, the hardest moment for it. The
    // QPointer turns null by itself, which the last check waits for.
    connect(dialog, &QDialog::finished, this, [&dialog] { delete dialog.data(); });
    show(*dialog);
    pick(languageButtons(*dialog).constFirst(), QStringLiteral("de"));
    QTest::mouseClick(standardButton(*dialog, QDialogButtonBox::Ok), Qt::LeftButton);
    QTRY_VERIFY(changedMessage(*dialog));
    QTest::mouseClick(changedMessage(*dialog)->button(QMessageBox::Ok), Qt::LeftButton);
    QTRY_VERIFY(!dialog);
}

void tst_VyLanguageDialog::unchangedChoiceClosesWithoutMessage()
{
    store(QStringLiteral("de"));
    VyLanguageDialog dialog;
    show(dialog);
    QTest::mouseClick(standardButton(dialog, QDialogButtonBox::Ok), Qt::LeftButton);
    // No waiting here, because without a message to read the dialog closes within the click.
    QVERIFY(!dialog.isVisible());
    QVERIFY(!changedMessage(dialog));
    QCOMPARE(VyLanguageDialog::storedLanguages(), QStringList { QStringLiteral("de") });
}

void tst_VyLanguageDialog::choiceThatCannotBeStoredKeepsTheDialogOpen()
{
    // The settings file cannot be written: a folder has its name.
    const QString file = QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) + QLatin1Char('/')
        + QCoreApplication::applicationName() + QStringLiteral("rc");
    // A folder at this path keeps a settings file from being opened for writing, whatever rights
    // the user has.
    QVERIFY(QDir().mkpath(file));
    // Without this, the tests that follow could not store anything either.
    const auto removeFolder = qScopeGuard([file] { QDir(file).removeRecursively(); });
    VyLanguageDialog dialog;
    show(dialog);
    pick(languageButtons(dialog).constFirst(), QStringLiteral("de"));
    QTest::mouseClick(standardButton(dialog, QDialogButtonBox::Ok), Qt::LeftButton);
    // A message of its own, so the user is not told that the language changed. The dialog stays
    // open and the choice is not lost.
    QTRY_VERIFY(dialog.findChild<QMessageBox *>(QStringLiteral("vy_language_not_stored")));
    QVERIFY(!changedMessage(dialog));
    QVERIFY(dialog.isVisible());
}

void tst_VyLanguageDialog::restoreDefaultsRemovesTheStoredChoice()
{
    store(QStringLiteral("de:en_US"));
    VyLanguageDialog dialog;
    show(dialog);
    QTest::mouseClick(standardButton(dialog, QDialogButtonBox::RestoreDefaults), Qt::LeftButton);
    // Back to the system's language in a single row. The stored value is checked after OK below.
    QCOMPARE(dialog.languages(), QStringList { QStringLiteral("en_US") });
    QCOMPARE(languageButtons(dialog).size(), 1);

    QTest::mouseClick(standardButton(dialog, QDialogButtonBox::Ok), Qt::LeftButton);
    // The key is removed and not written as "en_US", so the application follows the system again.
    // applyStoredLanguages() then has nothing to apply and returns false.
    QVERIFY(!localeGroup().hasKey(QStringLiteral("Language")));
    QTRY_VERIFY(changedMessage(dialog));
    QVERIFY(!VyLanguageDialog::applyStoredLanguages());
}

void tst_VyLanguageDialog::removingAFallbackKeepsTheOthersInOrder()
{
    store(QStringLiteral("de:en_US:fr"));
    VyLanguageDialog dialog;
    show(dialog);
    const QList<VyLanguageButton *> buttons = languageButtons(dialog);
    QCOMPARE(buttons.size(), 3);
    // The middle row, en_US. Searching direct children finds the row's Remove button and passes
    // over the push button inside the language button, which is one level deeper.
    auto *remove = buttons.at(1)->parentWidget()->findChild<QPushButton *>(QString(), Qt::FindDirectChildrenOnly);
    remove->setFocus();
    QTest::keyClick(remove, Qt::Key_Space);
    QCOMPARE(dialog.languages(), (QStringList { QStringLiteral("de"), QStringLiteral("fr") }));
    // The list is fetched anew from here on, since the pointer to the removed row's button may no
    // longer be valid.
    QCOMPARE(languageButtons(dialog).size(), 2);

    // Tab goes down the rows: the primary language, the fallback and its Remove, Add.
    QWidget *add = dialog.findChild<QPushButton *>(QStringLiteral("vy_language_add"));
    // The focused Remove button went with its row, so the focus has to move to a widget that
    // stays.
    QCOMPARE(QApplication::focusWidget(), add);
    languageButtons(dialog).constFirst()->setFocus();
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), languageButtons(dialog).at(1)->findChild<QPushButton *>());
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    // Remove is recognised by its parent, the row it shares with the language button. The first
    // row has no such stop, as Tab went from it straight to the second.
    QCOMPARE(QApplication::focusWidget()->parentWidget(), languageButtons(dialog).at(1)->parentWidget());
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), add);
}

void tst_VyLanguageDialog::storedLanguagesAreLanguageCodesOnly_data()
{
    QTest::addColumn<QString>("stored");
    QTest::addColumn<QStringList>("languages");

    // Territory, modifier and codeset are all allowed parts of a code and are kept as written.
    QTest::newRow("gettext codes") << QStringLiteral("pt_BR:sr@latin:zh_CN.UTF-8:de")
                                   << QStringList { QStringLiteral("pt_BR"), QStringLiteral("sr@latin"),
                                                    QStringLiteral("zh_CN.UTF-8"), QStringLiteral("de") };
    // The blanks around de are trimmed, the empty part is skipped and the second de is dropped,
    // which leaves de, fr.
    QTest::newRow("blanks, empty and repeated entries")
        << QStringLiteral(" de ::fr:de") << QStringList { QStringLiteral("de"), QStringLiteral("fr") };
    // A bad part is dropped whole and not cut down to its good beginning: "de]=1" does not become
    // de, nor "fr;rm" fr.
    QTest::newRow("paths and other text")
        << QStringLiteral("../../etc:de]=1:$HOME:fr;rm:it") << QStringList { QStringLiteral("it") };
    QTest::newRow("nothing") << QString() << QStringList();
}

void tst_VyLanguageDialog::storedLanguagesAreLanguageCodesOnly()
{
    QFETCH(QString, stored);
    QFETCH(QStringList, languages);
    store(stored);
    QCOMPARE(VyLanguageDialog::storedLanguages(), languages);
}

void tst_VyLanguageDialog::mnemonicsDoNotClash_data()
{
    // Also supplies the "languages" column that the test fetches.
    VyMnemonics::addLanguageRows();
}

void tst_VyLanguageDialog::mnemonicsDoNotClash()
{
    QFETCH(QStringList, languages);
    // Needs a name: a temporary would be gone at the end of this line, before the dialog builds
    // its texts.
    const VyMnemonics::Languages scope(languages);
    // Two languages, so that a fallback row with its Remove button takes part in the check.
    store(QStringLiteral("de:en_US"));
    VyLanguageDialog dialog;
    show(dialog);
    VyMnemonics::verifyNoClashes(&dialog);
}

QTEST_MAIN(tst_VyLanguageDialog)
#include "tst_vylanguagedialog.moc"
