// SPDX-FileCopyrightText: 2026 The VyPrefPanes developers
// SPDX-License-Identifier: MIT

#pragma once

#include "vyplatform_export.h"

#include <QIcon>
#include <QSharedDataPointer>
#include <QString>

class QPushButton;
class VyGuiItemPrivate;

/**
 * \brief What a button shows: text, icon, tooltip and "What's This" help.
 *
 * A value class (cheap to copy; moves allocate nothing, and an object moved from stays
 * usable). The icon is a themed icon name, or an icon given directly; assign() dresses a
 * push button with the item.
 */
class VYPLATFORM_EXPORT VyGuiItem
{
public:
    VyGuiItem();
    /** An item showing \a text (with its "&" accelerator) and the themed icon \a iconName. */
    explicit VyGuiItem(const QString &text, const QString &iconName = QString(), const QString &toolTip = QString(),
                       const QString &whatsThis = QString());
    VyGuiItem(const QString &text, const QIcon &icon, const QString &toolTip = QString(),
              const QString &whatsThis = QString());
    VyGuiItem(const VyGuiItem &other);
    VyGuiItem(VyGuiItem &&other) noexcept;
    VyGuiItem &operator=(const VyGuiItem &other);
    VyGuiItem &operator=(VyGuiItem &&other) noexcept
    {
        swap(other);
        return *this;
    }
    ~VyGuiItem();

    void swap(VyGuiItem &other) noexcept { d.swap(other.d); }

    QString text() const;
    void setText(const QString &text);
    /** The text without its accelerator marker. */
    QString plainText() const;

    /** The icon given directly, else the themed icon of iconName() (null without one). */
    QIcon icon() const;
    void setIcon(const QIcon &icon);
    QString iconName() const;
    /** Sets the themed icon name; an icon given directly is dropped. */
    void setIconName(const QString &iconName);
    bool hasIcon() const;

    QString toolTip() const;
    void setToolTip(const QString &toolTip);
    QString whatsThis() const;
    void setWhatsThis(const QString &whatsThis);
    bool isEnabled() const;
    void setEnabled(bool enabled);

    /** Gives \a button the item's text, icon, tooltip, "What's This" help and enabled state. */
    static void assign(QPushButton *button, const VyGuiItem &item);

private:
    QSharedDataPointer<VyGuiItemPrivate> d;
};

Q_DECLARE_SHARED(VyGuiItem)
