// SPDX-FileCopyrightText: 2026 The VyPrefPanes developers
// SPDX-License-Identifier: MIT

#include "vyhamburgermenu_p.h"

#include "disposablemenu_p.h"
#include "hamburgermenulisteners_p.h"

#include <vylocalizedstring.h>

#include <QIcon>
#include <QMenu>
#include <QMenuBar>
#include <QStyle>
#include <QToolBar>
#include <QToolButton>
#include <QWindow>

namespace
{
constexpr char translationDomain[] = "vyprefpanes5";
// Used both to lend the icon and to recognise it again: takeBackHelpIcon() compares the icon's
// name with this one.
constexpr char helpIconName[] = "help-contents";

// A widget is in sight when it and all its ancestors are visible.
bool isActuallyVisible(const QWidget *widget)
{
    // The walk goes on past window borders, which isVisible() of the widget alone does not cover.
    // A null widget passes as in sight, so callers must hand in live ones.
    for (; widget; widget = widget->parentWidget()) {
        if (!widget->isVisible()) {
            return false;
        }
    }
    return true;
}
} // namespace

VyHamburgerMenuPrivate::VyHamburgerMenuPrivate(VyHamburgerMenu *publicObject)
    : q_ptr(publicObject)
    , listeners(new ListenerContainer(this))
{ }

VyHamburgerMenuPrivate::~VyHamburgerMenuPrivate()
{
    // The listeners go first, so nothing of ours is called while the rest goes.
    delete listeners;
    DisposableMenu::dispose(builtMenu);
    DisposableMenu::dispose(moreMenu);
}

void VyHamburgerMenuPrivate::refreshVisibility()
{
    Q_Q(VyHamburgerMenu);
    // A native menu bar is drawn outside the window, so it does not count here. With one, the
    // action stays visible, but the menu entry is still hidden through the redundant check below.
    const bool menuBarInWindow = menuBar && menuBar->isVisible() && !menuBar->isNativeMenuBar();
    q->setVisible(!menuBarInWindow);
    if (menuEntryAction) {
        bool buttonInSight = false;
        const QList<QWidget *> buttons = q->createdWidgets();
        for (const QWidget *button : buttons) {
            buttonInSight = buttonInSight || isActuallyVisible(button);
        }
        const bool redundant = menuBarInWindow || (menuBar && menuBar->isNativeMenuBar()) || buttonInSight;
        menuEntryAction->setVisible(!redundant);
    } else if (menuBarInWindow && builtMenu) {
        // Nothing can show the menu now.
        DisposableMenu::dispose(builtMenu);
        // Cleared by hand, so that rebuildIfNeeded() sees no menu and builds a new one, whether or
        // not the disposed menu is already gone.
        builtMenu = nullptr;
    }
}

void VyHamburgerMenuPrivate::rebuildIfNeeded()
{
    Q_Q(VyHamburgerMenu);
    // The comparison catches an application menu that was set, replaced or unset since the last
    // build. Without one both sides are null, and the menu built from the menu bar is kept.
    if (!rebuildNeeded && builtMenu && q->menu() == trackedAppMenu) {
        return;
    }
    // Reset before the build, not after it: a change reported while buildMenu() runs sets the flag
    // again and leads to another build.
    rebuildNeeded = false;
    QMenu *menu = buildMenu();
    // The previous menu may be open (a submenu of it is the menu about to show).
    DisposableMenu::dispose(builtMenu);
    builtMenu = menu;
    const QList<QWidget *> widgets = q->createdWidgets();
    for (QWidget *widget : widgets) {
        if (auto *button = qobject_cast<QToolButton *>(widget)) {
            button->setMenu(menu);
        }
    }
    if (menuEntryAction) {
        menuEntryAction->setMenu(menu);
    }
}

