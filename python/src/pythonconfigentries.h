// SPDX-FileCopyrightText: 2026 The VyPrefPanes developers
// SPDX-License-Identifier: MIT

#pragma once

#include <sip.h>

#include <vyconfigbase.h>

class QString;
class VyConfigGroup;

/**
 * \brief VyConfigGroup's typed reads and writes for Python values.
 *
 * C++ picks the overload of readEntry() and writeEntry() by the static type of the default
 * or value; these pick it by the Python type: None (a read only) and str read and write
 * text, bool and float their own overloads, a list of str a string list, a QColor the
 * color overload, and every other value (an int, bytes, a QFont, a QDateTime, a QSize...)
 * goes through the QVariant overload, which reads the type of the default: a value reads
 * back as the type it was written with. Called with the GIL held.
 */
namespace PythonConfigEntries
{
/** The value of \a key read as the type of \a aDefault; null with a Python exception set. */
PyObject *read(const VyConfigGroup &group, const QString &key, PyObject *aDefault);
/** Writes \a value to \a key; false with a Python exception set. */
bool write(VyConfigGroup &group, const QString &key, PyObject *value, VyConfigBase::WriteConfigFlags flags);
} // namespace PythonConfigEntries
