// SPDX-FileCopyrightText: 2026 The VyPrefPanes developers
// SPDX-License-Identifier: MIT

#pragma once

//
//  W A R N I N G
//  -------------
//
// This file is not part of the VyPrefPanes API. It exists purely as an
// implementation detail and may change from version to version without notice.
//

#include <vycolorscheme.h>

#include <QBrush>
#include <QSharedData>

/** The colors of one set in one state; written while built, immutable afterwards. */
class VyColorSchemePrivate : public QSharedData
{
public:
    QBrush foreground[VyColorScheme::NForegroundRoles];
    QBrush background[VyColorScheme::NBackgroundRoles];
    QBrush decoration[VyColorScheme::NDecorationRoles];
    qreal contrast = 0.0;
};

/** The inactive or disabled state effects of a configuration, applied to brushes. */
class ColorEffects
{
public:
    /** Reads the effects of \a state; the active state has none. */
    ColorEffects(QPalette::ColorGroup state, const QExplicitlySharedDataPointer<VySharedConfig> &config);

    /** \a background with the intensity and color effects: a solid brush of its color. */
    QBrush brush(const QBrush &background) const;
    /** \a foreground with the contrast effect against \a background, then the other two. */
    QBrush brush(const QBrush &foreground, const QBrush &background) const;
    /** The color form of brush(background). */
    QColor color(const QColor &background) const;
    /** The color form of brush(foreground, background). */
    QColor color(const QColor &foreground, const QColor &background) const;

    enum IntensityEffect { IntensityNone, IntensityShade, IntensityDarken, IntensityLighten };
    enum ColorEffect { ColorNone, ColorDesaturate, ColorFade, ColorTint };
    enum ContrastEffect { ContrastNone, ContrastFade, ContrastTint };

private:
    int m_intensityEffect = IntensityNone;
    int m_colorEffect = ColorNone;
    int m_contrastEffect = ContrastNone;
    qreal m_intensityAmount = 0.0;
    qreal m_colorAmount = 0.0;
    qreal m_contrastAmount = 0.0;
    QColor m_color = QColor(0, 0, 0, 0);
};

/** The built-in normal background of \a set in the active state, what a scheme file without it shows. */
QColor builtInBackground(VyColorScheme::ColorSet set);

/**
 * The configuration of schemes built without one: the file named by the application
 * property "VYRA_COLOR_SCHEME_PATH", else the application's settings. Cached per thread.
 */
QExplicitlySharedDataPointer<VySharedConfig> defaultColorSchemeConfig();
