// SPDX-FileCopyrightText: 2026 The VyPrefPanes developers
// SPDX-License-Identifier: MIT

#pragma once

#include "vyplatform_export.h"
#include <vyguiitem.h>

#include <QDialogButtonBox>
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

/**
 * The item of the standard button \a button of a QDialogButtonBox: ok() for Ok, defaults()
 * for RestoreDefaults and so on, with an item of its own for each of the other buttons.
 * A null item (no text) for NoButton.
 */
VYPLATFORM_EXPORT VyGuiItem standardButton(QDialogButtonBox::StandardButton button);

/**
 * Gives the standard buttons of \a box the texts of this library's catalog instead of
 * Qt's stock texts (which stay English unless the application installs Qt's own
 * translations), and keeps them so: standard buttons added to \a box later get theirs
 * once control returns to the event loop, and after a QEvent::LanguageChange, on which
 * QDialogButtonBox puts its stock texts back, they get them again, translated anew.
 * Tooltips and "What's This" help come along; icons too where the style shows icons on
 * dialog buttons. A button whose text the application changed keeps it. Calling this
 * again on the same box dresses it at once and changes nothing else.
 *
 * \code
 * auto *box = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, dialog);
 * VyStandardGuiItem::translateButtonBox(box);
 * \endcode
 */
VYPLATFORM_EXPORT void translateButtonBox(QDialogButtonBox *box);
} // namespace VyStandardGuiItem
