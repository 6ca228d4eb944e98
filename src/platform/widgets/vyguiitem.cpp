// SPDX-FileCopyrightText: 2026 The VyPrefPanes developers
// SPDX-License-Identifier: MIT

#include "vyguiitem.h"

#include "vyshareddata_p.h"

#include <vylocalizedstring.h>

#include <QPushButton>
#include <QSharedData>

// Holds what a button shows in a block that copies of a VyGuiItem share until one of them is
// written to. Getters read it through vyReadData(), setters change it through vyWriteData(), and
// assign() puts a whole item on a push button. The icon has two possible sources, a QIcon or a
// theme name, and setting either one clears the other.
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

// Leaves d null, so the members must reach the data through the two helpers and not dereference d
// themselves.
VyGuiItem::VyGuiItem() = default;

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

// Defaulted here because QSharedDataPointer needs the complete VyGuiItemPrivate to copy or destroy
// it.
VyGuiItem::VyGuiItem(const VyGuiItem &other) = default;
VyGuiItem::VyGuiItem(VyGuiItem &&other) noexcept = default;
VyGuiItem &VyGuiItem::operator=(const VyGuiItem &other) = default;
VyGuiItem::~VyGuiItem() = default;

QString VyGuiItem::text() const
{
    return vyReadData(d).text;
}

void VyGuiItem::setText(const QString &text)
{
    vyWriteData(d).text = text;
}

QString VyGuiItem::plainText() const
{
    return VyLocalizedString::removeAcceleratorMarker(vyReadData(d).text);
}

QIcon VyGuiItem::icon() const
{
    const VyGuiItemPrivate &data = vyReadData(d);
    // An icon given directly wins; with neither source the result is a null icon.
    if (!data.icon.isNull() || data.iconName.isEmpty()) {
        return data.icon;
    }
    return QIcon::fromTheme(data.iconName);
}

void VyGuiItem::setIcon(const QIcon &icon)
{
    VyGuiItemPrivate &data = vyWriteData(d);
    data.icon = icon;
    data.iconName.clear();
}

QString VyGuiItem::iconName() const
{
    return vyReadData(d).iconName;
}

void VyGuiItem::setIconName(const QString &iconName)
{
    VyGuiItemPrivate &data = vyWriteData(d);
    data.iconName = iconName;
    // icon() prefers a direct icon, so one left in place would hide the new name.
    data.icon = QIcon();
}

bool VyGuiItem::hasIcon() const
{
    const VyGuiItemPrivate &data = vyReadData(d);
    // A name counts even when the theme has no such icon, so icon() can still be null.
    return !data.icon.isNull() || !data.iconName.isEmpty();
}

QString VyGuiItem::toolTip() const
{
    return vyReadData(d).toolTip;
}

void VyGuiItem::setToolTip(const QString &toolTip)
{
    vyWriteData(d).toolTip = toolTip;
}

QString VyGuiItem::whatsThis() const
{
    return vyReadData(d).whatsThis;
}

void VyGuiItem::setWhatsThis(const QString &whatsThis)
{
    vyWriteData(d).whatsThis = whatsThis;
}

bool VyGuiItem::isEnabled() const
{
    return vyReadData(d).enabled;
}

void VyGuiItem::setEnabled(bool enabled)
{
    vyWriteData(d).enabled = enabled;
}

void VyGuiItem::assign(QPushButton *button, const VyGuiItem &item)
{
    if (!button) {
        return;
    }
    // Empty fields are copied too: an item without a tooltip clears the one the button had.
    button->setText(item.text());
    button->setIcon(item.icon());
    button->setToolTip(item.toolTip());
    button->setWhatsThis(item.whatsThis());
    button->setEnabled(item.isEnabled());
}
