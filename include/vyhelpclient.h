// SPDX-FileCopyrightText: 2026 The VyPrefPanes developers
// SPDX-License-Identifier: MIT

#pragma once

#include "vyprefpanes_export.h"

#include <QString>
#include <QUrl>

/**
 * \brief Opening an application's documentation, and what the Help buttons do.
 *
 * By default Help opens the application's handbook through a "help:/" URL, which the
 * desktop hands to the program registered for that scheme. An application with its
 * documentation elsewhere (a web site, a local HTML folder) says so once with
 * setApplicationHelpUrl(); one without any documentation hides every Help button with
 * setHelpEnabled(false). The dialogs of this library show their Help button only when
 * hasHelp() says there is something to open: with neither a help address nor an installed
 * handbook the button stays hidden. See the page "Help" of the documentation.
 *
 * GUI thread only.
 */
namespace VyHelpClient
{
/**
 * \brief Opens the documentation of \a appname (the application's name when empty) at \a anchor.
 *
 * Opens helpUrl(\a anchor, \a appname) with QDesktopServices::openUrl(); failures are
 * silent. Does nothing while help is disabled (setHelpEnabled()).
 */
VYPREFPANES_EXPORT void invokeHelp(const QString &anchor = QString(), const QString &appname = QString());

/**
 * \brief The address invokeHelp() opens for \a anchor and \a appname.
 *
 * - The application's help address (setApplicationHelpUrl()), when set: the address itself
 *   without anchor, resolved against `<anchor>.html` for a plain anchor and against
 *   `<anchor>` for one with a "#" fragment.
 * - Else the documentation path of the application's desktop entry, when it has one
 *   ("help:/" resolved against it; the anchor is not used).
 * - Else `help:/<app>/index.html` without anchor, `help:/<app>/<anchor>.html` for a plain
 *   anchor and `help:/<app>/<anchor>` for one with a fragment.
 */
VYPREFPANES_EXPORT QUrl helpUrl(const QString &anchor = QString(), const QString &appname = QString());

/**
 * \brief Whether Help has something to open for \a appname (the application's name when empty).
 *
 * True while help is enabled and the application has a help address, or its desktop
 * entry names a documentation path, or its handbook is installed: a file
 * `<app>/handbook/index.html` in one of the generic data folders
 * (QStandardPaths::GenericDataLocation), such as `/usr/share/<app>/handbook/index.html`.
 */
VYPREFPANES_EXPORT bool hasHelp(const QString &appname = QString());

/**
 * \brief Makes Help open \a url (and the pages beside it, see helpUrl()) instead of the handbook.
 *
 * For instance QUrl("https://example.org/editor/manual/") or a local folder as a file URL.
 * An empty URL, initially, means the handbook. Dialogs built afterwards show their Help button.
 */
VYPREFPANES_EXPORT void setApplicationHelpUrl(const QUrl &url);
/** \brief The address set with setApplicationHelpUrl(); empty by default. */
VYPREFPANES_EXPORT QUrl applicationHelpUrl();

/**
 * \brief Offers Help (true, initially) or not: with false, dialogs built afterwards hide
 * their Help button, and invokeHelp() does nothing.
 */
VYPREFPANES_EXPORT void setHelpEnabled(bool enabled);
/** \brief Whether Help is offered; see setHelpEnabled(). */
VYPREFPANES_EXPORT bool isHelpEnabled();
} // namespace VyHelpClient
