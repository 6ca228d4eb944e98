// SPDX-FileCopyrightText: 2026 The VyPrefPanes developers
// SPDX-License-Identifier: MIT

#include "vystandardguiitem.h"

#include "buttonboxtranslator_p.h"

#include <vylocalizedstring.h>

#include <QGuiApplication>

namespace VyStandardGuiItem
{
namespace
{
bool mirrored(BidiMode mode)
{
    return mode == UseRTL && QGuiApplication::isRightToLeft();
}

VyGuiItem buttonItem(const VyLocalizedString &text, const char *iconName)
{
    return VyGuiItem(text.toString(), QLatin1String(iconName));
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
    return VyGuiItem(vyi18ndc("vyprefpanes5", "@action:button Go forward", "&Forward").toString(),
                     mirrored(mode) ? QStringLiteral("go-previous") : QStringLiteral("go-next"),
                     vyi18ndc("vyprefpanes5", "@info:tooltip", "Go forward one step").toString());
}

VyGuiItem standardButton(QDialogButtonBox::StandardButton button)
{
    switch (button) {
    case QDialogButtonBox::Ok:
        return ok();
    case QDialogButtonBox::Save:
        return buttonItem(vyi18ndc("vyprefpanes5", "@action:button", "&Save"), "document-save");
    case QDialogButtonBox::SaveAll:
        return buttonItem(vyi18ndc("vyprefpanes5", "@action:button", "Save &All"), "document-save-all");
    case QDialogButtonBox::Open:
        return buttonItem(vyi18ndc("vyprefpanes5", "@action:button", "&Open"), "document-open");
    case QDialogButtonBox::Yes:
        return buttonItem(vyi18ndc("vyprefpanes5", "@action:button", "&Yes"), "dialog-ok");
    case QDialogButtonBox::YesToAll:
        return buttonItem(vyi18ndc("vyprefpanes5", "@action:button", "Yes to &All"), "dialog-ok");
    case QDialogButtonBox::No:
        return buttonItem(vyi18ndc("vyprefpanes5", "@action:button", "&No"), "dialog-cancel");
    case QDialogButtonBox::NoToAll:
        return buttonItem(vyi18ndc("vyprefpanes5", "@action:button", "N&o to All"), "dialog-cancel");
    case QDialogButtonBox::Abort:
        return buttonItem(vyi18ndc("vyprefpanes5", "@action:button", "&Abort"), "process-stop");
    case QDialogButtonBox::Retry:
        return buttonItem(vyi18ndc("vyprefpanes5", "@action:button", "&Retry"), "view-refresh");
    case QDialogButtonBox::Ignore:
        return buttonItem(vyi18ndc("vyprefpanes5", "@action:button", "&Ignore"), "dialog-cancel");
    case QDialogButtonBox::Close:
        return close();
    case QDialogButtonBox::Cancel:
        return cancel();
    case QDialogButtonBox::Discard:
        return buttonItem(vyi18ndc("vyprefpanes5", "@action:button", "&Discard"), "edit-delete");
    case QDialogButtonBox::Help:
        return help();
    case QDialogButtonBox::Apply:
        return apply();
    case QDialogButtonBox::Reset:
        return buttonItem(vyi18ndc("vyprefpanes5", "@action:button", "&Reset"), "edit-undo");
    case QDialogButtonBox::RestoreDefaults:
        return defaults();
    default:
        return VyGuiItem();
    }
}

void translateButtonBox(QDialogButtonBox *box)
{
    ButtonBoxTranslator::attach(box);
}
} // namespace VyStandardGuiItem
