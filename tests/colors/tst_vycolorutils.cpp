// SPDX-FileCopyrightText: 2026 The VyPrefPanes developers
// SPDX-License-Identifier: MIT

#include <vycolorutils.h>

#include <QTest>

#include <limits>

namespace
{
// Checks the VyColorUtils color functions with Qt Test: luma, contrast ratio, mixing, tinting,
// shading, darkening and lightening. Most checks come as a pair, where the _data slot fills a
// table and the slot of the same name runs once for each row, reading its values with QFETCH. The
// test object keeps no state between slots, so they do not depend on the order they run in.
// Expected values are either fixed numbers or relations, such as a luma that must rise or a
// distance that must shrink. The last pair feeds in extreme amounts and an invalid color, and asks
// only for a valid result.
const qreal notANumber = std::numeric_limits<qreal>::quiet_NaN();
const qreal infinity = std::numeric_limits<qreal>::infinity();

// An invalid QColor reads as black with all channels in range, so the channel checks alone would
// let it pass; isValid() is what rejects it.
bool isValidColor(const QColor &color)
{
    const QColor rgb = color.toRgb();
    return color.isValid() && rgb.red() >= 0 && rgb.red() <= 255 && rgb.green() >= 0 && rgb.green() <= 255
        && rgb.blue() >= 0 && rgb.blue() <= 255 && rgb.alpha() >= 0 && rgb.alpha() <= 255;
}

// Distance in 8-bit channel units, for "moves toward" checks.
int distance(const QColor &a, const QColor &b)
{
    // Alpha is left out, so two colors that differ only in opacity have distance 0. Red to blue
    // gives 255 + 0 + 255 = 510.
    return qAbs(a.red() - b.red()) + qAbs(a.green() - b.green()) + qAbs(a.blue() - b.blue());
}
} // namespace

// Qt Test finds the slots through the meta-object and pairs them by name: renaming a test without
// its _data slot leaves its QFETCH calls with no data.
class tst_VyColorUtils : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void lumaSpansBlackToWhite_data();
    void lumaSpansBlackToWhite();
    void lumaOrdersGreysAndPrimaries();
    void contrastRatioFollowsTheWcagFormula_data();
    void contrastRatioFollowsTheWcagFormula();
    void mixReturnsItsEndsAtZeroAndOne_data();
    void mixReturnsItsEndsAtZeroAndOne();
    void tintMovesTowardTheColor_data();
    void tintMovesTowardTheColor();
    void shadeChangesLumaInTheDirectionOfTheAmount_data();
    void shadeChangesLumaInTheDirectionOfTheAmount();
    void darkenAndLightenMoveLumaAndKeepGreysGrey_data();
    void darkenAndLightenMoveLumaAndKeepGreysGrey();
    void zeroChromaGainGivesAGrey();
    void resultsStayValidForAnyInput_data();
    void resultsStayValidForAnyInput();
};

void tst_VyColorUtils::lumaSpansBlackToWhite_data()
{
    QTest::addColumn<QColor>("color");
    QTest::addColumn<qreal>("expected");
    QTest::newRow("black") << QColor(Qt::black) << 0.0;
    QTest::newRow("white") << QColor(Qt::white) << 1.0;
    // With saturation 0 the hue of 120 has no effect, so this is white stored in a non-RGB spec;
    // luma has to convert it before weighing channels.
    QTest::newRow("white given as HSV") << QColor::fromHsv(120, 0, 255) << 1.0;
    QTest::newRow("invalid counts as black") << QColor() << 0.0;
}

void tst_VyColorUtils::lumaSpansBlackToWhite()
{
    QFETCH(QColor, color);
    QFETCH(qreal, expected);
    // QCOMPARE on qreal is fuzzy relative to the operands, which leaves no slack around 0.0: the
    // black rows must give exactly zero.
    QCOMPARE(VyColorUtils::luma(color), expected);
}

