// SPDX-FileCopyrightText: 2026 The VyPrefPanes developers
// SPDX-License-Identifier: MIT

#pragma once

#include <Python.h>

#include <utility>

/**
 * \brief Owns one reference to a Python object (null allowed) and drops it when it goes.
 *
 * Made and destroyed with the GIL held.
 */
class PythonObject
{
public:
    PythonObject() = default;
    /** Takes over the new reference \a object (null for a failed call). */
    explicit PythonObject(PyObject *object)
        : m_object(object)
    { }
    PythonObject(PythonObject &&other) noexcept
        : m_object(std::exchange(other.m_object, nullptr))
    { }
    PythonObject &operator=(PythonObject &&other) noexcept
    {
        std::swap(m_object, other.m_object);
        return *this;
    }
    PythonObject(const PythonObject &) = delete;
    PythonObject &operator=(const PythonObject &) = delete;
    ~PythonObject() { Py_XDECREF(m_object); }

    PyObject *get() const { return m_object; }
    /** Hands the reference over to the caller. */
    PyObject *release() { return std::exchange(m_object, nullptr); }
    explicit operator bool() const { return m_object != nullptr; }

private:
    PyObject *m_object = nullptr;
};

/** The name of \a object's type ("int", "QAction"), for error messages. */
inline PythonObject typeName(PyObject *object)
{
    return PythonObject(PyObject_GetAttrString(reinterpret_cast<PyObject *>(Py_TYPE(object)), "__name__"));
}
