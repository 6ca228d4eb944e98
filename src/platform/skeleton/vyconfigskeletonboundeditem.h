// SPDX-FileCopyrightText: 2026 The VyPrefPanes developers
// SPDX-License-Identifier: MIT

#pragma once

#include <vyconfigskeletongenericitem.h>

#include <algorithm>

/**
 * \brief A numeric skeleton item with an optional lowest and highest value.
 *
 * Values read from the configuration or set through setValue()/setValueFromVariant() are
 * brought within the bounds; setting a bound brings the current value within it too.
 * minimumValue()/maximumValue() are invalid while no bound is set.
 */
template<typename T>
class VyConfigSkeletonBoundedItem : public VyConfigSkeletonGenericItem<T>
{
public:
    using VyConfigSkeletonGenericItem<T>::VyConfigSkeletonGenericItem;

    void setMinValue(T minimum)
    {
        m_minimum = minimum;
        m_hasMinimum = true;
        this->m_reference = bounded(this->m_reference);
    }
    void setMaxValue(T maximum)
    {
        m_maximum = maximum;
        m_hasMaximum = true;
        this->m_reference = bounded(this->m_reference);
    }
    QVariant minimumValue() const override { return m_hasMinimum ? QVariant::fromValue(m_minimum) : QVariant(); }
    QVariant maximumValue() const override { return m_hasMaximum ? QVariant::fromValue(m_maximum) : QVariant(); }

protected:
    T bounded(const T &value) const override
    {
        T result = value;
        if (m_hasMaximum) {
            result = std::min(result, m_maximum);
        }
        if (m_hasMinimum) {
            result = std::max(result, m_minimum);
        }
        return result;
    }

private:
    T m_minimum = T();
    T m_maximum = T();
    bool m_hasMinimum = false;
    bool m_hasMaximum = false;
};