// Without an application menu, the result holds the menu bar's own entries. With one, it holds the
// application menu's actions that are not in sight elsewhere, then the menu bar's last entry, then
// optionally the "More" submenu. The actions are shared with their sources, not copied, and the
// caller has to dispose of the returned menu.
QMenu *VyHamburgerMenuPrivate::buildMenu()
{
    Q_Q(VyHamburgerMenu);
    auto *menu = new DisposableMenu;
    // A popup of its own (no menu bar entry names it): spoken with the action's name.
    menu->setAccessibleName(VyLocalizedString::removeAcceleratorMarker(q->text()));
    QMenu *appMenu = q->menu();
    if (appMenu != trackedAppMenu) {
        if (appMenu) {
            appMenu->installEventFilter(listeners->get<AddOrRemoveActionListener>());
            rebuildWhenDestroyed(appMenu);
        }
        // A menu passed to hideActionsOf() is watched by this same listener object. Removing the
        // filter from such a menu would also end the watch it needs as a hidden source.
        if (trackedAppMenu && !isHiddenSource(trackedAppMenu)) {
            trackedAppMenu->removeEventFilter(listeners->get<AddOrRemoveActionListener>());
        }
        trackedAppMenu = appMenu;
    }
    if (!appMenu) {
        if (menuBar) {
            menu->addActions(menuBar->actions());
        }
        return menu;
    }

    // Has to come before the loop: a null source would pass isActuallyVisible() and then be
    // dereferenced.
    dropDeadSources();
    QSet<const QAction *> visibleActions;
    for (const QPointer<QWidget> &source : hiddenActionSources) {
        // A menu counts even while closed, since its actions can be reached by opening it. Any
        // other widget counts only while in sight, so the actions of a hidden toolbar come back
        // into this menu.
        if (qobject_cast<QMenu *>(source) || isActuallyVisible(source)) {
            const QList<QAction *> actions = source->actions();
            for (const QAction *action : actions) {
                visibleActions.insert(action);
            }
        }
    }
    const QList<QAction *> appActions = appMenu->actions();
    for (QAction *action : appActions) {
        if (!visibleActions.contains(action)) {
            menu->addAction(action);
            // Keeps out duplicates and tells buildMoreMenu() what is already offered. With Open,
            // Save and Print in the application menu and Save on a visible toolbar, Open and Print
            // are added here, and the set then holds all three.
            visibleActions.insert(action);
        }
    }

    // An empty menu bar has nothing to add, nor a last entry to lend an icon to.
    if (QAction *lastEntry = lastMenuBarAction()) {
        QObject::connect(menu, &QMenu::aboutToShow, this, &VyHamburgerMenuPrivate::lendHelpIcon);
        QObject::connect(menu, &QMenu::aboutToHide, this, &VyHamburgerMenuPrivate::takeBackHelpIcon);
        menu->addAction(lastEntry);
        // Otherwise buildMoreMenu() would offer the same entry a second time.
        visibleActions.insert(lastEntry);
        if (menuBarAdvertised) {
            menu->addSeparator();
            QMenu *more = buildMoreMenu(visibleActions);
            DisposableMenu::dispose(moreMenu);
            // Adding the submenu's menuAction() gives the outer menu no ownership of it, so the
            // submenu is remembered here to be disposed of.
            moreMenu = more;
            menu->addAction(more->menuAction());
        }
    }
    return menu;
}

