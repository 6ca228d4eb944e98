// SPDX-FileCopyrightText: 2026 The VyPrefPanes developers
// SPDX-License-Identifier: MIT

#pragma once

#include <sip.h>

#include <vycoreconfigskeleton.h>

#include <QString>

#include <utility>

/**
 * \brief Settings skeleton items for Python.
 *
 * Called with the GIL held.
 */
namespace PythonSkeletonItems
{
/** Tells sip that the C++ object of \a item's Python object, if it has one, is gone. */
void forgetPythonObject(VyConfigSkeletonItem *item);
/** The most specific wrapped class of \a item, for items that the skeleton hands out. */
const sipTypeDef *typeOf(VyConfigSkeletonItem *item);
} // namespace PythonSkeletonItems

/// \cond internal
template<typename Value>
struct ItemValue
{
    Value value;
};
/// \endcond

/**
 * \brief A typed skeleton item that keeps its value itself.
 *
 * The library's items are bound to a variable of the application; Python has no C++
 * variable to offer, so this item holds one of its own (a base, made before the item that
 * refers to it) and the application reads and writes it with value() and setValue(). Made
 * like \a Item, without the reference: (group, key, then what follows the reference).
 *
 * When the item is deleted (by its skeleton, with removeItem() or the skeleton itself), its
 * Python object learns of it, so that using it raises an exception instead of reaching
 * freed memory.
 */
template<typename Item, typename Value>
class OwnedValueItem : private ItemValue<Value>, public Item
{
public:
    template<typename... Rest>
    OwnedValueItem(const QString &group, const QString &key, const Value &initial, Rest &&...rest)
        : ItemValue<Value> { initial }
        , Item(group, key, ItemValue<Value>::value, std::forward<Rest>(rest)...)
    { }
    ~OwnedValueItem() override { PythonSkeletonItems::forgetPythonObject(this); }
};

/**
 * Adds an OwnedValueItem<Item> for \a name to \a skeleton, in its current group, under
 * \a key (\a name when empty), as the skeleton's own addItem...() calls do; it holds
 * \a initial until the skeleton reads it, which it does at once. \a rest follows the
 * reference in Item's constructor.
 */
template<typename Item, typename Value, typename... Rest>
Item *addOwnedValueItem(VyCoreConfigSkeleton *skeleton, const QString &name, const QString &key, const Value &initial,
                        Rest &&...rest)
{
    auto *item = new OwnedValueItem<Item, Value>(skeleton->currentGroup(), key.isEmpty() ? name : key, initial,
                                                 std::forward<Rest>(rest)...);
    skeleton->addItem(item, name);
    return item;
}
