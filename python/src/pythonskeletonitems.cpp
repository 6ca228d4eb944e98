// SPDX-FileCopyrightText: 2026 The VyPrefPanes developers
// SPDX-License-Identifier: MIT

#include "pythonskeletonitems.h"

#include "sipAPIvyprefpanes.h"

#include <vyconfigskeleton.h>

// Keeps sip's view of skeleton items in step with the C++ objects: one function detaches a Python
// wrapper from an item that is being destroyed, the other finds the sip type to wrap an item as.
// ~OwnedValueItem() calls the first, so it runs whichever way such an item is deleted, and takes
// the GIL itself.
void PythonSkeletonItems::forgetPythonObject(VyConfigSkeletonItem *item)
{
    // An item can outlive the interpreter at exit; the GIL calls below need a running one.
    if (!Py_IsInitialized()) {
        return;
    }
    const PyGILState_STATE gil = PyGILState_Ensure();
    if (PyObject *object = sipGetPyObject(item, sipType_VyConfigSkeletonItem)) {
        // sipInstanceDestroyedEx() takes the address of the pointer, hence the local variable.
        auto *wrapper = reinterpret_cast<sipSimpleWrapper *>(object);
        sipInstanceDestroyedEx(&wrapper);
    }
    PyGILState_Release(gil);
}

namespace
{
template<typename Item>
bool isA(VyConfigSkeletonItem *item)
{
    return dynamic_cast<Item *>(item) != nullptr;
}
} // namespace

const sipTypeDef *PythonSkeletonItems::typeOf(VyConfigSkeletonItem *item)
{
    // Subclasses before their bases.
    static const struct
    {
        bool (*matches)(VyConfigSkeletonItem *);
        // The address of the type pointer, so it is read at lookup, not when the table is built.
        sipTypeDef *const *type;
    } kinds[] = {
        { isA<VyConfigSkeletonPathItem>, &sipType_VyConfigSkeletonPathItem },
        { isA<VyConfigSkeletonChoiceItem>, &sipType_VyConfigSkeletonChoiceItem },
        { isA<VyConfigSkeletonBoolItem>, &sipType_VyConfigSkeletonBoolItem },
        { isA<VyConfigSkeletonIntItem>, &sipType_VyConfigSkeletonIntItem },
        { isA<VyConfigSkeletonUIntItem>, &sipType_VyConfigSkeletonUIntItem },
        { isA<VyConfigSkeletonDoubleItem>, &sipType_VyConfigSkeletonDoubleItem },
        { isA<VyConfigSkeletonStringItem>, &sipType_VyConfigSkeletonStringItem },
        { isA<VyConfigSkeletonStringListItem>, &sipType_VyConfigSkeletonStringListItem },
        { isA<VyConfigSkeletonDateTimeItem>, &sipType_VyConfigSkeletonDateTimeItem },
        { isA<VyConfigSkeletonColorItem>, &sipType_VyConfigSkeletonColorItem },
        { isA<VyConfigSkeletonFontItem>, &sipType_VyConfigSkeletonFontItem },
    };
    for (const auto &kind : kinds) {
        if (kind.matches(item)) {
            return *kind.type;
        }
    }
    // No listed class matches, which is also the result for a null item, as every dynamic_cast
    // then gives null.
    return nullptr;
}
