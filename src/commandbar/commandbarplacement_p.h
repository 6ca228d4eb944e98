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

#include <QRect>

/**
 * \brief Where the command bar opens within its bounding rectangle.
 */
namespace CommandBarPlacement
{
/** What the bounding rectangle is. */
enum Bounds {
    CentralWidget, ///< the parent main window's width and its central widget's height
    Parent, ///< the parent widget's geometry
    Screen, ///< the available geometry of the bar's screen (no parent)
};

/**
 * The bar's geometry: 1/2.4 of the bounding width (at least 500) and half its height (at
 * least 250), never larger than \a bounds, centred horizontally; at the top of \a bounds,
 * or for a Parent a sixth of the free height below the parent's top edge.
 */
QRect place(const QRect &bounds, Bounds kind);
} // namespace CommandBarPlacement
