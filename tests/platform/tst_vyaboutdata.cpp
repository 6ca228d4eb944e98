// SPDX-FileCopyrightText: 2026 The VyPrefPanes developers
// SPDX-License-Identifier: MIT

#include <vyaboutdata.h>

#include <QGuiApplication>
#include <QTest>

// Checks how VyAboutData fills in values it was not given, copies itself, and exchanges data with
// Qt's application properties. The first three slots work on local objects and can run in any
// order. The last three share process-wide state: the stored application data and the name,
// version and display name held by QCoreApplication and QGuiApplication. Qt Test runs slots in
// declaration order, so that state passes from each of these three to the next, and reordering
// them changes the results.
class tst_VyAboutData : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void iconAndDisplayNameDefaultToTheComponentName();
    void copiesAreIndependent();
    void aboutBoxFieldsKeepWhatWasGivenInOrder();
    // Runs before the next slot: application data is process-wide and cannot be unset.
    void applicationDataFollowsTheApplicationUntilSet();
    void setApplicationDataWinsAndNamesTheApplication();
    // Has to follow the previous slot, whose version "0.9" it expects to find still set on the
    // application.
    void setApplicationDataKeepsTheDisplayNameItLacks();
};

// An object built from a component name alone reports that name as icon and display name. Setting
// those two replaces what is reported but leaves the component name as it was.
void tst_VyAboutData::iconAndDisplayNameDefaultToTheComponentName()
{
    VyAboutData about(QStringLiteral("vyviewer"));
    QCOMPARE(about.programIconName(), QStringLiteral("vyviewer"));
    QCOMPARE(about.displayName(), QStringLiteral("vyviewer"));

    about.setProgramIconName(QStringLiteral("image-viewer")).setDisplayName(QStringLiteral("Viewer"));
    QCOMPARE(about.programIconName(), QStringLiteral("image-viewer"));
    QCOMPARE(about.displayName(), QStringLiteral("Viewer"));
    QCOMPARE(about.componentName(), QStringLiteral("vyviewer"));
}

// The homepage is set before the copy and so must show up in it. The version and bug address are
// changed afterwards on the copy alone, so the original must still report "1.0" and an empty
// address.
void tst_VyAboutData::copiesAreIndependent()
{
    VyAboutData original(QStringLiteral("vyviewer"), QStringLiteral("Viewer"), QStringLiteral("1.0"));
    original.setHomepage(QStringLiteral("https://example.org/viewer"));
    VyAboutData copy = original;
    copy.setVersion(QStringLiteral("2.0")).setBugAddress(QStringLiteral("bugs@example.org"));

    QCOMPARE(original.version(), QStringLiteral("1.0"));
    QCOMPARE(original.bugAddress(), QString());
    QCOMPARE(copy.version(), QStringLiteral("2.0"));
    QCOMPARE(copy.homepage(), QStringLiteral("https://example.org/viewer"));
}

void tst_VyAboutData::aboutBoxFieldsKeepWhatWasGivenInOrder()
{
    VyAboutData about(QStringLiteral("vyviewer"));
    // Without a licence, all three accessors give empty values rather than a placeholder text.
    QCOMPARE(about.licenseIdentifier(), QString());
    QCOMPARE(about.licenseName(), QString());
    QCOMPARE(about.licenseUrl(), QUrl());
    about.setShortDescription(QStringLiteral("Shows images"))
        .setCopyrightStatement(QStringLiteral("(c) 2026 Viewer developers"))
        .setOtherText(QStringLiteral("Thanks for reading."))
        .setLicense(QStringLiteral(" LGPL-2.1-or-later "))
        .addAuthor(QStringLiteral("Ada"), QStringLiteral("Maintainer"), QStringLiteral("ada@example.org"),
                   QStringLiteral("https://ada.example.org"))
        .addAuthor(QStringLiteral("Grace"))
        .addCredit(QStringLiteral("Alan"), QStringLiteral("Icons"));
    // Taken between the two addCredit() calls, so the copy must hold one credit and the original
    // two. This covers the lists, where copiesAreIndependent() covers plain strings.
    const VyAboutData copy = about;
    about.addCredit(QStringLiteral("Barbara"));

    QCOMPARE(copy.shortDescription(), QStringLiteral("Shows images"));
    QCOMPARE(copy.copyrightStatement(), QStringLiteral("(c) 2026 Viewer developers"));
    QCOMPARE(copy.otherText(), QStringLiteral("Thanks for reading."));
    QCOMPARE(copy.licenseIdentifier(), QStringLiteral("LGPL-2.1-or-later"));
    QCOMPARE(copy.licenseName(), QStringLiteral("GNU Lesser General Public License v2.1 or later"));
    QCOMPARE(copy.licenseUrl(), QUrl(QStringLiteral("https://spdx.org/licenses/LGPL-2.1-or-later.html")));
    QCOMPARE(copy.authors().size(), 2);
    // Held by value, so the checks do not depend on how long the list returned by authors() lives.
    const VyAboutPerson ada = copy.authors().constFirst();
    QCOMPARE(ada.name(), QStringLiteral("Ada"));
    QCOMPARE(ada.task(), QStringLiteral("Maintainer"));
    QCOMPARE(ada.emailAddress(), QStringLiteral("ada@example.org"));
    QCOMPARE(ada.webAddress(), QStringLiteral("https://ada.example.org"));
    QCOMPARE(copy.authors().constLast().name(), QStringLiteral("Grace"));
    QCOMPARE(copy.credits().size(), 1);
    QCOMPARE(about.credits().size(), 2);
}

