// SPDX-FileCopyrightText: 2026 The VyPrefPanes developers
// SPDX-License-Identifier: MIT

#include <vyaboutdata.h>
#include <vymnemonics.h>
#include <vyreportbugdialog.h>
#include <vyurlrecorder.h>

#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <QUrlQuery>

// Checks how a program's bug address becomes the URL of a report, and how the dialog presents that
// report. The URL tests call the static reportUrl() directly; the dialog tests then rely on it,
// comparing what the button opens with what reportUrl() returns for the same data. Facts such as
// the Qt version are read back from the form by their label. The expected windowing system is
// "offscreen", so the tests have to run on that Qt platform.
class tst_VyReportBugDialog : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void reportUrlFollowsTheBugAddress_data();
    void reportUrlFollowsTheBugAddress();
    void dialogNamesWhatAReportNeedsAndOpensTheAddress_data();
    void dialogNamesWhatAReportNeedsAndOpensTheAddress();
    void withoutAddressNothingCanBeOpened();
    void mnemonicsDoNotClash_data();
    void mnemonicsDoNotClash();
};

namespace
{
VyAboutData editorData(const QString &bugAddress)
{
    VyAboutData about(QStringLiteral("vyeditor"), QStringLiteral("Editor"), QStringLiteral("2.4.1"));
    about.setBugAddress(bugAddress);
    return about;
}

// The value the dialog shows beside \a label.
QString factOf(const QDialog &dialog, const QString &label)
{
    const QFormLayout *form = dialog.findChild<QFormLayout *>();
    for (int row = 0; row < form->rowCount(); ++row) {
        // A row whose label position holds another kind of widget gives null here and is passed
        // over.
        const auto *name = qobject_cast<QLabel *>(form->itemAt(row, QFormLayout::LabelRole)->widget());
        if (name && name->text() == label) {
            return qobject_cast<QLabel *>(form->itemAt(row, QFormLayout::FieldRole)->widget())->text();
        }
    }
    // An unknown label yields an empty string, which the tests' comparisons then report as a
    // failure.
    return QString();
}

QPushButton *reportButton(const QDialog &dialog)
{
    return dialog.findChild<QPushButton *>(QStringLiteral("vy_reportbug_open"));
}
} // namespace

void tst_VyReportBugDialog::reportUrlFollowsTheBugAddress_data()
{
    QTest::addColumn<QString>("address");
    QTest::addColumn<QString>("url"); // without the query; empty: no URL
    QTest::addColumn<bool>("mail");

    QTest::newRow("an e-mail address") << "bugs@editor.example.org"
                                       << "mailto:bugs@editor.example.org" << true;
    QTest::newRow("a mailto URL") << "mailto:bugs@editor.example.org"
                                  << "mailto:bugs@editor.example.org" << true;
    // The spaces around the address are deliberate: they have to be gone from the URL, while the
    // query of the address stays.
    QTest::newRow("a web address") << " https://editor.example.org/bugs/new?component=ui "
                                   << "https://editor.example.org/bugs/new?component=ui" << false;
    QTest::newRow("none") << ""
                          << "" << false;
    QTest::newRow("neither") << "the usual place"
                             << "" << false;
    QTest::newRow("a file") << "file:///etc/passwd"
                            << "" << false;
    // A plain mail address may not bring a query along, as that could add recipients the user did
    // not choose.
    QTest::newRow("more addresses smuggled in") << "bugs@example.org?cc=all@example.org"
                                                << "" << false;
    // A comma would make this two recipients, so it is refused as well.
    QTest::newRow("more recipients") << "a@example.org,b@example.org"
                                     << "" << false;
}

