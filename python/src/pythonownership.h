// SPDX-FileCopyrightText: 2026 The VyPrefPanes developers
// SPDX-License-Identifier: MIT

#pragma once

#include <sip.h>

class QAction;
class QObject;

/**
 * \brief Who owns what the library makes for Python.
 *
 * The library's factories (standard actions, scheme menus) make a child of the parent they
 * are given, or an object the caller owns when there is none. The Python object of such a
 * result is then owned by Python (deleted with its last reference) or by the C++ parent.
 * Called with the GIL held.
 */
namespace PythonOwnership
{
/**
 * The new \a object (null gives None) as a Python object of \a type (or a more specific
 * class), owned by Python unless it has the C++ parent \a parent, whose Python object is
 * \a parentWrapper.
 */
PyObject *wrapNewChild(QObject *object, const sipTypeDef *type, QObject *parent, PyObject *parentWrapper);
/** wrapNewChild() for an action. */
PyObject *wrapNewAction(QAction *action, QObject *parent, PyObject *parentWrapper);
/**
 * Hands the Python object of \a object, if it has one, over to C++ and \a owner: the
 * library adopted \a object (a page's widget), which Python must no longer delete.
 */
void transferToCpp(QObject *object, PyObject *owner);
/** Keeps \a owner alive for as long as \a object lives (a group keeps its configuration). */
void keepAlive(PyObject *object, PyObject *owner);
} // namespace PythonOwnership
