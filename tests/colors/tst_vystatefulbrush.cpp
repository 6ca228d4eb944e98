// SPDX-FileCopyrightText: 2026 The VyPrefPanes developers
// SPDX-License-Identifier: MIT

#include "colorschemetesthelpers.h"

#include <vycolorutils.h>
#include <vystatefulbrush.h>
#include <vyvaluesemantics.h>

#include <QLinearGradient>
#include <QTest>
#include <QWidget>

#include <memory>

class tst_VyStatefulBrush : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void cleanup();
    void plainBrushGetsTheDefaultStateEffects();
    void gradientBrushKeepsItsGradientOnlyWhenActive();
    void textBrushFadesTowardItsBackgroundWhenDisabled();
    void schemeRolesTakeEachStatesScheme_data();
    void schemeRolesTakeEachStatesScheme();
    void nullConfigurationMeansTheActiveScheme();
    void brushLookupByStatePaletteAndWidget();
    void copyOutlivesItsSource();
    void movesAndSwapsAsAValueClass();

private:
    // Built once with the test object, which QTEST_MAIN creates after the application, and shared
    // by the test functions.
    VyTestEnvironment m_environment;
};

void tst_VyStatefulBrush::cleanup()
{
    // An invalid QVariant removes the dynamic property. Otherwise the scheme path set by
    // nullConfigurationMeansTheActiveScheme() would remain for the tests that run after it.
    qApp->setProperty("VYRA_COLOR_SCHEME_PATH", QVariant());
    VyTestEnvironment::clearTestLocations();
}

void tst_VyStatefulBrush::plainBrushGetsTheDefaultStateEffects()
{
    // The dense pattern shows which states pass the brush through: Active keeps it, while the
    // other two return a solid brush.
    const QBrush red(QColor(200, 0, 0), Qt::Dense4Pattern);
    const VyStatefulBrush brush(red, schemeConfig(QByteArray()));
    QCOMPARE(brush.brush(QPalette::Active), red);
    // No background was given, so only the darkening applies. Compare
    // textBrushFadesTowardItsBackgroundWhenDisabled(), where a mix with the background comes
    // first.
    QCOMPARE(brush.brush(QPalette::Disabled), QBrush(VyColorUtils::darken(QColor(200, 0, 0), 0.1, 1.0)));
    // Inactive effects are off by default: the same color, but solid.
    QCOMPARE(brush.brush(QPalette::Inactive), QBrush(QColor(200, 0, 0)));
}

void tst_VyStatefulBrush::gradientBrushKeepsItsGradientOnlyWhenActive()
{
    QLinearGradient gradient(0, 0, 10, 10);
    gradient.setColorAt(0, Qt::red);
    gradient.setColorAt(1, Qt::blue);
    const QBrush gradientBrush(gradient);
    const VyStatefulBrush brush(gradientBrush, schemeConfig(QByteArray()));
    QCOMPARE(brush.brush(QPalette::Active), gradientBrush);
    QCOMPARE(brush.brush(QPalette::Inactive).style(), Qt::SolidPattern);
    // The solid replacement takes the color that the gradient brush itself reports, not a blend of
    // its red and blue stops.
    QCOMPARE(brush.brush(QPalette::Inactive).color(), gradientBrush.color());
    QCOMPARE(brush.brush(QPalette::Disabled).style(), Qt::SolidPattern);
}

void tst_VyStatefulBrush::textBrushFadesTowardItsBackgroundWhenDisabled()
{
    const QColor text(20, 20, 120);
    const QColor background(250, 250, 200);
    // Turns the Inactive effects on but leaves intensity and color at 0, so a single tint() by the
    // contrast amount 0.3 explains the Inactive result. The Disabled group is absent and keeps its
    // defaults.
    const auto config = schemeConfig("[ColorEffects:Inactive]\nEnable=true\nIntensityEffect=0\nColorEffect=0\n"
                                     "ContrastEffect=2\nContrastAmount=0.3\n");
    const VyStatefulBrush brush(QBrush(text), QBrush(background), config);
    QCOMPARE(brush.brush(QPalette::Active), QBrush(text));
    // The order matters: the text is mixed with the background by 0.65 first, and the result is
    // then darkened.
    QCOMPARE(brush.brush(QPalette::Disabled),
             QBrush(VyColorUtils::darken(VyColorUtils::mix(text, background, 0.65), 0.1, 1.0)));
    QCOMPARE(brush.brush(QPalette::Inactive), QBrush(VyColorUtils::tint(text, background, 0.3)));
}

void tst_VyStatefulBrush::schemeRolesTakeEachStatesScheme_data()
{
    QTest::addColumn<int>("kind");
    QTest::newRow("foreground") << 0;
    QTest::newRow("background") << 1;
    QTest::newRow("decoration") << 2;
}