void tst_VyColorUtils::lumaOrdersGreysAndPrimaries()
{
    QVERIFY(VyColorUtils::luma(QColor(64, 64, 64)) < VyColorUtils::luma(QColor(128, 128, 128)));
    QVERIFY(VyColorUtils::luma(QColor(128, 128, 128)) < VyColorUtils::luma(QColor(192, 192, 192)));
    // Green is by far the brightest primary, blue the darkest.
    QVERIFY(VyColorUtils::luma(QColor(0, 0, 255)) < VyColorUtils::luma(QColor(255, 0, 0)));
    QVERIFY(VyColorUtils::luma(QColor(255, 0, 0)) < VyColorUtils::luma(QColor(0, 255, 0)));
    // sRGB mid-grey is about a fifth of white's luminance, not a half.
    QVERIFY(qAbs(VyColorUtils::luma(QColor(128, 128, 128)) - 0.216) < 0.01);
}

void tst_VyColorUtils::contrastRatioFollowsTheWcagFormula_data()
{
    QTest::addColumn<QColor>("foreground");
    QTest::addColumn<QColor>("background");
    QTest::addColumn<qreal>("expected");
    QTest::newRow("black on white") << QColor(Qt::black) << QColor(Qt::white) << 21.0;
    QTest::newRow("white on black") << QColor(Qt::white) << QColor(Qt::black) << 21.0;
    QTest::newRow("a color on itself") << QColor(61, 174, 233) << QColor(61, 174, 233) << 1.0;
    // The two greys on either side of the 4.5 that body text asks for.
    QTest::newRow("#777777 on white") << QColor(0x77, 0x77, 0x77) << QColor(Qt::white) << 4.48;
    QTest::newRow("#767676 on white") << QColor(0x76, 0x76, 0x76) << QColor(Qt::white) << 4.54;
    QTest::newRow("pure blue on white") << QColor(Qt::blue) << QColor(Qt::white) << 8.59;
    QTest::newRow("invalid counts as black") << QColor() << QColor(Qt::white) << 21.0;
    // What the eye sees: the foreground blended over the background.
    QTest::newRow("transparent black on white") << QColor(0, 0, 0, 0) << QColor(Qt::white) << 1.0;
    // Alpha 128 leaves 127 of white's 255 in each channel, a luma of about 0.212, so the ratio is
    // 1.05 / 0.262, or about 4.00.
    QTest::newRow("half-transparent black on white") << QColor(0, 0, 0, 128) << QColor(Qt::white) << 4.00;
    // The background's alpha of 10 must be ignored; black on it still scores the full 21.
    QTest::newRow("a translucent background counts as opaque")
        << QColor(Qt::black) << QColor(255, 255, 255, 10) << 21.0;
}

void tst_VyColorUtils::contrastRatioFollowsTheWcagFormula()
{
    QFETCH(QColor, foreground);
    QFETCH(QColor, background);
    QFETCH(qreal, expected);
    const qreal ratio = VyColorUtils::contrastRatio(foreground, background);
    // The table rounds its ratios to two decimals, hence the absolute tolerance. The message
    // prints the ratio actually computed.
    QVERIFY2(qAbs(ratio - expected) < 0.01, qPrintable(QString::number(ratio)));
}

void tst_VyColorUtils::mixReturnsItsEndsAtZeroAndOne_data()
{
    QTest::addColumn<QColor>("first");
    QTest::addColumn<QColor>("second");
    QTest::newRow("red and blue") << QColor(255, 0, 0) << QColor(0, 0, 255);
    // QColor equality includes alpha, so this row also proves that opacity is carried over exactly
    // at both ends.
    QTest::newRow("translucent and opaque") << QColor(10, 200, 30, 40) << QColor(250, 250, 250);
    QTest::newRow("equal colors") << QColor(90, 90, 90) << QColor(90, 90, 90);
}