// Needs a menu bar. buildMenu() calls this only after lastMenuBarAction() found an entry, which
// implies one.
QMenu *VyHamburgerMenuPrivate::buildMoreMenu(QSet<const QAction *> &visibleActions)
{
    auto *more = new DisposableMenu;
    // Kept in a member because restoreShowMenuBarText() compares against it to tell whether the
    // advertising text is still in place.
    advertisingText = vyi18ndc(translationDomain, "@action:inmenu A menu item that advertises and enables the menubar",
                               "Show &Menubar with All Actions")
                          .toString();
    QObject::connect(more, &QMenu::aboutToShow, this, &VyHamburgerMenuPrivate::advertiseMenuBar);
    QObject::connect(more, &QMenu::aboutToHide, this, &VyHamburgerMenuPrivate::restoreShowMenuBarText);
    if (showMenuBarAction) {
        more->addAction(showMenuBarAction);
        // The same action usually sits in one of the menu bar's menus too; this keeps it out of
        // the copies made below.
        visibleActions.insert(showMenuBarAction);
    }
    QAction *heading = more->addSeparator();
    QSet<const QMenu *> openPath;
    const QList<QAction *> menuBarActions = menuBar->actions();
    for (QAction *action : menuBarActions) {
        if (QAction *copy = prunedCopy(action, more, visibleActions, openPath)) {
            more->addAction(copy);
        }
    }
    more->setIcon(QIcon::fromTheme(QStringLiteral("view-more-symbolic")));
    more->setTitle(
        vyi18ndc(translationDomain, "@action:inmenu A menu text advertising its contents (more features).", "More")
            .toString());
    // A separator with a text is drawn as a section heading.
    heading->setText(vyi18ndc(translationDomain,
                              "@action:inmenu A section heading advertising the contents of the menu bar",
                              "More Actions")
                         .toString());
    return more;
}

// Works depth first. A plain action is returned itself, while an action with a submenu is rebuilt
// from what remains of its children. If File holds Open, Save and Quit, and Open and Save are in
// visibleActions, the result is a new File action whose menu holds only Quit. If Quit is there as
// well, the result is null and File disappears.
QAction *VyHamburgerMenuPrivate::prunedCopy(QAction *action, QWidget *parent,
                                            const QSet<const QAction *> &visibleActions, QSet<const QMenu *> &openPath)
{
    if (visibleActions.contains(action)) {
        return nullptr;
    }
    QMenu *submenu = action->menu();
    // An empty submenu is passed on with its original action, so a menu that the application fills
    // only on opening keeps working. A copy would be dropped as empty.
    if (!submenu || submenu->isEmpty()) {
        return action;
    }
    if (openPath.contains(submenu)) {
        return nullptr; // a menu holding itself, further up: copied once is enough
    }
    // Holds only the menus on the way down to this one, hence the removal after the loop. A
    // submenu reached through two separate branches is still copied in both; only a cycle is cut.
    openPath.insert(submenu);
    // Icon and text are taken as they are now. The copy and its menu belong to the enclosing menu
    // and are deleted along with it.
    auto *copy = new QAction(action->icon(), action->text(), parent);
    auto *copyMenu = new DisposableMenu(parent);
    const QList<QAction *> children = submenu->actions();
    for (QAction *child : children) {
        if (QAction *childCopy = prunedCopy(child, copyMenu, visibleActions, openPath)) {
            copyMenu->addAction(childCopy);
        }
    }
    openPath.remove(submenu);
    // QMenu::isEmpty() disregards separators and hidden entries, so a copy left with nothing else
    // is dropped too. Both objects are deleted here, as they would otherwise stay with the parent
    // unused.
    if (copyMenu->isEmpty()) {
        delete copyMenu;
        delete copy;
        return nullptr;
    }
    copy->setMenu(copyMenu);
    return copy;
}

void VyHamburgerMenuPrivate::rebuildWhenDestroyed(QObject *object)
{
    // Otherwise the menu would go on leaving out the actions of a destroyed toolbar, or
    // offer copies of a destroyed menu bar's menus.
    QObject::connect(object, &QObject::destroyed, this, &VyHamburgerMenuPrivate::markRebuildNeeded,
                     Qt::UniqueConnection);
}

// Has to be a member function: Qt::UniqueConnection, used in rebuildWhenDestroyed(), cannot
// recognise a repeated lambda. It only sets the flag; the build waits until the menu is about to
// be shown.
void VyHamburgerMenuPrivate::markRebuildNeeded()
{
    rebuildNeeded = true;
}

void VyHamburgerMenuPrivate::dropDeadSources()
{
    hiddenActionSources.remove_if([](const QPointer<QWidget> &source) { return source.isNull(); });
}

bool VyHamburgerMenuPrivate::isHiddenSource(const QWidget *widget) const
{
    for (const QPointer<QWidget> &source : hiddenActionSources) {
        if (source == widget) {
            return true;
        }
    }
    return false;
}

