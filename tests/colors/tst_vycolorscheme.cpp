// SPDX-FileCopyrightText: 2026 The VyPrefPanes developers
// SPDX-License-Identifier: MIT

#include "colorschemetesthelpers.h"

#include <vycolorscheme.h>
#include <vycolorutils.h>

#include <QTest>

#include <atomic>
#include <thread>
#include <vector>

namespace
{
using Set = VyColorScheme::ColorSet;

// The ten colors of a set in key order: two backgrounds, eight foregrounds.
QVector<QColor> defaultColumn(Set set)
{
    // Ordered as the ForegroundRole values, since expectedDefaults() reads them by role number:
    // index 3, for example, is the link color 41,128,185. Five of the seven sets share this list;
    // Selection and Complementary spell out all ten colors.
    const QVector<QColor> common = { QColor(35, 38, 41),   QColor(112, 125, 138), QColor(61, 174, 233),
                                     QColor(41, 128, 185), QColor(155, 89, 182),  QColor(218, 68, 83),
                                     QColor(246, 116, 0),  QColor(39, 174, 96) };
    switch (set) {
    case VyColorScheme::View:
        return QVector<QColor> { QColor(255, 255, 255), QColor(247, 247, 247) } + common;
    case VyColorScheme::Window:
        return QVector<QColor> { QColor(239, 240, 241), QColor(227, 229, 231) } + common;
    case VyColorScheme::Button:
        return QVector<QColor> { QColor(252, 252, 252), QColor(163, 212, 250) } + common;
    case VyColorScheme::Selection:
        return { QColor(61, 174, 233),  QColor(163, 212, 250), QColor(255, 255, 255), QColor(112, 125, 138),
                 QColor(255, 255, 255), QColor(253, 188, 75),  QColor(155, 89, 182),  QColor(176, 55, 69),
                 QColor(198, 92, 0),    QColor(23, 104, 57) };
    case VyColorScheme::Tooltip:
        return QVector<QColor> { QColor(247, 247, 247), QColor(239, 240, 241) } + common;
    case VyColorScheme::Complementary:
        // Only the normal, inactive and link foregrounds differ from the common list here.
        return { QColor(42, 46, 50),   QColor(27, 30, 32),   QColor(252, 252, 252), QColor(161, 169, 177),
                 QColor(61, 174, 233), QColor(29, 153, 243), QColor(155, 89, 182),  QColor(218, 68, 83),
                 QColor(246, 116, 0),  QColor(39, 174, 96) };
    // Header lands here, the one set without a case of its own.
    default:
        return QVector<QColor> { QColor(222, 224, 226), QColor(239, 240, 241) } + common;
    }
}

// The expected colors of one set in one state, each array indexed by its role enum. Elements start
// as invalid QColors, so the tinted backgrounds mean nothing until deriveBackgrounds() has run.
struct Colors
{
    QColor foreground[VyColorScheme::NForegroundRoles];
    QColor background[VyColorScheme::NBackgroundRoles];
    QColor decoration[VyColorScheme::NDecorationRoles];
};

// Must run after the state effects, because the tints start from the final normal background and
// the final foregrounds. For the active View set, white tinted by 0.3 with the link color
// 41,128,185 gives the 0xdb,0xe3,0xed listed as the view link background in the known colors
// below.
void deriveBackgrounds(Colors &colors)
{
    for (int role = VyColorScheme::BackgroundActive; role <= VyColorScheme::BackgroundPositive; ++role) {
        // BackgroundActive..BackgroundPositive pair with ForegroundActive..ForegroundPositive.
        colors.background[role] =
            VyColorUtils::tint(colors.background[VyColorScheme::BackgroundNormal], colors.foreground[role], 0.3);
    }
}

// What an empty configuration must give: the default tables with the default state effects.
Colors expectedDefaults(QPalette::ColorGroup state, Set set)
{
    // Outside the active state a selection borrows the Window column, foregrounds included. An
    // inactive selection therefore starts from 239,240,241 and not from 61,174,233.
    const bool windowColors = set == VyColorScheme::Selection && state != QPalette::Active;
    const QVector<QColor> column = defaultColumn(windowColors ? VyColorScheme::Window : set);
    Colors colors;
    colors.background[VyColorScheme::BackgroundNormal] = column[0];
    colors.background[VyColorScheme::BackgroundAlternate] = column[1];
    // The first two entries of the column are backgrounds, so role 0 is found at index 2 and the
    // last of the eight roles at index 9.
    for (int role = 0; role < VyColorScheme::NForegroundRoles; ++role) {
        colors.foreground[role] = column[2 + role];
    }
    // The two decoration colors do not depend on the set; only the disabled effects below change
    // them.
    colors.decoration[VyColorScheme::DecorationFocus] = QColor(61, 174, 233);
    colors.decoration[VyColorScheme::DecorationHover] = QColor(147, 206, 233);
    // Both backgrounds are tinted with the active selection's normal background, the alternate one
    // too. The normal one goes from 239,240,241 to 0xc2,0xd9,0xee. A disabled selection gets no
    // tint and keeps plain window colors.
    if (set == VyColorScheme::Selection && state == QPalette::Inactive) {
        for (int role : { VyColorScheme::BackgroundNormal, VyColorScheme::BackgroundAlternate }) {
            colors.background[role] = VyColorUtils::tint(colors.background[role], QColor(61, 174, 233), 0.4);
        }
    }
    // The default disabled effects fade text and decorations towards the background by 0.65 and
    // then darken them by 0.1. The normal background is copied first, so the fade aims at its
    // undarkened value. Window text 35,38,41 on 239,240,241 ends as 0xa0,0xa1,0xa3.
    if (state == QPalette::Disabled) {
        const QColor normal = colors.background[VyColorScheme::BackgroundNormal];
        for (QColor &color : colors.foreground) {
            color = VyColorUtils::darken(VyColorUtils::mix(color, normal, 0.65), 0.1, 1.0);
        }
        for (QColor &color : colors.decoration) {
            color = VyColorUtils::darken(VyColorUtils::mix(color, normal, 0.65), 0.1, 1.0);
        }
        // Backgrounds take only the darkening, since the fade works between a color and its
        // background. 239,240,241 becomes 0xe4,0xe5,0xe6. The other backgrounds are still unset
        // here and follow from these results.
        for (int role : { VyColorScheme::BackgroundNormal, VyColorScheme::BackgroundAlternate }) {
            colors.background[role] = VyColorUtils::darken(colors.background[role], 0.1, 1.0);
        }
    }
    deriveBackgrounds(colors);
    return colors;
}

// Compares every role of one kind: \a actual(role) against \a expected[role].
template<typename Role, int count, typename Accessor>
void compareRoles(const char *kind, Accessor actual, const QColor (&expected)[count])
{
    // The count is deduced from the expected array, so an array sized by the role enum has its
    // whole range compared. A failed QVERIFY2 returns from this helper only, and the caller goes
    // on with the next kind of role.
    for (int role = 0; role < count; ++role) {
        const QColor color = actual(static_cast<Role>(role)).color();
        // Compared as 8-bit values, because QColor's own equality also looks at the color spec and
        // at 16-bit channels, where computed colors may differ from ones built from bytes.
        QVERIFY2(color.rgba() == expected[role].rgba(),
                 qPrintable(QStringLiteral("%1 %2: %3, expected %4")
                                .arg(QLatin1String(kind))
                                .arg(role)
                                .arg(color.name(), expected[role].name())));
    }
}

// The role type is named explicitly because it cannot be deduced from a lambda. One scheme can
// report up to three failures, one for each kind of role.
void compareColors(const VyColorScheme &scheme, const Colors &expected)
{
    compareRoles<VyColorScheme::ForegroundRole>(
        "foreground", [&](VyColorScheme::ForegroundRole role) { return scheme.foreground(role); }, expected.foreground);
    compareRoles<VyColorScheme::BackgroundRole>(
        "background", [&](VyColorScheme::BackgroundRole role) { return scheme.background(role); }, expected.background);
    compareRoles<VyColorScheme::DecorationRole>(
        "decoration", [&](VyColorScheme::DecorationRole role) { return scheme.decoration(role); }, expected.decoration);
}

const char *stateName(QPalette::ColorGroup state)
{
    switch (state) {
    case QPalette::Active:
        return "active";
    case QPalette::Inactive:
        return "inactive";
    default:
        return "disabled";
    }
}

template<typename Role>
Role roleNamed(const QByteArray &name, bool *known)
{
    // For an unknown name keyToValue() returns -1 and sets known to false. The result is then no
    // usable role, so callers must check the flag.
    return static_cast<Role>(QMetaEnum::fromType<Role>().keyToValue(name.constData(), known));
}

const QPalette::ColorGroup allStates[] = { QPalette::Active, QPalette::Inactive, QPalette::Disabled };
// The seven real sets. NColorSets is left out because building a scheme with it logs a warning.
const Set allSets[] = { VyColorScheme::View,      VyColorScheme::Window,  VyColorScheme::Button,
                        VyColorScheme::Selection, VyColorScheme::Tooltip, VyColorScheme::Complementary,
                        VyColorScheme::Header };
} // namespace

