// SPDX-FileCopyrightText: 2026 The VyPrefPanes developers
// SPDX-License-Identifier: MIT

#include "commandbarplacement_p.h"

#include <algorithm>

QRect CommandBarPlacement::place(const QRect &bounds, Bounds kind)
{
    const int boundsWidth = bounds.width();
    const int boundsHeight = bounds.height();
    const int width = std::min(boundsWidth, std::max(500, int(boundsWidth / 2.4)));
    const int height = std::min(boundsHeight, std::max(250, boundsHeight / 2));
    const int x = int((qint64(bounds.left()) + bounds.right()) / 2) - width / 2;
    // Over a plain parent the offset is relative to the parent's top, as the parent's
    // own coordinates are not added.
    const int y = kind == Parent ? std::max(0, (boundsHeight - height) / 6) : bounds.top();
    return QRect(x, y, width, height);
}
