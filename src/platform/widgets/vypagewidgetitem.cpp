// SPDX-FileCopyrightText: 2026 The VyPrefPanes developers
// SPDX-License-Identifier: MIT

#include "vypagewidgetitem.h"

#include <QPointer>
#include <QWidget>

// Holds the state behind one page entry: a guarded pointer to the page's widget, and the name,
// header and icon that go with it. The setters compare first and emit changed() only once the new
// value is stored, so a slot that reads the item back sees it. The constructor fills in widget and
// name without a signal.
class VyPageWidgetItemPrivate
{
public:
    QPointer<QWidget> widget;
    QString name;
    QString header;
    QIcon icon;
};

VyPageWidgetItem::VyPageWidgetItem(QWidget *widget, const QString &name)
    : d_ptr(new VyPageWidgetItemPrivate)
{
    Q_D(VyPageWidgetItem);
    d->widget = widget;
    d->name = name;
}

VyPageWidgetItem::~VyPageWidgetItem() = default;

QWidget *VyPageWidgetItem::widget() const
{
    Q_D(const VyPageWidgetItem);
    return d->widget;
}

QString VyPageWidgetItem::name() const
{
    Q_D(const VyPageWidgetItem);
    return d->name;
}

void VyPageWidgetItem::setName(const QString &name)
{
    Q_D(VyPageWidgetItem);
    if (d->name != name) {
        d->name = name;
        Q_EMIT changed();
    }
}

QString VyPageWidgetItem::header() const
{
    Q_D(const VyPageWidgetItem);
    return d->header;
}

void VyPageWidgetItem::setHeader(const QString &header)
{
    Q_D(VyPageWidgetItem);
    if (d->header != header) {
        d->header = header;
        Q_EMIT changed();
    }
}

QIcon VyPageWidgetItem::icon() const
{
    Q_D(const VyPageWidgetItem);
    return d->icon;
}

void VyPageWidgetItem::setIcon(const QIcon &icon)
{
    Q_D(VyPageWidgetItem);
    // QIcon has no equality operator. A copy of the stored icon shares its key and stays silent.
    if (d->icon.cacheKey() != icon.cacheKey()) {
        d->icon = icon;
        Q_EMIT changed();
    }
}
