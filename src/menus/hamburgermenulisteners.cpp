// SPDX-FileCopyrightText: 2026 The VyPrefPanes developers
// SPDX-License-Identifier: MIT

#include "hamburgermenulisteners_p.h"

#include "vyhamburgermenu_p.h"

#include <QEvent>
#include <QWidget>

namespace
{
// Watches widgets through event filters and passes what matters to the private object of the
// hamburger menu: two filters only mark the menu for a rebuild, the other two call into the owner
// at once. Each filter finds its owner by casting its QObject parent without a check, so a
// listener must stay a child of the object it was created with.
VyHamburgerMenuPrivate *ownerOf(const QObject *listener)
{
    return static_cast<VyHamburgerMenuPrivate *>(listener->parent());
}

bool isProgramShowOrHide(const QEvent *event)
{
    // Spontaneous events come from the window system, for example when the window is minimised,
    // and do not count.
    return (event->type() == QEvent::Show || event->type() == QEvent::Hide) && !event->spontaneous();
}

bool isActionAddedOrRemoved(const QEvent *event)
{
    return event->type() == QEvent::ActionAdded || event->type() == QEvent::ActionRemoved;
}
} // namespace

AddOrRemoveActionListener::AddOrRemoveActionListener(VyHamburgerMenuPrivate *owner)
    : QObject(owner)
{ }

bool AddOrRemoveActionListener::eventFilter(QObject *watched, QEvent *event)
{
    if (isActionAddedOrRemoved(event)) {
        ownerOf(this)->rebuildNeeded = true;
    }
    return QObject::eventFilter(watched, event);
}

VisibleActionsChangeListener::VisibleActionsChangeListener(VyHamburgerMenuPrivate *owner)
    : QObject(owner)
{ }

bool VisibleActionsChangeListener::eventFilter(QObject *watched, QEvent *event)
{
    const auto *widget = qobject_cast<const QWidget *>(watched);
    // Actions changed on a hidden widget need no mark now, because the Show event that reveals it
    // sets one. For a watched object that is no widget, only showing and hiding count.
    if ((isActionAddedOrRemoved(event) && widget && widget->isVisible()) || isProgramShowOrHide(event)) {
        ownerOf(this)->rebuildNeeded = true;
    }
    return QObject::eventFilter(watched, event);
}

VisibilityChangesListener::VisibilityChangesListener(VyHamburgerMenuPrivate *owner)
    : QObject(owner)
{ }

bool VisibilityChangesListener::eventFilter(QObject *watched, QEvent *event)
{
    if (isProgramShowOrHide(event)) {
        ownerOf(this)->refreshVisibility();
    }
    return QObject::eventFilter(watched, event);
}

ButtonPressListener::ButtonPressListener(VyHamburgerMenuPrivate *owner)
    : QObject(owner)
{ }

bool ButtonPressListener::eventFilter(QObject *watched, QEvent *event)
{
    // Which key or mouse button it was is not looked at here; the owner learns only the watched
    // object.
    if (event->type() == QEvent::MouseButtonPress || event->type() == QEvent::KeyPress) {
        // May delete this listener with the whole hamburger menu: nothing of ours after it.
        ownerOf(this)->buttonPressed(watched);
        return false;
    }
    return QObject::eventFilter(watched, event);
}

ListenerContainer::ListenerContainer(VyHamburgerMenuPrivate *owner)
    : QObject(owner)
    , m_owner(owner)
{ }

ListenerContainer::~ListenerContainer()
{
    // The listeners are children of the owner, not of this container, so they have to be deleted
    // here. Those already gone have left a null pointer in the list, and deleting null does
    // nothing.
    for (const QPointer<QObject> &listener : qAsConst(m_listeners)) {
        delete listener.data();
    }
}
