// SPDX-FileCopyrightText: 2026 The VyPrefPanes developers
// SPDX-License-Identifier: MIT

#pragma once

//
//  W A R N I N G
//  -------------
//
// This file is not part of the VyPrefPanes API. It exists purely as an
// implementation detail and may change from version to version without notice.
//

#include <QString>

/**
 * \brief Where the entry file of a language lies: "locale/<code>/vykit5_entry.desktop"
 * in the generic data folders.
 */
namespace LanguageEntry
{
/**
 * Whether \a code may name a language folder: ASCII letters, digits, "_", "@", "-" and
 * ".", not starting with "." and without "..", so a code never leads out of "locale".
 */
bool isValidCode(const QString &code);
/** The entry file of \a code in the data folders (the first one found), or empty (also for an invalid code). */
QString locate(const QString &code);
/** Whether the folder \a localeFolder/\a code holds an entry file (never for an invalid code). */
bool existsIn(const QString &localeFolder, const QString &code);
/** Every existing "locale" folder of the data folders, in their order. */
QStringList localeFolders();
/**
 * "Name" of the group "VyCM Locale" in the entry file \a path, for \a locale if it is
 * given, without control characters (the name is shown as it is). Only the group's first
 * section is read: the language menus read every installed entry file.
 */
QString readName(const QString &path, const QString &locale = QString());
} // namespace LanguageEntry
