// SPDX-FileCopyrightText: 2026 The VyPrefPanes developers
// SPDX-License-Identifier: MIT

#include "vylanguagedialog.h"

#include <vyconfiggroup.h>
#include <vylanguagebutton.h>
#include <vylanguagename.h>
#include <vylocalizedstring.h>
#include <vysharedconfig.h>
#include <vystandardguiitem.h>

#include <QDialogButtonBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLocale>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QRegularExpression>
#include <QVBoxLayout>

namespace
{
// A list of languages is short; a hand-edited or hostile one is cut there.
constexpr int maximumStoredLanguages = 16;

VyConfigGroup localeGroup()
{
    return VyConfigGroup(VySharedConfig::openConfig(), QStringLiteral("Locale"));
}

// What gettext takes as a language: "de", "pt_BR", "sr@latin", "zh_CN.UTF-8".
bool isLanguageCode(const QString &code)
{
    static const QRegularExpression pattern(QStringLiteral("^[A-Za-z]{2,8}(_[A-Za-z0-9]{2,8})?(\\.[A-Za-z0-9-]{1,16})?"
                                                           "(@[A-Za-z0-9]{1,16})?$"));
    return pattern.match(code).hasMatch();
}

// The language codes of \a codes, each once and at most a few, in order; blanks trimmed.
QStringList languageCodes(const QStringList &codes)
{
    QStringList languages;
    for (const QString &code : codes) {
        const QString trimmed = code.trimmed();
        if (isLanguageCode(trimmed) && !languages.contains(trimmed)) {
            languages.append(trimmed);
            if (languages.size() == maximumStoredLanguages) {
                break;
            }
        }
    }
    return languages;
}

// A message over \a dialog that the user reads without blocking it; it deletes itself when closed.
QMessageBox *openMessage(QDialog *dialog, QMessageBox::Icon icon, const QString &title, const QString &text,
                         const QString &objectName)
{
    auto *box = new QMessageBox(icon, title, text, QMessageBox::Ok, dialog);
    VyStandardGuiItem::translateButtonBox(box->findChild<QDialogButtonBox *>());
    box->setObjectName(objectName);
    box->setAttribute(Qt::WA_DeleteOnClose);
    box->open();
    return box;
}

// The language the application shows without a stored choice: the system's, where it is
// installed, and English, the language of the source texts, where it is not.
QString systemLanguage()
{
    const QStringList installed = VyLanguageName::allLanguageCodes();
    const QString name = QLocale::system().name();
    const QString language = name.section(QLatin1Char('_'), 0, 0);
    if (installed.contains(name)) {
        return name;
    }
    if (installed.contains(language)) {
        return language;
    }
    return QStringLiteral("en_US");
}
} // namespace

class VyLanguageDialogPrivate
{
public:
    /** One fallback language: its label and the row of its button and Remove button. */
    struct Fallback
    {
        QWidget *row;
        QLabel *label;
        VyLanguageButton *button;
    };

    explicit VyLanguageDialogPrivate(VyLanguageDialog *dialog);

    VyLanguageButton *newButton(QWidget *parent, const QString &code) const;
    static void select(VyLanguageButton *button, const QString &code);
    void showLanguages(const QStringList &languages);
    void addFallback(const QString &code);
    void addFallback();
    void removeFallback(QWidget *row);
    void dropRow(const Fallback &fallback);
    void updateTabOrder();

    VyLanguageDialog *q_ptr;
    Q_DECLARE_PUBLIC(VyLanguageDialog)
    // systemLanguage(), found once: it reads the folders of the installed languages.
    const QString defaultLanguage;
    QFormLayout *form;
    VyLanguageButton *primary;
    QFormLayout *fallbacksForm;
    QPushButton *addButton;
    QDialogButtonBox *buttons;
    QList<Fallback> fallbacks;
};

