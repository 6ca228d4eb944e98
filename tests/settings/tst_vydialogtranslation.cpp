// SPDX-FileCopyrightText: 2026 The VyPrefPanes developers
// SPDX-License-Identifier: MIT

#include "dialogtestsettings.h"

#include <vyconfigdialog.h>
#include <vylocalizedstring.h>
#include <vypagedialog.h>
#include <vystandardguiitem.h>
#include <vytipdatabase.h>
#include <vytipdialog.h>

#include <QApplication>
#include <QDialogButtonBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include <memory>

// Runs with LANGUAGE=de against the library's own German catalog: Qt's stock button texts
// stay English here (no Qt translations are installed), so every German text below comes
// from our catalog.
class tst_VyDialogTranslation : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void everyStandardButtonHasAGermanItem_data();
    void everyStandardButtonHasAGermanItem();
    void everyDialogShowsItsButtonsInGerman_data();
    void everyDialogShowsItsButtonsInGerman();
    void buttonTextsOfTheApplicationStay();
    void settingsSearchSpeaksTheLanguageChosen();

private:
    // A member of the test object, so it covers all slots here, including those that build their
    // dialogs without any fixture.
    VyTestEnvironment m_environment;
};

namespace
{
// Sorted, so that the layout of a button box, which varies with the platform's style, does not
// matter. The order is by character code: "&" comes before letters, so "&Standard" precedes
// "A&nwenden".
QStringList buttonTexts(const QWidget *dialog)
{
    QStringList texts;
    const QList<QPushButton *> buttons = dialog->findChildren<QPushButton *>();
    for (const QPushButton *button : buttons) {
        texts.append(button->text());
    }
    texts.sort();
    return texts;
}

// The kinds are the strings of the "kind" column; one that is neither of the first two yields the
// tip dialog. The skeleton is used by the settings dialog alone.
std::unique_ptr<QDialog> createDialog(const QString &kind, VyCoreConfigSkeleton *skeleton)
{
    if (kind == QLatin1String("settings dialog")) {
        return std::make_unique<VyConfigDialog>(nullptr, QStringLiteral("translated"), skeleton);
    }
    if (kind == QLatin1String("page dialog")) {
        // The application fills the page dialog's box after construction.
        auto dialog = std::make_unique<VyPageDialog>();
        dialog->buttonBox()->setStandardButtons(QDialogButtonBox::Ok | QDialogButtonBox::Cancel
                                                | QDialogButtonBox::Close | QDialogButtonBox::Reset);
        return dialog;
    }
    return std::make_unique<VyTipDialog>(new VyTipDatabase(QStringList()), nullptr);
}
} // namespace

// The accelerator is part of the expected text. It also tells Abort, "A&bbrechen", from Cancel,
// "&Abbrechen", which are the same word in German, so a mix-up of the two would be noticed.
void tst_VyDialogTranslation::everyStandardButtonHasAGermanItem_data()
{
    QTest::addColumn<int>("button"); // a QDialogButtonBox::StandardButton
    QTest::addColumn<QString>("text");
    QTest::newRow("Ok") << int(QDialogButtonBox::Ok) << QStringLiteral("&OK");
    QTest::newRow("Save") << int(QDialogButtonBox::Save) << QStringLiteral("&Speichern");
    QTest::newRow("SaveAll") << int(QDialogButtonBox::SaveAll) << QStringLiteral("&Alle speichern");
    QTest::newRow("Open") << int(QDialogButtonBox::Open) << QStringLiteral("Ö&ffnen");
    QTest::newRow("Yes") << int(QDialogButtonBox::Yes) << QStringLiteral("&Ja");
    QTest::newRow("YesToAll") << int(QDialogButtonBox::YesToAll) << QStringLiteral("Ja für &alle");
    QTest::newRow("No") << int(QDialogButtonBox::No) << QStringLiteral("&Nein");
    QTest::newRow("NoToAll") << int(QDialogButtonBox::NoToAll) << QStringLiteral("Nein für a&lle");
    QTest::newRow("Abort") << int(QDialogButtonBox::Abort) << QStringLiteral("A&bbrechen");
    QTest::newRow("Retry") << int(QDialogButtonBox::Retry) << QStringLiteral("&Wiederholen");
    QTest::newRow("Ignore") << int(QDialogButtonBox::Ignore) << QStringLiteral("&Ignorieren");
    QTest::newRow("Close") << int(QDialogButtonBox::Close) << QStringLiteral("&Schließen");
    QTest::newRow("Cancel") << int(QDialogButtonBox::Cancel) << QStringLiteral("&Abbrechen");
    QTest::newRow("Discard") << int(QDialogButtonBox::Discard) << QStringLiteral("&Verwerfen");
    QTest::newRow("Help") << int(QDialogButtonBox::Help) << QStringLiteral("&Hilfe");
    QTest::newRow("Apply") << int(QDialogButtonBox::Apply) << QStringLiteral("A&nwenden");
    QTest::newRow("Reset") << int(QDialogButtonBox::Reset) << QStringLiteral("&Zurücksetzen");
    QTest::newRow("RestoreDefaults") << int(QDialogButtonBox::RestoreDefaults) << QStringLiteral("&Standard");
}