// Nothing has been stored yet, so applicationData() is expected to reflect the current application
// properties on each call.
void tst_VyAboutData::applicationDataFollowsTheApplicationUntilSet()
{
    QCoreApplication::setApplicationName(QStringLiteral("vytestapp"));
    QCoreApplication::setApplicationVersion(QStringLiteral("3.1"));
    QCOMPARE(VyAboutData::applicationData().componentName(), QStringLiteral("vytestapp"));
    // Has to be checked before the display name is set below; until then Qt itself falls back to
    // the application name.
    QCOMPARE(VyAboutData::applicationData().displayName(), QStringLiteral("vytestapp"));
    QCOMPARE(VyAboutData::applicationData().programIconName(), QStringLiteral("vytestapp"));
    QCOMPARE(VyAboutData::applicationData().version(), QStringLiteral("3.1"));

    QGuiApplication::setApplicationDisplayName(QStringLiteral("Test Application"));
    QCOMPARE(VyAboutData::applicationData().displayName(), QStringLiteral("Test Application"));
}

// Storing the data works in both directions: applicationData() returns it from now on, and its
// fields are written to the matching Qt application properties, replacing "vytestapp" and "Test
// Application" from the previous slot.
void tst_VyAboutData::setApplicationDataWinsAndNamesTheApplication()
{
    VyAboutData about(QStringLiteral("vyeditor"), QStringLiteral("Editor"), QStringLiteral("0.9"));
    about.setDesktopFileName(QStringLiteral("org.example.editor"));
    VyAboutData::setApplicationData(about);

    QCOMPARE(VyAboutData::applicationData().componentName(), QStringLiteral("vyeditor"));
    QCOMPARE(VyAboutData::applicationData().desktopFileName(), QStringLiteral("org.example.editor"));
    QCOMPARE(QCoreApplication::applicationName(), QStringLiteral("vyeditor"));
    QCOMPARE(QCoreApplication::applicationVersion(), QStringLiteral("0.9"));
    QCOMPARE(QGuiApplication::applicationDisplayName(), QStringLiteral("Editor"));
    QCOMPARE(QGuiApplication::desktopFileName(), QStringLiteral("org.example.editor"));

    // The stored data no longer follows the application object.
    QCoreApplication::setApplicationName(QStringLiteral("renamed"));
    QCOMPARE(VyAboutData::applicationData().componentName(), QStringLiteral("vyeditor"));
}

void tst_VyAboutData::setApplicationDataKeepsTheDisplayNameItLacks()
{
    QGuiApplication::setApplicationDisplayName(QStringLiteral("Image Viewer"));
    // Has no display name of its own. Its displayName() would fall back to "vyviewer", but that
    // fallback must not overwrite the "Image Viewer" set just above.
    VyAboutData::setApplicationData(VyAboutData(QStringLiteral("vyviewer")));

    QCOMPARE(QCoreApplication::applicationName(), QStringLiteral("vyviewer"));
    QCOMPARE(QGuiApplication::applicationDisplayName(), QStringLiteral("Image Viewer"));
    // The new data has no version either, so the one stored by the previous slot stays.
    QCOMPARE(QCoreApplication::applicationVersion(), QStringLiteral("0.9"));
}

// A QCoreApplication is enough, because the QGuiApplication properties used here are static and
// can be set and read without an instance or a display.
QTEST_GUILESS_MAIN(tst_VyAboutData)
#include "tst_vyaboutdata.moc"