// Checks VyColorScheme from the configuration text to the finished brushes and palettes. Tests
// write small configurations with schemeConfig() or open the reef.colors fixture, build schemes
// from them and compare 8-bit colors or whole brushes. Tests that need the default configuration
// name a file in the VYRA_COLOR_SCHEME_PATH property of the application, which is state shared by
// all of them and is reset in cleanup().
class tst_VyColorScheme : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void cleanup();

    void emptyConfigurationGivesDefaultsWithStateEffects_data();
    void emptyConfigurationGivesDefaultsWithStateEffects();
    void shippedSchemesAndDefaultsGiveTheirKnownColors_data();
    void shippedSchemesAndDefaultsGiveTheirKnownColors();
    void headerFallsBackToWindowGroup_data();
    void headerFallsBackToWindowGroup();
    void inactiveStateReadsOnlyTheNestedInactiveGroup();
    void inactiveSelectionUsesTintedWindowColorsUnlessSwitchedOff_data();
    void inactiveSelectionUsesTintedWindowColorsUnlessSwitchedOff();
    void configuredEffectsAlterTextAndBackgrounds_data();
    void configuredEffectsAlterTextAndBackgrounds();
    void nColorSetsWarnsAndGivesViewColors();
    void outOfRangeRolesGiveTheFirstRole();
    void contrastSettingIsScaledButNotClamped_data();
    void contrastSettingIsScaledButNotClamped();
    void copiesShareAndSeparateBuildsCompareEqual();
    void movedFromSchemeHasEmptyBrushes();
    void schemesBuiltOnEightThreadsEqualGuiThreadOnes();
    void defaultConfigurationFollowsActiveSchemeProperty();
    void workerThreadsFollowThePropertyWhileItChanges();

    void shadeFollowsTheThreeLumaRegimes_data();
    void shadeFollowsTheThreeLumaRegimes();
    void schemeShadeUsesItsOwnContrastAndStaticShadeTheDefault();
    void isColorSetSupportedAsksForTheGroup_data();
    void isColorSetSupportedAsksForTheGroup();
    void applicationPaletteTakesEachRoleFromItsScheme_data();
    void applicationPaletteTakesEachRoleFromItsScheme();
    void applicationPaletteTintsInactiveHighlightButNotTooltips();
    void adjustCopiesOneRoleIntoAllThreeStates();

private:
    // One instance lives as long as the test object, so it spans all test functions, while
    // cleanup() resets the state between them.
    VyTestEnvironment m_environment;
};

// Qt Test calls this after each test function and each data row, also when a check has failed and
// returned early, so tests may leave the property set. An invalid QVariant removes the dynamic
// property altogether. It goes first, so that it no longer names a file in the test locations when
// they are cleared.
void tst_VyColorScheme::cleanup()
{
    qApp->setProperty("VYRA_COLOR_SCHEME_PATH", QVariant());
    VyTestEnvironment::clearTestLocations();
}

void tst_VyColorScheme::emptyConfigurationGivesDefaultsWithStateEffects_data()
{
    QTest::addColumn<int>("state");
    QTest::addColumn<int>("set");
    const QMetaEnum sets = QMetaEnum::fromType<VyColorScheme::ColorSet>();
    // Seven sets in three states make 21 rows, named like "View active".
    for (Set set : allSets) {
        for (QPalette::ColorGroup state : allStates) {
            QTest::addRow("%s %s", sets.valueToKey(set), stateName(state)) << int(state) << int(set);
        }
    }
}

void tst_VyColorScheme::emptyConfigurationGivesDefaultsWithStateEffects()
{
    QFETCH(int, state);
    QFETCH(int, set);
    const auto group = static_cast<QPalette::ColorGroup>(state);
    // The configuration is an empty file and not a missing one, so each color must come from the
    // built-in tables.
    const VyColorScheme scheme(group, static_cast<Set>(set), schemeConfig(QByteArray()));
    compareColors(scheme, expectedDefaults(group, static_cast<Set>(set)));
}

