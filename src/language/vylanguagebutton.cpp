// SPDX-FileCopyrightText: 2026 The VyPrefPanes developers
// SPDX-License-Identifier: MIT

#include "vylanguagebutton.h"
#include "languageentry_p.h"

#include <vylocalizedstring.h>

#include <QDir>
#include <QHBoxLayout>
#include <QLocale>
#include <QMenu>
#include <QPushButton>
#include <QSet>

// Shows a push button whose menu lists languages and reports the one picked. A language enters
// through insertLanguage(), which adds an action carrying the code as its data to the menu and the
// code to the list of ids; lookups go back from code to action through that data.
// loadAllLanguages() feeds it from the installed entry files and then selects the stored locale,
// so setLocale() and showLanguageCodes() have to come before it. A pick in the menu and
// setCurrentItem() both end in setCurrent(), which updates the code and, without a fixed text, the
// label.
class VyLanguageButtonPrivate
{
public:
    explicit VyLanguageButtonPrivate(VyLanguageButton *parent);
    ~VyLanguageButtonPrivate();

    void setCurrent(QAction *action);
    void showText(const QString &text);
    int sortedPosition(const QString &text) const;
    void place(QAction *action, int index);
    QString entryText(const QString &languageCode, bool &withCode) const;

    VyLanguageButton *q_ptr;
    Q_DECLARE_PUBLIC(VyLanguageButton)
    QPushButton *button;
    // Codes in order of insertion, which differs from the menu's sorted order. A code inserted
    // twice stays twice until loadAllLanguages() removes duplicates.
    QStringList ids;
    QMenu *popup;
    QString current;
    QString locale;
    // Set by setText() and not reset here: from then on the label no longer follows the current
    // language.
    bool staticText = false;
    bool showCodes = false;
};

VyLanguageButtonPrivate::VyLanguageButtonPrivate(VyLanguageButton *parent)
    : q_ptr(parent)
    , button(new QPushButton(parent))
    , popup(new QMenu(parent))
    , locale(QLocale::system().name())
{
    auto *layout = new QHBoxLayout(parent);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(button);
    parent->setFocusProxy(button);
    parent->setFocusPolicy(button->focusPolicy());
    // setMenu() does not take ownership, which is why the menu has the outer widget as its parent.
    button->setMenu(popup);
    // The button shows the current language: the description says what it chooses, and a
    // button without a language yet still has a name.
    const QString language = vyi18ndc("vyprefpanes5", "@info:accessible", "Language").toString();
    // showText() reads this name back from the menu whenever the button has no label.
    popup->setAccessibleName(language);
    button->setAccessibleName(language);
    button->setAccessibleDescription(
        vyi18ndc("vyprefpanes5", "@info:accessible", "The language of the user interface").toString());
    QObject::connect(popup, &QMenu::triggered, parent, &VyLanguageButton::slotTriggered);
    QObject::connect(popup, &QMenu::hovered, parent, &VyLanguageButton::slotHovered);
}

VyLanguageButtonPrivate::~VyLanguageButtonPrivate()
{
    // Both are children of the outer widget; deleting them here also takes them off its child
    // list, so they are not deleted a second time with it.
    delete button;
    delete popup;
}

void VyLanguageButtonPrivate::setCurrent(QAction *action)
{
    const QVariant data = action->data();
    // A separator carries no data and so cannot become the current language.
    if (!data.isValid()) {
        return;
    }
    current = data.toString();
    if (!staticText) {
        showText(action->text());
    }
}

void VyLanguageButtonPrivate::showText(const QString &text)
{
    button->setText(text);
    // With an empty accessible name Qt falls back to the button's text, so a screen reader says
    // the language shown.
    button->setAccessibleName(text.isEmpty() ? popup->accessibleName() : QString());
}

// The first entry whose text does not sort before \a text (binary search: the menu is
// kept sorted by the insertions at index -1).
int VyLanguageButtonPrivate::sortedPosition(const QString &text) const
{
    const QList<QAction *> actions = popup->actions();
    int lo = 0;
    int hi = actions.size();
    while (lo < hi) {
        const int mid = (lo + hi) / 2;
        // An equal text goes before the existing one. For "English" among "Dansk", "Deutsch",
        // "Suomi": mid 1 gives lo = 2, mid 2 gives hi = 2, and the result is 2, before "Suomi".
        if (QString::localeAwareCompare(text, actions.at(mid)->text()) <= 0) {
            hi = mid;
        } else {
            lo = mid + 1;
        }
    }
    return lo;
}

// Appends \a action for a negative \a index or one at or after the last action; else
// inserts it before the action at \a index.
void VyLanguageButtonPrivate::place(QAction *action, int index)
{
    const QList<QAction *> actions = popup->actions();
    if (index < 0 || index >= actions.size() - 1) {
        popup->addAction(action);
    } else {
        popup->insertAction(actions.at(index), action);
    }
}

