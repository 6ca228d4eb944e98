// SPDX-FileCopyrightText: 2026 The VyPrefPanes developers
// SPDX-License-Identifier: MIT

#include "vyaboutdata.h"

#include "vyshareddata_p.h"

#include <QGuiApplication>
#include <QRegularExpression>

#include <algorithm>
#include <iterator>

// Holds the descriptive data of a program (names, version, licence, people) and keeps one
// process-wide set of it for the running application. VyAboutData reads its fields through
// vyReadData() and changes them through vyWriteData(); the setters store what they are given, and
// fallbacks are worked out only when a value is read. Licence names come from a small fixed table,
// while licence page addresses are built from the identifier's form alone. setApplicationData()
// stores the application's set and passes the given names on to the Qt application classes; until
// it is called, applicationData() builds its answer from those classes instead.
class VyAboutDataPrivate : public QSharedData
{
public:
    QString componentName;
    // Empty means not given. The fallback to componentName is applied in displayName() and not
    // stored here, so applyToApplication() can still tell the two cases apart.
    QString displayName;
    QString version;
    QString programIconName;
    QString desktopFileName;
    QString homepage;
    QString bugAddress;
    QString shortDescription;
    QString copyrightStatement;
    QString otherText;
    // The trimmed identifier as set, known or not; it is checked only when a name or an address is
    // asked for.
    QString license;
    // Kept in the order of the addAuthor() calls, repeated entries included.
    QList<VyAboutPerson> authors;
    QList<VyAboutPerson> credits;
};

namespace
{
struct KnownLicense
{
    const char *identifier;
    const char *name;
};

// The licences applications of the family use most, with the names the SPDX licence list gives them.
constexpr KnownLicense knownLicenses[] = {
    { "MIT", "MIT License" },
    { "BSD-3-Clause", "BSD 3-Clause \"New\" or \"Revised\" License" },
    { "Apache-2.0", "Apache License 2.0" },
    { "GPL-2.0-or-later", "GNU General Public License v2.0 or later" },
    { "GPL-3.0-or-later", "GNU General Public License v3.0 or later" },
    { "LGPL-2.1-or-later", "GNU Lesser General Public License v2.1 or later" },
    { "LGPL-3.0-or-later", "GNU Lesser General Public License v3.0 or later" },
    { "MPL-2.0", "Mozilla Public License 2.0" },
};

// Returns a pointer into the static table, which the caller must not free, or null for an
// identifier without a row.
const KnownLicense *findLicense(const QString &identifier)
{
    // The whole text must match, case included: "MIT" finds its row, "mit" finds none.
    const auto found = std::find_if(std::begin(knownLicenses), std::end(knownLicenses), [&identifier](const auto &row) {
        return identifier == QLatin1String(row.identifier);
    });
    return found == std::end(knownLicenses) ? nullptr : found;
}

// A single identifier of the SPDX licence list: letters, digits, '.', '-' and a final '+'.
bool isSpdxListIdentifier(const QString &identifier)
{
    // Static, so the expression is built once and shared by later calls. At least one letter or
    // digit is required, so an empty licence fails.
    static const QRegularExpression pattern(QStringLiteral("^[A-Za-z0-9][A-Za-z0-9.-]*\\+?$"));
    return identifier.size() <= 64 && !identifier.startsWith(QLatin1String("LicenseRef-"))
        && pattern.match(identifier).hasMatch();
}

// The data given to setApplicationData(); GUI thread only, like the application object.
struct ApplicationAboutData
{
    // Tells data that was given, even with all fields empty, from data never given.
    bool set = false;
    VyAboutData data;
};

ApplicationAboutData &applicationAboutData()
{
    // Built on the first call, so it does not depend on the order in which other static objects
    // are initialised.
    static ApplicationAboutData stored;
    return stored;
}

// Built anew on each call, so names set on the application later are picked up. Only these three
// values are filled in; the other fields stay empty.
VyAboutData fromApplicationObject()
{
    // The display name falls back to the application's name by itself.
    return VyAboutData(QCoreApplication::applicationName(), QGuiApplication::applicationDisplayName(),
                       QCoreApplication::applicationVersion());
}

// The application-wide names are static: they may be set before the application object
// exists. Only fields that were given count: the display name's fallback to the component
// name must not replace a display name the application chose.
void applyToApplication(const VyAboutDataPrivate &data)
{
    if (!data.componentName.isEmpty()) {
        QCoreApplication::setApplicationName(data.componentName);
    }
    if (!data.version.isEmpty()) {
        QCoreApplication::setApplicationVersion(data.version);
    }
    if (!data.displayName.isEmpty()) {
        QGuiApplication::setApplicationDisplayName(data.displayName);
    }
    if (!data.desktopFileName.isEmpty()) {
        QGuiApplication::setDesktopFileName(data.desktopFileName);
    }
}
} // namespace

VyAboutData::VyAboutData(const QString &componentName, const QString &displayName, const QString &version)
    : d(new VyAboutDataPrivate)
{
    d->componentName = componentName;
    d->displayName = displayName;
    d->version = version;
}

// Copying and destroying the shared data need the complete VyAboutDataPrivate, which is defined in
// this file.
VyAboutData::VyAboutData(const VyAboutData &other) = default;
VyAboutData::VyAboutData(VyAboutData &&other) noexcept = default;
VyAboutData &VyAboutData::operator=(const VyAboutData &other) = default;
VyAboutData::~VyAboutData() = default;