// The tables and state effects above derive the expected colors with the library's own
// color arithmetic; these are the colors to the value, read from the built-in defaults and
// the shipped schemes as they are, derived ones among them, so that a change of that
// arithmetic or of a shipped file shows.
void tst_VyColorScheme::shippedSchemesAndDefaultsGiveTheirKnownColors_data()
{
    QTest::addColumn<QString>("scheme"); // a file of data/color-schemes, or empty for the defaults
    QTest::addColumn<int>("state");
    QTest::addColumn<int>("set");
    QTest::addColumn<QByteArray>("role"); // the name of a foreground, background or decoration role
    QTest::addColumn<QColor>("expected");
    // Among the rows for the defaults, decimal colors are plain table entries and hexadecimal ones
    // are results of tints or effects. The disabled window background, for instance, is
    // 239,240,241 darkened to 0xe4,0xe5,0xe6.
    const struct
    {
        const char *name;
        const char *scheme;
        QPalette::ColorGroup state;
        Set set;
        const char *role;
        QColor expected;
    } rows[] = {
        { "defaults: view text", "", QPalette::Active, VyColorScheme::View, "ForegroundNormal", QColor(35, 38, 41) },
        { "defaults: view link background", "", QPalette::Active, VyColorScheme::View, "BackgroundLink",
          QColor(0xdb, 0xe3, 0xed) },
        { "defaults: disabled window text", "", QPalette::Disabled, VyColorScheme::Window, "ForegroundNormal",
          QColor(0xa0, 0xa1, 0xa3) },
        { "defaults: disabled window background", "", QPalette::Disabled, VyColorScheme::Window, "BackgroundNormal",
          QColor(0xe4, 0xe5, 0xe6) },
        { "defaults: inactive selection background", "", QPalette::Inactive, VyColorScheme::Selection,
          "BackgroundNormal", QColor(0xc2, 0xd9, 0xee) },
        { "defaults: button hover", "", QPalette::Active, VyColorScheme::Button, "DecorationHover",
          QColor(147, 206, 233) },
        { "Slate Night: view text", "SlateNight.colors", QPalette::Active, VyColorScheme::View, "ForegroundNormal",
          QColor(222, 226, 232) },
        { "Slate Night: selection", "SlateNight.colors", QPalette::Active, VyColorScheme::Selection, "BackgroundNormal",
          QColor(200, 136, 40) },
        { "Slate Night: view negative background", "SlateNight.colors", QPalette::Active, VyColorScheme::View,
          "BackgroundNegative", QColor(0x8e, 0x3d, 0x3f) },
        { "Slate Night: disabled button text", "SlateNight.colors", QPalette::Disabled, VyColorScheme::Button,
          "ForegroundNormal", QColor(0x81, 0x87, 0x90) },
        { "Linen: view background", "Linen.colors", QPalette::Active, VyColorScheme::View, "BackgroundNormal",
          QColor(253, 251, 246) },
        { "Linen: disabled view link", "Linen.colors", QPalette::Disabled, VyColorScheme::View, "ForegroundLink",
          QColor(0x74, 0xa0, 0xc4) },
        { "Harbour Dusk: inactive view text", "HarbourDusk.colors", QPalette::Inactive, VyColorScheme::View,
          "ForegroundNormal", QColor(0x77, 0x79, 0x7c) },
        { "Harbour Dusk: disabled window focus", "HarbourDusk.colors", QPalette::Disabled, VyColorScheme::Window,
          "DecorationFocus", QColor(0x57, 0xa2, 0xc4) },
        { "Sharp Contrast: view text", "SharpContrast.colors", QPalette::Active, VyColorScheme::View,
          "ForegroundNormal", QColor(255, 255, 255) },
        { "Sharp Contrast: inactive selection text", "SharpContrast.colors", QPalette::Inactive,
          VyColorScheme::Selection, "ForegroundNormal", QColor(0, 0, 0) },
    };
    // The streamed types must match the columns exactly, hence the casts from the enums to int and
    // from the C string to QString.
    for (const auto &row : rows) {
        QTest::newRow(row.name) << QString::fromLatin1(row.scheme) << int(row.state) << int(row.set)
                                << QByteArray(row.role) << row.expected;
    }
}

void tst_VyColorScheme::shippedSchemesAndDefaultsGiveTheirKnownColors()
{
    QFETCH(QString, scheme);
    QFETCH(int, state);
    QFETCH(int, set);
    QFETCH(QByteArray, role);
    QFETCH(QColor, expected);
    const auto config = scheme.isEmpty()
        ? schemeConfig(QByteArray())
        : VySharedConfig::openConfig(QStringLiteral(VY_SHIPPED_SCHEMES_DIR "/") + scheme, VyConfig::SimpleConfig);
    const VyColorScheme colors(static_cast<QPalette::ColorGroup>(state), static_cast<Set>(set), config);
    bool known = false;
    QBrush brush;
    // The prefix picks the enum in which the name is looked up. A name with neither prefix is
    // tried as a decoration role, so a misspelt one is caught by the check on known below.
    if (role.startsWith("Foreground")) {
        brush = colors.foreground(roleNamed<VyColorScheme::ForegroundRole>(role, &known));
    } else if (role.startsWith("Background")) {
        brush = colors.background(roleNamed<VyColorScheme::BackgroundRole>(role, &known));
    } else {
        brush = colors.decoration(roleNamed<VyColorScheme::DecorationRole>(role, &known));
    }
    // Without this check a misspelt role would become -1, which the scheme answers with its first
    // role, and the row would compare the wrong color.
    QVERIFY2(known, role.constData());
    // Comparing names in ARGB form covers alpha and shows readable colors when the row fails.
    QCOMPARE(brush.color().name(QColor::HexArgb), expected.name(QColor::HexArgb));
}

// The header is looked up key by key: first in its own group, then in the outer window group, then
// in the built-in header defaults. The rows use different numbers for each source, so the color
// that comes out tells where it was read.
void tst_VyColorScheme::headerFallsBackToWindowGroup_data()
{
    QTest::addColumn<QByteArray>("contents");
    QTest::addColumn<int>("state");
    QTest::addColumn<QColor>("background");
    QTest::addColumn<QColor>("focus");
    const int active = QPalette::Active;
    QTest::newRow("neither group: the header defaults")
        << QByteArray() << active << QColor(222, 224, 226) << QColor(61, 174, 233);
    QTest::newRow("window group only: the window colors")
        << QByteArray("[Colors:Window]\nBackgroundNormal=10,20,30\nDecorationFocus=1,2,3\n") << active
        << QColor(10, 20, 30) << QColor(1, 2, 3);
    QTest::newRow("both groups: the header colors")
        << QByteArray("[Colors:Window]\nBackgroundNormal=10,20,30\nDecorationFocus=1,2,3\n"
                      "[Colors:Header]\nBackgroundNormal=40,50,60\nDecorationFocus=4,5,6\n")
        << active << QColor(40, 50, 60) << QColor(4, 5, 6);
    // The two keys take different paths in one row. The background is missing from the header
    // group and comes from the window group as 10,20,30; the focus color is in neither and falls
    // to the default 61,174,233.
    QTest::newRow("header group without the key: the window color")
        << QByteArray("[Colors:Window]\nBackgroundNormal=10,20,30\n[Colors:Header]\nForegroundNormal=1,1,1\n") << active
        << QColor(10, 20, 30) << QColor(61, 174, 233);
    // Inactive effects are off by default, so the colors read show unchanged.
    QTest::newRow("inactive: the outer window group, not its nested one")
        << QByteArray("[Colors:Window]\nBackgroundNormal=10,20,30\n"
                      "[Colors:Window][Inactive]\nBackgroundNormal=70,80,90\nDecorationFocus=7,8,9\n")
        << int(QPalette::Inactive) << QColor(10, 20, 30) << QColor(61, 174, 233);
    // In the inactive state the header's outer group is skipped. Its 40,50,60 is not used, and
    // with no window group to fall back on the background is the default 222,224,226, while the
    // focus color is read from the nested group.
    QTest::newRow("inactive: the header's nested group")
        << QByteArray("[Colors:Header]\nBackgroundNormal=40,50,60\n[Colors:Header][Inactive]\nDecorationFocus=4,5,6\n")
        << int(QPalette::Inactive) << QColor(222, 224, 226) << QColor(4, 5, 6);
}

