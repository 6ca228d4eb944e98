// SPDX-FileCopyrightText: 2026 The VyPrefPanes developers
// SPDX-License-Identifier: MIT

#pragma once

#include "vyplatform_export.h"

#include <QScopedPointer>
#include <QString>
#include <QVariant>

class VyConfig;
class VyConfigGroup;
class VyConfigSkeletonItemPrivate;

/**
 * \brief One setting of a settings skeleton: a key in a group, bound to a variable of the application.
 *
 * An item reads its value from the configuration into the bound variable (readConfig()),
 * writes it back when it changed (writeConfig()), and knows its default, its bounds and
 * the texts a settings page shows for it. Items are created and owned by a skeleton.
 */
class VYPLATFORM_EXPORT VyConfigSkeletonItem
{
public:
    /** An item for \a key in \a group; its name is the key until setName() is called. */
    VyConfigSkeletonItem(const QString &group, const QString &key);
    virtual ~VyConfigSkeletonItem();

    /** The name the skeleton finds the item by (the key unless set otherwise). */
    QString name() const;
    void setName(const QString &name);
    QString key() const;
    void setKey(const QString &key);
    QString group() const;
    void setGroup(const QString &group);

    /** The short text a settings page shows beside the widget. */
    QString label() const;
    void setLabel(const QString &label);
    QString toolTip() const;
    void setToolTip(const QString &toolTip);
    QString whatsThis() const;
    void setWhatsThis(const QString &whatsThis);

    /** True when the configuration forbids changing the entry (a "[$i]" mark); set by readConfig(). */
    bool isImmutable() const;
    /** The default value; stays the default while the skeleton shows its defaults. */
    QVariant getDefault() const;

    /** Stores \a value in the bound variable; values that do not convert to the item's type are ignored. */
    virtual void setValueFromVariant(const QVariant &value) = 0;
    /** True when \a value equals the bound variable's current value. */
    virtual bool equalsValue(const QVariant &value) const = 0;
    /** The bound variable's current value. */
    virtual QVariant valueAsVariant() const = 0;
    /** The lowest allowed value; invalid when there is none. */
    virtual QVariant minimumValue() const;
    /** The highest allowed value; invalid when there is none. */
    virtual QVariant maximumValue() const;

    /** Reads the entry into the bound variable (the default when absent) and the immutability. */
    virtual void readConfig(VyConfig *config) = 0;
    /**
     * Writes the bound variable when it differs from what was read and the entry is not
     * immutable; an entry equal to the default is removed.
     */
    virtual void writeConfig(VyConfig *config) = 0;
    /** Sets the bound variable to the default. */
    virtual void setDefault() = 0;
    /** With \a useDefault, keeps the current value aside and shows the default; without, brings it back. */
    virtual void switchToDefault(bool useDefault) = 0;
    /** True when the bound variable holds the default value. */
    virtual bool isDefault() const = 0;
    /** True when the bound variable differs from what was last read or written. */
    virtual bool isSaveNeeded() const = 0;

protected:
    /** The default as a variant, for getDefault(). */
    virtual QVariant defaultAsVariant() const = 0;
    /** The group of this item in \a config. */
    VyConfigGroup configGroup(VyConfig *config) const;
    /** Takes the immutability of the entry from \a group. */
    void readImmutability(const VyConfigGroup &group);
    /** Logs that \a value cannot be stored in this item. */
    void warnUnconvertible(const QVariant &value) const;
    /** Converts \a value in place to the type \a typeId; false (and \a value changed) when it does not convert. */
    static bool convertVariant(QVariant &value, int typeId);

private:
    Q_DISABLE_COPY(VyConfigSkeletonItem)
    QScopedPointer<VyConfigSkeletonItemPrivate> d_ptr;
    Q_DECLARE_PRIVATE(VyConfigSkeletonItem)
};
