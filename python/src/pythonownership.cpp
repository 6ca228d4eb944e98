// SPDX-FileCopyrightText: 2026 The VyPrefPanes developers
// SPDX-License-Identifier: MIT

#include "pythonownership.h"

#include "sipAPIvyprefpanes.h"

#include <QAction>
#include <QObject>

namespace
{
// The key of keepAlive()'s reference among those sip keeps for /KeepReference/ arguments,
// which count down from -1.
constexpr int keepAliveKey = 1;
} // namespace

PyObject *PythonOwnership::wrapNewChild(QObject *object, const sipTypeDef *type, QObject *parent,
                                        PyObject *parentWrapper)
{
    if (!object) {
        Py_RETURN_NONE;
    }
    return sipConvertFromNewType(object, type, parent ? parentWrapper : nullptr);
}

PyObject *PythonOwnership::wrapNewAction(QAction *action, QObject *parent, PyObject *parentWrapper)
{
    return wrapNewChild(action, sipType_QAction, parent, parentWrapper);
}

void PythonOwnership::transferToCpp(QObject *object, PyObject *owner)
{
    if (PyObject *wrapper = object ? sipGetPyObject(object, sipType_QObject) : nullptr) {
        sipTransferTo(wrapper, owner);
    }
}

void PythonOwnership::keepAlive(PyObject *object, PyObject *owner)
{
    if (object && owner) {
        sipKeepReference(object, keepAliveKey, owner);
    }
}
