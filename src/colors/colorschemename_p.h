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
 * \brief The display name of a color scheme file, read without the rest of the file.
 *
 * The scheme list reads one entry of every installed file, and any of them may be huge:
 * opening each as a configuration would parse all of its groups. This reads the file a
 * chunk at a time and stops where its first "[General]" section ends. The entry "Name"
 * is taken as the configuration store takes it: lines, headers, keys and escapes by the
 * same rules, and the translation ("Name[de]") for the languages of the environment, the
 * best one first, else the untranslated value. A byte-order mark at the start of the file
 * is skipped; a "[$e]" mark is not expanded (scheme names hold no paths).
 */
namespace ColorSchemeName
{
/**
 * "Name" of the first "[General]" section of the scheme file \a path; \a fallback when the
 * section has no such entry, and when the file is missing, no regular file or unreadable.
 */
QString read(const QString &path, const QString &fallback);
} // namespace ColorSchemeName
