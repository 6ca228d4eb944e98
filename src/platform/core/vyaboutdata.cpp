// SPDX-FileCopyrightText: 2026 The VyPrefPanes developers
// SPDX-License-Identifier: MIT

#include "vyaboutdata.h"

#include <QGuiApplication>

// Holds what an application says about itself as a record shared between copies, and keeps one
// such record for the whole process. Getters read the shared record, while setters write through
// the non-const pointer, which detaches first, so copies taken earlier keep their values. The name
// fallbacks are worked out on reading and never stored, which lets setApplicationData() see which
// fields were really given. It stores the record and then pushes those fields into Qt's
// application-wide settings; applicationData() goes the other way until a record has been stored.
class VyAboutDataPrivate : public QSharedData
{
public:
    QString componentName;
    QString displayName;
    QString version;
    QString programIconName;
    QString desktopFileName;
    QString homepage;
    QString bugAddress;
};

namespace
{
// The data given to setApplicationData(); GUI thread only, like the application object.
struct ApplicationAboutData
{
    // Kept apart from the data so that even an empty record, once given, takes precedence over the
    // application object.
    bool set = false;
    VyAboutData data;
};

ApplicationAboutData &applicationAboutData()
{
    // Built on the first call, so it does not depend on the initialization order of other static
    // objects.
    static ApplicationAboutData stored;
    return stored;
}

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
    // An empty field leaves Qt's value alone: with only the component name "vygallery" given, a
    // display name "Gallery" set earlier through Qt stays.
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

// Defaulted here rather than in the header because the shared pointer needs the complete private
// class to copy, detach or delete it.
VyAboutData::VyAboutData(const VyAboutData &other) = default;
VyAboutData &VyAboutData::operator=(const VyAboutData &other) = default;
VyAboutData::~VyAboutData() = default;

QString VyAboutData::componentName() const
{
    return d->componentName;
}

VyAboutData &VyAboutData::setComponentName(const QString &componentName)
{
    d->componentName = componentName;
    return *this;
}

QString VyAboutData::displayName() const
{
    // Follows later changes of the component name, and setting an empty display name brings the
    // fallback back.
    return d->displayName.isEmpty() ? d->componentName : d->displayName;
}

VyAboutData &VyAboutData::setDisplayName(const QString &displayName)
{
    d->displayName = displayName;
    return *this;
}

QString VyAboutData::version() const
{
    return d->version;
}

VyAboutData &VyAboutData::setVersion(const QString &version)
{
    d->version = version;
    return *this;
}

QString VyAboutData::programIconName() const
{
    return d->programIconName.isEmpty() ? d->componentName : d->programIconName;
}

VyAboutData &VyAboutData::setProgramIconName(const QString &iconName)
{
    d->programIconName = iconName;
    return *this;
}

QString VyAboutData::desktopFileName() const
{
    return d->desktopFileName;
}

VyAboutData &VyAboutData::setDesktopFileName(const QString &desktopFileName)
{
    d->desktopFileName = desktopFileName;
    return *this;
}

QString VyAboutData::homepage() const
{
    return d->homepage;
}

VyAboutData &VyAboutData::setHomepage(const QString &homepage)
{
    d->homepage = homepage;
    return *this;
}

QString VyAboutData::bugAddress() const
{
    return d->bugAddress;
}

VyAboutData &VyAboutData::setBugAddress(const QString &bugAddress)
{
    d->bugAddress = bugAddress;
    return *this;
}

VyAboutData VyAboutData::applicationData()
{
    const ApplicationAboutData &stored = applicationAboutData();
    // Returned by value: changing the result has no effect on the application until it is passed
    // to setApplicationData().
    return stored.set ? stored.data : fromApplicationObject();
}

void VyAboutData::setApplicationData(const VyAboutData &aboutData)
{
    ApplicationAboutData &stored = applicationAboutData();
    stored.data = aboutData;
    stored.set = true;
    // Hands over the raw fields, since displayName() would already have replaced an empty name
    // with the component name.
    applyToApplication(*aboutData.d);
}
