// SPDX-FileCopyrightText: 2026 The VyPrefPanes developers
// SPDX-License-Identifier: MIT

#include "vycolorutils.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace
{
// Weights of the linear-light channels in the relative luminance (sRGB primaries).
constexpr qreal redWeight = 0.2126;
constexpr qreal greenWeight = 0.7152;
constexpr qreal blueWeight = 0.0722;

// Only NaN is replaced. An infinity passes through, and clampUnit() or the end checks in mix()
// then turn it into a limit.
qreal finiteOrZero(qreal value)
{
    return std::isnan(value) ? 0.0 : value;
}

// NaN has to go first: std::clamp would hand it back unchanged, and it would reach the integer
// rounding in colorOf().
qreal clampUnit(qreal value)
{
    return std::clamp(finiteOrZero(value), 0.0, 1.0);
}

// The sRGB transfer curves, sampled once into tables: pow() per channel would dominate the
// cost of building a palette. Linear interpolation between 4096 samples stays far below the
// 16-bit resolution of QColor (the encoding curve is sampled over sqrt(x), where it is smooth).
constexpr int curveSamples = 4096;

qreal exactToLinear(qreal channel)
{
    return channel <= 0.04045 ? channel / 12.92 : std::pow((channel + 0.055) / 1.055, 2.4);
}

qreal exactToEncoded(qreal channel)
{
    return channel <= 0.0031308 ? 12.92 * channel : 1.055 * std::pow(channel, 1.0 / 2.4) - 0.055;
}

using Curve = std::array<qreal, curveSamples + 1>;

// Samples both ends of 0..1, hence the one extra element. interpolated() relies on it when it
// reads index + 1.
template<typename Sample>
Curve sampledCurve(Sample sample)
{
    Curve curve;
    for (int i = 0; i <= curveSamples; ++i) {
        curve[i] = sample(qreal(i) / curveSamples);
    }
    return curve;
}

qreal interpolated(const Curve &curve, qreal position)
{
    const qreal scaled = std::clamp(position, 0.0, 1.0) * curveSamples;
    // Position 1.0 scales to 4096. Capping the index at 4095 keeps index + 1 inside the table, and
    // the fraction of 1 then yields exactly the last sample.
    const int index = std::min(static_cast<int>(scaled), curveSamples - 1);
    return curve[index] + (curve[index + 1] - curve[index]) * (scaled - index);
}

qreal toLinear(qreal channel)
{
    // Built on the first call, with the thread-safe initialization of a local static, and only
    // read afterwards.
    static const Curve curve = sampledCurve(exactToLinear);
    return interpolated(curve, channel);
}

qreal toEncoded(qreal channel)
{
    // Entry i holds the encoding of (i / 4096) squared, so a lookup must pass the square root of
    // the channel: 0.25 is read at position 0.5, entry 2048.
    static const Curve curve = sampledCurve([](qreal root) { return exactToEncoded(root * root); });
    return interpolated(curve, std::sqrt(std::max(channel, 0.0)));
}

// The weights add up to 1, so a gray has its channel value as luma. colorOf(Hcy) depends on this
// too.
qreal weighted(qreal red, qreal green, qreal blue)
{
    return redWeight * red + greenWeight * green + blueWeight * blue;
}

QColor validOrBlack(const QColor &color)
{
    return color.isValid() ? color : QColor(Qt::black);
}

struct LinearRgb
{
    qreal red;
    qreal green;
    qreal blue;
    qreal alpha;
};

// The 16-bit channels QColor keeps, as 0..1 (one call instead of one per channel).
struct EncodedRgb
{
    qreal red;
    qreal green;
    qreal blue;
    qreal alpha;
};

EncodedRgb encodedOf(const QColor &color)
{
    const QRgba64 rgb = validOrBlack(color).rgba64();
    constexpr qreal scale = 1.0 / 65535.0;
    return { rgb.red() * scale, rgb.green() * scale, rgb.blue() * scale, rgb.alpha() * scale };
}

QColor colorOf(const EncodedRgb &rgb)
{
    // Clamping comes before the cast, since a value outside 0..1 would not fit 16 bits.
    const auto channel = [](qreal value) { return static_cast<quint16>(std::lround(clampUnit(value) * 65535.0)); };
    return QColor::fromRgba64(channel(rgb.red), channel(rgb.green), channel(rgb.blue), channel(rgb.alpha));
}

// Alpha is a coverage and not a light level, so it skips the transfer curve.
LinearRgb linearOf(const QColor &color)
{
    const EncodedRgb rgb = encodedOf(color);
    return { toLinear(rgb.red), toLinear(rgb.green), toLinear(rgb.blue), rgb.alpha };
}

QColor colorOf(const LinearRgb &rgb)
{
    return colorOf(EncodedRgb { toEncoded(clampUnit(rgb.red)), toEncoded(clampUnit(rgb.green)),
                                toEncoded(clampUnit(rgb.blue)), rgb.alpha });
}

// Hue (0 to 1, a turn of the RGB hexagon), chroma (max - min channel) and luma, in linear light.
struct Hcy
{
    qreal hue;
    qreal chroma;
    qreal luma;
    qreal alpha;
};

Hcy hcyOf(const QColor &color)
{
    const LinearRgb rgb = linearOf(color);
    const qreal maximum = std::max({ rgb.red, rgb.green, rgb.blue });
    const qreal chroma = maximum - std::min({ rgb.red, rgb.green, rgb.blue });
    qreal hue = 0.0;
    // A gray has no hue. It keeps 0, which also avoids dividing by a zero chroma.
    if (chroma > 0.0) {
        if (maximum == rgb.red) {
            // Between magenta and red the quotient is negative, and adding 6 before fmod wraps it.
            // Red 1, green 0, blue 0.5 gives -0.5, then 5.5, and a hue of about 0.917.
            hue = std::fmod((rgb.green - rgb.blue) / chroma + 6.0, 6.0);
        } else if (maximum == rgb.green) {
            hue = (rgb.blue - rgb.red) / chroma + 2.0;
        } else {
            hue = (rgb.red - rgb.green) / chroma + 4.0;
        }
        hue /= 6.0;
    }
    return { hue, chroma, weighted(rgb.red, rgb.green, rgb.blue), rgb.alpha };
}

// The largest chroma that keeps every channel of luma + chroma * offset inside 0..1.
qreal gamutChroma(const qreal offsets[3], qreal luma)
{
    qreal limit = 1.0;
    for (int i = 0; i < 3; ++i) {
        // A channel above the luma hits 1 first, one below it hits 0 first. For pure red at luma
        // 0.5, red allows 0.5 / 0.7874, about 0.635, and the others 0.5 / 0.2126, about 2.35, so
        // the limit is 0.635.
        if (offsets[i] > 0.0) {
            limit = std::min(limit, (1.0 - luma) / offsets[i]);
        } else if (offsets[i] < 0.0) {
            limit = std::min(limit, luma / -offsets[i]);
        }
    }
    return std::max(limit, 0.0);
}

// Out-of-gamut requests lose chroma, never luma: the result has exactly the luma asked for.
QColor colorOf(const Hcy &hcy)
{
    const qreal sector = clampUnit(hcy.hue) * 6.0;
    // The channel in transition, a triangle wave over the sector: 0 at even sectors, 1 at odd
    // ones, 0.5 at both 0.5 and 1.5.
    const qreal rising = 1.0 - std::fabs(std::fmod(sector, 2.0) - 1.0);
    qreal unit[3];
    // Hue 1.0 gives sector 6. The cap sends it to the last case, where rising is 0, so it yields
    // the same pure red as hue 0.
    switch (std::min(static_cast<int>(sector), 5)) {
    case 0:
        unit[0] = 1.0, unit[1] = rising, unit[2] = 0.0;
        break;
    case 1:
        unit[0] = rising, unit[1] = 1.0, unit[2] = 0.0;
        break;
    case 2:
        unit[0] = 0.0, unit[1] = 1.0, unit[2] = rising;
        break;
    case 3:
        unit[0] = 0.0, unit[1] = rising, unit[2] = 1.0;
        break;
    case 4:
        unit[0] = rising, unit[1] = 0.0, unit[2] = 1.0;
        break;
    default:
        unit[0] = 1.0, unit[1] = 0.0, unit[2] = rising;
        break;
    }
    const qreal unitLuma = weighted(unit[0], unit[1], unit[2]);
    // The weighted sum of these offsets is zero, so adding any multiple of them to a gray changes
    // its chroma but not its luma.
    const qreal offsets[3] = { unit[0] - unitLuma, unit[1] - unitLuma, unit[2] - unitLuma };
    const qreal luma = clampUnit(hcy.luma);
    const qreal chroma = std::min(clampUnit(hcy.chroma), gamutChroma(offsets, luma));
    return colorOf(
        LinearRgb { luma + chroma * offsets[0], luma + chroma * offsets[1], luma + chroma * offsets[2], hcy.alpha });
}

qreal interpolate(qreal from, qreal to, qreal amount)
{
    return from + (to - from) * amount;
}
} // namespace

