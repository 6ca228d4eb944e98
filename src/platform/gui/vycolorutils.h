// SPDX-FileCopyrightText: 2026 The VyPrefPanes developers
// SPDX-License-Identifier: MIT

#pragma once

#include "vyplatform_export.h"

#include <QColor>

/**
 * \brief Color arithmetic in a perceptual hue/chroma/luma space.
 *
 * Luma is the WCAG relative luminance of the sRGB color: 0 for black, 1 for white.
 * Hue and chroma are measured in linear light, so changing the luma keeps the hue.
 * Every function returns a new, valid color for any input: invalid colors count as
 * opaque black, NaN amounts as 0, and results are clipped to the sRGB gamut by
 * reducing chroma, never luma.
 */
namespace VyColorUtils
{
/** The relative luminance of \a color, from 0 (black) to 1 (white). */
VYPLATFORM_EXPORT qreal luma(const QColor &color);
/**
 * The WCAG 2.x contrast ratio of \a foreground on \a background: (L1 + 0.05) / (L2 + 0.05)
 * with L1 the relative luminance of the lighter color and L2 that of the darker one, from
 * 1 (no contrast) to 21 (black on white). Body text asks for at least 4.5, large text and
 * the parts of controls for at least 3.
 *
 * A translucent \a foreground is first composited over \a background, which is taken as
 * opaque; for two opaque colors the order of the arguments does not matter.
 */
VYPLATFORM_EXPORT qreal contrastRatio(const QColor &foreground, const QColor &background);
/** \a c1 blended with \a c2 in sRGB: \a bias 0 (or less) gives \a c1, 1 (or more) \a c2. */
VYPLATFORM_EXPORT QColor mix(const QColor &c1, const QColor &c2, qreal bias = 0.5);
/**
 * \a base moved toward \a color by \a amount (0 to 1) in linear light: hue, chroma and
 * luma all approach those of \a color. The alpha of \a base is kept.
 */
VYPLATFORM_EXPORT QColor tint(const QColor &base, const QColor &color, qreal amount = 0.3);
/** \a color with \a lumaAmount added to its luma and \a chromaAmount to its chroma (-1 to 1). */
VYPLATFORM_EXPORT QColor shade(const QColor &color, qreal lumaAmount, qreal chromaAmount = 0.0);
/** \a color with its luma scaled by 1 - \a amount and its chroma by \a chromaGain. */
VYPLATFORM_EXPORT QColor darken(const QColor &color, qreal amount = 0.5, qreal chromaGain = 1.0);
/** \a color with its distance to white scaled by 1 - \a amount and its chroma by \a chromaGain. */
VYPLATFORM_EXPORT QColor lighten(const QColor &color, qreal amount = 0.5, qreal chromaGain = 1.0);
} // namespace VyColorUtils