VyLanguageDialogPrivate::VyLanguageDialogPrivate(VyLanguageDialog *dialog)
    : q_ptr(dialog)
    , defaultLanguage(systemLanguage())
    , form(new QFormLayout)
    , primary(newButton(dialog, defaultLanguage))
    , fallbacksForm(new QFormLayout)
    , addButton(new QPushButton(dialog))
    , buttons(new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel | QDialogButtonBox::RestoreDefaults,
                                   dialog))
{
    dialog->setWindowTitle(vyi18ndc("vyprefpanes5", "@title:window", "Configure Language").toString());
    VyStandardGuiItem::translateButtonBox(buttons);
    auto *intro = new QLabel(
        vyi18ndc("vyprefpanes5", "@info", "Please choose the language which should be used for this application:")
            .toString(),
        dialog);
    intro->setWordWrap(true);
    auto *fallbackIntro = new QLabel(vyi18ndc("vyprefpanes5", "@info",
                                              "Texts the primary language lacks are shown in the first of these "
                                              "fallback languages that has them:")
                                         .toString(),
                                     dialog);
    fallbackIntro->setWordWrap(true);
    addButton->setObjectName(QStringLiteral("vy_language_add"));
    addButton->setText(vyi18ndc("vyprefpanes5", "@action:button", "Add &Fallback Language").toString());
    addButton->setIcon(QIcon::fromTheme(QStringLiteral("list-add")));
    auto *addRow = new QHBoxLayout;
    addRow->addWidget(addButton);
    addRow->addStretch(1);
    primary->setObjectName(QStringLiteral("vy_language_primary"));
    form->addRow(vyi18ndc("vyprefpanes5", "@label:chooser", "&Primary language:").toString(), primary);

    auto *layout = new QVBoxLayout(dialog);
    layout->addWidget(intro);
    layout->addLayout(form);
    layout->addWidget(fallbackIntro);
    layout->addLayout(fallbacksForm);
    layout->addLayout(addRow);
    layout->addStretch(1);
    layout->addWidget(buttons);

    QObject::connect(addButton, &QPushButton::clicked, dialog, [this] { addFallback(); });
    QObject::connect(buttons, &QDialogButtonBox::accepted, dialog, &QDialog::accept);
    QObject::connect(buttons, &QDialogButtonBox::rejected, dialog, &QDialog::reject);
    QObject::connect(buttons->button(QDialogButtonBox::RestoreDefaults), &QPushButton::clicked, dialog,
                     [this] { showLanguages({ defaultLanguage }); });

    QStringList languages = VyLanguageDialog::storedLanguages();
    if (languages.isEmpty()) {
        languages = languageCodes(VyLocalizedString::languages()); // LANGUAGE may hold anything
    }
    showLanguages(languages.isEmpty() ? QStringList { defaultLanguage } : languages);
}

// A button offering every installed language and English.
VyLanguageButton *VyLanguageDialogPrivate::newButton(QWidget *parent, const QString &code) const
{
    auto *button = new VyLanguageButton(parent);
    button->loadAllLanguages();
    if (!button->contains(QStringLiteral("en_US"))) {
        button->insertLanguage(QStringLiteral("en_US"));
    }
    select(button, code);
    return button;
}

// Shows \a code on \a button, added when it is not installed (a choice stored elsewhere).
void VyLanguageDialogPrivate::select(VyLanguageButton *button, const QString &code)
{
    if (!button->contains(code)) {
        button->insertLanguage(code);
    }
    button->setCurrentItem(code);
}

void VyLanguageDialogPrivate::showLanguages(const QStringList &languages)
{
    // The old rows may hold what the user just clicked: they go once the click is over.
    for (const Fallback &fallback : qAsConst(fallbacks)) {
        dropRow(fallback);
    }
    fallbacks.clear();
    select(primary, languages.value(0, defaultLanguage));
    for (int i = 1; i < languages.size(); ++i) {
        addFallback(languages.at(i));
    }
    updateTabOrder();
}

void VyLanguageDialogPrivate::addFallback(const QString &code)
{
    Q_Q(VyLanguageDialog);
    auto *row = new QWidget(q);
    auto *layout = new QHBoxLayout(row);
    layout->setContentsMargins(0, 0, 0, 0);
    VyLanguageButton *button = newButton(row, code);
    auto *remove = new QPushButton(QIcon::fromTheme(QStringLiteral("list-remove")),
                                   vyi18ndc("vyprefpanes5", "@action:button", "Remove").toString(), row);
    remove->setToolTip(vyi18ndc("vyprefpanes5", "@info:tooltip", "Remove this fallback language").toString());
    layout->addWidget(button, 1);
    layout->addWidget(remove);
    auto *label = new QLabel(vyi18ndc("vyprefpanes5", "@label", "Fallback language:").toString(), q);
    label->setBuddy(button);
    fallbacksForm->addRow(label, row);
    // Shown now, not once the event loop runs: Add gives it the focus at once.
    label->show();
    row->show();
    fallbacks.append({ row, label, button });
    QObject::connect(remove, &QPushButton::clicked, q, [this, row] { removeFallback(row); });
}