qreal VyColorUtils::luma(const QColor &color)
{
    const LinearRgb rgb = linearOf(color);
    return weighted(rgb.red, rgb.green, rgb.blue);
}

qreal VyColorUtils::contrastRatio(const QColor &foreground, const QColor &background)
{
    QColor opaqueBackground = validOrBlack(background);
    opaqueBackground.setAlphaF(1.0);
    const QColor validForeground = validOrBlack(foreground);
    // The foreground's alpha serves as the mixing bias. Half-transparent black on white becomes a
    // middle gray of luma 0.214, a ratio of about 3.98 instead of 21.
    const QColor seen = mix(opaqueBackground, validForeground, validForeground.alphaF());
    const qreal first = luma(seen);
    const qreal second = luma(opaqueBackground);
    return (std::max(first, second) + 0.05) / (std::min(first, second) + 0.05);
}

QColor VyColorUtils::mix(const QColor &c1, const QColor &c2, qreal bias)
{
    const qreal amount = finiteOrZero(bias);
    // At either end the input color is returned as it is, without a round trip through 16-bit
    // channels. Below these checks the amount lies strictly between 0 and 1.
    if (amount <= 0.0) {
        return validOrBlack(c1);
    }
    if (amount >= 1.0) {
        return validOrBlack(c2);
    }
    const EncodedRgb from = encodedOf(c1);
    const EncodedRgb to = encodedOf(c2);
    return colorOf(EncodedRgb { interpolate(from.red, to.red, amount), interpolate(from.green, to.green, amount),
                                interpolate(from.blue, to.blue, amount), interpolate(from.alpha, to.alpha, amount) });
}

