// SPDX-FileCopyrightText: 2026 The VyPrefPanes developers
// SPDX-License-Identifier: MIT

#include "vytestenvironment.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>

namespace
{
// The App locations contain the application name, so what they resolve to depends on the name set
// when clearTestLocations() runs.
const QStandardPaths::StandardLocation cleanedLocations[] = {
    QStandardPaths::GenericConfigLocation, QStandardPaths::GenericDataLocation, QStandardPaths::GenericCacheLocation,
    QStandardPaths::AppConfigLocation,     QStandardPaths::AppDataLocation,     QStandardPaths::AppLocalDataLocation
};
}

VyTestEnvironment::VyTestEnvironment()
{
    // Has to come before the clearing: only in test mode do the locations resolve to the ".qttest"
    // folders that clearTestLocations() accepts.
    QStandardPaths::setTestModeEnabled(true);
    clearTestLocations();
}

VyTestEnvironment::~VyTestEnvironment()
{
    clearTestLocations();
}

void VyTestEnvironment::clearTestLocations()
{
    for (QStandardPaths::StandardLocation location : cleanedLocations) {
        const QString path = QStandardPaths::writableLocation(location);
        // Only ever remove folders that test mode made: they live below ".qttest".
        if (!path.isEmpty() && path.contains(QLatin1String("/.qttest/"))) {
            QDir(path).removeRecursively();
        }
    }
}

bool VyTestEnvironment::writeFile(const QString &path, const QByteArray &contents)
{
    // The result is not needed: without the folder, opening the file below fails and false is
    // returned.
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    // A short write counts as failure too, and so does the -1 that write() returns on an error.
    return file.open(QIODevice::WriteOnly | QIODevice::Truncate) && file.write(contents) == contents.size();
}

QByteArray VyTestEnvironment::readFile(const QString &path)
{
    QFile file(path);
    // A missing file and an empty one give the same result, so callers can't tell them apart.
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

QString VyTestEnvironment::dataFile(const QString &relativePath)
{
    return QStringLiteral(VY_TEST_DATA_DIR "/") + relativePath;
}
