// SPDX-FileCopyrightText: 2026 The VyPrefPanes developers
// SPDX-License-Identifier: MIT

#pragma once

//
//  W A R N I N G
//  -------------
//
// This file is not part of the VyPrefPanes API. It exists purely as an
// implementation detail and may change from version to version without notice.
//

#include <QAction>
#include <QList>
#include <QPointer>

/** \a actions held through guards: the slots that run while they are walked may delete any of them. */
inline QList<QPointer<QAction>> guardedActions(const QList<QAction *> &actions)
{
    QList<QPointer<QAction>> list;
    list.reserve(actions.size());
    for (QAction *action : actions) {
        list.append(action);
    }
    return list;
}
