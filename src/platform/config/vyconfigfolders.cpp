// SPDX-FileCopyrightText: 2026 The VyPrefPanes developers
// SPDX-License-Identifier: MIT

#include "vyconfigfolders_p.h"

#include <QDir>
#include <QHash>
#include <QMutex>

namespace
{
/** \a folder made absolute: a relative one from the working folder when first seen. */
QString absolute(const QString &folder)
{
    // An absolute path is returned as it came, without cleaning and without touching the lock or
    // the cache.
    if (QDir::isAbsolutePath(folder)) {
        return folder;
    }
    static QMutex mutex;
    static QHash<QString, QString> resolved;
    QMutexLocker locker(&mutex);
    auto found = resolved.constFind(folder);
    if (found == resolved.cend()) {
        // With the working folder /work, "data/../home" is stored as "/work/home". The key is the
        // text as given, so the same relative folder gives this result for the life of the
        // process, even after a change of the working folder.
        found = resolved.insert(folder, QDir::cleanPath(QDir::current().absoluteFilePath(folder)));
    }
    return *found;
}
} // namespace

namespace VyConfigFolders
{
QString home()
{
    return absolute(QDir::homePath());
}

QString writableLocation(QStandardPaths::StandardLocation type)
{
    return absolute(QStandardPaths::writableLocation(type));
}

QStringList standardLocations(QStandardPaths::StandardLocation type)
{
    const QString writable = QStandardPaths::writableLocation(type);
    const QStringList folders = QStandardPaths::standardLocations(type);
    QStringList result;
    for (const QString &folder : folders) {
        // The comparison is made on the raw texts, before absolute() changes them. Only the
        // writable folder may be relative and is then made absolute; other relative entries fall
        // through both branches and are dropped.
        if (folder == writable) {
            result.append(absolute(folder));
        } else if (QDir::isAbsolutePath(folder)) {
            result.append(folder);
        }
    }
    return result;
}

QString stateFolder()
{
    if (QStandardPaths::isTestModeEnabled()) {
        return QDir::cleanPath(writableLocation(QStandardPaths::GenericDataLocation) + QStringLiteral("/../state"));
    }
    const QString xdg = qEnvironmentVariable("XDG_STATE_HOME");
    // An unset variable gives an empty text, which is not an absolute path, so it takes the
    // fallback too.
    return QDir::isAbsolutePath(xdg) ? xdg : home() + QStringLiteral("/.local/state");
}
} // namespace VyConfigFolders