QAction *VyHamburgerMenuPrivate::lastMenuBarAction() const
{
    if (!menuBar) {
        return nullptr;
    }
    const QList<QAction *> actions = menuBar->actions();
    return actions.isEmpty() ? nullptr : actions.last();
}

void VyHamburgerMenuPrivate::lendHelpIcon()
{
    QAction *lastEntry = lastMenuBarAction();
    if (!lastEntry) {
        return;
    }
    // Noted at each opening, so that takeBackHelpIcon() leaves alone an icon the entry had before.
    lastMenuBarEntryHadIcon = !lastEntry->icon().isNull();
    if (!lastMenuBarEntryHadIcon) {
        lastEntry->setIcon(QIcon::fromTheme(QLatin1String(helpIconName)));
    }
}

void VyHamburgerMenuPrivate::takeBackHelpIcon()
{
    QAction *lastEntry = lastMenuBarAction();
    // The name check spares an icon the application set while the menu was open. It also fails
    // when the theme had no such icon to lend, and then there is nothing to take back.
    if (lastEntry && lastEntry->icon().name() == QLatin1String(helpIconName) && !lastMenuBarEntryHadIcon) {
        lastEntry->setIcon(QIcon());
    }
}

void VyHamburgerMenuPrivate::advertiseMenuBar()
{
    if (showMenuBarAction) {
        // Read afresh at each opening, so a text the application changed in between is the one put
        // back.
        savedShowMenuBarText = showMenuBarAction->text();
        showMenuBarAction->setText(advertisingText);
    }
}

void VyHamburgerMenuPrivate::restoreShowMenuBarText()
{
    // Unless the application gave the action a text of its own meanwhile.
    if (showMenuBarAction && showMenuBarAction->text() == advertisingText) {
        showMenuBarAction->setText(savedShowMenuBarText);
    }
}

void VyHamburgerMenuPrivate::buttonPressed(QObject *watched)
{
    Q_Q(VyHamburgerMenu);
    // Slots of aboutToShowMenu() may delete the action, and this object with it, or only the
    // button. Both are therefore checked again after the signal, before any member is used.
    const QPointer<VyHamburgerMenu> alive(q);
    const QPointer<QObject> button(watched);
    Q_EMIT q->aboutToShowMenu();
    if (!alive) {
        return;
    }
    // Comes after the signal, so that whatever its slots change in the application menu is part of
    // this build.
    rebuildIfNeeded();
    auto *toolButton = qobject_cast<QToolButton *>(button.data());
    QMenu *menu = toolButton ? toolButton->menu() : nullptr;
    if (!menu) {
        return;
    }
    // A native popup knows the window it belongs to, so the platform places it there.
    menu->ensurePolished();
    // Called for its side effect: it creates the native window, without which windowHandle() below
    // would return null.
    menu->winId();
    QWindow *buttonWindow = toolButton->windowHandle();
    // A button without a native window of its own has no handle, so the nearest native ancestor
    // provides it.
    if (!buttonWindow) {
        if (QWidget *nativeParent = toolButton->nativeParentWidget()) {
            buttonWindow = nativeParent->windowHandle();
        }
    }
    if (QWindow *menuWindow = menu->windowHandle()) {
        menuWindow->setTransientParent(buttonWindow);
    }
}

void VyHamburgerMenuPrivate::applyButtonStyle(QToolButton *button) const
{
    Q_Q(const VyHamburgerMenu);
    Qt::ToolButtonStyle style;
    const auto *toolBar = qobject_cast<const QToolBar *>(button->parent());
    // A style set explicitly on the toolbar wins. Without a toolbar, or with one that follows the
    // style, the widget style's hint decides.
    if (toolBar && toolBar->toolButtonStyle() != Qt::ToolButtonFollowStyle) {
        style = toolBar->toolButtonStyle();
    } else {
        style = Qt::ToolButtonStyle(button->style()->styleHint(QStyle::SH_ToolButtonStyle));
    }
    // The text beside the icon makes the button wide: a low-priority action goes without.
    if (style == Qt::ToolButtonTextBesideIcon && q->priority() < QAction::NormalPriority) {
        style = Qt::ToolButtonIconOnly;
    }
    button->setToolButtonStyle(style);
}