void tst_VyColorScheme::headerFallsBackToWindowGroup()
{
    QFETCH(QByteArray, contents);
    QFETCH(int, state);
    QFETCH(QColor, background);
    QFETCH(QColor, focus);
    const VyColorScheme header(static_cast<QPalette::ColorGroup>(state), VyColorScheme::Header, schemeConfig(contents));
    // Called without a role, background() gives BackgroundNormal, the key the rows set.
    QCOMPARE(header.background().color().rgba(), background.rgba());
    QCOMPARE(header.decoration(VyColorScheme::DecorationFocus).color().rgba(), focus.rgba());
}

void tst_VyColorScheme::inactiveStateReadsOnlyTheNestedInactiveGroup()
{
    // The nested group deliberately lacks ForegroundNormal, so the inactive text shows whether a
    // missing key is looked up in the outer group.
    const auto config = schemeConfig("[Colors:View]\nBackgroundNormal=1,2,3\nForegroundNormal=4,5,6\n"
                                     "[Colors:View][Inactive]\nBackgroundNormal=7,8,9\n");
    const VyColorScheme active(QPalette::Active, VyColorScheme::View, config);
    const VyColorScheme inactive(QPalette::Inactive, VyColorScheme::View, config);
    QCOMPARE(active.background().color().rgba(), QColor(1, 2, 3).rgba());
    QCOMPARE(active.foreground().color().rgba(), QColor(4, 5, 6).rgba());
    QCOMPARE(inactive.background().color().rgba(), QColor(7, 8, 9).rgba());
    // Not the outer group's 4,5,6: the nested group replaces it as a whole.
    QCOMPARE(inactive.foreground().color().rgba(), QColor(35, 38, 41).rgba());
    // The disabled state does read the outer group, so it starts from 1,2,3. The default disabled
    // effects then darken the background by 0.1.
    const VyColorScheme disabled(QPalette::Disabled, VyColorScheme::View, config);
    QCOMPARE(disabled.background().color().rgba(), VyColorUtils::darken(QColor(1, 2, 3), 0.1, 1.0).rgba());
}

// Without a ChangeSelectionColor key the switch follows Enable, and a missing Enable counts as
// true for this purpose. That is why the row without an effects group is tinted, although the
// inactive color effects themselves stay off when Enable is missing.
void tst_VyColorScheme::inactiveSelectionUsesTintedWindowColorsUnlessSwitchedOff_data()
{
    QTest::addColumn<QByteArray>("contents");
    QTest::addColumn<bool>("tinted");
    // Four clearly different colors, red for the selection and blue for the window, so a
    // background read from the wrong group or key cannot match by chance.
    const QByteArray colors("[Colors:Selection]\nBackgroundNormal=200,0,0\nBackgroundAlternate=150,0,0\n"
                            "[Colors:Window]\nBackgroundNormal=0,0,200\nBackgroundAlternate=0,0,150\n");
    QTest::newRow("no effects group") << colors << true;
    QTest::newRow("ChangeSelectionColor false") << colors + "[ColorEffects:Inactive]\nChangeSelectionColor=false\n"
                                                << false;
    QTest::newRow("effects off, ChangeSelectionColor follows Enable") << colors
            + "[ColorEffects:Inactive]\nEnable=false\n" << false;
    QTest::newRow("effects off, ChangeSelectionColor true")
        << colors + "[ColorEffects:Inactive]\nEnable=false\nChangeSelectionColor=true\n"
        << true;
}

void tst_VyColorScheme::inactiveSelectionUsesTintedWindowColorsUnlessSwitchedOff()
{
    QFETCH(QByteArray, contents);
    QFETCH(bool, tinted);
    const auto config = schemeConfig(contents);
    const VyColorScheme inactive(QPalette::Inactive, VyColorScheme::Selection, config);
    const VyColorScheme active(QPalette::Active, VyColorScheme::Selection, config);
    // The active selection keeps its own color in each row, whatever the inactive settings say.
    QCOMPARE(active.background().color().rgba(), QColor(200, 0, 0).rgba());
    // Contents without inactive effects (all rows disable them or leave them off by default).
    const QColor normal = tinted ? VyColorUtils::tint(QColor(0, 0, 200), QColor(200, 0, 0), 0.4) : QColor(200, 0, 0);
    // The tint color is the selection's normal background, 200,0,0, and not its alternate 150,0,0.
    // When the tint is switched off, both backgrounds come straight from the selection group.
    const QColor alternate = tinted ? VyColorUtils::tint(QColor(0, 0, 150), QColor(200, 0, 0), 0.4) : QColor(150, 0, 0);
    QCOMPARE(inactive.background(VyColorScheme::BackgroundNormal).color().rgba(), normal.rgba());
    QCOMPARE(inactive.background(VyColorScheme::BackgroundAlternate).color().rgba(), alternate.rgba());
}

// The rows set all three effect codes or switch the effects off, because a missing key would take
// the default of its state. The disabled defaults alone fade text by 0.65 and darken by 0.1, and
// the same row has to hold for the disabled and the inactive state.
void tst_VyColorScheme::configuredEffectsAlterTextAndBackgrounds_data()
{
    QTest::addColumn<QByteArray>("effects");
    QTest::addColumn<QColor>("text");
    QTest::addColumn<QColor>("background");
    // The View colors below: text 200,40,40 on 240,240,220.
    const QColor f(200, 40, 40);
    const QColor b(240, 240, 220);
    const QColor e(0, 120, 0);
    using namespace VyColorUtils;
    QTest::newRow("effects off") << QByteArray("Enable=false\n") << f << b;
    QTest::newRow("no effect codes") << QByteArray("IntensityEffect=0\nColorEffect=0\nContrastEffect=0\n") << f << b;
    QTest::newRow("intensity shade") << QByteArray(
        "IntensityEffect=1\nIntensityAmount=0.2\nColorEffect=0\nContrastEffect=0\n")
                                     << shade(f, 0.2, 0.0) << shade(b, 0.2, 0.0);
    QTest::newRow("intensity darken") << QByteArray(
        "IntensityEffect=2\nIntensityAmount=0.3\nColorEffect=0\nContrastEffect=0\n")
                                      << darken(f, 0.3, 1.0) << darken(b, 0.3, 1.0);
    QTest::newRow("intensity lighten") << QByteArray(
        "IntensityEffect=3\nIntensityAmount=0.3\nColorEffect=0\nContrastEffect=0\n")
                                       << lighten(f, 0.3, 1.0) << lighten(b, 0.3, 1.0);
    // The amount is what gets taken away, so 0.6 leaves a chroma factor of 1 - 0.6 = 0.4. The
    // darkening amount stays 0 and lightness is not meant to change.
    QTest::newRow("color desaturate") << QByteArray(
        "IntensityEffect=0\nColorEffect=1\nColorAmount=0.6\nContrastEffect=0\n")
                                      << darken(f, 0.0, 0.4) << darken(b, 0.0, 0.4);
    // Fade and tint both move a color towards the Color key, here 0,120,0, but with mix() and
    // tint() respectively. They apply to text and background alike.
    QTest::newRow("color fade") << QByteArray(
        "IntensityEffect=0\nColorEffect=2\nColorAmount=0.5\nColor=0,120,0\nContrastEffect=0\n")
                                << mix(f, e, 0.5) << mix(b, e, 0.5);
    QTest::newRow("color tint") << QByteArray(
        "IntensityEffect=0\nColorEffect=3\nColorAmount=0.5\nColor=0,120,0\nContrastEffect=0\n")
                                << tint(f, e, 0.5) << tint(b, e, 0.5);
    QTest::newRow("unknown color effect reads Color and changes nothing")
        << QByteArray("IntensityEffect=0\nColorEffect=7\nColorAmount=0.5\nColor=0,120,0\nContrastEffect=0\n") << f << b;
    // Contrast effects pull the text towards the background by the given amount. The background
    // has nothing to be pulled to and stays as configured, in this row and the next.
    QTest::newRow("contrast fade") << QByteArray(
        "IntensityEffect=0\nColorEffect=0\nContrastEffect=1\nContrastAmount=0.4\n")
                                   << mix(f, b, 0.4) << b;
    QTest::newRow("contrast tint") << QByteArray(
        "IntensityEffect=0\nColorEffect=0\nContrastEffect=2\nContrastAmount=0.4\n")
                                   << tint(f, b, 0.4) << b;
    // Read the nested calls from the inside: contrast comes first, then intensity, then color. The
    // background skips the contrast step. Swapping the steps would give other colors, because the
    // contrast step needs the background before it is darkened or tinted.
    QTest::newRow("all three in order") << QByteArray(
        "IntensityEffect=2\nIntensityAmount=0.2\nColorEffect=3\nColorAmount=0.25\nColor=0,120,0\n"
        "ContrastEffect=1\nContrastAmount=0.5\n")
                                        << tint(darken(mix(f, b, 0.5), 0.2, 1.0), e, 0.25)
                                        << tint(darken(b, 0.2, 1.0), e, 0.25);
}

