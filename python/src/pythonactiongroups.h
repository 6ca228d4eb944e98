// SPDX-FileCopyrightText: 2026 The VyPrefPanes developers
// SPDX-License-Identifier: MIT

#pragma once

#include <sip.h>

#include <QList>
#include <QPair>
#include <QString>

class QAction;

/** Groups of actions with their titles, as VyShortcutsDialog::showDialog() takes them; named for the .sip files. */
using VyActionGroups = QList<QPair<QString, QList<QAction *>>>;

/**
 * \brief Groups of actions from Python: (title, actions) pairs, where C++ has a struct or a QPair.
 *
 * Called with the GIL held; the functions that read set a Python exception when they fail.
 */
namespace PythonActionGroups
{
/** Whether \a object has the shape of a group: a tuple of two. */
bool isPair(PyObject *object);
/** Reads the pair \a object, a title (str) and actions (a sequence of QAction). */
bool fromPair(PyObject *object, QString *title, QList<QAction *> *actions);
/** Reads a sequence of pairs. */
bool fromSequence(PyObject *object, VyActionGroups *groups);
/** \a groups as a new list of (title, actions) tuples; null with a Python exception set. */
PyObject *toList(const VyActionGroups &groups);
} // namespace PythonActionGroups
