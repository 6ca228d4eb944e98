// SPDX-FileCopyrightText: 2026 The VyPrefPanes developers
// SPDX-License-Identifier: MIT

#include "vyaboutvyradialog.h"

#include "abouttext_p.h"

#include <vyaboutdata.h>
#include <vylocalizedstring.h>
#include <vyprefpanesversion.h>
#include <vystandardguiitem.h>

#include <QDialogButtonBox>
#include <QHBoxLayout>
#include <QIcon>
#include <QLabel>
#include <QStyle>
#include <QVBoxLayout>

// Builds a small window about Vyra: a heading, three translated paragraphs and a link as one HTML
// text, with an icon beside it when the theme has one. All the work happens once, in the
// constructor. The widgets are children of the dialog, which therefore deletes them, and the Close
// button ends it through QDialog::reject.
VyAboutVyraDialog::VyAboutVyraDialog(QWidget *parent)
    : QDialog(parent)
{
    setWindowTitle(vyi18ndc("vyprefpanes5", "@title:window", "About Vyra").toString());
    // Escaped because the name is put into HTML below: a '<' or '&' in it must show as a
    // character, not start markup.
    const QString application = AboutText::escaped(VyAboutData::applicationData().displayName());
    const QString html =
        QLatin1String("<h2>Vyra</h2>")
        + AboutText::paragraph(
            vyi18ndc("vyprefpanes5", "@info",
                     "%1 is one of the Vyra applications, which share their libraries so that they look and "
                     "behave alike.")
                .subs(application)
                .toString())
        + AboutText::paragraph(
            vyi18ndc("vyprefpanes5", "@info",
                     "<b>VyPrefPanes</b> gives them their standard commands, color schemes, settings, shortcut, "
                     "language and about dialogs and their command bar; <b>VyPlatform</b>, the layer below, their "
                     "configuration files, translations and small widget add-ons.")
                .toString())
        + AboutText::paragraph(
            vyi18ndc("vyprefpanes5", "@info", "Version %1").subs(VyPrefPanes::versionString()).toString())
        + AboutText::paragraph(AboutText::webLink(QStringLiteral(VY_HOMEPAGE_URL)));

    auto *text = AboutText::label(html, this);
    text->setObjectName(QStringLiteral("vy_aboutvyra_text"));
    auto *body = new QHBoxLayout;
    const QIcon icon = QIcon::fromTheme(QStringLiteral("vyra")); // the icon of the About Vyra command
    // Without a themed icon no label is created, so the text takes the full width instead of
    // standing beside an empty column.
    if (!icon.isNull()) {
        auto *iconLabel = new QLabel(this);
        // Twice the style's large icon size: a metric of 32 asks for 64 by 64 pixels. The icon may
        // hand back a smaller pixmap, but not a larger one.
        const int size = style()->pixelMetric(QStyle::PM_LargeIconSize) * 2;
        iconLabel->setPixmap(icon.pixmap(size, size));
        iconLabel->setAlignment(Qt::AlignTop);
        body->addWidget(iconLabel);
    }
    body->addWidget(text, 1);

    auto *buttons = new QDialogButtonBox(QDialogButtonBox::Close, this);
    VyStandardGuiItem::translateButtonBox(buttons);
    // Close has the reject role, so a click on it arrives as rejected, not accepted.
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    auto *layout = new QVBoxLayout(this);
    layout->addLayout(body, 1);
    layout->addWidget(buttons);
    // Comes last because sizeHint() needs the finished layout. Each dimension is raised
    // separately: a hint of 400 by 300 gives 440 by 300.
    resize(sizeHint().expandedTo(QSize(440, 260)));
}

VyAboutVyraDialog::~VyAboutVyraDialog() = default;
