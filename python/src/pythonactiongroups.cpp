// SPDX-FileCopyrightText: 2026 The VyPrefPanes developers
// SPDX-License-Identifier: MIT

#include "pythonactiongroups.h"

#include "pythonobject.h"
#include "sipAPIvyprefpanes.h"

namespace
{
/** Converts \a object to \a *value of the sip type \a type; false with a Python exception set. */
template<typename T>
bool convert(PyObject *object, const sipTypeDef *type, T *value)
{
    int state = 0;
    int error = 0;
    // The forced conversion raises the TypeError itself when the object does not fit, so callers
    // only pass false on. SIP_NOT_NONE turns None down instead of giving a null pointer, which the
    // copy below would dereference.
    auto *converted = reinterpret_cast<T *>(sipForceConvertToType(object, type, nullptr, SIP_NOT_NONE, &state, &error));
    if (!error) {
        *value = *converted;
    }
    // Frees the temporary sip may have made, as recorded in state; the value has to be copied out
    // first.
    sipReleaseType(converted, type, state);
    return !error;
}
} // namespace

bool PythonActionGroups::isPair(PyObject *object)
{
    return PyTuple_Check(object) && PyTuple_Size(object) == 2;
}

bool PythonActionGroups::fromPair(PyObject *object, QString *title, QList<QAction *> *actions)
{
    if (!isPair(object)) {
        PyErr_Format(PyExc_TypeError, "expected a (title, actions) pair, not %S", typeName(object).get());
        return false;
    }
    // The title is already stored when the actions fail to convert, so neither output is usable
    // after false.
    return convert(PyTuple_GetItem(object, 0), sipType_QString, title)
        && convert(PyTuple_GetItem(object, 1), sipType_QList_0101QAction, actions);
}

bool PythonActionGroups::fromSequence(PyObject *object, VyActionGroups *groups)
{
    // A str also passes the sequence check, so it is excluded by hand and reported as a whole, not
    // character by character.
    const PythonObject items(PySequence_Check(object) && !PyUnicode_Check(object)
                                 ? PySequence_Fast(object, "expected a sequence of (title, actions) pairs")
                                 : nullptr);
    if (!items) {
        // An exception already raised by PySequence_Fast is kept; the ternary's plain null has set
        // none.
        if (!PyErr_Occurred()) {
            PyErr_Format(PyExc_TypeError, "expected a sequence of (title, actions) pairs, not %S",
                         typeName(object).get());
        }
        return false;
    }
    for (Py_ssize_t i = 0; i < PySequence_Size(items.get()); ++i) {
        const PythonObject item(PySequence_GetItem(items.get(), i));
        QPair<QString, QList<QAction *>> group;
        if (!item || !fromPair(item.get(), &group.first, &group.second)) {
            return false;
        }
        // Appends to what the caller passed in: if the third item is bad, the first two groups
        // stay in the list.
        groups->append(group);
    }
    return true;
}

PyObject *PythonActionGroups::toList(const VyActionGroups &groups)
{
    PythonObject list(PyList_New(0));
    for (const QPair<QString, QList<QAction *>> &group : groups) {
        // "N" hands both new references to the tuple, so they are not released here.
        const PythonObject pair(Py_BuildValue(
            "(NN)", sipConvertFromNewType(new QString(group.first), sipType_QString, nullptr),
            sipConvertFromNewType(new QList<QAction *>(group.second), sipType_QList_0101QAction, nullptr)));
        if (!list || !pair || PyList_Append(list.get(), pair.get()) < 0) {
            return nullptr;
        }
    }
    return list.release();
}
