// SPDX-FileCopyrightText: 2026 The VyPrefPanes developers
// SPDX-License-Identifier: MIT

#include "vydesktopfile.h"

#include "vyconfig.h"
#include "vyconfiggroup.h"

// Reads a desktop entry through one VyConfig, which the private object holds for its whole life;
// the key readers all go through desktopGroup().
class VyDesktopFilePrivate
{
public:
    explicit VyDesktopFilePrivate(const QString &path)
        : config(path, VyConfig::SimpleConfig)
    { }

    VyConfig config;
};

VyDesktopFile::VyDesktopFile(const QString &path)
    : d_ptr(new VyDesktopFilePrivate(path))
{ }

// Defaulted here, not in the header: QScopedPointer needs the complete VyDesktopFilePrivate to
// delete it, and the header only declares that class.
VyDesktopFile::~VyDesktopFile() = default;

QString VyDesktopFile::fileName() const
{
    Q_D(const VyDesktopFile);
    return d->config.name();
}

QString VyDesktopFile::readDocPath() const
{
    return desktopGroup().readEntry(QStringLiteral("X-DocPath"), QString());
}

QString VyDesktopFile::readName() const
{
    return desktopGroup().readEntry(QStringLiteral("Name"), QString());
}

QString VyDesktopFile::readIcon() const
{
    return desktopGroup().readEntry(QStringLiteral("Icon"), QString());
}

// Looks the group up by name on every call, so no group object is stored beside the configuration.
VyConfigGroup VyDesktopFile::desktopGroup() const
{
    Q_D(const VyDesktopFile);
    return d->config.group(QStringLiteral("Desktop Entry"));
}
