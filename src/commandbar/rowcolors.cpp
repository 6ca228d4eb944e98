// SPDX-FileCopyrightText: 2026 The VyPrefPanes developers
// SPDX-License-Identifier: MIT

#include "rowcolors_p.h"

#include <vycolorutils.h>

#include <QStyleOptionViewItem>

// Works out the colours behind and on a row from its state, brush and palette, and picks a
// readable colour among candidates. The delegates ask for the row's colours first and feed them
// into the contrast choice. Nothing is kept between calls, so each answer rests on the option
// passed in alone.
QColor RowColors::background(const QStyleOptionViewItem &option)
{
    // The selection is tested first, so a selected row with a brush of its own still counts as
    // Highlight.
    if (option.state & QStyle::State_Selected) {
        return option.palette.color(QPalette::Current, QPalette::Highlight);
    }
    if (option.backgroundBrush.style() != Qt::NoBrush) {
        return option.backgroundBrush.color();
    }
    const bool alternate = option.features & QStyleOptionViewItem::Alternate;
    return option.palette.color(QPalette::Current, alternate ? QPalette::AlternateBase : QPalette::Base);
}

QColor RowColors::text(const QStyleOptionViewItem &option)
{
    const bool selected = option.state & QStyle::State_Selected;
    return option.palette.color(QPalette::Current, selected ? QPalette::HighlightedText : QPalette::Text);
}

QColor RowColors::firstLegible(const QColor &background, std::initializer_list<QColor> candidates)
{
    QColor best;
    qreal bestRatio = 0.0;
    for (const QColor &candidate : candidates) {
        const qreal ratio = VyColorUtils::contrastRatio(candidate, background);
        if (ratio >= minimumContrast) {
            return candidate;
        }
        // On equal ratios the earlier candidate stays; an empty list returns an invalid colour.
        if (ratio > bestRatio) {
            best = candidate;
            bestRatio = ratio;
        }
    }
    return best;
}

bool RowColors::standsOut(const QColor &color, const QColor &other)
{
    return VyColorUtils::contrastRatio(color, other) >= minimumContrast;
}