// Checks two routes to the same text: the standard item asked for directly, and a box that starts
// with Qt's own text and is translated afterwards.
void tst_VyDialogTranslation::everyStandardButtonHasAGermanItem()
{
    QFETCH(int, button);
    QFETCH(QString, text);
    const auto which = QDialogButtonBox::StandardButton(button);
    QCOMPARE(VyStandardGuiItem::standardButton(which).text(), text);

    // A box with just this one button, so each row tests a single translation.
    QDialogButtonBox box(which);
    VyStandardGuiItem::translateButtonBox(&box);
    QCOMPARE(box.button(which)->text(), text);
}

// The lists must be in the order that buttonTexts() sorts into, or the comparison fails even with
// the right texts.
void tst_VyDialogTranslation::everyDialogShowsItsButtonsInGerman_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QStringList>("texts"); // sorted
    QTest::newRow("settings dialog") << "settings dialog"
                                     << QStringList { QStringLiteral("&Abbrechen"), QStringLiteral("&Hilfe"),
                                                      QStringLiteral("&OK"), QStringLiteral("&Standard"),
                                                      QStringLiteral("A&nwenden") };
    // These are the four buttons createDialog() puts into the box; a change there has to be
    // repeated here.
    QTest::newRow("page dialog") << "page dialog"
                                 << QStringList { QStringLiteral("&Abbrechen"), QStringLiteral("&OK"),
                                                  QStringLiteral("&Schließen"), QStringLiteral("&Zurücksetzen") };
    QTest::newRow("tip dialog") << "tip dialog"
                                << QStringList { QStringLiteral("&Nächster"), QStringLiteral("&Schließen"),
                                                 QStringLiteral("&Vorheriger") };
}

void tst_VyDialogTranslation::everyDialogShowsItsButtonsInGerman()
{
    QFETCH(QString, kind);
    QFETCH(QStringList, texts);
    // Declared before the dialog and so destroyed after it, because the settings dialog works with
    // this skeleton.
    DialogTestSettings settings;
    const std::unique_ptr<QDialog> dialog = createDialog(kind, settings.skeleton.get());
    dialog->show();
    // Polled because the texts may be replaced only when the event loop runs, as for the page
    // dialog, whose box is filled after its construction.
    QTRY_COMPARE(buttonTexts(dialog.get()), texts);

    // A language change makes Qt put its own texts back into a button box: ours return.
    QCoreApplication::sendPostedEvents();
    // Sets German again, so the expected texts stay the same and only the language change itself
    // is put to the test.
    VyLocalizedString::setLanguages({ QStringLiteral("de") });
    // A null receiver means the pending events of all objects, here limited to language changes.
    // They are delivered now instead of at some later turn of the event loop.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LanguageChange);
    QTRY_COMPARE(buttonTexts(dialog.get()), texts);
}

void tst_VyDialogTranslation::buttonTextsOfTheApplicationStay()
{
    VyPageDialog dialog;
    QDialogButtonBox *box = dialog.buttonBox();
    box->setStandardButtons(QDialogButtonBox::Ok | QDialogButtonBox::Cancel);
    // Set before the event loop has run, so the later translation finds one button with the
    // application's text and one with Qt's own.
    box->button(QDialogButtonBox::Ok)->setText(QStringLiteral("&Umbenennen"));
    // Waiting for Cancel shows that the translation has taken place. Only then does the unchanged
    // text of the OK button prove anything.
    QTRY_COMPARE(box->button(QDialogButtonBox::Cancel)->text(), QStringLiteral("&Abbrechen"));
    QCOMPARE(box->button(QDialogButtonBox::Ok)->text(), QStringLiteral("&Umbenennen"));
}

void tst_VyDialogTranslation::settingsSearchSpeaksTheLanguageChosen()
{
    DialogTestSettings settings;
    VyConfigDialog dialog(nullptr, QStringLiteral("search"), settings.skeleton.get());
    dialog.setSearchEnabled(true);
    dialog.show();
    auto *field = dialog.findChild<QLineEdit *>(QStringLiteral("vy_configdialog_search"));
    QCOMPARE(field->placeholderText(), QStringLiteral("Einstellungen durchsuchen"));
    QCOMPARE(field->accessibleName(), QStringLiteral("Einstellungen durchsuchen"));
    // A query without matches brings up the note, the third text of the search that has to be
    // translated.
    QTest::keyClicks(field, QStringLiteral("zzz"));
    const auto *note = dialog.findChild<QLabel *>(QStringLiteral("vy_pagedialog_placeholder"));
    QVERIFY(note);
    QCOMPARE(note->text(), QStringLiteral("Keine Einstellung passt zu „zzz“"));

    // English has no catalog: the source texts come back, at the language change.
    VyLocalizedString::setLanguages({ QStringLiteral("en") });
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LanguageChange);
    QCOMPARE(field->placeholderText(), QStringLiteral("Search settings"));
    // The query was not typed again: the note on display is rewritten in the new language and
    // still quotes "zzz".
    QCOMPARE(note->text(), QStringLiteral("No settings match \"zzz\""));
    // The language is set for the whole process, not for one dialog, so German is restored for
    // whatever runs after this test.
    VyLocalizedString::setLanguages({ QStringLiteral("de") });
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LanguageChange);
}

QTEST_MAIN(tst_VyDialogTranslation)
#include "tst_vydialogtranslation.moc"
