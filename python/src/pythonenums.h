// SPDX-FileCopyrightText: 2026 The VyPrefPanes developers
// SPDX-License-Identifier: MIT

#pragma once

#include <sip.h>

#include <QFlags>
#include <QList>

#include <initializer_list>

/** An option set as the .sip files declare it: sip's template mapped type over QFlags. */
template<typename Enum>
using VyFlags = QFlags<Enum>;

/** A list of a scoped enum as the .sip files declare it, for sip's template mapped type. */
template<typename Enum>
using VyEnumList = QList<Enum>;

/**
 * \brief The Python enum types that sip cannot make by itself.
 *
 * sip makes every scoped enum an enum.IntEnum. Two kinds of enums need more:
 * - the enum of an option set (QFlags) is an enum.IntFlag, whose members combine into
 *   values of the type: registerFlags() puts one with the members of sip's IntEnum in
 *   its place in its class;
 * - an enum that a signal passes: PyQt converts the arguments of signals only for sip's
 *   old-style enums, classes and mapped types, so generate_bindings.py declares such an
 *   enum as a mapped type over an enum.IntEnum that registerEnum() makes.
 *
 * Each is found by the C++ name of its enum ("VyConfig::OpenFlag"). Everything is called
 * with the GIL held; the functions returning bool or a pointer set a Python exception when
 * they fail.
 */
namespace PythonEnums
{
struct Member
{
    const char *name; ///< the Python name (a keyword such as None gets a trailing "_")
    int value;
};

/** At import: replaces sip's IntEnum of the scoped enum \a enumType in its class by an IntFlag. */
bool registerFlags(const sipTypeDef *enumType);
/** At import: puts an IntEnum of \a members, named after the last part of \a cppName, into \a scope. */
bool registerEnum(const char *cppName, const sipTypeDef *scope, std::initializer_list<Member> members);

/** The IntFlag or IntEnum registered for \a cppName; a borrowed reference. */
PyObject *enumClass(const char *cppName);
/** The member or combination of \a enumClass whose value is \a value. */
PyObject *toPython(PyObject *enumClass, int value);
/** Whether \a object is a value of \a enumClass. */
bool isValue(PyObject *enumClass, PyObject *object);
/** Reads \a object into \a value; false with a TypeError for anything but a value of \a enumClass. */
bool fromPython(PyObject *enumClass, PyObject *object, int *value);
} // namespace PythonEnums
