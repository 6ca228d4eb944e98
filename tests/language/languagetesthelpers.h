// SPDX-FileCopyrightText: 2026 The VyPrefPanes developers
// SPDX-License-Identifier: MIT

#pragma once

#include <vytestenvironment.h>

#include <QDir>
#include <QLocale>
#include <QStandardPaths>

// The data folders of a test: the user's (test mode) and the system's that vy_add_test
// gives every test (the last of XDG_DATA_DIRS).
inline QString userDataFolder()
{
    return QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation);
}

inline QString systemDataFolder()
{
    return qEnvironmentVariable("XDG_DATA_DIRS").split(QLatin1Char(':')).constLast();
}

// Writes the entry file of \a code below \a dataFolder.
inline void writeEntry(const QString &dataFolder, const QString &code, const QByteArray &contents)
{
    const QString path = dataFolder + QStringLiteral("/locale/") + code + QStringLiteral("/vykit5_entry.desktop");
    if (!VyTestEnvironment::writeFile(path, "[VyCM Locale]\n" + contents)) {
        qFatal("cannot write an entry file");
    }
}

// Copies the entry file the build generated for \a code into the user's data folder.
inline void installShippedEntry(const QString &code)
{
    const QString entry = QStringLiteral(VY_BUILD_DATADIR "/locale/") + code + QStringLiteral("/vykit5_entry.desktop");
    const QByteArray contents = VyTestEnvironment::readFile(entry);
    if (contents.isEmpty()
        || !VyTestEnvironment::writeFile(
            userDataFolder() + QStringLiteral("/locale/") + code + QStringLiteral("/vykit5_entry.desktop"), contents)) {
        qFatal("cannot install a shipped entry file");
    }
}

// Empties both data folders and restores the default locale when it goes.
class LanguageTestFolders
{
public:
    LanguageTestFolders() { QDir(systemDataFolder() + QStringLiteral("/locale")).removeRecursively(); }
    ~LanguageTestFolders()
    {
        QDir(systemDataFolder() + QStringLiteral("/locale")).removeRecursively();
        QLocale::setDefault(QLocale::c());
    }
    LanguageTestFolders(const LanguageTestFolders &) = delete;
    LanguageTestFolders &operator=(const LanguageTestFolders &) = delete;

private:
    VyTestEnvironment m_environment;
};
