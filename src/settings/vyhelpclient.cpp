// SPDX-FileCopyrightText: 2026 The VyPrefPanes developers
// SPDX-License-Identifier: MIT

#include "vyhelpclient.h"

#include <vydesktopfile.h>

#include <QCoreApplication>
#include <QDesktopServices>
#include <QDirIterator>
#include <QStandardPaths>
#include <QUrl>

namespace
{
/** The documentation path of the desktop entry of \a app; the last applications folder with one decides. */
QString documentationPath(const QString &app)
{
    QString docPath;
    const QStringList folders = QStandardPaths::standardLocations(QStandardPaths::ApplicationsLocation);
    for (const QString &folder : folders) {
        // The filter is the exact file name, searched through subfolders too; of several hits in
        // one folder only the first is used.
        QDirIterator entries(folder, QStringList { app + QLatin1String(".desktop") }, QDir::NoFilter,
                             QDirIterator::Subdirectories | QDirIterator::FollowSymlinks);
        if (entries.hasNext()) {
            docPath = VyDesktopFile(entries.next()).readDocPath();
        }
    }
    return docPath;
}

QUrl helpUrl(const QString &app, const QString &anchor)
{
    const QString docPath = documentationPath(app);
    if (!docPath.isEmpty()) {
        // A relative path such as "demo/index.html" becomes help:/demo/index.html, while a path
        // that is already a full URL with a scheme stays as it is. The anchor is not used here.
        return QUrl(QStringLiteral("help:/")).resolved(QUrl(docPath));
    }
    if (anchor.isEmpty()) {
        return QUrl(QStringLiteral("help:/%1/index.html").arg(app));
    }
    if (!anchor.contains(QLatin1Char('#'))) {
        return QUrl(QStringLiteral("help:/%1/%2.html").arg(app, anchor));
    }
    // The anchor already names its page: "intro.html#first" for demo gives
    // help:/demo/intro.html#first, whereas a plain "intro" got its ".html" above.
    return QUrl(QStringLiteral("help:/%1/%2").arg(app, anchor));
}
} // namespace

void VyHelpClient::invokeHelp(const QString &anchor, const QString &appname)
{
    // The same name selects the desktop entry and forms the URL, so the fallback has to happen
    // before both.
    const QString app = appname.isEmpty() ? QCoreApplication::applicationName() : appname;
    QDesktopServices::openUrl(helpUrl(app, anchor));
}
