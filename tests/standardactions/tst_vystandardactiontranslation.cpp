// SPDX-FileCopyrightText: 2026 The VyPrefPanes developers
// SPDX-License-Identifier: MIT

#include <vylocalizedstring.h>
#include <vystandardaction.h>
#include <vytestenvironment.h>

#include <QAction>
#include <QGuiApplication>
#include <QTest>

using namespace VyStandardAction;

// Runs with LANGUAGE=de against the small catalog of tests/data/standardactions/de.po.
class tst_VyStandardActionTranslation : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void actionTextsAreTranslated_data();
    void actionTextsAreTranslated();
    void stdNamesAreTranslatedWithEmptyPlaceholder();

private:
    // Lives as long as the test object, so test mode is on before initTestCase() runs and the
    // folders are emptied at the start and end of the run, not between rows.
    VyTestEnvironment m_environment;
};

void tst_VyStandardActionTranslation::initTestCase()
{
    // The expected German texts come from this catalog folder, so it is bound here, before the
    // first row runs.
    VyLocalizedString::bindDomain("vyprefpanes5", QStringLiteral(VY_TEST_BINARY_DIR "/locale"));
    // The Preferences row expects this name at the front of its text and tooltip.
    QGuiApplication::setApplicationDisplayName(QStringLiteral("Editor"));
}

void tst_VyStandardActionTranslation::actionTextsAreTranslated_data()
{
    // Selects the function under test: true calls paste() or selectAll(), false calls create()
    // with the id.
    QTest::addColumn<bool>("automatic");
    QTest::addColumn<int>("id");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("toolTip");

    QTest::newRow("label and tooltip") << false << int(OpenNew) << QStringLiteral("&Neu")
                                       << QStringLiteral("Neues Dokument erstellen");
    QTest::newRow("untranslated text keeps its source")
        << false << int(Open) << QStringLiteral("&Open...") << QStringLiteral("Open an existing document");
    // The tooltip is the translated text without its ampersand, with the application name filled
    // in as well.
    QTest::newRow("application name put into the translation")
        << false << int(Preferences) << QStringLiteral("Editor &einrichten …") << QStringLiteral("Editor einrichten …");
    QTest::newRow("text with a context") << false << int(Back) << QStringLiteral("&Zurück") << QStringLiteral("Zurück");
    // Together with the row before: Back becomes "&Zurück" while DocumentBack keeps "&Back", so a
    // translation bound to a context must not reach the same text without one.
    QTest::newRow("same text without the context")
        << false << int(DocumentBack) << QStringLiteral("&Back") << QStringLiteral("Go back in document");
    QTest::newRow("automatic paste") << true << int(Paste) << QStringLiteral("&Einfügen")
                                     << QStringLiteral("Inhalt der Zwischenablage einfügen");
    QTest::newRow("automatic select all")
        << true << int(SelectAll) << QStringLiteral("&Alles auswählen") << QStringLiteral("Alles auswählen");
}

void tst_VyStandardActionTranslation::actionTextsAreTranslated()
{
    QFETCH(bool, automatic);
    QFETCH(int, id);
    QFETCH(QString, text);
    QFETCH(QString, toolTip);

    QObject parent;
    QAction *action = nullptr;
    if (automatic) {
        // An automatic row with an id other than Paste ends up in selectAll(), so a row for a
        // third function needs a branch here.
        action = id == Paste ? paste(&parent) : selectAll(&parent);
    } else {
        action = create(StandardAction(id), nullptr, nullptr, &parent);
    }
    // Leaves the function on a null action, before the comparisons below use it.
    QVERIFY(action);
    QCOMPARE(action->text(), text);
    QCOMPARE(action->toolTip(), toolTip);
}

void tst_VyStandardActionTranslation::stdNamesAreTranslatedWithEmptyPlaceholder()
{
    const QStringList names = stdNames();
    // A fixed count, to be changed together with the number of names that stdNames() returns.
    QCOMPARE(names.size(), 66);
    QCOMPARE(names.first(), QStringLiteral("&Neu"));
    // The leading space is what remains before the text when the placeholder is filled with
    // nothing, even though initTestCase() set the name "Editor".
    QVERIFY(names.contains(QStringLiteral(" &einrichten …")));
    QVERIFY(names.contains(QStringLiteral("&Open...")));
}

QTEST_MAIN(tst_VyStandardActionTranslation)
#include "tst_vystandardactiontranslation.moc"