void tst_VyStatefulBrush::schemeRolesTakeEachStatesScheme()
{
    QFETCH(int, kind);
    const auto config = fixtureConfig(QStringLiteral("reef.colors"));
    // The type of the role argument selects the constructor: foreground, background or decoration.
    // Each kind also uses a different color set, so a mixed-up set would show as well.
    const VyStatefulBrush brush = kind == 0
        ? VyStatefulBrush(VyColorScheme::View, VyColorScheme::ForegroundLink, config)
        : kind == 1 ? VyStatefulBrush(VyColorScheme::Selection, VyColorScheme::BackgroundAlternate, config)
                    : VyStatefulBrush(VyColorScheme::Window, VyColorScheme::DecorationHover, config);
    for (QPalette::ColorGroup state : { QPalette::Active, QPalette::Disabled, QPalette::Inactive }) {
        QBrush expected;
        if (kind == 0) {
            expected = VyColorScheme(state, VyColorScheme::View, config).foreground(VyColorScheme::ForegroundLink);
        } else if (kind == 1) {
            expected =
                VyColorScheme(state, VyColorScheme::Selection, config).background(VyColorScheme::BackgroundAlternate);
        } else {
            expected = VyColorScheme(state, VyColorScheme::Window, config).decoration(VyColorScheme::DecorationHover);
        }
        QCOMPARE(brush.brush(state), expected);
    }
    // Without this the loop could pass on a fixture whose states all look alike. It proves that
    // Active and Disabled really differ here.
    QVERIFY(brush.brush(QPalette::Active) != brush.brush(QPalette::Disabled));
}

void tst_VyStatefulBrush::nullConfigurationMeansTheActiveScheme()
{
    const auto config = fixtureConfig(QStringLiteral("reef.colors"));
    // From here on, brushes built without a configuration must find the fixture through this
    // property.
    qApp->setProperty("VYRA_COLOR_SCHEME_PATH", config->name());
    const VyStatefulBrush fromScheme(VyColorScheme::View, VyColorScheme::ForegroundNormal);
    // Compares rgba() values because QColor's own equality also looks at the color spec and the
    // 16-bit components.
    QCOMPARE(fromScheme.brush(QPalette::Active).color().rgba(), QColor(20, 30, 40).rgba());
    const VyStatefulBrush fromBrush { QBrush(Qt::red) };
    // Disabled is compared because its color depends on the effects in the configuration. Active
    // would be plain red with either one.
    QCOMPARE(fromBrush.brush(QPalette::Disabled), VyStatefulBrush(QBrush(Qt::red), config).brush(QPalette::Disabled));
}

void tst_VyStatefulBrush::brushLookupByStatePaletteAndWidget()
{
    const VyStatefulBrush brush(QBrush(QColor(10, 100, 200)), schemeConfig(QByteArray()));
    // 5 is none of the three states, and the lookup falls back to Active.
    QCOMPARE(brush.brush(static_cast<QPalette::ColorGroup>(5)), brush.brush(QPalette::Active));
    QPalette palette;
    palette.setCurrentColorGroup(QPalette::Disabled);
    // A palette is looked up by its current color group, not by the colors it holds.
    QCOMPARE(brush.brush(palette), brush.brush(QPalette::Disabled));
    // The cast names the widget overload. A null widget gives an empty brush.
    QCOMPARE(brush.brush(static_cast<const QWidget *>(nullptr)), QBrush());
    QWidget widget;
    // Disabling the widget is enough to select the Disabled brush; it is never shown.
    widget.setEnabled(false);
    QCOMPARE(brush.brush(&widget), brush.brush(QPalette::Disabled));
    QCOMPARE(VyStatefulBrush().brush(QPalette::Active), QBrush());
}

void tst_VyStatefulBrush::copyOutlivesItsSource()
{
    // Lives on the heap so that it can be destroyed before its copies are read.
    auto source = std::make_unique<VyStatefulBrush>(QBrush(Qt::green), schemeConfig(QByteArray()));
    const QBrush disabled = source->brush(QPalette::Disabled);
    const VyStatefulBrush copy(*source);
    // Starts out default-constructed so that copy assignment is tested apart from the copy
    // constructor above.
    VyStatefulBrush assigned;
    assigned = *source;
    source.reset();
    QCOMPARE(copy.brush(QPalette::Disabled), disabled);
    QCOMPARE(assigned.brush(QPalette::Active), QBrush(Qt::green));
}

void tst_VyStatefulBrush::movesAndSwapsAsAValueClass()
{
    const auto config = schemeConfig(QByteArray());
    // Sums up a brush as its three state colors joined by "|". A default-constructed brush gives
    // "none|none|none", which keeps it apart from a solid black one, since an empty QBrush also
    // reports a color.
    const auto describe = [](const VyStatefulBrush &brush) {
        QStringList colors;
        for (QPalette::ColorGroup state : { QPalette::Active, QPalette::Disabled, QPalette::Inactive }) {
            const QBrush stateBrush = brush.brush(state);
            colors.append(stateBrush.style() == Qt::NoBrush ? QStringLiteral("none") : stateBrush.color().name());
        }
        return colors.join(QLatin1Char('|'));
    };
    // Passes two values that differ, the function that describes them, and a change that turns a
    // brush into a third value, blue.
    checkValueSemantics(ValueCase<VyStatefulBrush> {
        VyStatefulBrush(QBrush(Qt::red), config),
        VyStatefulBrush(VyColorScheme::View, VyColorScheme::ForegroundLink, config), describe,
        [](VyStatefulBrush &brush) { brush = VyStatefulBrush(QBrush(Qt::blue), schemeConfig(QByteArray())); } });
}

QTEST_MAIN(tst_VyStatefulBrush)
#include "tst_vystatefulbrush.moc"
