// SPDX-FileCopyrightText: 2026 The VyPrefPanes developers
// SPDX-License-Identifier: MIT

#include "vystandardguiitem.h"

#include <vylocalizedstring.h>

#include <QGuiApplication>

namespace VyStandardGuiItem
{
namespace
{
// Tells back() and forward() whether to swap their arrows. The direction is read at each call, so
// an item made before the application's layout direction changes keeps the icon name it was given.
bool mirrored(BidiMode mode)
{
    return mode == UseRTL && QGuiApplication::isRightToLeft();
}
} // namespace

VyGuiItem ok()
{
    // Each call builds a new item, so callers share no state. The "&" makes the O the accelerator.
    return VyGuiItem(vyi18ndc("vyprefpanes5", "@action:button", "&OK").toString(), QStringLiteral("dialog-ok"));
}

VyGuiItem cancel()
{
    return VyGuiItem(vyi18ndc("vyprefpanes5", "@action:button", "&Cancel").toString(), QStringLiteral("dialog-cancel"));
}

VyGuiItem apply()
{
    return VyGuiItem(vyi18ndc("vyprefpanes5", "@action:button", "&Apply").toString(),
                     QStringLiteral("dialog-ok-apply"));
}

VyGuiItem defaults()
{
    return VyGuiItem(vyi18ndc("vyprefpanes5", "@action:button", "&Defaults").toString(),
                     QStringLiteral("document-revert"),
                     vyi18ndc("vyprefpanes5", "@info:tooltip", "Reset all items to their default values").toString());
}

VyGuiItem help()
{
    return VyGuiItem(vyi18ndc("vyprefpanes5", "@action:button", "&Help").toString(), QStringLiteral("help-contents"),
                     vyi18ndc("vyprefpanes5", "@info:tooltip", "Show help").toString());
}

VyGuiItem close()
{
    return VyGuiItem(vyi18ndc("vyprefpanes5", "@action:button", "&Close").toString(), QStringLiteral("window-close"),
                     vyi18ndc("vyprefpanes5", "@info:tooltip", "Close the current window or document").toString());
}

VyGuiItem back(BidiMode mode)
{
    // Only the icon name depends on the mode, not the text or tooltip. In a right-to-left layout
    // back(UseRTL) gets "go-next" and back(IgnoreRTL) gets "go-previous"; in a left-to-right
    // layout both get "go-previous".
    return VyGuiItem(vyi18ndc("vyprefpanes5", "@action:button Go back", "&Back").toString(),
                     mirrored(mode) ? QStringLiteral("go-next") : QStringLiteral("go-previous"),
                     vyi18ndc("vyprefpanes5", "@info:tooltip", "Go back one step").toString());
}

VyGuiItem forward(BidiMode mode)
{
    // The reverse choice of back(), so the two arrows stay opposite as long as both are called
    // with the same mode.
    return VyGuiItem(vyi18ndc("vyprefpanes5", "@action:button Go forward", "&Forward").toString(),
                     mirrored(mode) ? QStringLiteral("go-previous") : QStringLiteral("go-next"),
                     vyi18ndc("vyprefpanes5", "@info:tooltip", "Go forward one step").toString());
}
} // namespace VyStandardGuiItem
