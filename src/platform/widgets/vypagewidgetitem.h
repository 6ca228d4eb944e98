// SPDX-FileCopyrightText: 2026 The VyPrefPanes developers
// SPDX-License-Identifier: MIT

#pragma once

#include "vyplatform_export.h"

#include <QIcon>
#include <QObject>
#include <QScopedPointer>

class QWidget;
class VyPageWidgetItemPrivate;

/**
 * \brief One page of a VyPageDialog: a widget with the name and icon that the page list shows.
 *
 * The item does not own its widget; a VyPageDialog that the item is added to adopts both.
 * changed() is emitted when the name, header or icon really change (an icon counts as the
 * same while it shares its cache key), so the dialog can follow.
 */
class VYPLATFORM_EXPORT VyPageWidgetItem : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QString name READ name WRITE setName NOTIFY changed)
    Q_PROPERTY(QString header READ header WRITE setHeader NOTIFY changed)
    Q_PROPERTY(QIcon icon READ icon WRITE setIcon NOTIFY changed)

public:
    explicit VyPageWidgetItem(QWidget *widget, const QString &name = QString());
    ~VyPageWidgetItem() override;

    /** The page's widget; null once it was destroyed. */
    QWidget *widget() const;

    QString name() const;
    void setName(const QString &name);
    /** The title shown above the page; the name is shown while the header is empty. */
    QString header() const;
    void setHeader(const QString &header);
    QIcon icon() const;
    void setIcon(const QIcon &icon);

Q_SIGNALS:
    /** The name, header or icon changed. */
    void changed();

private:
    QScopedPointer<VyPageWidgetItemPrivate> d_ptr;
    Q_DECLARE_PRIVATE(VyPageWidgetItem)
};