QString VyAboutData::componentName() const
{
    return vyReadData(d).componentName;
}

VyAboutData &VyAboutData::setComponentName(const QString &componentName)
{
    vyWriteData(d).componentName = componentName;
    return *this;
}

QString VyAboutData::displayName() const
{
    const VyAboutDataPrivate &data = vyReadData(d);
    return data.displayName.isEmpty() ? data.componentName : data.displayName;
}

VyAboutData &VyAboutData::setDisplayName(const QString &displayName)
{
    vyWriteData(d).displayName = displayName;
    return *this;
}

QString VyAboutData::version() const
{
    return vyReadData(d).version;
}

VyAboutData &VyAboutData::setVersion(const QString &version)
{
    vyWriteData(d).version = version;
    return *this;
}

QString VyAboutData::programIconName() const
{
    const VyAboutDataPrivate &data = vyReadData(d);
    // With component name "editor" and no icon name set, this returns "editor".
    return data.programIconName.isEmpty() ? data.componentName : data.programIconName;
}

VyAboutData &VyAboutData::setProgramIconName(const QString &iconName)
{
    vyWriteData(d).programIconName = iconName;
    return *this;
}

QString VyAboutData::desktopFileName() const
{
    return vyReadData(d).desktopFileName;
}

VyAboutData &VyAboutData::setDesktopFileName(const QString &desktopFileName)
{
    vyWriteData(d).desktopFileName = desktopFileName;
    return *this;
}

QString VyAboutData::homepage() const
{
    return vyReadData(d).homepage;
}

VyAboutData &VyAboutData::setHomepage(const QString &homepage)
{
    vyWriteData(d).homepage = homepage;
    return *this;
}

QString VyAboutData::bugAddress() const
{
    return vyReadData(d).bugAddress;
}

VyAboutData &VyAboutData::setBugAddress(const QString &bugAddress)
{
    vyWriteData(d).bugAddress = bugAddress;
    return *this;
}

QString VyAboutData::shortDescription() const
{
    return vyReadData(d).shortDescription;
}

VyAboutData &VyAboutData::setShortDescription(const QString &shortDescription)
{
    vyWriteData(d).shortDescription = shortDescription;
    return *this;
}

QString VyAboutData::copyrightStatement() const
{
    return vyReadData(d).copyrightStatement;
}

VyAboutData &VyAboutData::setCopyrightStatement(const QString &copyrightStatement)
{
    vyWriteData(d).copyrightStatement = copyrightStatement;
    return *this;
}

QString VyAboutData::otherText() const
{
    return vyReadData(d).otherText;
}

VyAboutData &VyAboutData::setOtherText(const QString &otherText)
{
    vyWriteData(d).otherText = otherText;
    return *this;
}

QString VyAboutData::licenseIdentifier() const
{
    return vyReadData(d).license;
}

VyAboutData &VyAboutData::setLicense(const QString &spdxIdentifier)
{
    // Surrounding blanks would defeat the exact comparison in findLicense(): " MIT " is stored as
    // "MIT" and so finds its name.
    vyWriteData(d).license = spdxIdentifier.trimmed();
    return *this;
}

QString VyAboutData::licenseName() const
{
    const VyAboutDataPrivate &data = vyReadData(d);
    const KnownLicense *known = findLicense(data.license);
    // "Apache-2.0" gives "Apache License 2.0"; an identifier without a row, such as "Zlib", is
    // returned unchanged, and an empty one stays empty.
    return known ? QString::fromLatin1(known->name) : data.license;
}

QUrl VyAboutData::licenseUrl() const
{
    const VyAboutDataPrivate &data = vyReadData(d);
    // The table is not consulted, so "Zlib" gets an address although licenseName() has no longer
    // name for it. Empty text, expressions and "LicenseRef-" names give an empty QUrl.
    if (!isSpdxListIdentifier(data.license)) {
        return QUrl();
    }
    return QUrl(QLatin1String("https://spdx.org/licenses/") + data.license + QLatin1String(".html"));
}

VyAboutData &VyAboutData::addAuthor(const QString &name, const QString &task, const QString &emailAddress,
                                    const QString &webAddress)
{
    vyWriteData(d).authors.append(VyAboutPerson(name, task, emailAddress, webAddress));
    return *this;
}

QList<VyAboutPerson> VyAboutData::authors() const
{
    return vyReadData(d).authors;
}

VyAboutData &VyAboutData::addCredit(const QString &name, const QString &task, const QString &emailAddress,
                                    const QString &webAddress)
{
    vyWriteData(d).credits.append(VyAboutPerson(name, task, emailAddress, webAddress));
    return *this;
}

QList<VyAboutPerson> VyAboutData::credits() const
{
    return vyReadData(d).credits;
}

VyAboutData VyAboutData::applicationData()
{
    const ApplicationAboutData &stored = applicationAboutData();
    return stored.set ? stored.data : fromApplicationObject();
}

// Replaces the stored data as a whole, but fields left empty do not clear what Qt already holds:
// after a second call without a version, applicationData() reports an empty version while
// QCoreApplication keeps the earlier one.
void VyAboutData::setApplicationData(const VyAboutData &aboutData)
{
    ApplicationAboutData &stored = applicationAboutData();
    stored.data = aboutData;
    stored.set = true;
    applyToApplication(vyReadData(aboutData.d));
}
