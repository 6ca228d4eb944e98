// SPDX-FileCopyrightText: 2026 The VyPrefPanes developers
// SPDX-License-Identifier: MIT

#include "defaultsindicator_p.h"

#include <vycolorscheme.h>

#include <QPainter>

namespace
{
// Ties an indicator to its target: the constructor passes this name on, and setShown() and
// isShownOver() look the overlay up by it, so no pointer to it is kept here.
constexpr char indicatorName[] = "_vy_defaults_indicator";
}

DefaultsIndicator::DefaultsIndicator(QWidget *target)
    : WidgetOverlay(target, indicatorName)
{ }

void DefaultsIndicator::setShown(QWidget *target, bool shown)
{
    if (!target) {
        return;
    }
    auto *indicator = static_cast<DefaultsIndicator *>(of(target, indicatorName));
    if (!shown) {
        // Deleting null does nothing, so a target without an indicator may be told to hide it.
        delete indicator;
        return;
    }
    if (!indicator) {
        indicator = new DefaultsIndicator(target);
    }
    indicator->showOver();
}

bool DefaultsIndicator::isShownOver(const QWidget *target)
{
    return of(target, indicatorName);
}

void DefaultsIndicator::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    const QColor neutral =
        VyColorScheme(QPalette::Active, VyColorScheme::View).foreground(VyColorScheme::ForegroundNeutral).color();
    paintFrame(painter, neutral, 1);
}
