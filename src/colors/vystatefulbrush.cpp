// SPDX-FileCopyrightText: 2026 The VyPrefPanes developers
// SPDX-License-Identifier: MIT

#include "vystatefulbrush.h"

#include "vycolorscheme_p.h"

#include <QWidget>

// Keeps one brush for each color group and hands out the one that fits a state, a palette or a
// widget. The constructors do the color work up front: scheme roles are resolved through one
// VyColorScheme per group, while a ready-made brush becomes the active one and ColorEffects
// derives the other two from it. The lookups only read the stored array, so a later config change
// leaves an existing object as it was.
class VyStatefulBrushPrivate : public QSharedData
{
public:
    // Indexed by QPalette::ColorGroup: active, disabled, inactive.
    QBrush brushes[QPalette::NColorGroups];
};

namespace
{
const QPalette::ColorGroup brushStates[] = { QPalette::Active, QPalette::Disabled, QPalette::Inactive };

// Role is deduced from both the role and the accessor, which selects the matching member function
// and lets one loop serve the three role enums.
template<typename Role>
void fillFromScheme(VyStatefulBrushPrivate &d, VyColorScheme::ColorSet set, Role role,
                    const QExplicitlySharedDataPointer<VySharedConfig> &config,
                    QBrush (VyColorScheme::*accessor)(Role) const)
{
    for (QPalette::ColorGroup state : brushStates) {
        d.brushes[state] = (VyColorScheme(state, set, config).*accessor)(role);
    }
}
} // namespace

// Allocates nothing: d stays null, and brush() has to test for that.
VyStatefulBrush::VyStatefulBrush() = default;

VyStatefulBrush::VyStatefulBrush(VyColorScheme::ColorSet set, VyColorScheme::ForegroundRole role,
                                 QExplicitlySharedDataPointer<VySharedConfig> config)
    : d(new VyStatefulBrushPrivate)
{
    fillFromScheme(*d, set, role, config, &VyColorScheme::foreground);
}

VyStatefulBrush::VyStatefulBrush(VyColorScheme::ColorSet set, VyColorScheme::BackgroundRole role,
                                 QExplicitlySharedDataPointer<VySharedConfig> config)
    : d(new VyStatefulBrushPrivate)
{
    fillFromScheme(*d, set, role, config, &VyColorScheme::background);
}

VyStatefulBrush::VyStatefulBrush(VyColorScheme::ColorSet set, VyColorScheme::DecorationRole role,
                                 QExplicitlySharedDataPointer<VySharedConfig> config)
    : d(new VyStatefulBrushPrivate)
{
    fillFromScheme(*d, set, role, config, &VyColorScheme::decoration);
}

VyStatefulBrush::VyStatefulBrush(const QBrush &brush, QExplicitlySharedDataPointer<VySharedConfig> config)
    : d(new VyStatefulBrushPrivate)
{
    // ColorEffects is handed the config directly below, so a null one is replaced first.
    if (!config) {
        config = defaultColorSchemeConfig();
    }
    d->brushes[QPalette::Active] = brush;
    d->brushes[QPalette::Disabled] = ColorEffects(QPalette::Disabled, config).brush(brush);
    d->brushes[QPalette::Inactive] = ColorEffects(QPalette::Inactive, config).brush(brush);
}

VyStatefulBrush::VyStatefulBrush(const QBrush &foreground, const QBrush &background,
                                 QExplicitlySharedDataPointer<VySharedConfig> config)
    : d(new VyStatefulBrushPrivate)
{
    if (!config) {
        config = defaultColorSchemeConfig();
    }
    d->brushes[QPalette::Active] = foreground;
    // The background only takes part in deriving these two brushes; it is not stored.
    d->brushes[QPalette::Disabled] = ColorEffects(QPalette::Disabled, config).brush(foreground, background);
    d->brushes[QPalette::Inactive] = ColorEffects(QPalette::Inactive, config).brush(foreground, background);
}

VyStatefulBrush::VyStatefulBrush(const VyStatefulBrush &other) = default;
VyStatefulBrush::VyStatefulBrush(VyStatefulBrush &&other) noexcept = default;
VyStatefulBrush &VyStatefulBrush::operator=(const VyStatefulBrush &other) = default;
VyStatefulBrush::~VyStatefulBrush() = default;

QBrush VyStatefulBrush::brush(QPalette::ColorGroup state) const
{
    if (!d) {
        return QBrush();
    }
    // QPalette::Current and QPalette::All are ColorGroup values too, but lie past the end of the
    // three-element array; they get the active brush.
    const bool known = state == QPalette::Active || state == QPalette::Disabled || state == QPalette::Inactive;
    return d->brushes[known ? state : QPalette::Active];
}

QBrush VyStatefulBrush::brush(const QPalette &palette) const
{
    return brush(palette.currentColorGroup());
}

QBrush VyStatefulBrush::brush(const QWidget *widget) const
{
    // QWidget::palette() sets the current group from the widget's state, so a disabled widget gets
    // the disabled brush.
    return widget ? brush(widget->palette().currentColorGroup()) : QBrush();
}
