#pragma once

#include <QAction>
#include <QList>
#include <QObject>
#include <QPair>
#include <QString>

// Stands for the action collection of the application framework, known to the library by
// its class name only; it records what it was given.
class VyActionCollection : public QObject
{
    Q_OBJECT
public:
    Q_INVOKABLE void addAction(const QString &name, QAction *action) { added.append({ name, action }); }
    QList<QPair<QString, QAction *>> added;
};
