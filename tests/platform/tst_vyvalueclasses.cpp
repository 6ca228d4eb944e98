// SPDX-FileCopyrightText: 2026 The VyPrefPanes developers
// SPDX-License-Identifier: MIT

#include <vyaboutdata.h>
#include <vyaboutperson.h>
#include <vyconfiggroup.h>
#include <vyguiitem.h>
#include <vylocalizedstring.h>
#include <vysharedconfig.h>

#include "vytestenvironment.h"
#include "vyvaluesemantics.h"

#include <QTest>

/**
 * The value classes of the platform move as Qt's do: without throwing, an object moved
 * from stays usable (it reads, changes and takes a new value), and swap() exchanges two
 * values; Q_DECLARE_SHARED lets Qt's containers relocate them.
 */
class tst_VyValueClasses : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void movedFromObjectsStayUsableAndSwapSwaps_data();
    void movedFromObjectsStayUsableAndSwapSwaps();

private:
    // One environment serves the whole run. As a member it exists before the data function opens
    // its configuration file, so that file is opened inside the environment.
    VyTestEnvironment m_environment;
};

namespace
{
// Flattens a value into one string, as the other describe functions do for their classes, so that
// the shared check can compare values without knowing their type. The enabled state becomes 1 or
// 0, which makes the change to it visible.
QString describeItem(const VyGuiItem &item)
{
    return QStringList { item.text(), item.iconName(), item.toolTip(), item.whatsThis(),
                         QString::number(item.isEnabled()) }
        .join(QLatin1Char('|'));
}

QString describePerson(const VyAboutPerson &person)
{
    return QStringList { person.name(), person.task(), person.emailAddress(), person.webAddress() }.join(
        QLatin1Char('|'));
}

// Authors are included but credits are not. For the row that sets a version and adds a credit, it
// is the version that shows the change.
QString describeAbout(const VyAboutData &about)
{
    QStringList fields { about.componentName(), about.displayName(), about.version(), about.licenseIdentifier() };
    const QList<VyAboutPerson> authors = about.authors();
    for (const VyAboutPerson &author : authors) {
        fields.append(describePerson(author));
    }
    return fields.join(QLatin1Char('|'));
}

// The leading 1 or 0 tells an empty text from one that merely resolves to nothing.
QString describeText(const VyLocalizedString &text)
{
    return QString::number(text.isEmpty()) + QLatin1Char('|') + text.toString();
}

// Validity is asked first, so that name and entry are read only from a valid group. A missing
// entry reads as "-".
QString describeGroup(const VyConfigGroup &group)
{
    return group.isValid() ? group.name() + QLatin1Char('=') + group.readEntry("Key", "-") : QStringLiteral("invalid");
}
} // namespace

void tst_VyValueClasses::movedFromObjectsStayUsableAndSwapSwaps_data()
{
    // The column holds a ready-made check, so classes with nothing in common can share one test
    // function.
    QTest::addColumn<Check>("check");

    // Each case gives two different values, a function that describes a value and one that changes
    // it. The two values must have different descriptions, or a swap could not be noticed.
    QTest::newRow("VyGuiItem") << check(ValueCase<VyGuiItem> {
        VyGuiItem(QStringLiteral("&Open"), QStringLiteral("document-open"), QStringLiteral("Opens a file")),
        VyGuiItem(QStringLiteral("&Close")), describeItem, [](VyGuiItem &item) {
            item.setText(QStringLiteral("&Changed"));
            item.setEnabled(false);
        } });
    QTest::newRow("VyAboutPerson") << check(ValueCase<VyAboutPerson> {
        VyAboutPerson(QStringLiteral("Ada"), QStringLiteral("Maintainer")), VyAboutPerson(QStringLiteral("Grace")),
        describePerson, [](VyAboutPerson &person) { person = VyAboutPerson(QStringLiteral("Changed")); } });
    VyAboutData editor(QStringLiteral("vyeditor"), QStringLiteral("Editor"), QStringLiteral("1.0"));
    editor.setLicense(QStringLiteral("MIT")).addAuthor(QStringLiteral("Ada"));
    QTest::newRow("VyAboutData") << check(ValueCase<VyAboutData> {
        editor, VyAboutData(QStringLiteral("vyviewer")), describeAbout,
        [](VyAboutData &about) { about.setVersion(QStringLiteral("2.0")).addCredit(QStringLiteral("Grace")); } });
    // subs() returns a new text rather than changing its own, hence the assignment.
    QTest::newRow("VyLocalizedString") << check(ValueCase<VyLocalizedString> {
        vyi18nd("vyvaluetest", "Open %1").subs(QStringLiteral("file")), vyi18nd("vyvaluetest", "Close"), describeText,
        [](VyLocalizedString &text) { text = text.subs(7); } });
    // Both groups lie in one configuration and differ in name and entry: the first describes
    // itself as "First=1", the second as "Second=-".
    const VySharedConfig::Ptr config = VySharedConfig::openConfig(QStringLiteral("valuesrc"), VyConfig::SimpleConfig);
    VyConfigGroup firstGroup(config, QStringLiteral("First"));
    firstGroup.writeEntry("Key", "1");
    QTest::newRow("VyConfigGroup") << check(
        ValueCase<VyConfigGroup> { firstGroup, VyConfigGroup(config, QStringLiteral("Second")), describeGroup,
                                   [](VyConfigGroup &group) { group.writeEntry("Key", "changed"); } });
}

void tst_VyValueClasses::movedFromObjectsStayUsableAndSwapSwaps()
{
    QFETCH(Check, check);
    check();
}

QTEST_GUILESS_MAIN(tst_VyValueClasses)
#include "tst_vyvalueclasses.moc"
