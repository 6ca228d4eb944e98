// SPDX-FileCopyrightText: 2026 The VyPrefPanes developers
// SPDX-License-Identifier: MIT

#pragma once

//
//  W A R N I N G
//  -------------
//
// This file is not part of the VyPlatform API. It exists for the implementation of
// the configuration classes and may change from version to version without notice.
//

#include <QExplicitlySharedDataPointer>
#include <QSharedData>
#include <QString>

/**
 * The key of an entry-table item: one pointer to a shared block holding the text. A parse
 * hands the same block to every group with that key, so a file of many alike groups keeps
 * each key once, and an item stays one pointer wide where a QString takes three on Qt 6.
 * Copies share the block; the text never changes.
 */
class VyConfigKey
{
public:
    /** The null key, which marks a removed item. */
    VyConfigKey() = default;
    /** A key of its own holding \a text, which must not be null. */
    explicit VyConfigKey(const QString &text);

    bool isNull() const { return !d; }
    /** The key's text; a null string for the null key. */
    const QString &text() const { return d ? d->text : nullText(); }
    /** True when both keys are the very same block: equal without a compare. */
    bool isSameBlock(const VyConfigKey &other) const { return d == other.d; }

private:
    struct Data : QSharedData
    {
        QString text;
    };

    static const QString &nullText();

    QExplicitlySharedDataPointer<Data> d;
};