void VyHamburgerMenuPrivate::hideActionsOf(QWidget *widget)
{
    if (!widget) {
        return;
    }
    dropDeadSources();
    // A second entry would be pointless, and callers rely on repeated calls being harmless: the
    // host menu of the menu entry is passed in at each opening.
    if (isHiddenSource(widget)) {
        return;
    }
    hiddenActionSources.push_front(widget);
    rebuildWhenDestroyed(widget);
    if (qobject_cast<QMenu *>(widget)) {
        widget->installEventFilter(listeners->get<AddOrRemoveActionListener>());
        rebuildNeeded = true;
    } else {
        widget->installEventFilter(listeners->get<VisibleActionsChangeListener>());
        // Hiding the actions of an invisible widget changes nothing in the menu yet, so no build
        // is asked for. A menu counts even when closed, hence the unconditional flag above.
        rebuildNeeded = rebuildNeeded || widget->isVisible();
    }
}

void VyHamburgerMenuPrivate::showActionsOf(QWidget *widget)
{
    if (!widget) {
        return;
    }
    hiddenActionSources.remove_if([widget](const QPointer<QWidget> &source) { return source == widget; });
    // existing() may return null, in which case there is no filter to remove. Both listener types
    // are tried, so the kind of widget does not matter.
    if (auto *listener = listeners->existing<AddOrRemoveActionListener>()) {
        widget->removeEventFilter(listener);
    }
    if (auto *listener = listeners->existing<VisibleActionsChangeListener>()) {
        widget->removeEventFilter(listener);
    }
    rebuildNeeded = rebuildNeeded || isActuallyVisible(widget);
}

VyHamburgerMenu::VyHamburgerMenu(QObject *parent)
    : QWidgetAction(parent)
    , d_ptr(new VyHamburgerMenuPrivate(this))
{
    Q_D(VyHamburgerMenu);
    setPriority(QAction::LowPriority);
    // changed() is also emitted for a new priority, on which the button style depends.
    connect(this, &QAction::changed, d, [this, d] {
        const QList<QWidget *> widgets = createdWidgets();
        for (QWidget *widget : widgets) {
            if (auto *button = qobject_cast<QToolButton *>(widget)) {
                d->applyButtonStyle(button);
            }
        }
    });
}

VyHamburgerMenu::~VyHamburgerMenu()
{
    // The base class would delete the buttons at once, but one of them may be inside its
    // own event handling: a press whose aboutToShowMenu() slot deletes this action. They
    // go later, hidden and without a menu to show.
    const QList<QWidget *> widgets = createdWidgets();
    // Iterates over a copy, because releaseWidget() takes the widget out of the list that
    // createdWidgets() returns.
    for (QWidget *widget : widgets) {
        if (auto *button = qobject_cast<QToolButton *>(widget)) {
            button->setMenu(nullptr);
        }
        releaseWidget(widget);
    }
}

void VyHamburgerMenu::setMenuBar(QMenuBar *menuBar)
{
    Q_D(VyHamburgerMenu);
    if (d->menuBar) {
        if (auto *listener = d->listeners->existing<VisibilityChangesListener>()) {
            d->menuBar->removeEventFilter(listener);
        }
        if (auto *listener = d->listeners->existing<AddOrRemoveActionListener>()) {
            d->menuBar->removeEventFilter(listener);
        }
    }
    d->menuBar = menuBar;
    // Must follow the assignment, as it judges by the new menu bar. With null the action becomes
    // visible, since no bar can be in the window.
    d->refreshVisibility();
    if (menuBar) {
        d->rebuildWhenDestroyed(menuBar);
        menuBar->installEventFilter(d->listeners->get<VisibilityChangesListener>());
        menuBar->installEventFilter(d->listeners->get<AddOrRemoveActionListener>());
    }
}

