// SPDX-FileCopyrightText: 2026 The VyPrefPanes developers
// SPDX-License-Identifier: MIT

#pragma once

#include <QMetaType>
#include <QString>
#include <QTest>

#include <functional>
#include <type_traits>
#include <utility>

// Value classes move as Qt's do: without throwing, an object moved from stays usable (it
// reads, changes and takes a new value), and swap() exchanges two values; Q_DECLARE_SHARED
// lets Qt's containers relocate them. A test makes one Check per class in its _data() and
// calls it in the test function.

using Check = std::function<void()>;
Q_DECLARE_METATYPE(Check)

/** Two values of a class that tell apart, and how to read and change one. */
template<typename T>
struct ValueCase
{
    T first;
    T second;
    QString (*describe)(const T &);
    void (*change)(T &);
};

template<typename T>
void checkValueSemantics(const ValueCase<T> &values)
{
    static_assert(std::is_nothrow_move_constructible<T>::value && std::is_nothrow_move_assignable<T>::value,
                  "moves do not throw");
    static_assert(QTypeInfo<T>::isRelocatable, "declared with Q_DECLARE_SHARED");
    const auto describe = values.describe;
    const QString first = describe(values.first);
    const QString second = describe(values.second);
    QVERIFY(first != second);
    T changedNew;
    values.change(changedNew);

    // Move construction takes the value; the object left behind is a new one.
    T source = values.first;
    const T taken(std::move(source));
    QCOMPARE(describe(taken), first);
    QCOMPARE(describe(source), describe(T()));
    values.change(source);
    QCOMPARE(describe(source), describe(changedNew));
    source = values.second;
    QCOMPARE(describe(source), second);

    // Move assignment takes the value; the object moved from takes a new one.
    T target = values.second;
    T moving = values.first;
    target = std::move(moving);
    QCOMPARE(describe(target), first);
    describe(moving); // reads, whatever it holds
    moving = values.second;
    QCOMPARE(describe(moving), second);

    // The member swap() and the one of Q_DECLARE_SHARED.
    T left = values.first;
    T right = values.second;
    left.swap(right);
    QCOMPARE(describe(left), second);
    QCOMPARE(describe(right), first);
    swap(left, right);
    QCOMPARE(describe(left), first);
    QCOMPARE(describe(right), second);
}

template<typename T>
Check check(const ValueCase<T> &values)
{
    return [values] { checkValueSemantics(values); };
}
