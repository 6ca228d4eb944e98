// SPDX-FileCopyrightText: 2026 The VyPrefPanes developers
// SPDX-License-Identifier: MIT

#include "standardactionrules_p.h"

#include "showmenubaractionfilter_p.h"

#include <vyaboutdata.h>
#include <vyhamburgermenu.h>
#include <vylocalizedstring.h>
#include <vyrecentfilesaction.h>
#include <vytoggleaction.h>
#include <vytogglefullscreenaction.h>

#include <QAction>
#include <QApplication>
#include <QIcon>
#include <QLocale>

namespace VyStandardAction
{
namespace
{
// The special cases among the standard actions: texts, icons and object types that the catalogue
// row alone does not settle. Each function switches on the row's id and falls back to the plain
// treatment: the translated label, the catalogue's icon with its fallbacks, or a simple QAction.
// Text and icon names are worked out apart from the object, but createActionObject() may also
// replace the icon its caller passes in.
constexpr char translationDomain[] = "vyprefpanes5";

// The icons that point the other way in a right-to-left layout.
struct MirroredIcon
{
    StandardAction id;
    const char *rightToLeftName;
};
// Looked up by action id, not by icon name. Ids that are not listed keep their icon in both layout
// directions.
constexpr MirroredIcon mirroredIcons[] = {
    { Back, "go-next" },
    { Forward, "go-previous" },
    { Prior, "go-next-view-page" },
    { Next, "go-previous-view-page" },
    { FirstPage, "go-last-view-page" },
    { LastPage, "go-first-view-page" },
    { DocumentBack, "go-next" },
    { DocumentForward, "go-previous" },
};

QString applicationName()
{
    // Qt falls back to the application name only while no display name was ever set.
    const QString displayName = QGuiApplication::applicationDisplayName();
    return displayName.isEmpty() ? QCoreApplication::applicationName() : displayName;
}

// The label is translated first and the name put in afterwards, so one translation serves every
// application.
QString withApplicationName(const char *label)
{
    return vyi18nd(translationDomain, label).subs(applicationName()).toString();
}

// Prefers the window icon, then the icon named in the about data; the result is null when neither
// is set.
QIcon aboutApplicationIcon()
{
    const QIcon windowIcon = QApplication::windowIcon();
    if (!windowIcon.isNull()) {
        return windowIcon;
    }
    const QString programIconName = VyAboutData::applicationData().programIconName();
    return programIconName.isEmpty() ? QIcon() : QIcon::fromTheme(programIconName);
}

// The toggle starts checked. An empty whatsThis leaves that help text unset, as for ShowToolbar.
QAction *checkedToggle(QObject *parent, const QString &whatsThis)
{
    auto *action = new VyToggleAction(parent);
    if (!whatsThis.isEmpty()) {
        action->setWhatsThis(whatsThis);
    }
    action->setChecked(true);
    return action;
}
} // namespace

// The first four labels carry a translation context, so that a short word such as "Back" can be
// translated by its meaning here. The next three have the application's name filled in.
QString actionText(const StandardActionInfo &row)
{
    switch (row.id) {
    case Back:
        return vyi18ndc(translationDomain, "go back", "&Back").toString();
    case Forward:
        return vyi18ndc(translationDomain, "go forward", "&Forward").toString();
    case Home:
        return vyi18ndc(translationDomain, "home page", "&Home").toString();
    case Help:
        return vyi18ndc(translationDomain, "show help", "&Help").toString();
    case Preferences:
    case HelpContents:
    case AboutApp:
        return withApplicationName(row.label);
    default:
        return translated(row.label);
    }
}

// Returns candidate names, best first. In a right-to-left layout a mirrored action ignores
// iconName: Next yields go-previous-view-page, then its fallback go-previous.
QStringList actionIconNames(const StandardActionInfo &row, const QString &iconName)
{
    if (QGuiApplication::layoutDirection() == Qt::RightToLeft) {
        for (const MirroredIcon &mirrored : mirroredIcons) {
            if (mirrored.id == row.id) {
                return iconNameWithFallbacks(QLatin1String(mirrored.rightToLeftName));
            }
        }
    }
    if (row.id == Donate) {
        // The icon of the user's currency, else the general one (few themes have the first).
        const QString currency = QLocale().currencySymbol(QLocale::CurrencyIsoCode).toLower();
        // A locale without a currency gives an empty code and keeps the general icon. With EUR the
        // list starts with help-donate-eur, followed by iconName and its fallbacks.
        if (!currency.isEmpty()) {
            return QStringList { QStringLiteral("help-donate-%1").arg(currency) } + iconNameWithFallbacks(iconName);
        }
    }
    return iconNameWithFallbacks(iconName);
}

// The caller's icon is left alone except for AboutApp.
QAction *createActionObject(const StandardActionInfo &row, QObject *parent, QIcon &icon)
{
    switch (row.id) {
    case OpenRecent:
        return new VyRecentFilesAction(parent);
    case ShowMenubar: {
        // Has to be checked before the filter is created: the filter's constructor may save the
        // current state at once, to restore it later. The filter is a child of the action and is
        // deleted with it.
        QAction *action = checkedToggle(
            parent,
            vyi18nd(translationDomain, "Show Menubar<p>Shows the menubar again after it has been hidden</p>")
                .toString());
        // May check and hide the action at once, where every menu bar is native.
        new ShowMenubarActionFilter(action);
        return action;
    }
    case ShowToolbar:
        return checkedToggle(parent, QString());
    case ShowStatusbar:
        return checkedToggle(parent,
                             vyi18nd(translationDomain,
                                     "Show Statusbar<p>Shows the statusbar, which is the bar at the bottom of the "
                                     "window used for status information.</p>")
                                 .toString());
    case FullScreen: {
        // No window is set at this point; setFullScreenWindow() does that.
        auto *action = new VyToggleFullScreenAction(parent);
        action->setCheckable(true);
        return action;
    }
    case HamburgerMenu:
        return new VyHamburgerMenu(parent);
    case AboutApp:
        // Assigned even when null, so the catalogue's icon does not stand in for a missing
        // application icon.
        icon = aboutApplicationIcon();
        return new QAction(parent);
    default:
        return new QAction(parent);
    }
}

// Does nothing for an action of another type or a null one, as the cast then gives null.
void setFullScreenWindow(QAction *action, QWidget *window)
{
    if (auto *fullScreen = qobject_cast<VyToggleFullScreenAction *>(action)) {
        fullScreen->setWindow(window);
    }
}
} // namespace VyStandardAction
