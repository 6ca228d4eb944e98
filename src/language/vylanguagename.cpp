// SPDX-FileCopyrightText: 2026 The VyPrefPanes developers
// SPDX-License-Identifier: MIT

#include "vylanguagename.h"
#include "languageentry_p.h"

#include <QDir>
#include <QLocale>

namespace VyLanguageName
{
namespace
{
// Names a language in a requested output language and lists the codes that have an entry file.
// nameForCode() only works out the output language and leaves the rest to nameForCodeInLocale(),
// which tries the entry file first and QLocale second.
const QString usEnglish = QStringLiteral("en_US");

QString resolvedAlias(const QString &code)
{
    // Applied to the code and the output language alike, so that "en" and "en_US" compare as equal
    // later on.
    return code == QLatin1String("en") ? usEnglish : code;
}
} // namespace

QString nameForCode(const QString &code)
{
    const QString localeName = QLocale().name();
    // "de_DE" gives "de". Without an underscore indexOf() is -1, and left(-1) keeps the whole
    // name.
    return nameForCodeInLocale(code, localeName.left(localeName.indexOf(QLatin1Char('_'))));
}

QString nameForCodeInLocale(const QString &code, const QString &outputCode)
{
    const QString realCode = resolvedAlias(code);
    const QString realOutput = resolvedAlias(outputCode);

    QString name;
    QString englishName;
    const QString entry = LanguageEntry::locate(realCode);
    if (!entry.isEmpty()) {
        name = LanguageEntry::readName(entry, realOutput);
        englishName = LanguageEntry::readName(entry, usEnglish);
    }
    // A name equal to the English one is an untranslated entry: Qt's data may know better.
    if (!name.isEmpty() && (name != englishName || realOutput == usEnglish)) {
        return name;
    }

    const QLocale locale(realCode);
    // Qt does not know the code either: what the entry file gave is returned, be it untranslated
    // or empty.
    if (locale == QLocale(QLocale::C, QLocale::AnyCountry)) {
        return name;
    }
    if (realCode == realOutput) {
        return locale.nativeLanguageName();
    }
    return QLocale::languageToString(locale.language());
}

QStringList allLanguageCodes()
{
    QStringList codes;
    const QStringList folders = LanguageEntry::localeFolders();
    for (const QString &folder : folders) {
        const QStringList entries = QDir(folder).entryList(QDir::Dirs | QDir::NoDotAndDotDot);
        for (const QString &code : entries) {
            if (LanguageEntry::existsIn(folder, code)) {
                codes.append(code);
            }
        }
    }
    // Within one folder a name occurs once, so duplicates can arise only from several folders.
    if (folders.size() > 1) {
        codes.removeDuplicates();
    }
    return codes;
}
} // namespace VyLanguageName