void tst_VyColorScheme::configuredEffectsAlterTextAndBackgrounds()
{
    QFETCH(QByteArray, effects);
    QFETCH(QColor, text);
    QFETCH(QColor, background);
    const QByteArray view("[Colors:View]\nBackgroundNormal=240,240,220\nForegroundNormal=200,40,40\n");
    for (const char *group : { "Disabled", "Inactive" }) {
        // Enable defaults to false for the inactive state: switch it on unless the row says otherwise.
        const QByteArray enable = effects.contains("Enable") ? QByteArray() : QByteArray("Enable=true\n");
        // The effects group comes last in the text, so the Enable line and the row's keys all
        // belong to it and not to the View group.
        const auto config = schemeConfig(view + "[ColorEffects:" + group + "]\n" + enable + effects);
        const auto state = qstrcmp(group, "Disabled") == 0 ? QPalette::Disabled : QPalette::Inactive;
        const VyColorScheme scheme(state, VyColorScheme::View, config);
        // The group name is the failure message, since one row covers two states and the row name
        // does not tell which of them failed.
        QVERIFY2(scheme.foreground().color().rgba() == text.rgba(), group);
        QVERIFY2(scheme.background().color().rgba() == background.rgba(), group);
        // The tinted backgrounds are built from the altered background and the altered link color,
        // and get no effect of their own afterwards. The link color is not configured here, so it
        // starts from the default table.
        QVERIFY2(
            scheme.background(VyColorScheme::BackgroundLink).color().rgba()
                == VyColorUtils::tint(background, scheme.foreground(VyColorScheme::ForegroundLink).color(), 0.3).rgba(),
            group);
    }
}

void tst_VyColorScheme::nColorSetsWarnsAndGivesViewColors()
{
    const auto config = fixtureConfig(QStringLiteral("reef.colors"));
    // Has to come before the constructor that logs the message. Qt Test also fails the test if the
    // message never arrives, so this line checks the warning as well as silencing it.
    QTest::ignoreMessage(QtWarningMsg,
                         "ColorSet::NColorSets is not a valid color set value to pass to VyColorScheme::VyColorScheme");
    const VyColorScheme invalid(QPalette::Active, VyColorScheme::NColorSets, config);
    QCOMPARE(invalid, VyColorScheme(QPalette::Active, VyColorScheme::View, config));
}

// Covers both ends of the range: the N values lie one past the last role, and -1 lies before the
// first. Background and foreground fall back to their normal role, decoration to the focus color.
void tst_VyColorScheme::outOfRangeRolesGiveTheFirstRole()
{
    const VyColorScheme scheme(QPalette::Active, VyColorScheme::View, fixtureConfig(QStringLiteral("reef.colors")));
    QCOMPARE(scheme.background(VyColorScheme::NBackgroundRoles), scheme.background(VyColorScheme::BackgroundNormal));
    QCOMPARE(scheme.foreground(VyColorScheme::NForegroundRoles), scheme.foreground(VyColorScheme::ForegroundNormal));
    QCOMPARE(scheme.decoration(VyColorScheme::NDecorationRoles), scheme.decoration(VyColorScheme::DecorationFocus));
    QCOMPARE(scheme.background(static_cast<VyColorScheme::BackgroundRole>(-1)),
             scheme.background(VyColorScheme::BackgroundNormal));
}

// The setting is a whole number that contrastF() scales by 0.1, so 10 becomes 1.0 and 15 becomes
// 1.5, beyond 1. A missing or unreadable entry counts as 7.
void tst_VyColorScheme::contrastSettingIsScaledButNotClamped_data()
{
    QTest::addColumn<QByteArray>("contents");
    QTest::addColumn<int>("contrast");
    QTest::newRow("missing: 7") << QByteArray() << 7;
    QTest::newRow("10") << QByteArray("[Vyra]\ncontrast=10\n") << 10;
    QTest::newRow("15 stays 15") << QByteArray("[Vyra]\ncontrast=15\n") << 15;
    QTest::newRow("unreadable: 7") << QByteArray("[Vyra]\ncontrast=high\n") << 7;
}

void tst_VyColorScheme::contrastSettingIsScaledButNotClamped()
{
    QFETCH(QByteArray, contents);
    QFETCH(int, contrast);
    const auto config = schemeConfig(contents);
    QCOMPARE(VyColorScheme::contrastF(config), contrast * 0.1);
    // contrast() takes no configuration and reads the default one, so the file is made the active
    // scheme first. cleanup() removes the property again.
    qApp->setProperty("VYRA_COLOR_SCHEME_PATH", config->name());
    QCOMPARE(VyColorScheme::contrast(), contrast);
}

void tst_VyColorScheme::copiesShareAndSeparateBuildsCompareEqual()
{
    const auto config = fixtureConfig(QStringLiteral("reef.colors"));
    // An inactive selection is a good case for equality, because its colors can involve the window
    // group and a tint, not only entries read directly.
    const VyColorScheme first(QPalette::Inactive, VyColorScheme::Selection, config);
    const VyColorScheme second(QPalette::Inactive, VyColorScheme::Selection, config);
    QCOMPARE(first, second);
    VyColorScheme copy(first);
    QCOMPARE(copy, first);
    // Assigns the scheme to itself through a reference. It must keep its data, which the
    // comparison after it checks.
    const VyColorScheme &self = copy;
    copy = self;
    QCOMPARE(copy.background(), first.background());
    QVERIFY(first != VyColorScheme(QPalette::Active, VyColorScheme::Selection, config));
    // Same colors, another contrast: not equal.
    const auto otherContrast = schemeConfig("[Vyra]\ncontrast=3\n");
    // Both files lack color groups, so the two schemes have the same default colors and differ
    // only in contrast, 3 against 7.
    const auto defaultContrast = schemeConfig(QByteArray());
    QVERIFY(VyColorScheme(QPalette::Active, VyColorScheme::View, otherContrast)
            != VyColorScheme(QPalette::Active, VyColorScheme::View, defaultContrast));
}

