// SPDX-FileCopyrightText: 2026 The VyPrefPanes developers
// SPDX-License-Identifier: MIT

#include "vyseparator.h"

// Draws a sunken dividing line with QFrame's own line shapes. The frame shape is the only record
// of the orientation, so the getter reads it back from there.
VySeparator::VySeparator(QWidget *parent, Qt::WindowFlags flags)
    : VySeparator(Qt::Horizontal, parent, flags)
{ }

VySeparator::VySeparator(Qt::Orientation orientation, QWidget *parent, Qt::WindowFlags flags)
    : QFrame(parent, flags)
{
    setLineWidth(1);
    setMidLineWidth(0);
    setOrientation(orientation);
}

VySeparator::~VySeparator() = default;

Qt::Orientation VySeparator::orientation() const
{
    return frameShape() == VLine ? Qt::Vertical : Qt::Horizontal;
}

void VySeparator::setOrientation(Qt::Orientation orientation)
{
    if (orientation == Qt::Vertical) {
        setFrameStyle(QFrame::VLine | QFrame::Sunken);
        // Fixed across the line stops a layout from thickening it; Preferred along it lets the
        // line stretch.
        setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Preferred);
    } else {
        setFrameStyle(QFrame::HLine | QFrame::Sunken);
        setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    }
}
