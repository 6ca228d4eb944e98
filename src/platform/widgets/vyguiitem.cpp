// SPDX-FileCopyrightText: 2026 The VyPrefPanes developers
// SPDX-License-Identifier: MIT

#include "vyguiitem.h"

#include <vylocalizedstring.h>

#include <QPushButton>
#include <QSharedData>

// Holds the data behind a button description and copies it onto push buttons. Copies of an item
// share one block until a setter writes through the pointer, which detaches it, so other copies
// keep their values. The icon comes from a direct icon or a theme name; each icon setter clears
// the other source, and icon() resolves the choice at each call. assign() leaves no link to the
// button, so later changes to the item need another assign().
class VyGuiItemPrivate : public QSharedData
{
public:
    QString text;
    QString iconName;
    QIcon icon;
    QString toolTip;
    QString whatsThis;
    bool enabled = true;
};

VyGuiItem::VyGuiItem()
    : d(new VyGuiItemPrivate)
{ }

VyGuiItem::VyGuiItem(const QString &text, const QString &iconName, const QString &toolTip, const QString &whatsThis)
    : d(new VyGuiItemPrivate)
{
    d->text = text;
    d->iconName = iconName;
    d->toolTip = toolTip;
    d->whatsThis = whatsThis;
}

VyGuiItem::VyGuiItem(const QString &text, const QIcon &icon, const QString &toolTip, const QString &whatsThis)
    : VyGuiItem(text, QString(), toolTip, whatsThis)
{
    d->icon = icon;
}

// Defaulted here, where VyGuiItemPrivate is complete, because QSharedDataPointer needs the full
// type to copy and delete it.
VyGuiItem::VyGuiItem(const VyGuiItem &other) = default;
VyGuiItem &VyGuiItem::operator=(const VyGuiItem &other) = default;
VyGuiItem::~VyGuiItem() = default;

QString VyGuiItem::text() const
{
    return d->text;
}

void VyGuiItem::setText(const QString &text)
{
    d->text = text;
}

QString VyGuiItem::plainText() const
{
    return VyLocalizedString::removeAcceleratorMarker(d->text);
}

QIcon VyGuiItem::icon() const
{
    if (!d->icon.isNull() || d->iconName.isEmpty()) {
        return d->icon;
    }
    return QIcon::fromTheme(d->iconName);
}

void VyGuiItem::setIcon(const QIcon &icon)
{
    // Clearing the name too means that setting a null icon leaves the item without any icon.
    d->icon = icon;
    d->iconName.clear();
}

QString VyGuiItem::iconName() const
{
    return d->iconName;
}

void VyGuiItem::setIconName(const QString &iconName)
{
    d->iconName = iconName;
    d->icon = QIcon();
}

bool VyGuiItem::hasIcon() const
{
    // A name counts even if the theme lacks it, so this can be true while icon() returns a null
    // icon.
    return !d->icon.isNull() || !d->iconName.isEmpty();
}

QString VyGuiItem::toolTip() const
{
    return d->toolTip;
}

void VyGuiItem::setToolTip(const QString &toolTip)
{
    d->toolTip = toolTip;
}

QString VyGuiItem::whatsThis() const
{
    return d->whatsThis;
}

void VyGuiItem::setWhatsThis(const QString &whatsThis)
{
    d->whatsThis = whatsThis;
}

bool VyGuiItem::isEnabled() const
{
    return d->enabled;
}

void VyGuiItem::setEnabled(bool enabled)
{
    d->enabled = enabled;
}

void VyGuiItem::assign(QPushButton *button, const VyGuiItem &item)
{
    if (!button) {
        return;
    }
    button->setText(item.text());
    button->setIcon(item.icon());
    button->setToolTip(item.toolTip());
    button->setWhatsThis(item.whatsThis());
    button->setEnabled(item.isEnabled());
}
