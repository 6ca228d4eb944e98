// SPDX-FileCopyrightText: 2026 The VyPrefPanes developers
// SPDX-License-Identifier: MIT

#pragma once

#include "vyprefpanes_export.h"

#include <vycolorscheme.h>

#include <QBrush>
#include <QSharedDataPointer>

class QWidget;
class VyStatefulBrushPrivate;

/**
 * \brief Three brushes of one color, one per palette state (active, disabled, inactive).
 *
 * Built once from a scheme role, or from a brush to which the configured state effects
 * are applied; later scheme changes do not reach an existing object. A value class (copies
 * share the brushes; moves allocate nothing, and an object moved from has three empty
 * brushes until it is assigned again).
 */
class VYPREFPANES_EXPORT VyStatefulBrush
{
public:
    /** Three empty brushes. */
    VyStatefulBrush();
    /** The brushes of \a role of \a set in each state (the default configuration when null). */
    VyStatefulBrush(VyColorScheme::ColorSet set, VyColorScheme::ForegroundRole role,
                    QExplicitlySharedDataPointer<VySharedConfig> config = {});
    VyStatefulBrush(VyColorScheme::ColorSet set, VyColorScheme::BackgroundRole role,
                    QExplicitlySharedDataPointer<VySharedConfig> config = {});
    VyStatefulBrush(VyColorScheme::ColorSet set, VyColorScheme::DecorationRole role,
                    QExplicitlySharedDataPointer<VySharedConfig> config = {});
    /** \a brush when active; solid brushes with the disabled and inactive effects otherwise. */
    explicit VyStatefulBrush(const QBrush &brush, QExplicitlySharedDataPointer<VySharedConfig> config = {});
    /** As above, with the contrast effect of text \a foreground against \a background. */
    VyStatefulBrush(const QBrush &foreground, const QBrush &background,
                    QExplicitlySharedDataPointer<VySharedConfig> config = {});
    VyStatefulBrush(const VyStatefulBrush &other);
    VyStatefulBrush(VyStatefulBrush &&other) noexcept;
    VyStatefulBrush &operator=(const VyStatefulBrush &other);
    VyStatefulBrush &operator=(VyStatefulBrush &&other) noexcept
    {
        swap(other);
        return *this;
    }
    ~VyStatefulBrush();

    void swap(VyStatefulBrush &other) noexcept { d.swap(other.d); }

    /** The brush of \a state; a value outside the three states gives the active brush. */
    QBrush brush(QPalette::ColorGroup state) const;
    /** The brush of \a palette's current color group. */
    QBrush brush(const QPalette &palette) const;
    /** The brush of \a widget's current color group; an empty brush for a null widget. */
    QBrush brush(const QWidget *widget) const;

private:
    // Null for three empty brushes.
    QSharedDataPointer<VyStatefulBrushPrivate> d;
};

Q_DECLARE_SHARED(VyStatefulBrush)
