// SPDX-FileCopyrightText: 2026 The VyPrefPanes developers
// SPDX-License-Identifier: MIT

#include "pythonsharedconfig.h"

#include "pythonobject.h"
#include "pythonownership.h"
#include "sipAPIvyprefpanes.h"

namespace
{
constexpr const char capsuleName[] = "VySharedConfig reference";
// The key of the reference among those sip keeps for /KeepReference/ arguments, which
// count down from -1.
constexpr int referenceKey = 2;

/** Drops the reference that the capsule holds, deleting the configuration with the last one. */
void releaseReference(PyObject *capsule)
{
    auto *config = static_cast<VySharedConfig *>(PyCapsule_GetPointer(capsule, capsuleName));
    if (config && !config->ref.deref()) {
        delete config;
    }
}
} // namespace

PyObject *PythonSharedConfig::toPython(const VySharedConfig::Ptr &config)
{
    if (!config) {
        Py_RETURN_NONE;
    }
    if (PyObject *object = sipGetPyObject(config.data(), sipType_VySharedConfig)) {
        Py_INCREF(object);
        return object;
    }
    // The object is owned by C++, so sip never deletes the configuration itself; it holds a
    // reference in a capsule, which goes when the object does.
    PythonObject object(sipConvertFromType(config.data(), sipType_VySharedConfig, nullptr));
    const PythonObject capsule(object ? PyCapsule_New(config.data(), capsuleName, releaseReference) : nullptr);
    if (!capsule) {
        return nullptr;
    }
    config->ref.ref();
    sipKeepReference(object.get(), referenceKey, capsule.get());
    return object.release();
}

PyObject *PythonSharedConfig::configToPython(VyConfig *config, PyObject *owner)
{
    // A shared configuration whose count is zero is being destroyed: no new reference to it.
    auto *shared = dynamic_cast<VySharedConfig *>(config);
    if (shared && shared->ref.loadAcquire() > 0) {
        return toPython(VySharedConfig::Ptr(shared));
    }
    PyObject *object = sipConvertFromType(config, sipType_VyConfig, nullptr);
    PythonOwnership::keepAlive(object, owner);
    return object;
}
