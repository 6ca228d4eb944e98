// SPDX-FileCopyrightText: 2026 The VyPrefPanes developers
// SPDX-License-Identifier: MIT

#include "pythonconfigentries.h"

#include "pythonobject.h"
#include "sipAPIvyprefpanes.h"

#include <vyconfiggroup.h>

#include <QByteArray>
#include <QColor>
#include <QStringList>
#include <QVariant>

#include <climits>
#include <optional>

namespace
{
/** \a object as a C++ int, when it is a Python int within its range. */
std::optional<int> smallInt(PyObject *object)
{
    int overflow = 0;
    const long value = PyLong_AsLongAndOverflow(object, &overflow);
    if (overflow || value < INT_MIN || value > INT_MAX) {
        PyErr_Clear();
        return std::nullopt;
    }
    return int(value);
}

/** Whether \a object is a list or tuple of str only (an empty one included). */
bool isStringList(PyObject *object)
{
    if (!PyList_Check(object) && !PyTuple_Check(object)) {
        return false;
    }
    for (Py_ssize_t i = 0; i < PySequence_Size(object); ++i) {
        const PythonObject item(PySequence_GetItem(object, i));
        if (!item || !PyUnicode_Check(item.get())) {
            PyErr_Clear();
            return false;
        }
    }
    return true;
}

/** A C++ value of the mapped or wrapped \a type converted from \a object, released when it goes. */
template<typename T>
class Converted
{
public:
    Converted(PyObject *object, const sipTypeDef *type)
        : m_type(type)
    {
        m_value = static_cast<T *>(sipConvertToType(object, type, nullptr, SIP_NOT_NONE, &m_state, &m_error));
    }
    Converted(const Converted &) = delete;
    Converted &operator=(const Converted &) = delete;
    ~Converted() { sipReleaseType(m_value, m_type, m_state); }
    /** Null with a Python exception set when the conversion failed. */
    const T *get() const { return m_error ? nullptr : m_value; }

private:
    const sipTypeDef *m_type;
    T *m_value = nullptr;
    int m_state = 0;
    int m_error = 0;
};

template<typename T>
PyObject *toPython(const T &value, const sipTypeDef *type)
{
    return sipConvertFromNewType(new T(value), type, nullptr);
}
} // namespace

namespace
{
bool isBytes(PyObject *object)
{
    return PyBytes_Check(object) || PyByteArray_Check(object);
}

/**
 * \a object as a QVariant: a Python int as a 64-bit one, bytes as a QByteArray (PyQt would
 * wrap both as Python objects, which have no text form), anything else as PyQt converts it.
 */
std::optional<QVariant> toVariant(PyObject *object)
{
    if (PyLong_Check(object)) {
        const long long value = PyLong_AsLongLong(object);
        if (!PyErr_Occurred()) {
            return QVariant(qlonglong(value));
        }
        PyErr_Clear();
    } else if (isBytes(object)) {
        const Converted<QByteArray> bytes(object, sipType_QByteArray);
        return bytes.get() ? std::optional<QVariant>(QVariant(*bytes.get())) : std::nullopt;
    }
    const Converted<QVariant> variant(object, sipType_QVariant);
    return variant.get() ? std::optional<QVariant>(*variant.get()) : std::nullopt;
}

/** \a value as a Python object of the type of \a like (bytes, bytearray), or as PyQt converts it. */
PyObject *fromVariant(const QVariant &value, PyObject *like)
{
    if (isBytes(like)) {
        const QByteArray bytes = value.toByteArray();
        return PyBytes_Check(like) ? PyBytes_FromStringAndSize(bytes.constData(), bytes.size())
                                   : PyByteArray_FromStringAndSize(bytes.constData(), bytes.size());
    }
    return toPython(value, sipType_QVariant);
}
} // namespace

PyObject *PythonConfigEntries::read(const VyConfigGroup &group, const QString &key, PyObject *aDefault)
{
    if (aDefault == Py_None) {
        return toPython(group.readEntry(key, nullptr), sipType_QString);
    }
    if (PyBool_Check(aDefault)) {
        return PyBool_FromLong(group.readEntry(key, aDefault == Py_True));
    }
    if (PyFloat_Check(aDefault)) {
        return PyFloat_FromDouble(group.readEntry(key, PyFloat_AsDouble(aDefault)));
    }
    if (PyUnicode_Check(aDefault)) {
        const Converted<QString> text(aDefault, sipType_QString);
        return text.get() ? toPython(group.readEntry(key, *text.get()), sipType_QString) : nullptr;
    }
    if (isStringList(aDefault)) {
        const Converted<QStringList> list(aDefault, sipType_QStringList);
        return list.get() ? toPython(group.readEntry(key, *list.get()), sipType_QStringList) : nullptr;
    }
    if (sipCanConvertToType(aDefault, sipType_QColor, SIP_NOT_NONE | SIP_NO_CONVERTORS)) {
        const Converted<QColor> color(aDefault, sipType_QColor);
        return color.get() ? toPython(group.readEntry(key, *color.get()), sipType_QColor) : nullptr;
    }
    // Python's ints have no width: read every int as a 64-bit one rather than as C++'s int.
    const std::optional<QVariant> variant = toVariant(aDefault);
    return variant ? fromVariant(group.readEntry(key, *variant), aDefault) : nullptr;
}

bool PythonConfigEntries::write(VyConfigGroup &group, const QString &key, PyObject *value,
                                VyConfigBase::WriteConfigFlags flags)
{
    if (value == Py_None) {
        PyErr_SetString(PyExc_TypeError, "None is no value to write: deleteEntry() removes an entry");
        return false;
    }
    if (PyBool_Check(value)) {
        group.writeEntry(key, value == Py_True, flags);
        return true;
    }
    if (PyFloat_Check(value)) {
        group.writeEntry(key, PyFloat_AsDouble(value), flags);
        return true;
    }
    if (PyLong_Check(value)) {
        if (const std::optional<int> number = smallInt(value)) {
            group.writeEntry(key, *number, flags);
            return true;
        }
    } else if (PyUnicode_Check(value)) {
        const Converted<QString> text(value, sipType_QString);
        if (text.get()) {
            group.writeEntry(key, *text.get(), flags);
        }
        return text.get() != nullptr;
    } else if (isStringList(value)) {
        const Converted<QStringList> list(value, sipType_QStringList);
        if (list.get()) {
            group.writeEntry(key, *list.get(), flags);
        }
        return list.get() != nullptr;
    } else if (sipCanConvertToType(value, sipType_QColor, SIP_NOT_NONE | SIP_NO_CONVERTORS)) {
        const Converted<QColor> color(value, sipType_QColor);
        if (color.get()) {
            group.writeEntry(key, *color.get(), flags);
        }
        return color.get() != nullptr;
    }
    const std::optional<QVariant> variant = toVariant(value);
    if (variant) {
        group.writeEntry(key, *variant, flags);
    }
    return variant.has_value();
}
