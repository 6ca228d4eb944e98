// SPDX-FileCopyrightText: 2026 The VyPrefPanes developers
// SPDX-License-Identifier: MIT

#pragma once

//
//  W A R N I N G
//  -------------
//
// This file is not part of the VyPrefPanes API. It exists purely as an
// implementation detail and may change from version to version without notice.
//

#include <QList>
#include <QObject>
#include <QPointer>

class VyHamburgerMenuPrivate;

// The event filters of the hamburger menu. Each is a child of the menu's private object
// and tells it what it saw on the widgets it was installed on; none consumes an event.

/** On the menu bar, the application menu and menus passed to hideActionsOf(): actions came or went. */
class AddOrRemoveActionListener : public QObject
{
    Q_OBJECT
public:
    explicit AddOrRemoveActionListener(VyHamburgerMenuPrivate *owner);
    bool eventFilter(QObject *watched, QEvent *event) override;
};

/** On other widgets passed to hideActionsOf(): the actions in sight changed. */
class VisibleActionsChangeListener : public QObject
{
    Q_OBJECT
public:
    explicit VisibleActionsChangeListener(VyHamburgerMenuPrivate *owner);
    bool eventFilter(QObject *watched, QEvent *event) override;
};

/** On the menu bar: the program showed or hid it. */
class VisibilityChangesListener : public QObject
{
    Q_OBJECT
public:
    explicit VisibilityChangesListener(VyHamburgerMenuPrivate *owner);
    bool eventFilter(QObject *watched, QEvent *event) override;
};

/** On the tool buttons: a press is about to pop up the menu. */
class ButtonPressListener : public QObject
{
    Q_OBJECT
public:
    explicit ButtonPressListener(VyHamburgerMenuPrivate *owner);
    bool eventFilter(QObject *watched, QEvent *event) override;
};

/** Hands out the one listener of each kind, made on first request; they die with it. */
class ListenerContainer : public QObject
{
    Q_OBJECT
public:
    explicit ListenerContainer(VyHamburgerMenuPrivate *owner);
    ~ListenerContainer() override;

    template<typename Listener>
    Listener *get()
    {
        if (Listener *listener = existing<Listener>()) {
            return listener;
        }
        auto *listener = new Listener(m_owner);
        m_listeners.append(listener);
        return listener;
    }

    /** The listener of that kind if one was made, else null. */
    template<typename Listener>
    Listener *existing() const
    {
        for (const QPointer<QObject> &listener : m_listeners) {
            if (auto *match = qobject_cast<Listener *>(listener.data())) {
                return match;
            }
        }
        return nullptr;
    }

private:
    VyHamburgerMenuPrivate *m_owner;
    QList<QPointer<QObject>> m_listeners;
};
