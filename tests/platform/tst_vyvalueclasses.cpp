// SPDX-FileCopyrightText: 2026 The VyPrefPanes developers
// SPDX-License-Identifier: MIT

#include <vyaboutdata.h>
#include <vyaboutperson.h>
#include <vyconfiggroup.h>
#include <vyguiitem.h>
#include <vylocalizedstring.h>
#include <vysharedconfig.h>

#include "vytestenvironment.h"

#include <QTest>

#include <functional>
#include <type_traits>
#include <utility>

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
    VyTestEnvironment m_environment;
};

using Check = std::function<void()>;
Q_DECLARE_METATYPE(Check)

namespace
{
/** Two values of a class that tell apart, and how to read and change one. */
template<typename T>
struct ValueCase
{
    T first;
    T second;
    QString (*describe)(const T &);
    void (*change)(T &);
};

template<typename T>
void checkValueSemantics(const ValueCase<T> &values)
{
    static_assert(std::is_nothrow_move_constructible<T>::value && std::is_nothrow_move_assignable<T>::value,
                  "moves do not throw");
    static_assert(QTypeInfo<T>::isRelocatable, "declared with Q_DECLARE_SHARED");
    const auto describe = values.describe;
    const QString first = describe(values.first);
    const QString second = describe(values.second);
    QVERIFY(first != second);
    T changedNew;
    values.change(changedNew);

    // Move construction takes the value; the object left behind is a new one.
    T source = values.first;
    const T taken(std::move(source));
    QCOMPARE(describe(taken), first);
    QCOMPARE(describe(source), describe(T()));
    values.change(source);
    QCOMPARE(describe(source), describe(changedNew));
    source = values.second;
    QCOMPARE(describe(source), second);

    // Move assignment takes the value; the object moved from takes a new one.
    T target = values.second;
    T moving = values.first;
    target = std::move(moving);
    QCOMPARE(describe(target), first);
    describe(moving); // reads, whatever it holds
    moving = values.second;
    QCOMPARE(describe(moving), second);

    // The member swap() and the one of Q_DECLARE_SHARED.
    T left = values.first;
    T right = values.second;
    left.swap(right);
    QCOMPARE(describe(left), second);
    QCOMPARE(describe(right), first);
    swap(left, right);
    QCOMPARE(describe(left), first);
    QCOMPARE(describe(right), second);
}

template<typename T>
Check check(const ValueCase<T> &values)
{
    return [values] { checkValueSemantics(values); };
}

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

QString describeAbout(const VyAboutData &about)
{
    QStringList fields { about.componentName(), about.displayName(), about.version(), about.licenseIdentifier() };
    const QList<VyAboutPerson> authors = about.authors();
    for (const VyAboutPerson &author : authors) {
        fields.append(describePerson(author));
    }
    return fields.join(QLatin1Char('|'));
}

QString describeText(const VyLocalizedString &text)
{
    return QString::number(text.isEmpty()) + QLatin1Char('|') + text.toString();
}

QString describeGroup(const VyConfigGroup &group)
{
    return group.isValid() ? group.name() + QLatin1Char('=') + group.readEntry("Key", "-") : QStringLiteral("invalid");
}
} // namespace

void tst_VyValueClasses::movedFromObjectsStayUsableAndSwapSwaps_data()
{
    QTest::addColumn<Check>("check");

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
    QTest::newRow("VyLocalizedString") << check(ValueCase<VyLocalizedString> {
        vyi18nd("vyvaluetest", "Open %1").subs(QStringLiteral("file")), vyi18nd("vyvaluetest", "Close"), describeText,
        [](VyLocalizedString &text) { text = text.subs(7); } });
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
