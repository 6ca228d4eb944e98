// SPDX-FileCopyrightText: 2026 The VyPrefPanes developers
// SPDX-License-Identifier: MIT

#include "pythoni18n.h"

#include "pythonobject.h"
#include "sipAPIvyprefpanes.h"

// Fills the placeholders of a translatable text with Python arguments, from left to right, and
// returns the finished text as a new Python str. Each argument goes to the subs() overload for its
// type, and the result replaces the text before the next one is taken. A bool is tested first
// because Python's bool is a subclass of int and would otherwise appear as 1 or 0. An int beyond
// 64 bits, such as 2**63, or another type ends the call with null and an exception set.
PyObject *PythonI18n::finish(VyLocalizedString text, PyObject *arguments)
{
    for (Py_ssize_t i = 0; i < PyTuple_Size(arguments); ++i) {
        PyObject *argument = PyTuple_GetItem(arguments, i);
        if (PyBool_Check(argument)) {
            PyErr_SetString(PyExc_TypeError, "a bool is no translation argument: pass a translated text");
            return nullptr;
        }
        if (PyLong_Check(argument)) {
            const long long value = PyLong_AsLongLong(argument);
            if (PyErr_Occurred()) {
                return nullptr;
            }
            text = text.subs(qlonglong(value));
        } else if (PyFloat_Check(argument)) {
            text = text.subs(PyFloat_AsDouble(argument));
        } else if (PyUnicode_Check(argument)) {
            int state = 0;
            int error = 0;
            auto *string = reinterpret_cast<QString *>(
                sipConvertToType(argument, sipType_QString, nullptr, SIP_NOT_NONE, &state, &error));
            if (error) {
                return nullptr;
            }
            text = text.subs(*string);
            sipReleaseType(string, sipType_QString, state);
        } else {
            PyErr_Format(PyExc_TypeError, "argument %zd is no str, int or float but %S", i + 1,
                         typeName(argument).get());
            return nullptr;
        }
    }
    return sipConvertFromNewType(new QString(text.toString()), sipType_QString, nullptr);
}
