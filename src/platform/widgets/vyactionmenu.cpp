// SPDX-FileCopyrightText: 2026 The VyPrefPanes developers
// SPDX-License-Identifier: MIT

#include "vyactionmenu.h"

#include <vylocalizedstring.h>

#include <QMenu>
#include <QPointer>

class VyActionMenuPrivate
{
public:
    // The submenu has no parent widget (an action is no widget): the action deletes it.
    QPointer<QMenu> menu;
};

VyActionMenu::VyActionMenu(QObject *parent)
    : VyActionMenu(QIcon(), QString(), parent)
{ }

VyActionMenu::VyActionMenu(const QString &text, QObject *parent)
    : VyActionMenu(QIcon(), text, parent)
{ }

VyActionMenu::VyActionMenu(const QIcon &icon, const QString &text, QObject *parent)
    : QAction(icon, text, parent)
    , d_ptr(new VyActionMenuPrivate)
{
    Q_D(VyActionMenu);
    d->menu = new QMenu;
    d->menu->setTitle(text);
    setMenu(d->menu);
    // The submenu may pop up on its own (from a tool button): it is spoken with the action's name.
    const auto showName = [this, d] {
        if (d->menu) {
            d->menu->setAccessibleName(VyLocalizedString::removeAcceleratorMarker(this->text()));
        }
    };
    showName();
    connect(this, &QAction::changed, this, showName);
}

VyActionMenu::~VyActionMenu()
{
    Q_D(VyActionMenu);
    delete d->menu.data();
}

// The application may have deleted the submenu: then there is nothing to add to.
void VyActionMenu::addAction(QAction *action)
{
    if (QMenu *submenu = menu()) {
        submenu->addAction(action);
    }
}

QAction *VyActionMenu::addSeparator()
{
    auto *separator = new QAction(this);
    separator->setSeparator(true);
    addAction(separator);
    return separator;
}

void VyActionMenu::insertAction(QAction *before, QAction *action)
{
    if (QMenu *submenu = menu()) {
        submenu->insertAction(before, action);
    }
}

void VyActionMenu::removeAction(QAction *action)
{
    if (QMenu *submenu = menu()) {
        submenu->removeAction(action);
    }
}