QColor VyColorUtils::tint(const QColor &base, const QColor &color, qreal amount)
{
    const qreal weight = clampUnit(amount);
    const LinearRgb from = linearOf(base);
    const LinearRgb to = linearOf(color);
    return colorOf(LinearRgb { interpolate(from.red, to.red, weight), interpolate(from.green, to.green, weight),
                               interpolate(from.blue, to.blue, weight), from.alpha });
}

// A gray enters with hue 0, so a positive chromaAmount turns it reddish. darken() and lighten()
// scale the chroma instead and leave grays gray.
QColor VyColorUtils::shade(const QColor &color, qreal lumaAmount, qreal chromaAmount)
{
    Hcy hcy = hcyOf(color);
    hcy.luma = clampUnit(hcy.luma + finiteOrZero(lumaAmount));
    hcy.chroma = clampUnit(hcy.chroma + finiteOrZero(chromaAmount));
    return colorOf(hcy);
}

QColor VyColorUtils::darken(const QColor &color, qreal amount, qreal chromaGain)
{
    Hcy hcy = hcyOf(color);
    // Luma 0.4 with amount 0.5 becomes 0.2. A negative amount brightens, up to the clamp.
    hcy.luma = clampUnit(hcy.luma * (1.0 - finiteOrZero(amount)));
    // A NaN gain counts as 0 and so removes all color. Even with gain 1, colorOf() may lower the
    // chroma to fit the new luma.
    hcy.chroma = clampUnit(hcy.chroma * finiteOrZero(chromaGain));
    return colorOf(hcy);
}

QColor VyColorUtils::lighten(const QColor &color, qreal amount, qreal chromaGain)
{
    Hcy hcy = hcyOf(color);
    // Scales the distance to white: luma 0.4 with amount 0.5 has distance 0.6, halved to 0.3,
    // giving 0.7.
    hcy.luma = clampUnit(1.0 - (1.0 - hcy.luma) * (1.0 - finiteOrZero(amount)));
    hcy.chroma = clampUnit(hcy.chroma * finiteOrZero(chromaGain));
    return colorOf(hcy);
}
