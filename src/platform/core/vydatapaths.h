// SPDX-FileCopyrightText: 2026 The VyPrefPanes developers
// SPDX-License-Identifier: MIT

#pragma once

#include "vyplatform_export.h"

#include <QStandardPaths>
#include <QString>
#include <QStringList>

/**
 * \brief Where the data files that the libraries install (color schemes, language entry
 * files, tips) are looked up.
 *
 * First the generic data folders of the session, most important first
 * (`$XDG_DATA_HOME`, then each folder of `$XDG_DATA_DIRS`); then the application's own
 * prefix, the `share/` folder beside the folder of its executable (`<prefix>/bin/app`
 * reads `<prefix>/share`), where it exists, so an application installed in a prefix of
 * its own or run from its build tree finds its data; then the `share/` folder of the
 * prefix this library was installed to (found relative to the library's own file, so a
 * moved prefix still works), or the build tree's `share/` folder when the library runs
 * from its build tree. Both prefix folders are left out under
 * QStandardPaths::setTestModeEnabled(), so tests see only their own folders.
 */
namespace VyDataPaths
{
/** The data folders in lookup order, each once. */
VYPLATFORM_EXPORT QStringList dataFolders();
/**
 * Every existing \a relativePath ("color-schemes", "locale/de/vykit5_entry.desktop")
 * below the data folders, in lookup order: a file (\a options LocateFile) or a folder
 * (LocateDirectory).
 */
VYPLATFORM_EXPORT QStringList locateAll(const QString &relativePath,
                                        QStandardPaths::LocateOptions options = QStandardPaths::LocateFile);
/** The first of locateAll(), or empty. */
VYPLATFORM_EXPORT QString locate(const QString &relativePath,
                                 QStandardPaths::LocateOptions options = QStandardPaths::LocateFile);
/**
 * The folder holding the VyPlatform library file that is running (its canonical path),
 * or empty when the loader cannot tell: installed files are found relative to it.
 */
VYPLATFORM_EXPORT QString libraryFolder();
/**
 * Where a kind of file the library installs lies for the running library: \a buildFolder
 * when the library runs from its build tree; else \a fromLibraryFolder (a path relative
 * to libraryFolder()) when that folder exists, so a moved prefix still works; else
 * \a configuredFolder, the place the build was configured to install to.
 */
VYPLATFORM_EXPORT QString installFolder(const QString &buildFolder, const QString &fromLibraryFolder,
                                        const QString &configuredFolder);
} // namespace VyDataPaths
