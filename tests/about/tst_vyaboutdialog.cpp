// SPDX-FileCopyrightText: 2026 The VyPrefPanes developers
// SPDX-License-Identifier: MIT

#include <vyaboutdata.h>
#include <vyaboutdialog.h>
#include <vyaboutvyradialog.h>
#include <vymnemonics.h>
#include <vyprefpanesversion.h>
#include <vyurlrecorder.h>

#include <QApplication>
#include <QLabel>
#include <QScrollArea>
#include <QTabWidget>
#include <QTest>

// Builds the about dialogs from small sets of program data and reads back the rich text of their
// labels, so the tests check markup and links as well as wording. The helpers find the tab widget
// by its object name and go from there to the label of a page, which the tests address by tab
// index. Test functions with a partner ending in _data run once per row of that partner. The
// keyboard test also needs a shown, active window; the others inspect dialogs that are never
// shown.
class tst_VyAboutDialog : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void tabsShowWhatTheAboutDataHas_data();
    void tabsShowWhatTheAboutDataHas();
    void aboutTabNamesTheVersionsAndAddresses();
    void givenTextsAreShownAsText();
    void licenseTextNamesTheLicenseAndLinksItsOfficialText_data();
    void licenseTextNamesTheLicenseAndLinksItsOfficialText();
    void linksOpenFromTheKeyboard();
    void aboutVyraNamesTheLibrariesTheirVersionAndHomePage();
    void mnemonicsDoNotClash_data();
    void mnemonicsDoNotClash();
};

namespace
{
// The other helpers use the result unchecked, so they count on the dialog having a tab widget with
// this object name.
QTabWidget *tabsOf(const QDialog &dialog)
{
    return dialog.findChild<QTabWidget *>(QStringLiteral("vy_about_tabs"));
}

// The titles keep their mnemonic markers, so the first one reads "&About" rather than "About".
QStringList tabTitles(const QDialog &dialog)
{
    QStringList titles;
    for (int i = 0; i < tabsOf(dialog)->count(); ++i) {
        titles.append(tabsOf(dialog)->tabText(i));
    }
    return titles;
}

// Expects each page to be a scroll area and returns the first label inside it. Indexes shift with
// the data: tab 1 holds the authors if there are any, otherwise the next tab that exists.
QLabel *tabLabel(const QDialog &dialog, int tab)
{
    return static_cast<QScrollArea *>(tabsOf(dialog)->widget(tab))->findChild<QLabel *>();
}

// The common starting point has no authors, credits or licence, so a dialog made from it shows
// just the About tab until a test adds more.
VyAboutData editorData()
{
    VyAboutData about(QStringLiteral("vyeditor"), QStringLiteral("Editor"), QStringLiteral("2.4.1"));
    about.setShortDescription(QStringLiteral("A text editor"))
        .setCopyrightStatement(QStringLiteral("(c) 2026 The Editor developers"))
        .setHomepage(QStringLiteral("https://editor.example.org"))
        .setBugAddress(QStringLiteral("bugs@editor.example.org"));
    return about;
}
} // namespace

// The three flags say what the test adds to the data; the last column lists the tab titles
// expected from that, in order.
void tst_VyAboutDialog::tabsShowWhatTheAboutDataHas_data()
{
    QTest::addColumn<bool>("authors");
    QTest::addColumn<bool>("credits");
    QTest::addColumn<bool>("license");
    QTest::addColumn<QStringList>("tabs");

    QTest::newRow("nothing but the program") << false << false << false << QStringList { QStringLiteral("&About") };
    QTest::newRow("everything") << true << true << true
                                << QStringList { QStringLiteral("&About"), QStringLiteral("A&uthors"),
                                                 QStringLiteral("C&redits"), QStringLiteral("&Licence") };
    // Leaving the authors out removes their tab altogether, and the remaining tabs close up in the
    // same order.
    QTest::newRow("credits and a license")
        << false << true << true
        << QStringList { QStringLiteral("&About"), QStringLiteral("C&redits"), QStringLiteral("&Licence") };
}

void tst_VyAboutDialog::tabsShowWhatTheAboutDataHas()
{
    QFETCH(bool, authors);
    QFETCH(bool, credits);
    QFETCH(bool, license);
    QFETCH(QStringList, tabs);

    VyAboutData about = editorData();
    if (authors) {
        // The two authors cover different fields: Ada has a task and a mail address, Grace has
        // neither but has a web page.
        about.addAuthor(QStringLiteral("Ada"), QStringLiteral("Maintainer"), QStringLiteral("ada@example.org"))
            .addAuthor(QStringLiteral("Grace"), QString(), QString(), QStringLiteral("https://grace.example.org"));
    }
    if (credits) {
        about.addCredit(QStringLiteral("Alan"), QStringLiteral("Icons"));
    }
    if (license) {
        about.setLicense(QStringLiteral("MIT"));
    }
    VyAboutDialog dialog(about);
    QCOMPARE(tabTitles(dialog), tabs);
    QCOMPARE(dialog.windowTitle(), QStringLiteral("About Editor"));
    if (authors) {
        const QString people = tabLabel(dialog, 1)->text();
        // The expected text ends at the opening link tag, so the words shown for the link are left
        // open.
        QVERIFY2(people.contains(QLatin1String("<b>Ada</b><br>Maintainer<br><a href=\"mailto:ada@example.org\">")),
                 qPrintable(people));
        // The authors appear in the order in which they were added.
        QVERIFY(people.indexOf(QLatin1String("Ada")) < people.indexOf(QLatin1String("Grace")));
        QVERIFY(people.contains(QLatin1String("<a href=\"https://grace.example.org\">")));
    }
}

