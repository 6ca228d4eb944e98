// SPDX-FileCopyrightText: 2026 The VyPrefPanes developers
// SPDX-License-Identifier: MIT

#pragma once

#include "vyprefpanes_export.h"

#include <QScopedPointer>
#include <QWidgetAction>

class QMenu;
class QMenuBar;
class VyHamburgerMenuPrivate;

/**
 * \brief A menu button for windows whose menu bar may be hidden.
 *
 * In a toolbar it is a tool button that pops up a menu at once. That menu holds the
 * actions of the application menu (QAction::setMenu()) that the user cannot already see
 * in the widgets given to hideActionsOf() (the toolbar holding the button is one), then
 * the menu bar's last entry and a "More" submenu with everything else the menu bar offers
 * and the action that shows the menu bar again. The action hides itself while the
 * window's own (not native) menu bar is shown. addToMenu() offers the same menu as an
 * entry of other menus, such as context menus.
 *
 * The menu is rebuilt only when it is about to be shown and something it depends on
 * changed since it was built; aboutToShowMenu() comes right before, so the application
 * may still adjust the application menu. The menu bar, the application menu, the
 * show-menubar action and the widgets given to hideActionsOf() belong to the application
 * and may be destroyed at any time; the action then does without them.
 */
class VYPREFPANES_EXPORT VyHamburgerMenu : public QWidgetAction
{
    Q_OBJECT
public:
    explicit VyHamburgerMenu(QObject *parent);
    /**
     * Deletes the menus built, the entry of addToMenu() and the action's listeners. A menu
     * that is open or inside its own event handling (one of its actions is being
     * triggered) goes once Qt is done with it, and the buttons go on the next pass of the
     * event loop, so a slot of the action's own signals may delete it.
     */
    ~VyHamburgerMenu() override;

    /** The window's menu bar (null for none); not owned. */
    void setMenuBar(QMenuBar *menuBar);
    /** The menu bar given, or null once it is destroyed. */
    QMenuBar *menuBar() const;

    /** Whether the menu ends with a "More" submenu for the menu bar (true at construction); shows at the next build. */
    void setMenuBarAdvertised(bool advertise);
    bool menuBarAdvertised() const;

    /** The application's Show Menubar action, offered first in "More"; not owned; shows at the next build. */
    void setShowMenuBarAction(QAction *showMenuBarAction);

    /** insertIntoMenuBefore(menu, nullptr). */
    void addToMenu(QMenu *menu);
    /**
     * Puts an entry "Menu" holding the hamburger menu into \a menu before \a before (at
     * the end for null). The entry hides itself while the menu bar or a button of this
     * action is in sight.
     */
    void insertIntoMenuBefore(QMenu *menu, QAction *before);

    /** Leaves the actions of \a widget out of the menu while they are visible there. */
    void hideActionsOf(QWidget *widget);
    /** Undoes hideActionsOf() for \a widget. */
    void showActionsOf(QWidget *widget);

Q_SIGNALS:
    /** The menu is about to be shown; emitted before it is rebuilt, at every press of the button. */
    void aboutToShowMenu();

protected:
    /** The tool button; also inside a QMenu, where addToMenu() is the better choice. */
    QWidget *createWidget(QWidget *parent) override;

private:
    Q_DISABLE_COPY(VyHamburgerMenu)
    QScopedPointer<VyHamburgerMenuPrivate> d_ptr;
    Q_DECLARE_PRIVATE(VyHamburgerMenu)
};
