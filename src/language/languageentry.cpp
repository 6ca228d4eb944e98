// SPDX-FileCopyrightText: 2026 The VyPrefPanes developers
// SPDX-License-Identifier: MIT

#include "languageentry_p.h"

#include <vyconfig.h>
#include <vydatapaths.h>

#include <QFileInfo>
#include <QRegularExpression>
#include <QStandardPaths>

#include <algorithm>

namespace LanguageEntry
{
namespace
{
// Finds the entry file of a language below the "locale" data folders and reads the language's
// display name from it. A code becomes part of a path, so locate() and existsIn() both pass it
// through isValidCode() before joining it. localeFolders() gives the folders that existsIn() can
// be asked about, and the path found by locate() is what readName() takes.
const QString entryName = QStringLiteral("vykit5_entry.desktop");
}

bool isValidCode(const QString &code)
{
    const auto allowed = [](QChar c) {
        const ushort u = c.unicode();
        return (u >= 'a' && u <= 'z') || (u >= 'A' && u <= 'Z') || (u >= '0' && u <= '9') || u == '_' || u == '@'
            || u == '-' || u == '.';
    };
    // std::all_of is true for an empty range, so the empty code needs its own test. "sr@latin"
    // passes, "a/b" fails because "/" is not in the allowed set.
    return !code.isEmpty() && !code.startsWith(QLatin1Char('.')) && !code.contains(QLatin1String(".."))
        && std::all_of(code.cbegin(), code.cend(), allowed);
}

QString locate(const QString &code)
{
    if (!isValidCode(code)) {
        return QString();
    }
    return VyDataPaths::locate(QStringLiteral("locale/") + code + QLatin1Char('/') + entryName);
}

bool existsIn(const QString &localeFolder, const QString &code)
{
    return isValidCode(code)
        && QFileInfo::exists(localeFolder + QLatin1Char('/') + code + QLatin1Char('/') + entryName);
}

QStringList localeFolders()
{
    return VyDataPaths::locateAll(QStringLiteral("locale"), QStandardPaths::LocateDirectory);
}

QString readName(const QString &path, const QString &locale)
{
    QString name =
        VyConfig::readGroupEntry(path, QStringLiteral("VyCM Locale"), QStringLiteral("Name"), QString(), locale);
    // An escape sequence or a line break would reach the menu and the button as it is.
    static const QRegularExpression controlCharacters(QStringLiteral("\\p{Cc}+"));
    return name.remove(controlCharacters);
}
} // namespace LanguageEntry