// A new fallback offers the first language not chosen yet, English where possible.
void VyLanguageDialogPrivate::addFallback()
{
    Q_Q(VyLanguageDialog);
    const QStringList chosen = q->languages();
    QStringList candidates { QStringLiteral("en_US") };
    candidates += VyLanguageName::allLanguageCodes();
    QString code = candidates.constFirst();
    for (const QString &candidate : qAsConst(candidates)) {
        if (!chosen.contains(candidate)) {
            code = candidate;
            break;
        }
    }
    addFallback(code);
    updateTabOrder();
    fallbacks.constLast().button->setFocus(Qt::TabFocusReason);
}

void VyLanguageDialogPrivate::removeFallback(QWidget *row)
{
    for (int i = 0; i < fallbacks.size(); ++i) {
        if (fallbacks.at(i).row == row) {
            dropRow(fallbacks.takeAt(i));
            break;
        }
    }
    updateTabOrder();
    addButton->setFocus(Qt::TabFocusReason);
}

// The row goes from the form at once and is deleted once the event loop runs: its Remove
// button may be handling the click that removes it.
void VyLanguageDialogPrivate::dropRow(const Fallback &fallback)
{
    const QFormLayout::TakeRowResult items = fallbacksForm->takeRow(fallback.row);
    delete items.labelItem;
    delete items.fieldItem;
    for (QWidget *widget : { static_cast<QWidget *>(fallback.label), fallback.row }) {
        widget->hide();
        widget->deleteLater();
    }
}

void VyLanguageDialogPrivate::updateTabOrder()
{
    QWidget *previous = primary;
    for (const Fallback &fallback : qAsConst(fallbacks)) {
        QWidget::setTabOrder(previous, fallback.button);
        QWidget *remove = fallback.row->findChild<QPushButton *>();
        QWidget::setTabOrder(fallback.button, remove);
        previous = remove;
    }
    QWidget::setTabOrder(previous, addButton);
    QWidget::setTabOrder(addButton, buttons);
}

VyLanguageDialog::VyLanguageDialog(QWidget *parent)
    : QDialog(parent)
    , d_ptr(new VyLanguageDialogPrivate(this))
{ }

VyLanguageDialog::~VyLanguageDialog() = default;

QStringList VyLanguageDialog::languages() const
{
    Q_D(const VyLanguageDialog);
    QStringList codes { d->primary->current() };
    for (const VyLanguageDialogPrivate::Fallback &fallback : d->fallbacks) {
        codes.append(fallback.button->current());
    }
    codes.removeDuplicates();
    return codes;
}

QStringList VyLanguageDialog::storedLanguages()
{
    const QString stored = localeGroup().readEntry(QStringLiteral("Language"), QString());
    return languageCodes(stored.split(QLatin1Char(':'), Qt::SkipEmptyParts));
}

bool VyLanguageDialog::applyStoredLanguages()
{
    const QStringList languages = storedLanguages();
    if (languages.isEmpty()) {
        return false;
    }
    VyLocalizedString::setLanguages(languages);
    return true;
}

void VyLanguageDialog::accept()
{
    Q_D(const VyLanguageDialog);
    const QStringList before = storedLanguages();
    const QStringList chosen = languages();
    VyConfigGroup group = localeGroup();
    if (chosen == QStringList { d->defaultLanguage }) {
        group.deleteEntry(QStringLiteral("Language"));
    } else {
        group.writeEntry(QStringLiteral("Language"), chosen.join(QLatin1Char(':')));
    }
    if (!group.sync()) {
        openMessage(this, QMessageBox::Warning,
                    vyi18ndc("vyprefpanes5", "@title:window", "Language Not Stored").toString(),
                    vyi18ndc("vyprefpanes5", "@info",
                             "The language could not be stored: the application will start in its present language.")
                        .toString(),
                    QStringLiteral("vy_language_not_stored"));
        return;
    }
    if (storedLanguages() == before) {
        QDialog::accept();
        return;
    }
    QMessageBox *box = openMessage(
        this, QMessageBox::Information,
        vyi18ndc("vyprefpanes5", "@title:window", "Application Language Changed").toString(),
        vyi18ndc("vyprefpanes5", "@info",
                 "The language for this application has been changed. The change will take effect the next time "
                 "the application is started.")
            .toString(),
        QStringLiteral("vy_language_changed"));
    // Accepted once the message's click is over: the application may delete the dialog, and
    // the message with it, from its slots of finished().
    connect(
        box, &QDialog::finished, this, [this] { QDialog::accept(); }, Qt::QueuedConnection);
}
