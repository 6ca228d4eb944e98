// SPDX-FileCopyrightText: 2026 The VyPrefPanes developers
// SPDX-License-Identifier: MIT

#include "vyaboutdialog.h"

#include "abouttext_p.h"

#include <vyaboutdata.h>
#include <vylocalizedstring.h>
#include <vyprefpanesversion.h>
#include <vyreportbugdialog.h>
#include <vystandardguiitem.h>

#include <QDialogButtonBox>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QIcon>
#include <QLabel>
#include <QScrollArea>
#include <QStyle>
#include <QTabWidget>
#include <QTextDocument>
#include <QVBoxLayout>

namespace
{
// A tab that scrolls when a long list of people or a long text does not fit.
QWidget *scrolled(const QString &html, QWidget *parent)
{
    auto *area = new QScrollArea(parent);
    area->setFrameStyle(QFrame::NoFrame);
    // The label follows the width of the viewport, so its text wraps again when the dialog is
    // resized and long pages scroll vertically.
    area->setWidgetResizable(true);
    QLabel *label = AboutText::label(html, area);
    label->setContentsMargins(8, 8, 8, 8);
    // The scroll area takes ownership of the label.
    area->setWidget(label);
    return area;
}

QIcon programIcon(const VyAboutData &aboutData)
{
    // A theme without this icon gives a null icon; the application's window icon then stands in.
    const QIcon themed = QIcon::fromTheme(aboutData.programIconName());
    return themed.isNull() ? QGuiApplication::windowIcon() : themed;
}
} // namespace

// Builds the dialog's contents once, in its constructor. The about data is read there and not
// kept, so the only state is the pointer back to the dialog.
class VyAboutDialogPrivate
{
public:
    VyAboutDialogPrivate(VyAboutDialog *dialog, const VyAboutData &aboutData);

    QLayout *header(const VyAboutData &aboutData);
    QString aboutPage(const VyAboutData &aboutData) const;
    static QString peoplePage(const QList<VyAboutPerson> &people);

    VyAboutDialog *q_ptr;
    Q_DECLARE_PUBLIC(VyAboutDialog)
};

// Runs while VyAboutDialog is still initialising d_ptr: the QDialog base is ready to be a parent,
// but nothing called from here may go through the dialog's d_ptr yet. q_ptr is set first because
// header() uses it.
VyAboutDialogPrivate::VyAboutDialogPrivate(VyAboutDialog *dialog, const VyAboutData &aboutData)
    : q_ptr(dialog)
{
    // A window title is plain text, so the name is not escaped here as it is in the header.
    dialog->setWindowTitle(
        vyi18ndc("vyprefpanes5", "@title:window", "About %1").subs(aboutData.displayName()).toString());
    // Made first, so that Tab reaches the header's links before the tabs below it.
    auto *layout = new QVBoxLayout(dialog);
    layout->addLayout(header(aboutData));
    auto *tabs = new QTabWidget(dialog);
    tabs->setObjectName(QStringLiteral("vy_about_tabs"));
    tabs->addTab(scrolled(aboutPage(aboutData), tabs), vyi18ndc("vyprefpanes5", "@title:tab", "&About").toString());
    // This tab and the two after it appear only when there is something to show; the first tab is
    // always present.
    if (!aboutData.authors().isEmpty()) {
        tabs->addTab(scrolled(peoplePage(aboutData.authors()), tabs),
                     vyi18ndc("vyprefpanes5", "@title:tab", "A&uthors").toString());
    }
    if (!aboutData.credits().isEmpty()) {
        tabs->addTab(scrolled(peoplePage(aboutData.credits()), tabs),
                     vyi18ndc("vyprefpanes5", "@title:tab", "C&redits").toString());
    }
    if (!aboutData.licenseIdentifier().isEmpty()) {
        tabs->addTab(scrolled(AboutText::license(aboutData), tabs),
                     vyi18ndc("vyprefpanes5", "@title:tab", "&Licence").toString());
    }
    auto *buttons = new QDialogButtonBox(QDialogButtonBox::Close, dialog);
    VyStandardGuiItem::translateButtonBox(buttons);
    // Close has the reject role, so pressing it emits rejected(), not accepted().
    QObject::connect(buttons, &QDialogButtonBox::rejected, dialog, &QDialog::reject);

    // The stretch factor gives extra height to the tabs, while the header and buttons keep theirs.
    layout->addWidget(tabs, 1);
    layout->addWidget(buttons);
    // Each dimension is the larger of the two: a hint of 480 by 450 gives 520 by 450. This is a
    // starting size, not a minimum.
    dialog->resize(dialog->sizeHint().expandedTo(QSize(520, 400)));
}

