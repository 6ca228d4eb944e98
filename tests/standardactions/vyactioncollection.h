// SPDX-FileCopyrightText: 2026 The VyPrefPanes developers
// SPDX-License-Identifier: MIT

#pragma once

#include <QAction>
#include <QList>
#include <QObject>
#include <QPair>
#include <QString>

// Stands for the action collection of the application framework, known to the library by
// its class name only; it records what it was given, or deletes it when told to refuse.
class VyActionCollection : public QObject
{
    Q_OBJECT
public:
    Q_INVOKABLE void addAction(const QString &name, QAction *action)
    {
        if (refuseActions) {
            delete action;
        } else {
            added.append({ name, action });
        }
    }
    QList<QPair<QString, QAction *>> added;
    bool refuseActions = false;
};
