// SPDX-FileCopyrightText: 2026 The VyPrefPanes developers
// SPDX-License-Identifier: MIT

#pragma once

#include <QByteArray>
#include <QHash>
#include <QString>

/**
 * \brief One of VyConfigDialogManager's process-wide widget tables, for Python.
 *
 * C++ hands out the tables themselves (propertyMap(), changedMap()), for applications to
 * add their widget classes to. In Python this object, a mapping of class names to property
 * names or change signals, reads and writes the table itself: a dict would be a copy, and
 * what was added to it would silently reach no manager.
 */
class PythonWidgetTable
{
public:
    explicit PythonWidgetTable(QHash<QString, QByteArray> *table)
        : m_table(table)
    { }

    QHash<QString, QByteArray> &table() const { return *m_table; }

private:
    QHash<QString, QByteArray> *m_table; ///< process-wide, never deleted
};