void tst_VyColorUtils::mixReturnsItsEndsAtZeroAndOne()
{
    QFETCH(QColor, first);
    QFETCH(QColor, second);
    QCOMPARE(VyColorUtils::mix(first, second, 0.0), first);
    QCOMPARE(VyColorUtils::mix(first, second, 1.0), second);
    // Amounts outside 0 to 1 must clamp to the nearer end instead of extrapolating.
    QCOMPARE(VyColorUtils::mix(first, second, -3.0), first);
    QCOMPARE(VyColorUtils::mix(first, second, 7.0), second);
    const QColor half = VyColorUtils::mix(first, second, 0.5);
    // The comparison is not strict because the row with equal colors has distance 0 on both sides.
    QVERIFY(distance(half, first) <= distance(first, second));
    QVERIFY(distance(half, second) <= distance(first, second));
}

void tst_VyColorUtils::tintMovesTowardTheColor_data()
{
    QTest::addColumn<QColor>("base");
    QTest::addColumn<QColor>("color");
    QTest::newRow("white toward blue") << QColor(255, 255, 255) << QColor(41, 128, 185);
    QTest::newRow("grey toward red") << QColor(120, 120, 120) << QColor(220, 20, 20);
    QTest::newRow("dark toward light") << QColor(20, 30, 40) << QColor(230, 220, 200);
}

void tst_VyColorUtils::tintMovesTowardTheColor()
{
    QFETCH(QColor, base);
    QFETCH(QColor, color);
    // Starts at the untinted distance, 411 for white toward blue (214 + 127 + 70), and every
    // larger amount must then land strictly closer than the one before.
    int previous = distance(base, color);
    for (qreal amount : { 0.25, 0.5, 0.75 }) {
        const QColor tinted = VyColorUtils::tint(base, color, amount);
        const int current = distance(tinted, color);
        QVERIFY2(current < previous, qPrintable(QStringLiteral("amount %1").arg(amount)));
        previous = current;
    }
    // Comparing rgba() checks the 8-bit channels and alpha, ignoring the color spec and any finer
    // precision that QColor's own equality would notice.
    QCOMPARE(VyColorUtils::tint(base, color, 0.0).rgba(), base.rgba());
    QCOMPARE(VyColorUtils::tint(base, color, 1.0).rgba(), color.rgba());
}

void tst_VyColorUtils::shadeChangesLumaInTheDirectionOfTheAmount_data()
{
    QTest::addColumn<QColor>("color");
    QTest::newRow("black") << QColor(Qt::black);
    QTest::newRow("mid grey") << QColor(128, 128, 128);
    QTest::newRow("saturated blue") << QColor(0, 0, 255);
    QTest::newRow("saturated yellow") << QColor(255, 230, 0);
    QTest::newRow("light pink") << QColor(250, 200, 210);
}

void tst_VyColorUtils::shadeChangesLumaInTheDirectionOfTheAmount()
{
    QFETCH(QColor, color);
    const qreal luma = VyColorUtils::luma(color);
    // The two guards leave room for a strict change: a color near white could hardly get brighter.
    if (luma < 0.9) {
        QVERIFY(VyColorUtils::luma(VyColorUtils::shade(color, 0.1)) > luma);
        QVERIFY(VyColorUtils::luma(VyColorUtils::shade(color, 0.1, 0.5)) > luma);
    }
    // Black at 0 and pure blue at about 0.07 skip this check, since there is little or no luma
    // left to take away.
    if (luma > 0.1) {
        QVERIFY(VyColorUtils::luma(VyColorUtils::shade(color, -0.1)) < luma);
    }
    // An amount of 2.0 either way overshoots the luma range from any starting color, so the result
    // must stop at pure white or pure black.
    QCOMPARE(VyColorUtils::shade(color, 2.0).rgba(), QColor(Qt::white).rgba());
    QCOMPARE(VyColorUtils::shade(color, -2.0).rgba(), QColor(Qt::black).rgba());
}

void tst_VyColorUtils::darkenAndLightenMoveLumaAndKeepGreysGrey_data()
{
    QTest::addColumn<QColor>("color");
    QTest::newRow("grey") << QColor(140, 140, 140);
    QTest::newRow("teal") << QColor(22, 128, 120);
    QTest::newRow("orange") << QColor(246, 116, 0);
}

