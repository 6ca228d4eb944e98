// SPDX-FileCopyrightText: 2026 The VyPrefPanes developers
// SPDX-License-Identifier: MIT

#pragma once

#include <vyconfiggroup.h>
#include <vyconfigskeletonitem.h>

#include <QVariant>

/**
 * \brief The common body of the typed skeleton items: a variable of type \a T with a default.
 *
 * The item keeps a reference to the application's variable; the variable must outlive the
 * item (in practice, the skeleton). Reads and writes go through VyConfigGroup's typed
 * readEntry()/writeEntry(). Subclasses add bounds by overriding bounded() and a different
 * file form by overriding readValue()/writeValue().
 *
 * The library builds the items of its own types once: their headers declare those
 * instantiations extern, so an application runs the library's code (fixes reach it without
 * a rebuild) and every item type has one type information, the library's.
 */
template<typename T>
class VyConfigSkeletonGenericItem : public VyConfigSkeletonItem
{
public:
    VyConfigSkeletonGenericItem(const QString &group, const QString &key, T &reference, const T &defaultValue)
        : VyConfigSkeletonItem(group, key)
        , m_reference(reference)
        , m_default(defaultValue)
        , m_loadedValue(defaultValue)
    { }

    /** The bound variable's value. */
    T value() const { return m_reference; }
    /** Sets the bound variable (adjusted to the item's bounds, if any). */
    void setValue(const T &value) { m_reference = bounded(value); }
    T defaultValue() const { return m_default; }
    /** Sets the default; the bound variable keeps its value. */
    void setDefaultValue(const T &value) { m_default = value; }

    void setValueFromVariant(const QVariant &value) override
    {
        T converted;
        if (!fromVariant(value, &converted)) {
            warnUnconvertible(value);
            return;
        }
        setValue(converted);
    }
    bool equalsValue(const QVariant &value) const override
    {
        T converted;
        return fromVariant(value, &converted) && m_reference == converted;
    }
    QVariant valueAsVariant() const override { return QVariant::fromValue(m_reference); }

    void readConfig(VyConfig *config) override
    {
        const VyConfigGroup group = configGroup(config);
        m_reference = bounded(readValue(group));
        m_loadedValue = m_reference;
        readImmutability(group);
    }
    void writeConfig(VyConfig *config) override
    {
        // The configuration keeps immutable entries as they are; so does the item.
        if (!isSaveNeeded() || isImmutable()) {
            return;
        }
        VyConfigGroup group = configGroup(config);
        if (m_reference == m_default && !group.hasDefault(key())) {
            group.deleteEntry(key());
        } else {
            writeValue(group);
        }
        m_loadedValue = m_reference;
    }
    void setDefault() override { m_reference = m_default; }
    void switchToDefault(bool useDefault) override
    {
        if (useDefault) {
            m_stashedValue = m_reference;
            m_reference = m_default;
        } else {
            m_reference = m_stashedValue;
        }
    }
    bool isDefault() const override { return m_reference == m_default; }
    bool isSaveNeeded() const override { return !(m_reference == m_loadedValue); }

protected:
    /**
     * Converts \a value into \a result; false when it does not convert. Unlike canConvert(),
     * this looks at the content: text that is no number does not become 0.
     */
    static bool fromVariant(const QVariant &value, T *result)
    {
        QVariant converted = value;
        if (!convertVariant(converted, qMetaTypeId<T>())) {
            return false;
        }
        *result = qvariant_cast<T>(converted);
        return true;
    }
    QVariant defaultAsVariant() const override { return QVariant::fromValue(m_default); }
    /** \a value brought within the item's bounds; items without bounds return it unchanged. */
    virtual T bounded(const T &value) const { return value; }
    /** The stored value, or the default when the entry is absent or unreadable. */
    virtual T readValue(const VyConfigGroup &group) const { return group.readEntry(key(), m_default); }
    /** Writes the bound variable's value to the entry. */
    virtual void writeValue(VyConfigGroup &group) const { group.writeEntry(key(), m_reference); }

    T &m_reference;
    T m_default;
    T m_loadedValue;
    T m_stashedValue = T();
};
