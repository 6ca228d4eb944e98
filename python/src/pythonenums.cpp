// SPDX-FileCopyrightText: 2026 The VyPrefPanes developers
// SPDX-License-Identifier: MIT

#include "pythonenums.h"

#include "pythonobject.h"
#include "sipAPIvyprefpanes.h"

#include <QByteArray>

#include <vector>

namespace
{
// A registry entry that ties a C++ enum name to the Python class made for it; addEnumClass() adds
// entries and enumClass() searches them.
struct EnumClass
{
    QByteArray cppName;
    PyObject *type; ///< kept for the life of the process
};

std::vector<EnumClass> &enumClasses()
{
    // Built on first use, so it does not depend on the initialization order of other static
    // objects.
    static std::vector<EnumClass> classes;
    return classes;
}

/**
 * Makes the enum type \a factory ("IntEnum", "IntFlag") of \a members (a dict or a list of
 * pairs) as \a scope's attribute \a name, printed and pickled as "<scope>.<name>".
 */
bool addEnumClass(const char *factory, const QByteArray &cppName, PyObject *scope, PyObject *name, PyObject *members)
{
    const PythonObject enumModule(PyImport_ImportModule("enum"));
    const PythonObject type(enumModule ? PyObject_GetAttrString(enumModule.get(), factory) : nullptr);
    const PythonObject module(PyObject_GetAttrString(scope, "__module__"));
    const PythonObject scopeName(PyObject_GetAttrString(scope, "__qualname__"));
    const PythonObject qualname(scopeName ? PyUnicode_FromFormat("%U.%U", scopeName.get(), name) : nullptr);
    // Each lookup above yields null when the one it needs failed, so this one check covers the
    // whole chain.
    if (!type || !module || !qualname) {
        return false;
    }
    const PythonObject arguments(Py_BuildValue("(OO)", name, members));
    // Pickling finds a class by module and qualified name; without these the enum module would
    // have to guess the module from the calling frame.
    const PythonObject options(Py_BuildValue("{sOsO}", "module", module.get(), "qualname", qualname.get()));
    PythonObject made(arguments && options ? PyObject_Call(type.get(), arguments.get(), options.get()) : nullptr);
    // Setting the attribute replaces one of the same name, which is how registerFlags() displaces
    // sip's IntEnum.
    if (!made || PyObject_SetAttr(scope, name, made.get()) < 0) {
        return false;
    }
    // The registry takes over the reference and does not drop it, so enumClass() can lend the
    // pointer out.
    enumClasses().push_back({ cppName, made.release() });
    return true;
}

/** The members of sip's \a intEnum as a new dict of names and plain ints. */
PythonObject memberValues(PyObject *intEnum)
{
    // Unlike iteration over the class, __members__ also lists aliases, so two names with one value
    // both survive.
    const PythonObject members(PyObject_GetAttrString(intEnum, "__members__"));
    const PythonObject items(members ? PyMapping_Items(members.get()) : nullptr);
    PythonObject values(items ? PyDict_New() : nullptr);
    if (!values) {
        return {};
    }
    for (Py_ssize_t i = 0; i < PyList_Size(items.get()); ++i) {
        PyObject *item = PyList_GetItem(items.get(), i);
        const PythonObject value(PyNumber_Index(PyTuple_GetItem(item, 1)));
        if (!value || PyDict_SetItem(values.get(), PyTuple_GetItem(item, 0), value.get()) < 0) {
            return {};
        }
    }
    return values;
}

PyObject *pythonType(const sipTypeDef *type)
{
    return reinterpret_cast<PyObject *>(sipTypeAsPyTypeObject(type));
}
} // namespace

bool PythonEnums::registerFlags(const sipTypeDef *enumType)
{
    PyObject *intEnum = pythonType(enumType);
    const PythonObject name(PyObject_GetAttrString(intEnum, "__name__"));
    const PythonObject values = memberValues(intEnum);
    // The new class takes the old one's __name__ and scope, so it lands on the same attribute; the
    // key is sip's C++ name of the enum.
    return name && values
        && addEnumClass("IntFlag", sipTypeName(enumType), pythonType(sipTypeScope(enumType)), name.get(), values.get());
}

bool PythonEnums::registerEnum(const char *cppName, const sipTypeDef *scope, std::initializer_list<Member> members)
{
    const QByteArray qualified(cppName);
    // For "VyConfig::OpenFlag" the last colon is at index 9, so the name starts at 10: "OpenFlag".
    // Without a colon, -1 + 1 gives 0 and the whole name is kept.
    const PythonObject name(PyUnicode_FromString(qualified.mid(qualified.lastIndexOf(':') + 1).constData()));
    PythonObject list(PyList_New(0));
    for (const Member &member : members) {
        const PythonObject pair(Py_BuildValue("(si)", member.name, member.value));
        if (!list || !pair || PyList_Append(list.get(), pair.get()) < 0) {
            return false;
        }
    }
    return name && list && addEnumClass("IntEnum", qualified, pythonType(scope), name.get(), list.get());
}

PyObject *PythonEnums::enumClass(const char *cppName)
{
    for (const EnumClass &known : enumClasses()) {
        if (known.cppName == cppName) {
            return known.type;
        }
    }
    // Reached also when the lookup comes before the registration at import.
    PyErr_Format(PyExc_SystemError, "the enum %s was not registered", cppName);
    return nullptr;
}

PyObject *PythonEnums::toPython(PyObject *enumClass, int value)
{
    // A null class passes through with the exception enumClass() set, so the two calls can be
    // nested. An IntFlag with members 1 and 2 accepts 3 as their combination, while an IntEnum
    // raises ValueError for a number that is no member.
    return enumClass ? PyObject_CallFunction(enumClass, "i", value) : nullptr;
}

bool PythonEnums::isValue(PyObject *enumClass, PyObject *object)
{
    // A plain int is refused even if it equals a member. PyObject_IsInstance gives -1 on failure,
    // which counts as no match.
    return enumClass && PyObject_IsInstance(object, enumClass) == 1;
}

bool PythonEnums::fromPython(PyObject *enumClass, PyObject *object, int *value)
{
    if (!isValue(enumClass, object)) {
        // With a null class the exception from the failed lookup stays in place.
        if (enumClass) {
            const PythonObject expected(PyObject_GetAttrString(enumClass, "__qualname__"));
            PyErr_Format(PyExc_TypeError, "expected %S, not %S", expected.get(), typeName(object).get());
        }
        return false;
    }
    *value = int(PyLong_AsLong(object));
    // -1 can be a real value as well as the error result, so only the exception state tells them
    // apart.
    return !PyErr_Occurred();
}
