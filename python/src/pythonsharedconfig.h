// SPDX-FileCopyrightText: 2026 The VyPrefPanes developers
// SPDX-License-Identifier: MIT

#pragma once

#include <sip.h>

#include <vysharedconfig.h>

/**
 * \brief Shared configurations for Python.
 *
 * A shared configuration's Python object holds one reference of the configuration's count
 * for as long as it lives, and drops it when Python releases the object: the
 * configuration then lives on while the library, or a group made from it, still holds it,
 * and syncs and goes with the last reference. There is one Python object per configuration.
 * Called with the GIL held.
 */
namespace PythonSharedConfig
{
/** The Python object of \a config (None for a null handle); null with a Python exception set. */
PyObject *toPython(const VySharedConfig::Ptr &config);
/**
 * The Python object of \a config (None for null): a shared configuration as toPython()
 * gives it, a plain one as a VyConfig that keeps \a owner (which holds it) alive.
 */
PyObject *configToPython(VyConfig *config, PyObject *owner);
} // namespace PythonSharedConfig
