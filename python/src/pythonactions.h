// SPDX-FileCopyrightText: 2026 The VyPrefPanes developers
// SPDX-License-Identifier: MIT

#pragma once

#include "pythonownership.h"
#include "pythonslot.h"

#include <QAction>

/**
 * \brief Makes a standard action for Python, connected to a callable by the library's own rules.
 *
 * \a create is a generic function object (receiver, slot, parent) that calls one of the
 * library's creators: with None for \a slot it gets null for the receiver and the SLOT()
 * text, so nothing is connected; with a callable it gets a context object and a
 * PythonSlot, for the creator's function-object form, which connects what the command's
 * signal passes (the checked state, Open Recent's address) and queues where the library
 * queues. The context is made a child of the action, so that the connection, and with it
 * the callable, goes exactly when the action goes.
 *
 * Returns the action's Python object (None for no action), or null with a TypeError set
 * when \a slot is neither callable nor None.
 */
template<typename Create>
PyObject *createStandardAction(PyObject *slot, QObject *parent, PyObject *parentWrapper, Create create)
{
    QAction *action = nullptr;
    if (slot == Py_None) {
        action = create(static_cast<const QObject *>(nullptr), static_cast<const char *>(nullptr), parent);
    } else {
        PythonSlot callable = PythonSlot::fromPython(slot);
        if (!callable) {
            return nullptr;
        }
        auto *context = new QObject;
        action = create(static_cast<const QObject *>(context), std::move(callable), parent);
        if (action) {
            context->setParent(action);
        } else {
            delete context;
        }
    }
    return PythonOwnership::wrapNewAction(action, parent, parentWrapper);
}
