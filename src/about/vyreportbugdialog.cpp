// SPDX-FileCopyrightText: 2026 The VyPrefPanes developers
// SPDX-License-Identifier: MIT

#include "vyreportbugdialog.h"

#include "abouttext_p.h"

#include <vyaboutdata.h>
#include <vylocalizedstring.h>
#include <vylogging.h>
#include <vystandardguiitem.h>

#include <QDesktopServices>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QGuiApplication>
#include <QLabel>
#include <QPushButton>
#include <QRegularExpression>
#include <QSysInfo>
#include <QUrlQuery>
#include <QVBoxLayout>

namespace
{
// Shows the facts a bug report needs and opens the place where the application takes reports.
// reportUrl() turns the bug address into a mail URL with subject and body filled in, a web URL, or
// an invalid URL when neither fits. The private class asks for that URL once while it builds the
// dialog, and the result decides the introduction, whether the report button is enabled and what a
// click opens. The form and the mail body draw on the same helpers, but only the form's labels are
// translated.
QString applicationText(const VyAboutData &aboutData)
{
    // Trimming removes the separating blank when there is no version: "Foo" with an empty version
    // gives "Foo", not "Foo ".
    return QString(aboutData.displayName() + QLatin1Char(' ') + aboutData.version()).trimmed();
}

QString operatingSystemText()
{
    return QSysInfo::prettyProductName() + QLatin1String(" (") + QSysInfo::kernelType() + QLatin1Char(' ')
        + QSysInfo::kernelVersion() + QLatin1String(", ") + QSysInfo::currentCpuArchitecture() + QLatin1Char(')');
}

// The facts of a report, for its developers: not translated, whatever the user's language.
QString reportFacts(const VyAboutData &aboutData)
{
    // The final newline lets the user's own text start on a fresh line below the facts in the
    // mail.
    return QLatin1String("Application: ") + applicationText(aboutData) + QLatin1String("\nQt: ")
        + QString::fromLatin1(qVersion()) + QLatin1String("\nOperating system: ") + operatingSystemText()
        + QLatin1String("\nWindowing system: ") + QGuiApplication::platformName() + QLatin1Char('\n');
}

// Something like local@domain, nothing that could smuggle in further addresses or fields.
bool isMailAddress(const QString &address)
{
    // Exactly one '@' with text on both sides. Excluding '?' and '&' keeps out a query:
    // "local@domain" matches, "local@domain?cc=other" does not.
    static const QRegularExpression pattern(QStringLiteral("^[^@\\s,;:?&<>\"/]+@[^@\\s,;:?&<>\"/]+$"));
    return pattern.match(address).hasMatch();
}

// Expects an address that has passed isMailAddress(); both calls in reportUrl() check it first.
QUrl mailUrl(const QString &address, const VyAboutData &aboutData)
{
    QUrl url;
    url.setScheme(QStringLiteral("mailto"));
    url.setPath(address);
    QUrlQuery query;
    // Encoded here: QUrlQuery would leave '&', '+' and '=' of a value as they are.
    const auto encoded = [](const QString &value) { return QString::fromLatin1(QUrl::toPercentEncoding(value)); };
    // For "Foo" in version 1.2 the encoded subject is "Bug%20report%3A%20Foo%201.2".
    query.addQueryItem(QStringLiteral("subject"), encoded(QLatin1String("Bug report: ") + applicationText(aboutData)));
    query.addQueryItem(QStringLiteral("body"), encoded(reportFacts(aboutData)));
    url.setQuery(query);
    return url;
}
} // namespace

class VyReportBugDialogPrivate
{
public:
    VyReportBugDialogPrivate(VyReportBugDialog *dialog, const VyAboutData &aboutData);

    // Not owned: the dialog creates this object and is the one pointed back to.
    VyReportBugDialog *q_ptr;
    Q_DECLARE_PUBLIC(VyReportBugDialog)
    QLabel *status;
};

