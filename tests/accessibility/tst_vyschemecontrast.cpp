// SPDX-FileCopyrightText: 2026 The VyPrefPanes developers
// SPDX-License-Identifier: MIT

#include <vycolorscheme.h>
#include <vycolorutils.h>
#include <vysharedconfig.h>

#include <QDir>
#include <QTest>

namespace
{
using Scheme = VyColorScheme;

// WCAG 2.x: body text asks for 4.5:1; large text, marks and the parts of controls for 3:1.
constexpr qreal bodyText = 4.5;
// Anything drawn rather than read uses this limit, and so do the derived states' text and the four
// state-colored text roles below.
constexpr qreal marks = 3.0;

// Indexed by the numeric value of Scheme::ColorSet, so the order must follow that enum and there
// must be an entry for each value below NColorSets.
const char *const setNames[] = { "View", "Window", "Button", "Selection", "Tooltip", "Complementary", "Header" };
// Indexed by QPalette::ColorGroup, where Active is 0, Disabled is 1 and Inactive is 2. That is why
// "disabled" stands in the middle although the data function lists Inactive before Disabled.
const char *const stateNames[] = { "active", "disabled", "inactive" };

struct Requirement
{
    Scheme::ForegroundRole role;
    const char *name;
    qreal minimum;
};

// What every set of a scheme promises in the active state.
const Requirement activeText[] = {
    { Scheme::ForegroundNormal, "Normal", bodyText }, { Scheme::ForegroundInactive, "Inactive", bodyText },
    { Scheme::ForegroundLink, "Link", bodyText },     { Scheme::ForegroundVisited, "Visited", bodyText },
    { Scheme::ForegroundActive, "Active", marks },    { Scheme::ForegroundNegative, "Negative", marks },
    { Scheme::ForegroundNeutral, "Neutral", marks },  { Scheme::ForegroundPositive, "Positive", marks },
};
// The disabled and inactive states, derived through the scheme's effects, keep normal text readable.
const Requirement derivedText[] = { { Scheme::ForegroundNormal, "Normal", marks } };

// Sorting by name keeps the rows in the same order on every file system. A folder that does not
// exist gives an empty list here, not an error.
QStringList shippedSchemes()
{
    const QDir folder(QStringLiteral(VY_SHIPPED_SCHEMES_DIR));
    const QStringList names = folder.entryList({ QStringLiteral("*.colors") }, QDir::Files, QDir::Name);
    QStringList paths;
    for (const QString &name : names) {
        paths.append(folder.absoluteFilePath(name));
    }
    return paths;
}

QExplicitlySharedDataPointer<VySharedConfig> openScheme(const QString &path)
{
    return VySharedConfig::openConfig(path, VyConfig::SimpleConfig);
}

QString describe(const Requirement &requirement, const char *background, qreal ratio)
{
    return QStringLiteral("%1 on %2: %3 < %4")
        .arg(QLatin1String(requirement.name), QLatin1String(background), QString::number(ratio, 'f', 2),
             QString::number(requirement.minimum));
}
} // namespace

// Reads the scheme files straight from the source folder given at build time and measures contrast
// on the colors VyColorScheme hands out, after its fallbacks and state effects, not on the raw
// file entries.
class tst_VySchemeContrast : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void everySchemeIsShipped();
    void textIsReadableInEverySetAndState_data();
    void textIsReadableInEverySetAndState();
    void settingMarksStandOutFromDialogAndFields_data();
    void settingMarksStandOutFromDialogAndFields();
};

void tst_VySchemeContrast::everySchemeIsShipped()
{
    // An empty folder would pass every table below.
    QVERIFY(!shippedSchemes().isEmpty());
}