// Tries the entry file's name first, then Qt's own name for the language, then the bare code.
// withCode is an output, telling the caller whether to append the code.
QString VyLanguageButtonPrivate::entryText(const QString &languageCode, bool &withCode) const
{
    QString text;
    const QString entry = LanguageEntry::locate(languageCode);
    if (!entry.isEmpty()) {
        text = LanguageEntry::readName(entry);
    }
    withCode = showCodes;
    if (!text.isEmpty()) {
        return text;
    }
    const QLocale language(languageCode);
    // QLocale turns a code it does not know into the C locale.
    if (language == QLocale(QLocale::C, QLocale::AnyCountry)) {
        // Nothing names it: the bare code, without repeating it.
        withCode = false;
        return languageCode;
    }
    text = language.nativeLanguageName();
    return text.isEmpty() ? QLocale::languageToString(language.language()) : text;
}

VyLanguageButton::VyLanguageButton(QWidget *parent)
    : QWidget(parent)
    , d_ptr(new VyLanguageButtonPrivate(this))
{ }

VyLanguageButton::VyLanguageButton(const QString &text, QWidget *parent)
    : VyLanguageButton(parent)
{
    setText(text);
}

VyLanguageButton::~VyLanguageButton() = default;

void VyLanguageButton::setText(const QString &text)
{
    Q_D(VyLanguageButton);
    d->staticText = true;
    d->showText(text);
}

void VyLanguageButton::setLocale(const QString &locale)
{
    Q_D(VyLanguageButton);
    d->locale = locale;
}

void VyLanguageButton::showLanguageCodes(bool show)
{
    Q_D(VyLanguageButton);
    d->showCodes = show;
}

void VyLanguageButton::insertLanguage(const QString &languageCode, const QString &name, int index)
{
    Q_D(VyLanguageButton);
    bool withCode = d->showCodes;
    QString text = name.isEmpty() ? d->entryText(languageCode, withCode) : name;
    // A name given by the caller gets the code as well: "French" for "fr" becomes "French (fr)".
    // The setting is read at insertion, so entries already in the menu keep their text.
    if (withCode) {
        text += QStringLiteral(" (") + languageCode + QLatin1Char(')');
    }
    const int position = index == -1 ? d->sortedPosition(text) : index;
    auto *action = new QAction(QIcon(), text, this);
    action->setData(languageCode);
    if (index == -1) {
        const QList<QAction *> actions = d->popup->actions();
        // A position past the end yields nullptr, for which insertAction() appends. place() would
        // not do here, as it also appends for the position of the last action, which would break
        // the sorting.
        d->popup->insertAction(actions.value(position, nullptr), action);
    } else {
        d->place(action, position);
    }
    d->ids.append(languageCode);
}

void VyLanguageButton::insertSeparator(int index)
{
    Q_D(VyLanguageButton);
    auto *separator = new QAction(this);
    separator->setSeparator(true);
    d->place(separator, index);
}

void VyLanguageButton::loadAllLanguages()
{
    Q_D(VyLanguageButton);
    // One entry per code: a language installed in several data folders, or inserted
    // before, is not added again.
    QSet<QString> listed(d->ids.cbegin(), d->ids.cend());
    const QStringList folders = LanguageEntry::localeFolders();
    for (const QString &folder : folders) {
        const QStringList codes = QDir(folder).entryList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name);
        for (const QString &code : codes) {
            if (!listed.contains(code) && LanguageEntry::existsIn(folder, code)) {
                listed.insert(code);
                insertLanguage(code, QString(), -1);
            }
        }
    }
    d->ids.removeDuplicates();
    // The match is exact: if the locale is "de_DE" and only "de" is listed, setCurrentItem() falls
    // back to the first inserted code.
    setCurrentItem(d->locale);
}

// Changes the language without emitting activated(), which only a pick in the menu does. Does
// nothing while no language is listed.
void VyLanguageButton::setCurrentItem(const QString &languageCode)
{
    Q_D(VyLanguageButton);
    if (d->ids.isEmpty()) {
        return;
    }
    const QString code = d->ids.contains(languageCode) ? languageCode : d->ids.constFirst();
    const QList<QAction *> actions = d->popup->actions();
    for (QAction *action : actions) {
        if (action->data().toString() == code) {
            d->setCurrent(action);
            return;
        }
    }
}

QString VyLanguageButton::current() const
{
    Q_D(const VyLanguageButton);
    return d->current.isEmpty() ? QStringLiteral("en") : d->current;
}

int VyLanguageButton::count() const
{
    Q_D(const VyLanguageButton);
    return d->ids.size();
}

bool VyLanguageButton::contains(const QString &languageCode) const
{
    Q_D(const VyLanguageButton);
    return d->ids.contains(languageCode);
}

void VyLanguageButton::clear()
{
    Q_D(VyLanguageButton);
    d->ids.clear();
    // The entries and separators belong to this button: the cleared ones go with the menu.
    const QList<QAction *> actions = d->popup->actions();
    // The actions have this widget as parent, so clearing the menu only removes them; the list
    // copied beforehand is what lets them be deleted.
    d->popup->clear();
    qDeleteAll(actions);
    if (!d->staticText) {
        d->showText(QString());
    }
}

void VyLanguageButton::slotTriggered(QAction *action)
{
    Q_D(VyLanguageButton);
    if (!action) {
        return;
    }
    d->setCurrent(action);
    Q_EMIT activated(d->current);
}

void VyLanguageButton::slotHovered(QAction *action)
{
    Q_EMIT highlighted(action->data().toString());
}
