// SPDX-FileCopyrightText: 2026 The VyPrefPanes developers
// SPDX-License-Identifier: MIT

#pragma once

//
//  W A R N I N G
//  -------------
//
// This file is not part of the VyPlatform or VyPrefPanes API. It exists purely as an
// implementation detail and may change from version to version without notice.
//
// The one place where the sources meet the differences between Qt 5.15 and Qt 6: every
// name below means the same on both, so the code using it has no version tests of its own.
// Public headers never include it.
//

#include <QAction>
#include <QKeySequence>
#include <QList>
#include <QString>
#include <QVariant>
#include <QWidget>
#include <QtGlobal>

namespace VyQtCompat
{
/** Converts \a value in place to the type \a typeId; false when the content does not convert. */
inline bool convert(QVariant &value, int typeId)
{
#if QT_VERSION_MAJOR >= 6
    return value.convert(QMetaType(typeId));
#else
    return value.convert(typeId);
#endif
}

/** A default-constructed value of the type \a typeId. */
inline QVariant defaultValue(int typeId)
{
#if QT_VERSION_MAJOR >= 6
    return QVariant(QMetaType(typeId));
#else
    return QVariant(typeId, nullptr);
#endif
}

/** The key at \a index of \a sequence as key code and modifiers in one int; 0 past its end. */
inline int keyAt(const QKeySequence &sequence, int index)
{
#if QT_VERSION_MAJOR >= 6
    return sequence[uint(index)].toCombined();
#else
    return sequence[uint(index)];
#endif
}

/** The widgets \a action was added to: menus, menu bars, tool bars, windows. */
inline QList<QWidget *> associatedWidgets(const QAction *action)
{
#if QT_VERSION_MAJOR >= 6
    QList<QWidget *> widgets;
    const QList<QObject *> objects = action->associatedObjects();
    for (QObject *object : objects) {
        if (auto *widget = qobject_cast<QWidget *>(object)) {
            widgets.append(widget);
        }
    }
    return widgets;
#else
    return action->associatedWidgets();
#endif
}

#if QT_VERSION_MAJOR >= 6
/** The shared, reference-counted block holding a QString's characters. */
using StringData = QTypedArrayData<char16_t>;

/**
 * Takes over the block of \a string with its reference, leaving \a string null, so that a
 * single atomic pointer can hold the string. A string that does not own a block from its
 * first character (raw data, a literal, a slice) is copied into one first. Returns nullptr,
 * leaving \a string as it is, when it is empty: Qt 6 keeps no block for those.
 */
inline StringData *adoptStringData(QString &string)
{
    if (string.isEmpty()) {
        return nullptr;
    }
    if (!string.data_ptr().d_ptr() || string.data_ptr().freeSpaceAtBegin() != 0) {
        string = QString(string.constData(), string.size());
    }
    // The caller's reference is a new one; clearing the string drops the string's own.
    StringData *data = string.data_ptr().d_ptr();
    data->ref();
    string = QString();
    return data;
}

/** Drops the reference that adoptStringData() handed over. */
inline void releaseStringData(StringData *data)
{
    if (data && !data->deref()) {
        StringData::deallocate(data);
    }
}

/** A string sharing \a data, whose characters are \a length long: no allocation. */
inline QString shareStringData(StringData *data, int length)
{
    data->ref();
    char16_t *begin = StringData::dataStart(data, alignof(StringData::AlignmentDummy));
    return QString(QString::DataPointer(data, begin, length));
}
#else
/** The shared, reference-counted block holding a QString's characters. */
using StringData = QStringData;

/**
 * Takes over the block of \a string with its reference, leaving \a string null, so that a
 * single atomic pointer can hold the string. Never nullptr: Qt 5 has a block for every
 * string, null and empty ones included (shared static ones).
 */
inline StringData *adoptStringData(QString &string)
{
    StringData *data = string.data_ptr();
    string.data_ptr() = QStringData::sharedNull();
    return data;
}

/** Drops the reference that adoptStringData() handed over. */
inline void releaseStringData(StringData *data)
{
    if (data && !data->ref.deref()) {
        QStringData::deallocate(data);
    }
}

/** A string sharing \a data, whose characters are \a length long (the block says so too). */
inline QString shareStringData(StringData *data, int length)
{
    Q_ASSERT(data->size == length);
    Q_UNUSED(length)
    data->ref.ref();
    return QString(QStringDataPtr { data });
}
#endif
} // namespace VyQtCompat
