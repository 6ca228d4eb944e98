// SPDX-FileCopyrightText: 2026 The VyPrefPanes developers
// SPDX-License-Identifier: MIT

#pragma once

#include <sip.h>

#include <vylocalizedstring.h>

/**
 * \brief The short translation forms (vyi18n(), vyi18nc()...) for Python.
 *
 * In C++ they are templates over their arguments; here the arguments are a tuple, each
 * filling the next "%n" by its Python type as C++ fills it by its C++ type: str as text,
 * int as a 64-bit integer, float as a double. A bool is refused, as C++ refuses it at
 * compile time. Called with the GIL held.
 */
namespace PythonI18n
{
/** \a text with \a arguments filled in, translated, as a str; null with a TypeError set. */
PyObject *finish(VyLocalizedString text, PyObject *arguments);
} // namespace PythonI18n
