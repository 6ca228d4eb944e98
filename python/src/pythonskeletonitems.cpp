// SPDX-FileCopyrightText: 2026 The VyPrefPanes developers
// SPDX-License-Identifier: MIT

#include "pythonskeletonitems.h"

#include "sipAPIvyprefpanes.h"

#include <vyconfigskeleton.h>

void PythonSkeletonItems::forgetPythonObject(VyConfigSkeletonItem *item)
{
    if (!Py_IsInitialized()) {
        return;
    }
    const PyGILState_STATE gil = PyGILState_Ensure();
    if (PyObject *object = sipGetPyObject(item, sipType_VyConfigSkeletonItem)) {
        auto *wrapper = reinterpret_cast<sipSimpleWrapper *>(object);
        sipInstanceDestroyedEx(&wrapper);
    }
    PyGILState_Release(gil);
}

const sipTypeDef *PythonSkeletonItems::typeOf(VyConfigSkeletonItem *item)
{
    // Subclasses before their bases.
    if (dynamic_cast<VyConfigSkeletonPathItem *>(item)) {
        return sipType_VyConfigSkeletonPathItem;
    }
    if (dynamic_cast<VyConfigSkeletonChoiceItem *>(item)) {
        return sipType_VyConfigSkeletonChoiceItem;
    }
    if (dynamic_cast<VyConfigSkeletonBoolItem *>(item)) {
        return sipType_VyConfigSkeletonBoolItem;
    }
    if (dynamic_cast<VyConfigSkeletonIntItem *>(item)) {
        return sipType_VyConfigSkeletonIntItem;
    }
    if (dynamic_cast<VyConfigSkeletonUIntItem *>(item)) {
        return sipType_VyConfigSkeletonUIntItem;
    }
    if (dynamic_cast<VyConfigSkeletonDoubleItem *>(item)) {
        return sipType_VyConfigSkeletonDoubleItem;
    }
    if (dynamic_cast<VyConfigSkeletonStringItem *>(item)) {
        return sipType_VyConfigSkeletonStringItem;
    }
    if (dynamic_cast<VyConfigSkeletonStringListItem *>(item)) {
        return sipType_VyConfigSkeletonStringListItem;
    }
    if (dynamic_cast<VyConfigSkeletonDateTimeItem *>(item)) {
        return sipType_VyConfigSkeletonDateTimeItem;
    }
    if (dynamic_cast<VyConfigSkeletonColorItem *>(item)) {
        return sipType_VyConfigSkeletonColorItem;
    }
    if (dynamic_cast<VyConfigSkeletonFontItem *>(item)) {
        return sipType_VyConfigSkeletonFontItem;
    }
    return nullptr;
}
