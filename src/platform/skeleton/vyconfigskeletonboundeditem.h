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
        mMinimum = minimum;
        mHasMinimum = true;
        this->mReference = bounded(this->mReference);
    }
    void setMaxValue(T maximum)
    {
        mMaximum = maximum;
        mHasMaximum = true;
        this->mReference = bounded(this->mReference);
    }
    QVariant minimumValue() const override { return mHasMinimum ? QVariant::fromValue(mMinimum) : QVariant(); }
    QVariant maximumValue() const override { return mHasMaximum ? QVariant::fromValue(mMaximum) : QVariant(); }

protected:
    T bounded(const T &value) const override
    {
        T result = value;
        if (mHasMaximum) {
            result = std::min(result, mMaximum);
        }
        if (mHasMinimum) {
            result = std::max(result, mMinimum);
        }
        return result;
    }

private:
    T mMinimum = T();
    T mMaximum = T();
    bool mHasMinimum = false;
    bool mHasMaximum = false;
};
