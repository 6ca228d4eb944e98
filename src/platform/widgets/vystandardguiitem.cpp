#include "vystandardguiitem.h"

#include <vylocalizedstring.h>

#include <QGuiApplication>

namespace VyStandardGuiItem
{
namespace
{
QString translated(const char *context, const char *text)
{
    return vyi18ndc("vyprefpanes5", context, text).toString();
}

bool mirrored(BidiMode mode)
{
    return mode == UseRTL && QGuiApplication::isRightToLeft();
}
} // namespace

VyGuiItem ok()
{
    return VyGuiItem(translated("@action:button", "&OK"), QStringLiteral("dialog-ok"));
}

VyGuiItem cancel()
{
    return VyGuiItem(translated("@action:button", "&Cancel"), QStringLiteral("dialog-cancel"));
}

VyGuiItem apply()
{
    return VyGuiItem(translated("@action:button", "&Apply"), QStringLiteral("dialog-ok-apply"));
}

VyGuiItem defaults()
{
    return VyGuiItem(translated("@action:button", "&Defaults"), QStringLiteral("document-revert"),
                     translated("@info:tooltip", "Reset all items to their default values"));
}

VyGuiItem help()
{
    return VyGuiItem(translated("@action:button", "&Help"), QStringLiteral("help-contents"),
                     translated("@info:tooltip", "Show help"));
}

VyGuiItem close()
{
    return VyGuiItem(translated("@action:button", "&Close"), QStringLiteral("window-close"),
                     translated("@info:tooltip", "Close the current window or document"));
}

VyGuiItem back(BidiMode mode)
{
    return VyGuiItem(translated("@action:button Go back", "&Back"),
                     mirrored(mode) ? QStringLiteral("go-next") : QStringLiteral("go-previous"),
                     translated("@info:tooltip", "Go back one step"));
}

VyGuiItem forward(BidiMode mode)
{
    return VyGuiItem(translated("@action:button Go forward", "&Forward"),
                     mirrored(mode) ? QStringLiteral("go-previous") : QStringLiteral("go-next"),
                     translated("@info:tooltip", "Go forward one step"));
}
} // namespace VyStandardGuiItem
