// SPDX-FileCopyrightText: 2026 The VyPrefPanes developers
// SPDX-License-Identifier: MIT

#include "languageentry_p.h"

#include <vyconfig.h>
#include <vyconfiggroup.h>
#include <vydatapaths.h>

#include <QFileInfo>
#include <QStandardPaths>

namespace LanguageEntry
{
namespace
{
// Builds the path of a language's entry file in the generic data folders and reads the language
// name from it. locate() searches all data folders at once, while localeFolders() and existsIn()
// let a caller walk the folders one by one.
const QString entryName = QStringLiteral("vykit5_entry.desktop");
}

QString locate(const QString &code)
{
    return VyDataPaths::locate(QStringLiteral("locale/") + code + QLatin1Char('/') + entryName);
}

bool existsIn(const QString &localeFolder, const QString &code)
{
    return QFileInfo::exists(localeFolder + QLatin1Char('/') + code + QLatin1Char('/') + entryName);
}

QStringList localeFolders()
{
    return VyDataPaths::locateAll(QStringLiteral("locale"), QStandardPaths::LocateDirectory);
}

QString readName(const QString &path, const QString &locale)
{
    VyConfig entry(path, VyConfig::SimpleConfig, QStandardPaths::GenericConfigLocation);
    // The locale has to be set before the read below, which picks the translation by it; an empty
    // one leaves the locale of the config object as it is.
    if (!locale.isEmpty()) {
        entry.setLocale(locale);
    }
    return VyConfigGroup(&entry, QStringLiteral("VyCM Locale")).readEntry(QStringLiteral("Name"), nullptr);
}
} // namespace LanguageEntry
