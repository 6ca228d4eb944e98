// SPDX-FileCopyrightText: 2026 The VyPrefPanes developers
// SPDX-License-Identifier: MIT

#pragma once

#include "vyplatform_export.h"
#include <vyguiitem.h>

#include <QObject>

/**
 * \brief The items of the standard dialog buttons, translated: OK, Cancel, Apply, Back...
 *
 * Back and Forward point the other way in a right-to-left layout unless told not to.
 */
namespace VyStandardGuiItem
{
Q_NAMESPACE_EXPORT(VYPLATFORM_EXPORT)

/** How Back and Forward follow the layout direction. */
enum BidiMode {
    UseRTL = 0, ///< mirror them when the application's layout is right to left
    IgnoreRTL ///< always point left (Back) and right (Forward)
};
Q_ENUM_NS(BidiMode)

VYPLATFORM_EXPORT VyGuiItem ok();
VYPLATFORM_EXPORT VyGuiItem cancel();
VYPLATFORM_EXPORT VyGuiItem apply();
VYPLATFORM_EXPORT VyGuiItem defaults();
VYPLATFORM_EXPORT VyGuiItem help();
VYPLATFORM_EXPORT VyGuiItem close();
VYPLATFORM_EXPORT VyGuiItem back(BidiMode mode = UseRTL);
VYPLATFORM_EXPORT VyGuiItem forward(BidiMode mode = UseRTL);
} // namespace VyStandardGuiItem
