// SPDX-FileCopyrightText: 2026 The VyPrefPanes developers
// SPDX-License-Identifier: MIT

#include "vystandardaction_p.h"

#include <QIcon>

namespace VyStandardAction
{
namespace
{
// Names of the same meaning, best first, for the catalogue's icon names that common icon
// themes lack (checked against Adwaita and hicolor). A theme that has the catalogue's
// name is used as it is; Qt's own fallback (go-next-view-page to go-next) does not run
// through this table, so it states such names too.
struct IconFallback
{
    const char *name;
    const char *fallbacks[2];
};
constexpr IconFallback iconFallbacks[] = {
    { "application-menu", { "open-menu-symbolic" } },
    { "bookmarks-organize", { "user-bookmarks" } },
    { "configure", { "preferences-system" } },
    { "configure-shortcuts", { "preferences-desktop-keyboard-shortcuts" } },
    { "configure-toolbars", { "configure", "preferences-system" } },
    { "document-close", { "window-close" } },
    { "edit-rename", { "insert-text" } },
    { "edit-select-none", { "edit-clear" } },
    { "go-down-search", { "go-down" } },
    { "go-first-view-page", { "go-first" } },
    { "go-last-view-page", { "go-last" } },
    { "go-next-view-page", { "go-next" } },
    { "go-previous-view-page", { "go-previous" } },
    { "go-up-search", { "go-up" } },
    { "help-contextual", { "help-faq" } },
    { "help-donate", { "emblem-favorite" } },
    { "help-hint", { "dialog-information" } },
    { "preferences-desktop-notification", { "preferences-system-notifications" } },
    { "show-menu", { "open-menu-symbolic" } },
    { "trash-empty", { "user-trash" } },
    { "zoom", { "zoom-in" } },
    { "zoom-fit-height", { "zoom-fit-best" } },
    { "zoom-fit-page", { "zoom-fit-best" } },
    { "zoom-fit-width", { "zoom-fit-best" } },
};
} // namespace

QStringList iconNameWithFallbacks(const QString &iconName)
{
    if (iconName.isEmpty()) {
        return QStringList();
    }
    QStringList names { iconName };
    for (const IconFallback &entry : iconFallbacks) {
        if (iconName == QLatin1String(entry.name)) {
            for (const char *fallback : entry.fallbacks) {
                if (fallback) {
                    names.append(QLatin1String(fallback));
                }
            }
            break;
        }
    }
    return names;
}

QIcon themedIcon(const QStringList &names)
{
    if (names.isEmpty()) {
        return QIcon();
    }
    // Only a name with others behind it is looked up now; the last one is loaded lazily,
    // as Qt does (and may be null).
    for (auto name = names.cbegin(); name != names.cend() - 1; ++name) {
        if (QIcon::hasThemeIcon(*name)) {
            return QIcon::fromTheme(*name);
        }
    }
    return QIcon::fromTheme(names.last());
}
} // namespace VyStandardAction
