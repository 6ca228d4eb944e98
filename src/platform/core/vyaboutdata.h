// SPDX-FileCopyrightText: 2026 The VyPrefPanes developers
// SPDX-License-Identifier: MIT

#pragma once

#include "vyplatform_export.h"

#include <QSharedDataPointer>
#include <QString>

class VyAboutDataPrivate;

/**
 * \brief What an application says about itself: names, version, icon, addresses.
 *
 * A value class (cheap to copy). The process-wide instance is applicationData(): until
 * setApplicationData() is called it is built from the application object's name,
 * version and display name each time it is asked for.
 */
class VYPLATFORM_EXPORT VyAboutData
{
public:
    /** About data for the component \a componentName ("vygallery"), shown as \a displayName. */
    explicit VyAboutData(const QString &componentName = QString(), const QString &displayName = QString(),
                         const QString &version = QString());
    VyAboutData(const VyAboutData &other);
    VyAboutData &operator=(const VyAboutData &other);
    ~VyAboutData();

    /** The technical name: settings files, catalogs and icons are named after it. */
    QString componentName() const;
    VyAboutData &setComponentName(const QString &componentName);
    /** The translated name shown to users; the component name when none was set. */
    QString displayName() const;
    VyAboutData &setDisplayName(const QString &displayName);
    QString version() const;
    VyAboutData &setVersion(const QString &version);
    /** The themed icon of the program; the component name when none was set. */
    QString programIconName() const;
    VyAboutData &setProgramIconName(const QString &iconName);
    /** The base name of the application's desktop entry ("org.example.gallery"). */
    QString desktopFileName() const;
    VyAboutData &setDesktopFileName(const QString &desktopFileName);
    QString homepage() const;
    VyAboutData &setHomepage(const QString &homepage);
    /** Where bugs are reported: an e-mail address or a URL. */
    QString bugAddress() const;
    VyAboutData &setBugAddress(const QString &bugAddress);

    /** The application's about data: the one set, else built from the application object. */
    static VyAboutData applicationData();
    /**
     * Makes \a aboutData the application's. The application's name, version, display
     * name and desktop file name (QCoreApplication, QGuiApplication) follow the fields that
     * were set (not the fallbacks), so settings files and the window titles agree with it.
     */
    static void setApplicationData(const VyAboutData &aboutData);

private:
    QSharedDataPointer<VyAboutDataPrivate> d;
};
