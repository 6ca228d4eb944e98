// SPDX-FileCopyrightText: 2026 The VyPrefPanes developers
// SPDX-License-Identifier: MIT

#include "abouttext_p.h"

#include <vyaboutdata.h>
#include <vyaboutperson.h>
#include <vylocalizedstring.h>

#include <QLabel>
#include <QUrl>

namespace
{
// Decides which addresses link() turns into anchors. A mail address has no host, so its path is
// tested instead: "mailto:" alone is refused.
bool isWebOrMail(const QUrl &url)
{
    if (url.scheme() == QLatin1String("mailto")) {
        return !url.path().isEmpty();
    }
    return AboutText::isWebUrl(url);
}
} // namespace

bool AboutText::isWebUrl(const QUrl &url)
{
    const QString scheme = url.scheme();
    return (scheme == QLatin1String("https") || scheme == QLatin1String("http")) && !url.host().isEmpty();
}

QLabel *AboutText::label(const QString &html, QWidget *parent)
{
    auto *label = new QLabel(parent);
    // Set explicitly, so that the label does not guess the format from the text.
    label->setTextFormat(Qt::RichText);
    label->setText(html);
    label->setWordWrap(true);
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    label->setOpenExternalLinks(true);
    label->setTextInteractionFlags(Qt::TextBrowserInteraction);
    return label;
}

QString AboutText::paragraph(const QString &html)
{
    // Empty input gives no markup at all, so callers can append optional texts untested without
    // leaving blank paragraphs.
    return html.isEmpty() ? QString() : QLatin1String("<p>") + html + QLatin1String("</p>");
}

QString AboutText::escaped(const QString &text)
{
    // Escaping comes first, or the inserted tags would be escaped too: "a<b", a newline and "c"
    // become "a&lt;b<br>c".
    return text.toHtmlEscaped().replace(QLatin1Char('\n'), QLatin1String("<br>"));
}

QString AboutText::link(const QUrl &url, const QString &text)
{
    if (!isWebOrMail(url)) {
        return escaped(text);
    }
    // The URL is percent-encoded, then escaped for HTML, so that a "&" between query items is
    // valid inside the quoted attribute.
    return QLatin1String("<a href=\"") + url.toString(QUrl::FullyEncoded).toHtmlEscaped() + QLatin1String("\">")
        + escaped(text) + QLatin1String("</a>");
}

QString AboutText::webLink(const QString &address)
{
    // Strict parsing makes a malformed address an empty URL, which link() shows as text. So is
    // "example.org", which has no scheme. Only the URL is trimmed, not the text shown.
    return link(QUrl(address.trimmed(), QUrl::StrictMode), address);
}

QString AboutText::mailLink(const QString &address)
{
    // Built from parts rather than parsed, so that a "?" in the address stays in the path instead
    // of starting a query.
    QUrl url;
    url.setScheme(QStringLiteral("mailto"));
    url.setPath(address.trimmed());
    return link(url, address);
}

QString AboutText::person(const VyAboutPerson &person)
{
    QString html = QLatin1String("<p><b>") + escaped(person.name()) + QLatin1String("</b>");
    if (!person.task().isEmpty()) {
        html += QLatin1String("<br>") + escaped(person.task());
    }
    if (!person.emailAddress().isEmpty()) {
        html += QLatin1String("<br>") + mailLink(person.emailAddress());
    }
    if (!person.webAddress().isEmpty()) {
        html += QLatin1String("<br>") + webLink(person.webAddress());
    }
    return html + QLatin1String("</p>");
}

QString AboutText::license(const VyAboutData &aboutData)
{
    const QUrl url = aboutData.licenseUrl();
    const QString program = escaped(aboutData.displayName());
    // Without a URL only the identifier is shown, and the second paragraph is left out.
    if (url.isEmpty()) {
        return paragraph(vyi18ndc("vyprefpanes5", "@info", "%1 is distributed under these licence terms: %2.")
                             .subs(program)
                             .subs(escaped(aboutData.licenseIdentifier()))
                             .toString());
    }
    // The bold tags are added after the name is escaped, as subs() must receive finished markup
    // here. A URL that is neither web nor mail appears as plain text through link().
    return paragraph(
               vyi18ndc("vyprefpanes5", "@info", "%1 is distributed under the terms of the %2 (SPDX identifier %3).")
                   .subs(program)
                   .subs(QLatin1String("<b>") + escaped(aboutData.licenseName()) + QLatin1String("</b>"))
                   .subs(escaped(aboutData.licenseIdentifier()))
                   .toString())
        + paragraph(vyi18ndc("vyprefpanes5", "@info", "The full text of the licence is at %1.")
                        .subs(link(url, url.toString()))
                        .toString());
}
