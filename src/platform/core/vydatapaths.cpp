// SPDX-FileCopyrightText: 2026 The VyPrefPanes developers
// SPDX-License-Identifier: MIT

#include "vydatapaths.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <dlfcn.h>

namespace
{
// The build tree's data when the running library is the one the build produced, else the
// data installed beside the library's prefix, or at the configured place.
QString prefixDataFolder()
{
    return VyDataPaths::installFolder(QStringLiteral(VY_BUILD_DATADIR), QStringLiteral(VY_DATADIR_FROM_LIBDIR),
                                      QStringLiteral(VY_INSTALL_DATADIR));
}

// The share folder of the prefix the application runs from (<prefix>/bin/app), where an
// application installed in a prefix of its own, or run from its build tree, keeps its data.
QString applicationDataFolder()
{
    if (!QCoreApplication::instance()) {
        return QString();
    }
    // Once, with a thread-safe start: the executable does not move, and the lookup may run
    // on any thread.
    static const QString folder = QDir::cleanPath(QCoreApplication::applicationDirPath() + QStringLiteral("/../share"));
    return QFileInfo(folder).isDir() ? folder : QString();
}

bool exists(const QString &path, QStandardPaths::LocateOptions options)
{
    const QFileInfo info(path);
    // Asking for a folder accepts only folders and anything else only regular files, so a folder
    // that bears the wanted file name does not count as found.
    return options & QStandardPaths::LocateDirectory ? info.isDir() : info.isFile();
}
} // namespace

namespace VyDataPaths
{
QString libraryFolder()
{
    Dl_info info;
    // Looks up this function's own address, which yields the binary containing this code rather
    // than the program that loaded it.
    if (dladdr(reinterpret_cast<const void *>(&libraryFolder), &info) == 0 || !info.dli_fname) {
        return QString();
    }
    return QFileInfo(QFile::decodeName(info.dli_fname)).canonicalPath();
}

QString installFolder(const QString &buildFolder, const QString &fromLibraryFolder, const QString &configuredFolder)
{
    const QString folder = libraryFolder();
    // Both sides are canonical, so symbolic links do not hide a match. The result is empty when
    // the build folder no longer exists; without the check below, it would equal an unknown
    // library folder.
    const QString builtLibraryFolder = QFileInfo(QStringLiteral(VY_BUILD_LIBDIR)).canonicalFilePath();
    if (!builtLibraryFolder.isEmpty() && folder == builtLibraryFolder) {
        return buildFolder;
    }
    if (!folder.isEmpty()) {
        // For example, "/opt/vy/lib" with "../share" gives "/opt/vy/lib/../share", returned as
        // "/opt/vy/share" if it exists.
        const QDir installed(folder + QLatin1Char('/') + fromLibraryFolder);
        if (installed.exists()) {
            return installed.canonicalPath();
        }
    }
    return configuredFolder;
}

QStringList dataFolders()
{
    QStringList folders;
    for (const QString &folder : QStandardPaths::standardLocations(QStandardPaths::GenericDataLocation)) {
        const QString clean = QDir::cleanPath(folder);
        if (!folders.contains(clean)) {
            folders.append(clean);
        }
    }
    if (!QStandardPaths::isTestModeEnabled()) {
        for (const QString &prefix : { applicationDataFolder(), QDir::cleanPath(prefixDataFolder()) }) {
            if (!prefix.isEmpty() && !folders.contains(prefix)) {
                folders.append(prefix);
            }
        }
    }
    return folders;
}

QStringList locateAll(const QString &relativePath, QStandardPaths::LocateOptions options)
{
    QStringList found;
    for (const QString &folder : dataFolders()) {
        const QString path = folder + QLatin1Char('/') + relativePath;
        if (exists(path, options)) {
            found.append(path);
        }
    }
    return found;
}

QString locate(const QString &relativePath, QStandardPaths::LocateOptions options)
{
    // Walks the same order as locateAll() but stops at the first hit, leaving the remaining
    // folders untouched.
    for (const QString &folder : dataFolders()) {
        const QString path = folder + QLatin1Char('/') + relativePath;
        if (exists(path, options)) {
            return path;
        }
    }
    return QString();
}
} // namespace VyDataPaths
