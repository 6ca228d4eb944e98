// SPDX-FileCopyrightText: 2026 The VyPrefPanes developers
// SPDX-License-Identifier: MIT

#include "disposablemenu_p.h"

#include <QPointer>

#include <algorithm>

DisposableMenu::DisposableMenu(QWidget *parent)
    : QMenu(parent)
{ }

bool DisposableMenu::isInUse(const QMenu *menu)
{
    if (!menu) {
        return false;
    }
    const auto inUse = [](const QMenu *candidate) {
        const auto *own = qobject_cast<const DisposableMenu *>(candidate);
        return candidate->isVisible() || (own && own->m_eventDepth > 0);
    };
    if (inUse(menu)) {
        return true;
    }
    const QList<QMenu *> submenus = menu->findChildren<QMenu *>();
    return std::any_of(submenus.cbegin(), submenus.cend(), inUse);
}

void DisposableMenu::dispose(QMenu *menu)
{
    if (!isInUse(menu)) {
        delete menu;
    } else if (menu->isVisible()) {
        // A menu hides inside its own event handling: the deletion waits for its end.
        connect(menu, &QMenu::aboutToHide, menu, &QObject::deleteLater, Qt::UniqueConnection);
    } else {
        menu->deleteLater();
    }
}

bool DisposableMenu::event(QEvent *event)
{
    // The event may be the one that deletes this menu (deleteLater()).
    const QPointer<DisposableMenu> alive(this);
    ++m_eventDepth;
    const bool handled = QMenu::event(event);
    if (alive) {
        --m_eventDepth;
    }
    return handled;
}