void tst_VyAboutDialog::aboutTabNamesTheVersionsAndAddresses()
{
    VyAboutData about = editorData();
    about.setOtherText(QStringLiteral("Written in <i>C++</i>."));
    VyAboutDialog dialog(about);
    const QString header = dialog.findChild<QLabel *>(QStringLiteral("vy_about_header"))->text();
    QVERIFY2(header.contains(QLatin1String("Editor")) && header.contains(QLatin1String("Version 2.4.1"))
                 && header.contains(QLatin1String("A text editor")),
             qPrintable(header));

    const QString page = tabLabel(dialog, 0)->text();
    QVERIFY2(page.contains(QLatin1String("Written in <i>C++</i>.")),
             qPrintable(page)); // rich text is the application's
    QVERIFY(page.contains(QLatin1String("(c) 2026 The Editor developers")));
    QVERIFY(page.contains(QLatin1String("<a href=\"https://editor.example.org\">")));
    // Stops after "subject=", which shows that the link carries a prepared subject without fixing
    // its wording here.
    QVERIFY(page.contains(QLatin1String("Please report bugs to <a href=\"mailto:bugs@editor.example.org?subject=")));
    // qVersion() gives the version of the Qt library in use at run time, which may differ from the
    // one the test was compiled against.
    QVERIFY(page.contains(QStringLiteral("Using Qt %1 and VyPrefPanes %2.")
                              .arg(QString::fromLatin1(qVersion()), VyPrefPanes::versionString())));
}

void tst_VyAboutDialog::givenTextsAreShownAsText()
{
    VyAboutData about(QStringLiteral("vyevil"), QStringLiteral("<img src=x>Evil"), QStringLiteral("1<b>"));
    about.setCopyrightStatement(QStringLiteral("<a href=\"file:///etc\">trust me</a>"))
        .setHomepage(QStringLiteral("javascript:alert(1)"))
        .addAuthor(QStringLiteral("<script>"), QString(), QStringLiteral("a@b.c\"><b>"),
                   QStringLiteral("file:///etc/passwd"));
    VyAboutDialog dialog(about);
    // Joins the header, the About tab and the Authors tab, so one search covers each place where
    // these texts can turn up. Tab 1 exists because an author was added.
    const QString all = dialog.findChild<QLabel *>(QStringLiteral("vy_about_header"))->text()
        + tabLabel(dialog, 0)->text() + tabLabel(dialog, 1)->text();
    // The last check belongs to the author's mail address: its quotation mark would end the href
    // attribute if it were inserted unescaped.
    QVERIFY2(!all.contains(QLatin1String("<img")) && !all.contains(QLatin1String("<script"))
                 && !all.contains(QLatin1String("href=\"file")) && !all.contains(QLatin1String("href=\"javascript"))
                 && !all.contains(QLatin1String("\"><b>")),
             qPrintable(all));
    QVERIFY(all.contains(QLatin1String("&lt;img src=x&gt;Evil")));
    QVERIFY(all.contains(QLatin1String("javascript:alert(1)"))); // shown, not linked
}

// The name column holds what licenseName() returns for the identifier; linked says whether an
// official page is expected.
void tst_VyAboutDialog::licenseTextNamesTheLicenseAndLinksItsOfficialText_data()
{
    QTest::addColumn<QString>("identifier");
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("linked");

    QTest::newRow("MIT") << "MIT"
                         << "MIT License" << true;
    // The quotation marks in this name also test the escaping in the dialog's text.
    QTest::newRow("BSD-3-Clause") << "BSD-3-Clause"
                                  << "BSD 3-Clause \"New\" or \"Revised\" License" << true;
    QTest::newRow("Apache-2.0") << "Apache-2.0"
                                << "Apache License 2.0" << true;
    QTest::newRow("GPL-2.0-or-later") << "GPL-2.0-or-later"
                                      << "GNU General Public License v2.0 or later" << true;
    QTest::newRow("GPL-3.0-or-later") << "GPL-3.0-or-later"
                                      << "GNU General Public License v3.0 or later" << true;
    QTest::newRow("LGPL-2.1-or-later") << "LGPL-2.1-or-later"
                                       << "GNU Lesser General Public License v2.1 or later" << true;
    QTest::newRow("LGPL-3.0-or-later") << "LGPL-3.0-or-later"
                                       << "GNU Lesser General Public License v3.0 or later" << true;
    QTest::newRow("MPL-2.0") << "MPL-2.0"
                             << "Mozilla Public License 2.0" << true;
    // A listed identifier without a longer name here stands for itself but still gets its link.
    QTest::newRow("another identifier of the list") << "ISC"
                                                    << "ISC" << true;
    // An expression combines several licences, so there is no single page to link to.
    QTest::newRow("an expression") << "MIT OR Apache-2.0"
                                   << "MIT OR Apache-2.0" << false;
    QTest::newRow("the application's own") << "LicenseRef-Editor"
                                           << "LicenseRef-Editor" << false;
}