void tst_VySchemeContrast::textIsReadableInEverySetAndState_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<int>("state");
    QTest::addColumn<int>("set");
    for (const QString &path : shippedSchemes()) {
        // Gives three states times NColorSets rows for a file. The state is kept as an int because
        // it serves both as a column value and as an index into stateNames.
        for (int state : { QPalette::Active, QPalette::Inactive, QPalette::Disabled }) {
            for (int set = 0; set < Scheme::NColorSets; ++set) {
                QTest::addRow("%s, %s, %s", qPrintable(QFileInfo(path).baseName()), stateNames[state], setNames[set])
                    << path << state << set;
            }
        }
    }
}

void tst_VySchemeContrast::textIsReadableInEverySetAndState()
{
    QFETCH(QString, path);
    QFETCH(int, state);
    QFETCH(int, set);
    const Scheme scheme(QPalette::ColorGroup(state), Scheme::ColorSet(set), openScheme(path));
    const bool active = state == QPalette::Active;
    // Both pointers have to come from the same table. The active state checks eight roles on two
    // backgrounds, 16 ratios; the other states check one role, 2 ratios.
    const Requirement *begin = active ? std::begin(activeText) : std::begin(derivedText);
    const Requirement *end = active ? std::end(activeText) : std::end(derivedText);
    const QPair<Scheme::BackgroundRole, const char *> backgrounds[] = {
        { Scheme::BackgroundNormal, "BackgroundNormal" },
        { Scheme::BackgroundAlternate, "BackgroundAlternate" },
    };
    // Failures are gathered and reported together, because QVERIFY2 leaves the function at its
    // first failure and would hide the remaining pairs.
    QStringList failures;
    for (const Requirement *requirement = begin; requirement != end; ++requirement) {
        for (const auto &background : backgrounds) {
            const qreal ratio = VyColorUtils::contrastRatio(scheme.foreground(requirement->role).color(),
                                                            scheme.background(background.first).color());
            // A ratio exactly at the minimum passes.
            if (ratio < requirement->minimum) {
                failures.append(describe(*requirement, background.second, ratio));
            }
        }
    }
    QVERIFY2(failures.isEmpty(), qPrintable(failures.join(QStringLiteral("; "))));
}

void tst_VySchemeContrast::settingMarksStandOutFromDialogAndFields_data()
{
    QTest::addColumn<QString>("path");
    for (const QString &path : shippedSchemes()) {
        QTest::newRow(qPrintable(QFileInfo(path).baseName())) << path;
    }
}

// The frames of a setting that differs from its default (the view's neutral color) and of
// one the search found (the view's focus color) lie over the field and the dialog around it.
void tst_VySchemeContrast::settingMarksStandOutFromDialogAndFields()
{
    QFETCH(QString, path);
    const auto config = openScheme(path);
    const Scheme view(QPalette::Active, Scheme::View, config);
    const QPair<const char *, QColor> frames[] = {
        { "defaults mark", view.foreground(Scheme::ForegroundNeutral).color() },
        { "search mark", view.decoration(Scheme::DecorationFocus).color() },
    };
    QStringList failures;
    for (const auto &mark : frames) {
        // Both marks take their color from the View set but are measured against the backgrounds
        // of three sets, which makes six ratios for a scheme.
        for (Scheme::ColorSet set : { Scheme::View, Scheme::Window, Scheme::Button }) {
            const QColor background =
                Scheme(QPalette::Active, set, config).background(Scheme::BackgroundNormal).color();
            const qreal ratio = VyColorUtils::contrastRatio(mark.second, background);
            if (ratio < marks) {
                failures.append(QStringLiteral("%1 on %2: %3")
                                    .arg(QLatin1String(mark.first), QLatin1String(setNames[set]))
                                    .arg(ratio, 0, 'f', 2));
            }
        }
    }
    QVERIFY2(failures.isEmpty(), qPrintable(failures.join(QStringLiteral("; "))));
}

// A QCoreApplication is enough, as only color and brush values are used and nothing is painted, so
// the test runs without a display.
QTEST_GUILESS_MAIN(tst_VySchemeContrast)
#include "tst_vyschemecontrast.moc"