void tst_VyColorScheme::movedFromSchemeHasEmptyBrushes()
{
    const auto config = fixtureConfig(QStringLiteral("reef.colors"));
    VyColorScheme source(QPalette::Active, VyColorScheme::View, config);
    // Copied out before the move, because the source no longer has this brush afterwards.
    const QBrush background = source.background();
    VyColorScheme target(std::move(source));
    QCOMPARE(target.background(), background);
    // A moved-from scheme must still answer calls: it gives an empty brush, and shade() still
    // returns a valid color. Assigning to it makes it a full scheme again.
    QCOMPARE(source.background(), QBrush());
    QCOMPARE(source.shade(VyColorScheme::ShadeMid).isValid(), true);
    source = target;
    QCOMPARE(source, target);
}

void tst_VyColorScheme::schemesBuiltOnEightThreadsEqualGuiThreadOnes()
{
    const auto config = fixtureConfig(QStringLiteral("reef.colors"));
    // Set before the threads start, so they only read the property, and the schemes built without
    // a configuration use the same file as the others.
    qApp->setProperty("VYRA_COLOR_SCHEME_PATH", config->name());
    QVector<VyColorScheme> expected;
    // Seven sets, three states and two kinds of construction give 42 schemes. The threads append
    // in the same order, because the vectors are compared element by element.
    for (Set set : allSets) {
        for (QPalette::ColorGroup state : allStates) {
            expected.append(VyColorScheme(state, set, config));
            expected.append(VyColorScheme(state, set)); // the thread's default configuration
        }
    }
    // All eight vectors exist before the first thread starts and the outer vector does not grow
    // afterwards, so the references held by the threads stay valid. Each thread appends to its own
    // vector only, which needs no lock.
    std::vector<QVector<VyColorScheme>> built(8);
    std::vector<std::thread> threads;
    for (auto &schemes : built) {
        // The shared pointer is captured by value, so each thread holds its own reference to the
        // one configuration object.
        threads.emplace_back([&schemes, config] {
            for (Set set : allSets) {
                for (QPalette::ColorGroup state : allStates) {
                    schemes.append(VyColorScheme(state, set, config));
                    schemes.append(VyColorScheme(state, set));
                }
            }
        });
    }
    // The joins come before the first QCOMPARE. A failed comparison returns at once, and
    // destroying a std::thread that is still joinable ends the program. Joining also makes the
    // threads' results visible here.
    for (std::thread &thread : threads) {
        thread.join();
    }
    // The default configuration is the same file: both kinds agree with each other too.
    QCOMPARE(expected.at(0), expected.at(1));
    for (const QVector<VyColorScheme> &schemes : built) {
        QCOMPARE(schemes, expected);
    }
}

void tst_VyColorScheme::defaultConfigurationFollowsActiveSchemeProperty()
{
    const auto config = fixtureConfig(QStringLiteral("reef.colors"));
    // With the property unset, a scheme built without arguments has the default View background,
    // which is white.
    QCOMPARE(VyColorScheme().background().color().rgba(), QColor(255, 255, 255).rgba());
    qApp->setProperty("VYRA_COLOR_SCHEME_PATH", config->name());
    QCOMPARE(VyColorScheme().background().color().rgba(), QColor(250, 248, 240).rgba());
    QCOMPARE(VyColorScheme::contrast(), 9);
    // An empty path counts like an unset property: the next scheme is back at the defaults and
    // does not keep the reef colors read before.
    qApp->setProperty("VYRA_COLOR_SCHEME_PATH", QString());
    QCOMPARE(VyColorScheme().background().color().rgba(), QColor(255, 255, 255).rgba());
}

void tst_VyColorScheme::workerThreadsFollowThePropertyWhileItChanges()
{
    // Declared first so that it is destroyed last. It puts back the palette and the property on
    // each way out, including an early return from a failed QVERIFY.
    ApplicationSchemeGuard guard;
    const QString folder = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation);
    const QString first = folder + QStringLiteral("/first.colors");
    const QString second = folder + QStringLiteral("/second.colors");
    QVERIFY(VyTestEnvironment::writeFile(first, "[Colors:Window]\nBackgroundNormal=1,2,3\n"));
    QVERIFY(VyTestEnvironment::writeFile(second, "[Colors:Window]\nBackgroundNormal=4,5,6\n"));

    // Workers build schemes without a configuration while the GUI thread switches schemes.
    std::atomic<bool> stop { false };
    // Counts the builds that gave a valid color. The workers do not check which color it is, since
    // either scheme may be active at that moment.
    std::atomic<int> built { 0 };
    std::vector<std::thread> workers;
    for (int i = 0; i < 4; ++i) {
        // Captures stop and built by reference. Both are atomic because several threads use them
        // at once, and both outlive the workers, which are joined further down.
        workers.emplace_back([&] {
            while (!stop) {
                const QColor color = VyColorScheme(QPalette::Active, VyColorScheme::Window).background().color();
                if (color.isValid()) {
                    ++built;
                }
            }
        });
    }
    // Runs until there have been at least 2000 switches and 2000 finished builds, so neither side
    // can finish before the other has overlapped with it. No check that could return early may
    // stand between starting the workers and joining them.
    for (int i = 0; i < 2000 || built < 2000; ++i) {
        // A string of its own each time, freed by the next change unless a reader holds it.
        const QString &path = i % 2 ? first : second;
        // Building the string from pointer and length makes a deep copy. Passing the path itself
        // would share its data with the local variable, and the old value would never be freed
        // during the loop.
        qApp->setProperty("VYRA_COLOR_SCHEME_PATH", QString(path.constData(), path.size()));
    }
    stop = true;
    for (std::thread &worker : workers) {
        worker.join();
    }

    // A thread started now reads the scheme activated last, as does the GUI thread.
    qApp->setProperty("VYRA_COLOR_SCHEME_PATH", first);
    // Written by the thread and read only after join(), so a plain QColor is enough.
    QColor seen;
    std::thread([&seen] { seen = VyColorScheme(QPalette::Active, VyColorScheme::Window).background().color(); }).join();
    QCOMPARE(seen.rgba(), QColor(1, 2, 3).rgba());
    QCOMPARE(VyColorScheme(QPalette::Active, VyColorScheme::Window).background().color().rgba(),
             QColor(1, 2, 3).rgba());
}

