// SPDX-FileCopyrightText: 2026 The VyPrefPanes developers
// SPDX-License-Identifier: MIT

#pragma once

#include "vyprefpanes_export.h"

#include <QScopedPointer>
#include <QWidget>

class QAction;
class VyLanguageButtonPrivate;

/**
 * \brief A push button with a drop-down menu of languages, for choosing the user-interface language.
 *
 * Each entry shows a language's name (optionally followed by its code) and carries the
 * code. Picking one makes it current, shows its name on the button unless the button has
 * a fixed text, and emits activated(). Fill the menu with insertLanguage() and
 * insertSeparator(), or with every installed language through loadAllLanguages().
 */
class VYPREFPANES_EXPORT VyLanguageButton : public QWidget
{
    Q_OBJECT
public:
    explicit VyLanguageButton(QWidget *parent = nullptr);
    /** A button that always shows \a text. */
    explicit VyLanguageButton(const QString &text, QWidget *parent = nullptr);
    ~VyLanguageButton() override;

    /** Shows \a text on the button from now on, whichever language is current. */
    void setText(const QString &text);
    /** The code loadAllLanguages() makes current (the system locale's by default). */
    void setLocale(const QString &locale);
    /** Whether later insertions show " (code)" after the name. */
    void showLanguageCodes(bool show);

    /**
     * Adds the language \a languageCode shown as \a name; an empty name is read from the
     * language's entry file or Qt's locale data. At \a index -1 the entry goes to its
     * sorted place; an index at or after the last entry (or negative) appends.
     */
    void insertLanguage(const QString &languageCode, const QString &name = QString(), int index = -1);
    /** Adds a separator before the entry at \a index; negative, or at or after the last entry, appends. */
    void insertSeparator(int index = -1);
    /** Adds every installed language and makes the locale given to setLocale() current. */
    void loadAllLanguages();
    /** Makes \a languageCode current; an unknown code selects the first inserted one. */
    void setCurrentItem(const QString &languageCode);

    /** The current code; "en" while none has been made current. */
    QString current() const;
    /** The number of inserted codes. */
    int count() const;
    bool contains(const QString &languageCode) const;
    /** Empties the menu; the current code stays. */
    void clear();

Q_SIGNALS:
    /** The user picked the entry of \a languageCode (which is now current). */
    void activated(const QString &languageCode);
    /** The pointer or the keyboard moved onto the entry of \a languageCode. */
    void highlighted(const QString &languageCode);

private Q_SLOTS:
    void slotTriggered(QAction *action);
    void slotHovered(QAction *action);

private:
    Q_DISABLE_COPY(VyLanguageButton)
    QScopedPointer<VyLanguageButtonPrivate> d_ptr;
    Q_DECLARE_PRIVATE(VyLanguageButton)
};