QLayout *VyAboutDialogPrivate::header(const VyAboutData &aboutData)
{
    Q_Q(VyAboutDialog);
    auto *icon = new QLabel(q);
    icon->setObjectName(QStringLiteral("vy_about_icon"));
    // Twice the style's large icon size, so a metric of 32 asks for a pixmap of 64 by 64.
    const int size = q->style()->pixelMetric(QStyle::PM_LargeIconSize) * 2;
    icon->setPixmap(programIcon(aboutData).pixmap(size, size));
    // Keeps the icon level with the program name when the text beside it is taller.
    icon->setAlignment(Qt::AlignTop);

    QString html = QLatin1String("<h2>") + AboutText::escaped(aboutData.displayName()) + QLatin1String("</h2>");
    // Tested here because the translated text around the version is never empty, so paragraph()
    // could not drop it.
    if (!aboutData.version().isEmpty()) {
        html += AboutText::paragraph(
            vyi18ndc("vyprefpanes5", "@info", "Version %1").subs(AboutText::escaped(aboutData.version())).toString());
    }
    html += AboutText::paragraph(AboutText::escaped(aboutData.shortDescription()));
    QLabel *text = AboutText::label(html, q);
    text->setObjectName(QStringLiteral("vy_about_header"));

    // Made without a parent: the caller's addLayout() adopts it. The labels already belong to the
    // dialog.
    auto *layout = new QHBoxLayout;
    layout->addWidget(icon);
    layout->addWidget(text, 1);
    return layout;
}

QString VyAboutDialogPrivate::aboutPage(const VyAboutData &aboutData) const
{
    const QString other = aboutData.otherText();
    // This text may carry its own markup. If it looks like rich text it is used as it stands;
    // otherwise it is escaped, which also keeps its line breaks.
    QString html = AboutText::paragraph(Qt::mightBeRichText(other) ? other : AboutText::escaped(other));
    html += AboutText::paragraph(AboutText::escaped(aboutData.copyrightStatement()));
    if (!aboutData.homepage().isEmpty()) {
        html += AboutText::paragraph(AboutText::webLink(aboutData.homepage()));
    }
    // An invalid URL leaves out the whole sentence. Otherwise the bug address is the visible text
    // and the report URL the target.
    const QUrl reportUrl = VyReportBugDialog::reportUrl(aboutData);
    if (reportUrl.isValid()) {
        html += AboutText::paragraph(vyi18ndc("vyprefpanes5", "@info", "Please report bugs to %1.")
                                         .subs(AboutText::link(reportUrl, aboutData.bugAddress().trimmed()))
                                         .toString());
    }
    // qVersion() gives the Qt version running now, which can differ from the one compiled against.
    html += AboutText::paragraph(vyi18ndc("vyprefpanes5", "@info", "Using Qt %1 and VyPrefPanes %2.")
                                     .subs(QString::fromLatin1(qVersion()))
                                     .subs(VyPrefPanes::versionString())
                                     .toString());
    return html;
}

QString VyAboutDialogPrivate::peoplePage(const QList<VyAboutPerson> &people)
{
    QString html;
    // Each person brings a complete paragraph, so the results are joined without separators, in
    // list order.
    for (const VyAboutPerson &person : people) {
        html += AboutText::person(person);
    }
    return html;
}

// Reads the application's data at this moment; later changes to it do not reach an open dialog.
VyAboutDialog::VyAboutDialog(QWidget *parent)
    : VyAboutDialog(VyAboutData::applicationData(), parent)
{ }

VyAboutDialog::VyAboutDialog(const VyAboutData &aboutData, QWidget *parent)
    : QDialog(parent)
    , d_ptr(new VyAboutDialogPrivate(this, aboutData))
{ }

// Defined where the private class is complete. The widgets are deleted as children of the dialog.
VyAboutDialog::~VyAboutDialog() = default;
