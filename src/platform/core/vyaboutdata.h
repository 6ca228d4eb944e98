// SPDX-FileCopyrightText: 2026 The VyPrefPanes developers
// SPDX-License-Identifier: MIT

#pragma once

#include "vyplatform_export.h"

#include <vyaboutperson.h>

#include <QList>
#include <QSharedDataPointer>
#include <QString>
#include <QUrl>

class VyAboutDataPrivate;

/**
 * \brief What an application says about itself: names, version, icon, addresses, and what
 * its about box shows (description, copyright, licence, authors, credits).
 *
 * A value class (cheap to copy; moves allocate nothing, and an object moved
 * from stays usable). The process-wide instance is applicationData(): until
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
    VyAboutData(VyAboutData &&other) noexcept;
    VyAboutData &operator=(const VyAboutData &other);
    VyAboutData &operator=(VyAboutData &&other) noexcept
    {
        swap(other);
        return *this;
    }
    ~VyAboutData();

    void swap(VyAboutData &other) noexcept { d.swap(other.d); }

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

    /** One line on what the program does, translated by the application. */
    QString shortDescription() const;
    VyAboutData &setShortDescription(const QString &shortDescription);
    /** The copyright notice ("(c) 2026 The Editor developers"). */
    QString copyrightStatement() const;
    VyAboutData &setCopyrightStatement(const QString &copyrightStatement);
    /** Any further text of the about box: plain text, or rich text when it looks like HTML. */
    QString otherText() const;
    VyAboutData &setOtherText(const QString &otherText);

    /** The licence as an SPDX identifier ("GPL-3.0-or-later", "MIT"); empty when none was set. */
    QString licenseIdentifier() const;
    VyAboutData &setLicense(const QString &spdxIdentifier);
    /**
     * The licence's full name: for MIT, BSD-3-Clause, Apache-2.0, GPL-2.0-or-later,
     * GPL-3.0-or-later, LGPL-2.1-or-later, LGPL-3.0-or-later and MPL-2.0 the name SPDX gives
     * it ("GNU General Public License v3.0 or later"), for any other identifier the identifier.
     */
    QString licenseName() const;
    /**
     * The page of the SPDX licence list that holds the licence's official text; empty when
     * the identifier is not a single SPDX licence identifier (an expression such as
     * "MIT OR Apache-2.0", a "LicenseRef-" of the application's own, no licence).
     */
    QUrl licenseUrl() const;

    /** Adds an author; the about box lists them in this order. */
    VyAboutData &addAuthor(const QString &name, const QString &task = QString(),
                           const QString &emailAddress = QString(), const QString &webAddress = QString());
    QList<VyAboutPerson> authors() const;
    /** Adds someone who helped without being an author; listed in this order. */
    VyAboutData &addCredit(const QString &name, const QString &task = QString(),
                           const QString &emailAddress = QString(), const QString &webAddress = QString());
    QList<VyAboutPerson> credits() const;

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

Q_DECLARE_SHARED(VyAboutData)
