// SPDX-FileCopyrightText: 2026 The VyPrefPanes developers
// SPDX-License-Identifier: MIT

#pragma once

#include "vyprefpanes_export.h"

#include <QString>

/**
 * \brief Opening an application's documentation.
 */
namespace VyHelpClient
{
/**
 * \brief Opens the documentation of \a appname (the application's name when empty) at \a anchor.
 *
 * The documentation path of the application's desktop entry, when it has one, decides the
 * "help:/" URL alone; otherwise the URL is "help:/<app>/index.html" without anchor,
 * "help:/<app>/<anchor>.html" for a plain anchor and "help:/<app>/<anchor>" for one with
 * a "#" fragment. The URL goes to QDesktopServices::openUrl(); failures are silent.
 */
VYPREFPANES_EXPORT void invokeHelp(const QString &anchor = QString(), const QString &appname = QString());
} // namespace VyHelpClient
