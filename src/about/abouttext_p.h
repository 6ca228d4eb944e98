// SPDX-FileCopyrightText: 2026 The VyPrefPanes developers
// SPDX-License-Identifier: MIT

#pragma once

//
//  W A R N I N G
//  -------------
//
// This file is not part of the VyPrefPanes API. It exists purely as an
// implementation detail and may change from version to version without notice.
//

#include <QString>

class QLabel;
class QUrl;
class QWidget;
class VyAboutData;
class VyAboutPerson;

/**
 * \brief The rich texts of the about dialogs, built from about data: every text given is
 * escaped, and only web and mail addresses become links.
 */
namespace AboutText
{
/** A label showing \a html whose links open in the browser, reachable with Tab. */
QLabel *label(const QString &html, QWidget *parent);
/** Whether \a url is a web address: http or https, with a host. */
bool isWebUrl(const QUrl &url);
/** \a html as a paragraph, or nothing when it is empty. */
QString paragraph(const QString &html);
/** \a text escaped for rich text, line breaks kept. */
QString escaped(const QString &text);
/** A link to \a url showing \a text, or \a text alone when \a url is no web or mail address. */
QString link(const QUrl &url, const QString &text);
/** A link to the web address \a address, or the address as text when it is none. */
QString webLink(const QString &address);
/** A mail link to \a address. */
QString mailLink(const QString &address);
/** One person: the name, what they did, their mail and web address. */
QString person(const VyAboutPerson &person);
/** The licence of \a aboutData: its name and where its official text is, in a text of our own. */
QString license(const VyAboutData &aboutData);
} // namespace AboutText