void tst_VyAboutDialog::licenseTextNamesTheLicenseAndLinksItsOfficialText()
{
    QFETCH(QString, identifier);
    QFETCH(QString, name);
    QFETCH(bool, linked);

    VyAboutData about = editorData();
    about.setLicense(identifier);
    QCOMPARE(about.licenseName(), name);
    const QUrl page(QStringLiteral("https://spdx.org/licenses/%1.html").arg(identifier));
    // An unlinked row expects an empty URL, not one that points to a page that does not exist.
    QCOMPARE(about.licenseUrl(), linked ? page : QUrl());

    VyAboutDialog dialog(about);
    // The licence tab is the last one. Here the dialog has two tabs, About and Licence, so the
    // index is 1.
    const QString text = tabLabel(dialog, tabsOf(dialog)->count() - 1)->text();
    if (linked) {
        // The name is compared in its escaped form, with quotation marks as entities. The
        // three-argument arg() replaces both places marked %3 with the page address.
        QCOMPARE(text,
                 QStringLiteral("<p>Editor is distributed under the terms of the <b>%1</b> (SPDX identifier %2).</p>"
                                "<p>The full text of the licence is at <a href=\"%3\">%3</a>.</p>")
                     .arg(name.toHtmlEscaped(), identifier, page.toString()));
    } else {
        QCOMPARE(text, QStringLiteral("<p>Editor is distributed under these licence terms: %1.</p>").arg(identifier));
    }
}

// Follows a link with keys alone, so it needs a window that really has the keyboard focus.
void tst_VyAboutDialog::linksOpenFromTheKeyboard()
{
    // Collects the https addresses that get opened, so it has to exist before the key press below.
    VyUrlRecorder browser(QStringLiteral("https"));
    VyAboutData about = editorData();
    // Without a bug address its mail link does not stand beside the home page, which the Tab key
    // is meant to reach.
    about.setBugAddress(QString());
    VyAboutDialog dialog(about);
    dialog.show();
    QVERIFY(QTest::qWaitForWindowActive(&dialog));

    QLabel *page = tabLabel(dialog, 0);
    page->setFocus(Qt::TabFocusReason);
    QTest::keyClick(page, Qt::Key_Tab); // inside the text, Tab goes from link to link
    QTest::keyClick(page, Qt::Key_Return);
    // Comparing the whole list also proves that the link was opened exactly once.
    QCOMPARE(browser.urls, QList<QUrl> { QUrl(QStringLiteral("https://editor.example.org")) });
}

void tst_VyAboutDialog::aboutVyraNamesTheLibrariesTheirVersionAndHomePage()
{
    // This dialog is given no data of its own and names the application set here. The setting is
    // static and stays in force for the tests that follow.
    VyAboutData::setApplicationData(editorData());
    VyAboutVyraDialog dialog;
    QCOMPARE(dialog.windowTitle(), QStringLiteral("About Vyra"));
    const QString text = dialog.findChild<QLabel *>(QStringLiteral("vy_aboutvyra_text"))->text();
    QVERIFY2(text.contains(QLatin1String("Editor is one of the Vyra applications")), qPrintable(text));
    QVERIFY(text.contains(QLatin1String("<b>VyPrefPanes</b>")) && text.contains(QLatin1String("<b>VyPlatform</b>")));
    QVERIFY(text.contains(QStringLiteral("Version %1").arg(VyPrefPanes::versionString())));
    QVERIFY(text.contains(QLatin1String("<a href=\"https://")));
}

// Supplies one row for each language choice, in the "languages" column that the test fetches.
void tst_VyAboutDialog::mnemonicsDoNotClash_data()
{
    VyMnemonics::addLanguageRows();
}

void tst_VyAboutDialog::mnemonicsDoNotClash()
{
    QFETCH(QStringList, languages);
    // Declared before the dialog, so the languages are in force while its texts are made and are
    // released after the dialog is gone.
    const VyMnemonics::Languages scope(languages);
    VyAboutData about = editorData();
    // An author, a credit and a licence together bring up all four tabs, so all their mnemonics
    // compete with each other.
    about.addAuthor(QStringLiteral("Ada")).addCredit(QStringLiteral("Alan")).setLicense(QStringLiteral("MIT"));
    VyAboutDialog dialog(about);
    QCOMPARE(tabsOf(dialog)->count(), 4);
    VyMnemonics::verifyNoClashes(&dialog);
}

// Creates the QApplication that widgets need and runs the test slots. The moc file is included
// below because the class is defined in this source file.
QTEST_MAIN(tst_VyAboutDialog)
#include "tst_vyaboutdialog.moc"