// Runs while the dialog's d_ptr is still being initialized, so it works through the dialog
// parameter and must not call anything that needs d_ptr.
VyReportBugDialogPrivate::VyReportBugDialogPrivate(VyReportBugDialog *dialog, const VyAboutData &aboutData)
    : q_ptr(dialog)
    , status(new QLabel(dialog))
{
    dialog->setWindowTitle(vyi18ndc("vyprefpanes5", "@title:window", "Report Bug").toString());
    const QUrl url = VyReportBugDialog::reportUrl(aboutData);

    auto *intro = AboutText::label(
        url.isValid() ? vyi18ndc("vyprefpanes5", "@info",
                                 "Please describe what you did, what you expected and what happened, and "
                                 "include the following in your report:")
                            .toString()
                      : vyi18ndc("vyprefpanes5", "@info", "%1 does not say where to report bugs.")
                            .subs(AboutText::escaped(aboutData.displayName()))
                            .toString(),
        dialog);
    auto *facts = new QFormLayout;
    // Plain text keeps markup in a value from being interpreted. The values can be selected
    // because a web form, unlike the mail, is not filled in with them: the user has to copy them.
    const auto addFact = [dialog, facts](const QString &label, const QString &value) {
        auto *field = new QLabel(value, dialog);
        field->setTextFormat(Qt::PlainText);
        field->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
        facts->addRow(label, field);
    };
    addFact(vyi18ndc("vyprefpanes5", "@label", "Application:").toString(), applicationText(aboutData));
    addFact(vyi18ndc("vyprefpanes5", "@label", "Qt:").toString(), QString::fromLatin1(qVersion()));
    addFact(vyi18ndc("vyprefpanes5", "@label", "Operating system:").toString(), operatingSystemText());
    addFact(vyi18ndc("vyprefpanes5", "@label", "Windowing system:").toString(), QGuiApplication::platformName());

    status->setObjectName(QStringLiteral("vy_reportbug_status"));
    status->setWordWrap(true);
    // Hidden until opening the URL fails, so it takes no room in the layout before that.
    status->hide();

    auto *buttons = new QDialogButtonBox(QDialogButtonBox::Close, dialog);
    VyStandardGuiItem::translateButtonBox(buttons);
    // The action role triggers neither accepted nor rejected, so the dialog stays open after a
    // click and can still show a failure.
    QPushButton *report = buttons->addButton(vyi18ndc("vyprefpanes5", "@action:button", "&Report Bug").toString(),
                                             QDialogButtonBox::ActionRole);
    report->setObjectName(QStringLiteral("vy_reportbug_open"));
    report->setIcon(QIcon::fromTheme(QStringLiteral("tools-report-bug")));
    report->setEnabled(url.isValid());
    if (url.isValid()) {
        // A mail URL carries the whole encoded report in its query, so only the address is shown;
        // a web URL is shown in full.
        report->setToolTip(url.scheme() == QLatin1String("mailto") ? url.path() : url.toString());
    }
    QObject::connect(buttons, &QDialogButtonBox::rejected, dialog, &QDialog::reject);
    // The URL is captured by value, since the local variable is gone by the time of a click.
    QObject::connect(report, &QPushButton::clicked, dialog, [this, url] {
        if (!QDesktopServices::openUrl(url)) {
            status->setText(
                vyi18ndc("vyprefpanes5", "@info", "No program could open %1.").subs(url.toDisplayString()).toString());
            status->show();
        }
    });

    auto *layout = new QVBoxLayout(dialog);
    layout->addWidget(intro);
    layout->addLayout(facts);
    layout->addWidget(status);
    // Takes up the spare height, so that the facts stay together at the top when the window grows.
    layout->addStretch(1);
    layout->addWidget(buttons);
}

VyReportBugDialog::VyReportBugDialog(QWidget *parent)
    : VyReportBugDialog(VyAboutData::applicationData(), parent)
{ }

// The QDialog base is constructed before the private object, which already uses the dialog as
// parent of its widgets.
VyReportBugDialog::VyReportBugDialog(const VyAboutData &aboutData, QWidget *parent)
    : QDialog(parent)
    , d_ptr(new VyReportBugDialogPrivate(this, aboutData))
{ }

VyReportBugDialog::~VyReportBugDialog() = default;

// An empty address yields an invalid URL silently; an unusable one yields the same with a warning.
QUrl VyReportBugDialog::reportUrl(const VyAboutData &aboutData)
{
    const QString address = aboutData.bugAddress().trimmed();
    if (address.isEmpty()) {
        return QUrl();
    }
    // Tested before parsing as a URL, because a bare mail address has no scheme to recognize it
    // by.
    if (isMailAddress(address)) {
        return mailUrl(address, aboutData);
    }
    const QUrl url(address, QUrl::StrictMode);
    if (url.scheme() == QLatin1String("mailto") && isMailAddress(url.path())) {
        // Only the address is taken over: a query in the original mail URL is dropped in favor of
        // the subject and body made here.
        return mailUrl(url.path(), aboutData);
    }
    if (AboutText::isWebUrl(url)) {
        return url;
    }
    qCWarning(VYPREFPANES_LOG) << "The bug address" << address << "is neither a web nor an e-mail address";
    return QUrl();
}
