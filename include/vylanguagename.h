// SPDX-FileCopyrightText: 2026 The VyPrefPanes developers
// SPDX-License-Identifier: MIT

#pragma once

#include "vyprefpanes_export.h"

#include <QStringList>

/**
 * \brief Which user-interface languages are installed, and what each is called.
 *
 * Installed languages have an entry file "locale/<code>/vykit5_entry.desktop" in the
 * generic data folders, holding the language's name translated into other languages;
 * where none exists, Qt's locale data gives the name. The code "en" stands for "en_US".
 */
namespace VyLanguageName
{
/** The name of the language \a code in the user's current language. */
VYPREFPANES_EXPORT QString nameForCode(const QString &code);
/** The name of the language \a code written in the language \a outputCode; may be empty. */
VYPREFPANES_EXPORT QString nameForCodeInLocale(const QString &code, const QString &outputCode);
/** The codes of all installed languages, each once, in the order of the data folders. */
VYPREFPANES_EXPORT QStringList allLanguageCodes();
} // namespace VyLanguageName