// The regimes are a nearly black color, a nearly white one and those in between. The first two use
// fixed formulas of the contrast, while the grey rows also depend on the luma of the color.
// Negative amounts darken, so for white even the light shade is darker than the color itself.
void tst_VyColorScheme::shadeFollowsTheThreeLumaRegimes_data()
{
    QTest::addColumn<QColor>("color");
    QTest::addColumn<int>("role");
    QTest::addColumn<qreal>("contrast");
    QTest::addColumn<QColor>("expected");
    using VyColorUtils::shade;
    const QColor black(Qt::black);
    const QColor white(Qt::white);
    QTest::newRow("black light") << black << int(VyColorScheme::ShadeLight) << 0.7 << shade(black, 0.715, 0.0);
    // The light shade of black follows 0.05 + 0.95c. A contrast of 0.7 gives 0.715, 3.0 is clamped
    // to 1 and gives 1.0, and -3.0 is clamped to -1 and gives -0.9.
    QTest::newRow("black light, contrast clamped to 1")
        << black << int(VyColorScheme::ShadeLight) << 3.0 << shade(black, 1.0, 0.0);
    QTest::newRow("black light, contrast clamped to -1")
        << black << int(VyColorScheme::ShadeLight) << -3.0 << shade(black, -0.9, 0.0);
    QTest::newRow("black midlight") << black << int(VyColorScheme::ShadeMidlight) << 0.7 << shade(black, 0.45, 0.0);
    QTest::newRow("black mid") << black << int(VyColorScheme::ShadeMid) << 0.7 << shade(black, 0.15, 0.0);
    QTest::newRow("black dark") << black << int(VyColorScheme::ShadeDark) << 0.7 << shade(black, 0.30, 0.0);
    QTest::newRow("black shadow") << black << int(VyColorScheme::ShadeShadow) << 0.7 << shade(black, 0.45, 0.0);
    QTest::newRow("black, role out of range: shadow") << black << 9 << 0.7 << shade(black, 0.45, 0.0);
    QTest::newRow("white light") << white << int(VyColorScheme::ShadeLight) << 0.7 << shade(white, -0.32, 0.0);
    QTest::newRow("white midlight") << white << int(VyColorScheme::ShadeMidlight) << 0.7 << shade(white, -0.16, 0.0);
    QTest::newRow("white mid") << white << int(VyColorScheme::ShadeMid) << 0.7 << shade(white, -0.32, 0.0);
    QTest::newRow("white dark") << white << int(VyColorScheme::ShadeDark) << 0.7 << shade(white, -0.48, 0.0);
    QTest::newRow("white shadow") << white << int(VyColorScheme::ShadeShadow) << 0.7 << shade(white, -0.73, 0.0);
    // An unknown role falls back to light for white, but to shadow for black and grey.
    QTest::newRow("white, role out of range: light") << white << 9 << 0.7 << shade(white, -0.32, 0.0);

    // A grey of luma y: L = (0.05 + 0.55y)(0.25 + 0.75c), D = -y(0.55 + 0.35c).
    const QColor grey(188, 188, 188);
    const qreal y = VyColorUtils::luma(grey);
    // With contrast 0.7 the second factors are 0.775 here and 0.795 below. For a luma of 0.5,
    // light would be 0.325 * 0.775, about 0.25, and dark about -0.40.
    const qreal light = (0.05 + 0.55 * y) * (0.25 + 0.75 * 0.7);
    const qreal dark = -y * (0.55 + 0.35 * 0.7);
    QTest::newRow("grey light") << grey << int(VyColorScheme::ShadeLight) << 0.7 << shade(grey, light, 0.0);
    // Midlight and mid are fractions of the light and dark amounts. For a luma of 0.5 they would
    // be 0.325 of light and 0.425 of dark, so they stay closer to the color itself.
    QTest::newRow("grey midlight") << grey << int(VyColorScheme::ShadeMidlight) << 0.7
                                   << shade(grey, (0.15 + 0.35 * (1 - y)) * light, 0.0);
    QTest::newRow("grey mid") << grey << int(VyColorScheme::ShadeMid) << 0.7
                              << shade(grey, (0.35 + 0.15 * y) * dark, 0.0);
    QTest::newRow("grey dark") << grey << int(VyColorScheme::ShadeDark) << 0.7 << shade(grey, dark, 0.0);
    // The shadow starts from the finished dark shade and darkens it once more, by 0.65 for a luma
    // of 0.5.
    QTest::newRow("grey shadow") << grey << int(VyColorScheme::ShadeShadow) << 0.7
                                 << VyColorUtils::darken(shade(grey, dark, 0.0), 0.5 + 0.3 * y, 1.0);
    QTest::newRow("grey, role out of range: shadow")
        << grey << 9 << 0.7 << VyColorUtils::darken(shade(grey, dark, 0.0), 0.5 + 0.3 * y, 1.0);
}

void tst_VyColorScheme::shadeFollowsTheThreeLumaRegimes()
{
    QFETCH(QColor, color);
    QFETCH(int, role);
    QFETCH(qreal, contrast);
    QFETCH(QColor, expected);
    // Passing contrast and chroma explicitly keeps the configuration out of this test, so only the
    // formulas count.
    const QColor shaded = VyColorScheme::shade(color, static_cast<VyColorScheme::ShadeRole>(role), contrast, 0.0);
    QCOMPARE(shaded.rgba(), expected.rgba());
}

void tst_VyColorScheme::schemeShadeUsesItsOwnContrastAndStaticShadeTheDefault()
{
    // The contrast of 10 differs from the default 7 on purpose, so using the wrong one of the two
    // shows in the shade.
    const auto config = schemeConfig("[Vyra]\ncontrast=10\n[Colors:Window]\nBackgroundNormal=120,130,140\n");
    const VyColorScheme window(QPalette::Active, VyColorScheme::Window, config);
    const QColor background(120, 130, 140);
    // The scheme's own shade() works on its normal background with its own contrast, here
    // 120,130,140 with 10 * 0.1 = 1.0.
    QCOMPARE(window.shade(VyColorScheme::ShadeDark).rgba(),
             VyColorScheme::shade(background, VyColorScheme::ShadeDark, 1.0, 0.0).rgba());
    // The static form reads the default configuration (no scheme active: contrast 7).
    QCOMPARE(VyColorScheme::shade(background, VyColorScheme::ShadeDark).rgba(),
             VyColorScheme::shade(background, VyColorScheme::ShadeDark, 0.7, 0.0).rgba());
    // Guards the two comparisons above: if both contrasts gave the same shade, they would pass
    // whichever one was used.
    QVERIFY(window.shade(VyColorScheme::ShadeDark) != VyColorScheme::shade(background, VyColorScheme::ShadeDark));
}

void tst_VyColorScheme::isColorSetSupportedAsksForTheGroup_data()
{
    QTest::addColumn<int>("set");
    QTest::addColumn<bool>("supported");
    QTest::newRow("View, present") << int(VyColorScheme::View) << true;
    QTest::newRow("Tooltip, present") << int(VyColorScheme::Tooltip) << true;
    // Header colors fall back to the window group or the defaults, so a scheme without the group
    // still yields usable colors. The function answers only whether the group itself is in the
    // file.
    QTest::newRow("Header, absent though it has colors") << int(VyColorScheme::Header) << false;
    QTest::newRow("Complementary, absent") << int(VyColorScheme::Complementary) << false;
    QTest::newRow("NColorSets") << int(VyColorScheme::NColorSets) << false;
    QTest::newRow("beyond NColorSets") << int(VyColorScheme::NColorSets) + 3 << false;
}

