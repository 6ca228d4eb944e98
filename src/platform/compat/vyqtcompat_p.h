// SPDX-FileCopyrightText: 2026 The VyPrefPanes developers
// SPDX-License-Identifier: MIT

#pragma once

//
//  W A R N I N G
//  -------------
//
// This file is not part of the VyPlatform API. It exists purely as an implementation
// detail and may change from version to version without notice.
//
// The one place where the sources meet the differences between Qt 5.15 and Qt 6: every
// name below means the same on both, so the code using it has no version tests of its own.
// The sources and private headers of both libraries include it; public headers never do.
//

#include <QAction>
#include <QKeySequence>
#include <QList>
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
} // namespace VyQtCompat
