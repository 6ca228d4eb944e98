// SPDX-FileCopyrightText: 2026 The VyPrefPanes developers
// SPDX-License-Identifier: MIT

#pragma once

#include "vyprefpanes_export.h"

#include <vysharedconfig.h>

#include <QBrush>
#include <QColor>
#include <QExplicitlySharedDataPointer>
#include <QMetaType>
#include <QPalette>

class VyColorSchemePrivate;

/**
 * \brief The colors of one color set of a color scheme in one palette state.
 *
 * Built from a scheme configuration (a ".colors" file) or, for a null handle, from the
 * default configuration: the file of the active scheme (the application property
 * "VYRA_COLOR_SCHEME_PATH") or else the application's settings. Missing keys take
 * built-in defaults; the inactive and disabled states carry the configured state
 * effects. A value is immutable and cheap to copy; it may be built and read on any thread.
 */
class VYPREFPANES_EXPORT VyColorScheme
{
    Q_GADGET
public:
    /** The color sets of a scheme. */
    enum ColorSet {
        View, ///< item views, text fields and other editable content
        Window, ///< window backgrounds and labels
        Button, ///< push buttons and other clickable controls
        Selection, ///< selected items
        Tooltip, ///< tooltips
        Complementary, ///< areas with the opposite lightness of the window
        Header, ///< headers of views and windows; falls back to the window colors
        NColorSets ///< the number of sets, not a set
    };
    Q_ENUM(ColorSet)

    /** Background colors of a set. */
    enum BackgroundRole {
        BackgroundNormal, ///< the normal background
        BackgroundAlternate, ///< alternating rows
        BackgroundActive, ///< derived: tinted toward ForegroundActive
        BackgroundLink, ///< derived: tinted toward ForegroundLink
        BackgroundVisited, ///< derived: tinted toward ForegroundVisited
        BackgroundNegative, ///< derived: tinted toward ForegroundNegative
        BackgroundNeutral, ///< derived: tinted toward ForegroundNeutral
        BackgroundPositive, ///< derived: tinted toward ForegroundPositive
        NBackgroundRoles ///< the number of roles, not a role
    };
    Q_ENUM(BackgroundRole)

    /** Text colors of a set. */
    enum ForegroundRole {
        ForegroundNormal, ///< normal text
        ForegroundInactive, ///< less important text
        ForegroundActive, ///< text of the active or hovered element
        ForegroundLink, ///< links
        ForegroundVisited, ///< visited links
        ForegroundNegative, ///< errors and other bad news
        ForegroundNeutral, ///< warnings
        ForegroundPositive, ///< success
        NForegroundRoles ///< the number of roles, not a role
    };
    Q_ENUM(ForegroundRole)

    /** Decoration colors of a set. */
    enum DecorationRole {
        DecorationFocus, ///< the focus indicator
        DecorationHover, ///< the hover indicator
        NDecorationRoles ///< the number of roles, not a role
    };
    Q_ENUM(DecorationRole)

    /** The shades of a background, for bevels and frames. */
    enum ShadeRole {
        ShadeLight, ///< the application palette's QPalette::Light
        ShadeMidlight, ///< the application palette's QPalette::Midlight
        ShadeMid, ///< the application palette's QPalette::Mid
        ShadeDark, ///< the application palette's QPalette::Dark
        ShadeShadow, ///< the application palette's QPalette::Shadow
        NShadeRoles ///< the number of roles, not a role
    };
    Q_ENUM(ShadeRole)

    /**
     * Reads the colors of \a set in \a state from \a config (the default configuration
     * when null). NColorSets logs a warning and gives the View colors.
     */
    explicit VyColorScheme(QPalette::ColorGroup state = QPalette::Normal, ColorSet set = View,
                           QExplicitlySharedDataPointer<VySharedConfig> config = {});
    /** Copies share the colors. */
    VyColorScheme(const VyColorScheme &other);
    VyColorScheme &operator=(const VyColorScheme &other);
    /** The source is left without colors: its brushes are empty until it is assigned again. */
    VyColorScheme(VyColorScheme &&other) noexcept;
    VyColorScheme &operator=(VyColorScheme &&other) noexcept;
    virtual ~VyColorScheme();

    /** The brush of \a role; a role out of range gives BackgroundNormal's. */
    QBrush background(BackgroundRole role = BackgroundNormal) const;
    /** The brush of \a role; a role out of range gives ForegroundNormal's. */
    QBrush foreground(ForegroundRole role = ForegroundNormal) const;
    /** The brush of \a role; a role out of range gives DecorationFocus's. */
    QBrush decoration(DecorationRole role) const;

    /** The shade \a role of this scheme's normal background, with this scheme's contrast. */
    QColor shade(ShadeRole role) const;

    /** True for one record, or for equal contrast and equal brushes of every role. */
    bool operator==(const VyColorScheme &other) const;
    bool operator!=(const VyColorScheme &other) const { return !(*this == other); }

    /** The "Vyra"/"contrast" setting of the default configuration (0 to 10, unclamped). */
    static int contrast();
    /** The contrast setting of \a config (the default configuration when null) times 0.1. */
    static qreal contrastF(const QExplicitlySharedDataPointer<VySharedConfig> &config = {});

    /** The shade \a role of \a color, with the default configuration's contrast. */
    static QColor shade(const QColor &color, ShadeRole role);
    /** The shade \a role of \a color; \a contrast is clamped to -1..1. */
    static QColor shade(const QColor &color, ShadeRole role, qreal contrast, qreal chroma = 0.0);

    /** Sets \a color of \a palette, in every state, to the scheme's \a role of \a set. */
    static void adjustBackground(QPalette &palette, BackgroundRole role = BackgroundNormal,
                                 QPalette::ColorRole color = QPalette::Base, ColorSet set = View,
                                 QExplicitlySharedDataPointer<VySharedConfig> config = {});
    /** Sets \a color of \a palette, in every state, to the scheme's \a role of \a set. */
    static void adjustForeground(QPalette &palette, ForegroundRole role = ForegroundNormal,
                                 QPalette::ColorRole color = QPalette::Text, ColorSet set = View,
                                 QExplicitlySharedDataPointer<VySharedConfig> config = {});

    /** True when \a config (not null) has a group for \a set. */
    static bool isColorSetSupported(const QExplicitlySharedDataPointer<VySharedConfig> &config, ColorSet set);

    /** The application palette of \a config (the default configuration when null). */
    static QPalette createApplicationPalette(const QExplicitlySharedDataPointer<VySharedConfig> &config);

private:
    explicit VyColorScheme(VyColorSchemePrivate *record);
    QExplicitlySharedDataPointer<VyColorSchemePrivate> d;
};

Q_DECLARE_METATYPE(VyColorScheme)