void tst_VyColorUtils::darkenAndLightenMoveLumaAndKeepGreysGrey()
{
    QFETCH(QColor, color);
    const qreal luma = VyColorUtils::luma(color);
    QVERIFY(VyColorUtils::luma(VyColorUtils::darken(color, 0.3)) < luma);
    QVERIFY(VyColorUtils::luma(VyColorUtils::lighten(color, 0.3)) > luma);
    QCOMPARE(VyColorUtils::darken(color, 1.0).rgba(), QColor(Qt::black).rgba());
    QCOMPARE(VyColorUtils::lighten(color, 1.0).rgba(), QColor(Qt::white).rgba());
    // Equal channels show that darkening brings no tint into a color that has no hue.
    const QColor darkerGrey = VyColorUtils::darken(QColor(140, 140, 140), 0.3);
    QCOMPARE(darkerGrey.red(), darkerGrey.green());
    QCOMPARE(darkerGrey.green(), darkerGrey.blue());
}

void tst_VyColorUtils::zeroChromaGainGivesAGrey()
{
    // The amount of 0.0 leaves luma alone while the gain of 0.0 removes all chroma, so the result
    // is the grey as bright as the original. The tolerance below absorbs rounding to channel
    // values.
    const QColor grey = VyColorUtils::darken(QColor(218, 68, 83), 0.0, 0.0);
    QCOMPARE(grey.red(), grey.green());
    QCOMPARE(grey.green(), grey.blue());
    QVERIFY(qAbs(VyColorUtils::luma(grey) - VyColorUtils::luma(QColor(218, 68, 83))) < 0.01);
}

void tst_VyColorUtils::resultsStayValidForAnyInput_data()
{
    QTest::addColumn<QColor>("color");
    QTest::addColumn<qreal>("amount");
    // Covers an invalid color, both luma extremes, a fully transparent color and one stored as
    // HSV. Crossed with six amounts this makes 30 rows.
    const QColor colors[] = { QColor(), QColor(Qt::black), QColor(Qt::white), QColor(255, 0, 255, 0),
                              QColor::fromHsvF(0.5, 1.0, 1.0) };
    const qreal amounts[] = { notANumber, infinity, -infinity, 1e9, -1e9, 0.5 };
    for (const QColor &color : colors) {
        for (qreal amount : amounts) {
            // HexArgb keeps alpha in the row name, so the transparent magenta shows up as
            // #00ff00ff.
            QTest::addRow("%s, amount %g", color.isValid() ? qPrintable(color.name(QColor::HexArgb)) : "invalid",
                          amount)
                << color << amount;
        }
    }
}

void tst_VyColorUtils::resultsStayValidForAnyInput()
{
    QFETCH(QColor, color);
    QFETCH(qreal, amount);
    const QColor other(40, 160, 90);
    // Both argument orders are tried so that the invalid or transparent color takes each role in
    // turn.
    QVERIFY(isValidColor(VyColorUtils::mix(color, other, amount)));
    QVERIFY(isValidColor(VyColorUtils::mix(other, color, amount)));
    QVERIFY(isValidColor(VyColorUtils::tint(color, other, amount)));
    QVERIFY(isValidColor(VyColorUtils::tint(other, color, amount)));
    // The amount is passed as the chroma gain too, so NaN and the infinities reach both
    // parameters.
    QVERIFY(isValidColor(VyColorUtils::shade(color, amount, amount)));
    QVERIFY(isValidColor(VyColorUtils::darken(color, amount, amount)));
    QVERIFY(isValidColor(VyColorUtils::lighten(color, amount, amount)));
    const qreal luma = VyColorUtils::luma(color);
    // A NaN luma fails here as well, because every comparison with NaN is false.
    QVERIFY(luma >= 0.0 && luma <= 1.0);
}

// QColor arithmetic needs no GUI application, so the guiless main lets the test run without a
// display.
QTEST_GUILESS_MAIN(tst_VyColorUtils)
#include "tst_vycolorutils.moc"