void tst_VyColorScheme::isColorSetSupportedAsksForTheGroup()
{
    QFETCH(int, set);
    QFETCH(bool, supported);
    QCOMPARE(VyColorScheme::isColorSetSupported(fixtureConfig(QStringLiteral("reef.colors")), static_cast<Set>(set)),
             supported);
}

// The numbers in the sources are role values, so "fg:3" is the link and "fg:4" the visited link.
// They must be changed along with the enums. Tooltip roles are not listed, because their brushes
// do not follow the state; the next test covers them.
void tst_VyColorScheme::applicationPaletteTakesEachRoleFromItsScheme_data()
{
    QTest::addColumn<int>("paletteRole");
    QTest::addColumn<int>("set");
    QTest::addColumn<QString>("source"); // "fg:<role>", "bg:<role>" or "shade:<role>"
    const struct
    {
        const char *name;
        QPalette::ColorRole role;
        Set set;
        const char *source;
    } rows[] = {
        { "WindowText", QPalette::WindowText, VyColorScheme::Window, "fg:0" },
        { "Window", QPalette::Window, VyColorScheme::Window, "bg:0" },
        { "Base", QPalette::Base, VyColorScheme::View, "bg:0" },
        { "Text", QPalette::Text, VyColorScheme::View, "fg:0" },
        { "Button", QPalette::Button, VyColorScheme::Button, "bg:0" },
        { "ButtonText", QPalette::ButtonText, VyColorScheme::Button, "fg:0" },
        { "Highlight", QPalette::Highlight, VyColorScheme::Selection, "bg:0" },
        { "HighlightedText", QPalette::HighlightedText, VyColorScheme::Selection, "fg:0" },
        { "Light", QPalette::Light, VyColorScheme::Window, "shade:0" },
        { "Midlight", QPalette::Midlight, VyColorScheme::Window, "shade:1" },
        { "Mid", QPalette::Mid, VyColorScheme::Window, "shade:2" },
        { "Dark", QPalette::Dark, VyColorScheme::Window, "shade:3" },
        { "Shadow", QPalette::Shadow, VyColorScheme::Window, "shade:4" },
        { "AlternateBase", QPalette::AlternateBase, VyColorScheme::View, "bg:1" },
        { "Link", QPalette::Link, VyColorScheme::View, "fg:3" },
        { "LinkVisited", QPalette::LinkVisited, VyColorScheme::View, "fg:4" },
    };
    for (const auto &row : rows) {
        QTest::newRow(row.name) << int(row.role) << int(row.set) << QString::fromLatin1(row.source);
    }
}

void tst_VyColorScheme::applicationPaletteTakesEachRoleFromItsScheme()
{
    QFETCH(int, paletteRole);
    QFETCH(int, set);
    QFETCH(QString, source);
    const auto config = fixtureConfig(QStringLiteral("reef.colors"));
    const QPalette palette = VyColorScheme::createApplicationPalette(config);
    // Splits "shade:3" into the kind and the role number. Whatever is neither "fg" nor "bg" is
    // treated as a shade.
    const QStringList parts = source.split(QLatin1Char(':'));
    const int role = parts.at(1).toInt();
    // Each palette group is compared with a scheme built for that same state, so a palette that
    // repeated its active colors in the other groups would fail wherever the fixture's colors
    // differ between states.
    for (QPalette::ColorGroup state : allStates) {
        const VyColorScheme scheme(state, static_cast<Set>(set), config);
        QBrush expected;
        if (parts.at(0) == QLatin1String("fg")) {
            expected = scheme.foreground(static_cast<VyColorScheme::ForegroundRole>(role));
        } else if (parts.at(0) == QLatin1String("bg")) {
            expected = scheme.background(static_cast<VyColorScheme::BackgroundRole>(role));
        } else {
            // shade() returns a color, while the palette stores brushes, so it is wrapped in a
            // solid brush for the comparison.
            expected = QBrush(scheme.shade(static_cast<VyColorScheme::ShadeRole>(role)));
        }
        QVERIFY2(palette.brush(state, static_cast<QPalette::ColorRole>(paletteRole)) == expected, stateName(state));
    }
}

void tst_VyColorScheme::applicationPaletteTintsInactiveHighlightButNotTooltips()
{
    const QPalette palette = VyColorScheme::createApplicationPalette(schemeConfig(QByteArray()));
    // The highlight is the default window background tinted by 0.4 with the selection color, the
    // same 0xc2,0xd9,0xee that the known colors list for the inactive selection.
    QCOMPARE(palette.color(QPalette::Inactive, QPalette::Highlight).rgba(),
             VyColorUtils::tint(QColor(239, 240, 241), QColor(61, 174, 233), 0.4).rgba());
    // The active tooltip brushes are used for all three states. The default disabled effects would
    // otherwise darken them.
    for (QPalette::ColorGroup state : { QPalette::Inactive, QPalette::Disabled }) {
        QCOMPARE(palette.brush(state, QPalette::ToolTipBase), palette.brush(QPalette::Active, QPalette::ToolTipBase));
        QCOMPARE(palette.brush(state, QPalette::ToolTipText), palette.brush(QPalette::Active, QPalette::ToolTipText));
    }
    QCOMPARE(palette.color(QPalette::Active, QPalette::ToolTipBase).rgba(), QColor(247, 247, 247).rgba());
    // Roles the schemes do not give keep the default palette's brushes (Qt itself derives
    // the placeholder text from the text color).
    const QPalette defaults;
    for (QPalette::ColorGroup state : allStates) {
        QCOMPARE(palette.brush(state, QPalette::BrightText), defaults.brush(state, QPalette::BrightText));
    }
}

void tst_VyColorScheme::adjustCopiesOneRoleIntoAllThreeStates()
{
    const auto config = fixtureConfig(QStringLiteral("reef.colors"));
    QPalette palette;
    // Set, scheme role and palette role are chosen independently: a negative background of View
    // goes into Base, and a link color of Button goes into Text. The palette is changed in place.
    VyColorScheme::adjustBackground(palette, VyColorScheme::BackgroundNegative, QPalette::Base, VyColorScheme::View,
                                    config);
    VyColorScheme::adjustForeground(palette, VyColorScheme::ForegroundLink, QPalette::Text, VyColorScheme::Button,
                                    config);
    for (QPalette::ColorGroup state : allStates) {
        QCOMPARE(palette.brush(state, QPalette::Base),
                 VyColorScheme(state, VyColorScheme::View, config).background(VyColorScheme::BackgroundNegative));
        QCOMPARE(palette.brush(state, QPalette::Text),
                 VyColorScheme(state, VyColorScheme::Button, config).foreground(VyColorScheme::ForegroundLink));
    }
    // Shows that the states really differ in this fixture. Without it, copying the active brush
    // into all three groups could pass the loop above.
    QVERIFY(palette.brush(QPalette::Active, QPalette::Text) != palette.brush(QPalette::Disabled, QPalette::Text));
}

// Creates a QApplication before the test object, which these tests need for the application
// palette and for the property on qApp.
QTEST_MAIN(tst_VyColorScheme)
#include "tst_vycolorscheme.moc"
