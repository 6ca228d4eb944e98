// SPDX-FileCopyrightText: 2026 The VyPrefPanes developers
// SPDX-License-Identifier: MIT

#pragma once

//
//  W A R N I N G
//  -------------
//
// This file is not part of the VyPlatform API. It exists for the implementation of
// the configuration classes and may change from version to version without notice.
//

#include <QStandardPaths>
#include <QString>
#include <QStringList>

/**
 * The folders the configuration store starts from, always absolute. A relative HOME (or
 * another relative base folder) is taken from the working folder the first time it is
 * seen, so that a file never lands at a path joined twice and a later change of the
 * working folder does not move the files. Any thread.
 */
namespace VyConfigFolders
{
/** The home folder. */
QString home();
/** QStandardPaths::writableLocation() of \a type. */
QString writableLocation(QStandardPaths::StandardLocation type);
/**
 * QStandardPaths::standardLocations() of \a type, the writable folder first; relative
 * entries of "XDG_CONFIG_DIRS" and "XDG_DATA_DIRS" are ignored, as the XDG rules say.
 */
QStringList standardLocations(QStandardPaths::StandardLocation type);
/**
 * The user's state folder: $XDG_STATE_HOME when absolute, else ~/.local/state; in
 * QStandardPaths' test mode the "state" folder beside the test data folder.
 */
QString stateFolder();
} // namespace VyConfigFolders