QMenuBar *VyHamburgerMenu::menuBar() const
{
    Q_D(const VyHamburgerMenu);
    return d->menuBar;
}

void VyHamburgerMenu::setMenuBarAdvertised(bool advertise)
{
    Q_D(VyHamburgerMenu);
    // Read only while a menu is being built, so a finished menu keeps its "More" submenu, or the
    // lack of one, until the next build.
    d->menuBarAdvertised = advertise;
}

bool VyHamburgerMenu::menuBarAdvertised() const
{
    Q_D(const VyHamburgerMenu);
    return d->menuBarAdvertised;
}

void VyHamburgerMenu::setShowMenuBarAction(QAction *showMenuBarAction)
{
    Q_D(VyHamburgerMenu);
    d->showMenuBarAction = showMenuBarAction;
}

void VyHamburgerMenu::addToMenu(QMenu *menu)
{
    insertIntoMenuBefore(menu, nullptr);
}

void VyHamburgerMenu::insertIntoMenuBefore(QMenu *menu, QAction *before)
{
    Q_D(VyHamburgerMenu);
    if (!menu) {
        return;
    }
    // One entry action, owned by d, serves every menu it is inserted into. Its menu may still be
    // null here; rebuildIfNeeded() sets it when a host menu opens.
    if (!d->menuEntryAction) {
        auto *entry =
            new QAction(vyi18ndc(translationDomain, "@action:inmenu General purpose menu", "&Menu").toString(), d);
        entry->setIcon(icon());
        entry->setMenu(d->builtMenu);
        d->menuEntryAction = entry;
    }
    d->refreshVisibility();
    menu->insertAction(before, d->menuEntryAction);
    const QPointer<QMenu> hostMenu(menu);
    connect(menu, &QMenu::aboutToShow, d, [this, d, hostMenu] {
        if (!d->menuEntryAction || !d->menuEntryAction->isVisible()) {
            return;
        }
        const QPointer<VyHamburgerMenu> alive(this);
        Q_EMIT aboutToShowMenu();
        if (!alive) {
            return; // and d with it
        }
        // The host menu's own actions should not be repeated in the submenu. This has to precede
        // the rebuild, which reads the list of sources, and it accepts null in case a slot deleted
        // the host menu.
        d->hideActionsOf(hostMenu);
        d->rebuildIfNeeded();
    });
}

void VyHamburgerMenu::hideActionsOf(QWidget *widget)
{
    Q_D(VyHamburgerMenu);
    d->hideActionsOf(widget);
}

void VyHamburgerMenu::showActionsOf(QWidget *widget)
{
    Q_D(VyHamburgerMenu);
    d->showActionsOf(widget);
}

QWidget *VyHamburgerMenu::createWidget(QWidget *parent)
{
    Q_D(VyHamburgerMenu);
    if (qobject_cast<QMenu *>(parent)) {
        qDebug("Adding a VyHamburgerMenu directly to a QMenu. This will look odd. Use addToMenu() instead.");
    }
    auto *button = new QToolButton(parent);
    button->setDefaultAction(this);
    // Null before the first build; buttonPressed() then gets a menu into place through
    // rebuildIfNeeded().
    button->setMenu(d->builtMenu);
    button->setAttribute(Qt::WA_CustomWhatsThis);
    button->setPopupMode(QToolButton::InstantPopup);
    d->applyButtonStyle(button);
    if (auto *toolBar = qobject_cast<QToolBar *>(parent)) {
        connect(toolBar, &QToolBar::toolButtonStyleChanged, button, &QToolButton::setToolButtonStyle);
        button->setIconSize(toolBar->iconSize());
        connect(toolBar, &QToolBar::iconSizeChanged, button, &QToolButton::setIconSize);
    }
    // An event filter runs before the button handles the press itself, so the menu is ready when
    // InstantPopup opens it.
    button->installEventFilter(d->listeners->get<ButtonPressListener>());
    // Whatever the parent already shows beside the button is left out of the menu while the parent
    // is in sight.
    d->hideActionsOf(parent);
    return button;
}
