// SPDX-FileCopyrightText: 2026 The VyPrefPanes developers
// SPDX-License-Identifier: MIT

#pragma once

#include "vyplatform_export.h"

#include <QScopedPointer>
#include <QString>

class VyConfigGroup;
class VyDesktopFilePrivate;

/**
 * \brief Read access to a desktop entry file: the "Desktop Entry" group of an INI file.
 *
 * Values are read for the locale of the application (localized "Name[de]" entries
 * included). A missing or unreadable file reads as empty.
 */
class VYPLATFORM_EXPORT VyDesktopFile
{
public:
    explicit VyDesktopFile(const QString &path);
    ~VyDesktopFile();

    /** The path the file was opened with. */
    QString fileName() const;
    /** The key "X-DocPath": where the application's documentation is; empty when none. */
    QString readDocPath() const;
    /** The key "Name", localized. */
    QString readName() const;
    /** The key "Icon". */
    QString readIcon() const;
    /** The "Desktop Entry" group, for any other key. */
    VyConfigGroup desktopGroup() const;

private:
    Q_DISABLE_COPY(VyDesktopFile)
    QScopedPointer<VyDesktopFilePrivate> d_ptr;
    Q_DECLARE_PRIVATE(VyDesktopFile)
};
