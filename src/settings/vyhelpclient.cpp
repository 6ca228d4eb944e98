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
// What the application said about its help (GUI thread only).
struct HelpSettings
{
    QUrl applicationUrl;
    bool enabled = true;
};

HelpSettings &helpSettings()
{
    static HelpSettings settings;
    return settings;
}

QString applicationOrDefault(const QString &appname)
{
    return appname.isEmpty() ? QCoreApplication::applicationName() : appname;
}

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

/** \a anchor as a page beside the application's help address \a base: none, "<anchor>.html", or "<anchor>" with its
 * fragment. */
QUrl pageAt(const QUrl &base, const QString &anchor)
{
    if (anchor.isEmpty()) {
        return base;
    }
    const QString page = anchor.contains(QLatin1Char('#')) ? anchor : anchor + QLatin1String(".html");
    return base.resolved(QUrl(page));
}

bool handbookInstalled(const QString &app)
{
    return !app.isEmpty()
        && !QStandardPaths::locate(QStandardPaths::GenericDataLocation, app + QLatin1String("/handbook/index.html"))
                .isEmpty();
}
} // namespace

QUrl VyHelpClient::helpUrl(const QString &anchor, const QString &appname)
{
    if (!helpSettings().applicationUrl.isEmpty()) {
        return pageAt(helpSettings().applicationUrl, anchor);
    }
    const QString app = applicationOrDefault(appname);
    const QString docPath = documentationPath(app);
    if (!docPath.isEmpty()) {
        return QUrl(QStringLiteral("help:/")).resolved(QUrl(docPath));
    }
    if (anchor.isEmpty()) {
        return QUrl(QStringLiteral("help:/%1/index.html").arg(app));
    }
    if (!anchor.contains(QLatin1Char('#'))) {
        return QUrl(QStringLiteral("help:/%1/%2.html").arg(app, anchor));
    }
    return QUrl(QStringLiteral("help:/%1/%2").arg(app, anchor));
}

bool VyHelpClient::hasHelp(const QString &appname)
{
    if (!helpSettings().enabled) {
        return false;
    }
    if (!helpSettings().applicationUrl.isEmpty()) {
        return true;
    }
    const QString app = applicationOrDefault(appname);
    return handbookInstalled(app) || !documentationPath(app).isEmpty();
}

void VyHelpClient::invokeHelp(const QString &anchor, const QString &appname)
{
    if (helpSettings().enabled) {
        QDesktopServices::openUrl(helpUrl(anchor, appname));
    }
}

void VyHelpClient::setApplicationHelpUrl(const QUrl &url)
{
    helpSettings().applicationUrl = url;
}

QUrl VyHelpClient::applicationHelpUrl()
{
    return helpSettings().applicationUrl;
}

void VyHelpClient::setHelpEnabled(bool enabled)
{
    helpSettings().enabled = enabled;
}

bool VyHelpClient::isHelpEnabled()
{
    return helpSettings().enabled;
}