void tst_VyReportBugDialog::reportUrlFollowsTheBugAddress()
{
    QFETCH(QString, address);
    QFETCH(QString, url);
    QFETCH(bool, mail);

    const QString trimmed = address.trimmed();
    // A refused address must be reported with its trimmed text, while an empty one is simply
    // absent and gives no warning. The message has to be announced before the call, and the test
    // fails if it never comes.
    if (url.isEmpty() && !trimmed.isEmpty()) {
        QTest::ignoreMessage(
            QtWarningMsg,
            qPrintable(QStringLiteral("The bug address \"%1\" is neither a web nor an e-mail address").arg(trimmed)));
    }
    const QUrl report = VyReportBugDialog::reportUrl(editorData(address));
    QCOMPARE(report.isValid(), !url.isEmpty());
    if (url.isEmpty()) {
        return;
    }
    // A web address is passed on unchanged, with its own query and without the prepared subject
    // and text that mail gets.
    if (!mail) {
        QCOMPARE(report.toString(), url);
        return;
    }
    QCOMPARE(report.toString(QUrl::RemoveQuery), url);
    const QUrlQuery query(report);
    // Decoding fully turns the percent codes of the mail URL back into the spaces and line breaks
    // compared here.
    QCOMPARE(query.queryItemValue(QStringLiteral("subject"), QUrl::FullyDecoded),
             QStringLiteral("Bug report: Editor 2.4.1"));
    const QString body = query.queryItemValue(QStringLiteral("body"), QUrl::FullyDecoded);
    // Stops before the name of the operating system, which depends on the machine running the
    // test.
    QVERIFY2(body.startsWith(QStringLiteral("Application: Editor 2.4.1\nQt: %1\nOperating system: ")
                                 .arg(QString::fromLatin1(qVersion()))),
             qPrintable(body));
    QVERIFY(body.contains(QLatin1String("\nWindowing system: offscreen\n")));
}

void tst_VyReportBugDialog::dialogNamesWhatAReportNeedsAndOpensTheAddress_data()
{
    QTest::addColumn<QString>("address");
    QTest::addColumn<QString>("scheme");
    QTest::newRow("web") << "https://editor.example.org/bugs"
                         << "https";
    QTest::newRow("mail") << "bugs@editor.example.org"
                          << "mailto";
}

void tst_VyReportBugDialog::dialogNamesWhatAReportNeedsAndOpensTheAddress()
{
    QFETCH(QString, address);
    QFETCH(QString, scheme);

    // Has to be in place before the button is pressed, so that the address is recorded under its
    // scheme.
    VyUrlRecorder opener(scheme);
    VyReportBugDialog dialog(editorData(address));
    QCOMPARE(dialog.windowTitle(), QStringLiteral("Report Bug"));
    QCOMPARE(factOf(dialog, QStringLiteral("Application:")), QStringLiteral("Editor 2.4.1"));
    QCOMPARE(factOf(dialog, QStringLiteral("Qt:")), QString::fromLatin1(qVersion()));
    QCOMPARE(factOf(dialog, QStringLiteral("Windowing system:")), QStringLiteral("offscreen"));
    QVERIFY(!factOf(dialog, QStringLiteral("Operating system:")).isEmpty());

    dialog.show();
    // The shortcut below goes through the window's mnemonics, which work just in an active window.
    QVERIFY(QTest::qWaitForWindowActive(&dialog));
    QTest::keyClick(&dialog, Qt::Key_R, Qt::AltModifier); // &Report Bug
    // Keeps the event loop running until the address arrives, or fails after the time limit.
    QTRY_COMPARE(opener.urls.size(), 1);
    QCOMPARE(opener.urls.constFirst(), VyReportBugDialog::reportUrl(editorData(address)));
    // Opening the address leaves the dialog up, so the user can still read the facts in it.
    QVERIFY(dialog.isVisible());
}

// Without an address the button is disabled and a sentence gives the reason, but the facts about
// the program are still listed.
void tst_VyReportBugDialog::withoutAddressNothingCanBeOpened()
{
    VyReportBugDialog dialog(editorData(QString()));
    QVERIFY(!reportButton(dialog)->isEnabled());
    bool said = false;
    // The sentence has no object name to look for, so every label is searched for it.
    for (const QLabel *label : dialog.findChildren<QLabel *>()) {
        said = said || label->text() == QLatin1String("Editor does not say where to report bugs.");
    }
    QVERIFY(said);
    QCOMPARE(factOf(dialog, QStringLiteral("Application:")), QStringLiteral("Editor 2.4.1"));
}

void tst_VyReportBugDialog::mnemonicsDoNotClash_data()
{
    VyMnemonics::addLanguageRows();
}

void tst_VyReportBugDialog::mnemonicsDoNotClash()
{
    QFETCH(QStringList, languages);
    // Must outlive the dialog, whose texts are made while these languages are in force.
    const VyMnemonics::Languages scope(languages);
    VyReportBugDialog dialog(editorData(QStringLiteral("bugs@editor.example.org")));
    VyMnemonics::verifyNoClashes(&dialog);
}

// Provides the QApplication and runs the slots; the moc include must follow the class it belongs
// to.
QTEST_MAIN(tst_VyReportBugDialog)
#include "tst_vyreportbugdialog.moc"
