// SPDX-FileCopyrightText: 2026 The VyPrefPanes developers
// SPDX-License-Identifier: MIT

#pragma once

#include <vylocalizedstring.h>

#include <QAbstractButton>
#include <QGroupBox>
#include <QLabel>
#include <QMap>
#include <QStringList>
#include <QTabBar>
#include <QTest>
#include <QWidget>

/**
 * \brief Keyboard mnemonics of a window: the letter after "&" in what Alt+letter reaches.
 *
 * clashes() names every letter that two texts of the window's visible buttons, tab titles,
 * group boxes and labels with a buddy use, together with \a reserved texts (those the
 * window's standard buttons may carry); empty when each letter leads to one place.
 *
 * A test of every language: addLanguageRows() in its _data(), then
 * \code
 * QFETCH(QStringList, languages);
 * const VyMnemonics::Languages scope(languages);
 * ... build the window ...
 * VyMnemonics::verifyNoClashes(&window, reserved);
 * \endcode
 */
class VyMnemonics
{
public:
    /** Translations are looked up in \a languages while it lives; in the process's languages after. */
    class Languages
    {
    public:
        explicit Languages(const QStringList &languages) { VyLocalizedString::setLanguages(languages); }
        ~Languages() { VyLocalizedString::setLanguages({}); }
        Languages(const Languages &) = delete;
        Languages &operator=(const Languages &) = delete;
    };

    /** The column "languages" (a QStringList) with a row per language of the library: English, German. */
    static void addLanguageRows()
    {
        QTest::addColumn<QStringList>("languages");
        QTest::newRow("English") << QStringList();
        QTest::newRow("German") << QStringList { QStringLiteral("de") };
    }

    /** Fails the test with the clashes() of \a window, if there are any. */
    static void verifyNoClashes(const QWidget *window, const QStringList &reserved = QStringList())
    {
        const QStringList clashing = clashes(window, reserved);
        QVERIFY2(clashing.isEmpty(), qPrintable(clashing.join(QLatin1String("; "))));
    }

    static QStringList clashes(const QWidget *window, const QStringList &reserved = QStringList())
    {
        QMap<QChar, QStringList> uses;
        const auto add = [&uses](const QString &text) {
            const QChar letter = mnemonic(text);
            if (!letter.isNull()) {
                uses[letter].append(text);
            }
        };
        for (const QString &text : reserved) {
            add(text);
        }
        for (const QAbstractButton *button : window->findChildren<QAbstractButton *>()) {
            if (button->isVisibleTo(window)) {
                add(button->text());
            }
        }
        for (const QLabel *label : window->findChildren<QLabel *>()) {
            if (label->buddy() && label->isVisibleTo(window)) {
                add(label->text());
            }
        }
        for (const QGroupBox *box : window->findChildren<QGroupBox *>()) {
            if (box->isVisibleTo(window)) {
                add(box->title());
            }
        }
        for (const QTabBar *bar : window->findChildren<QTabBar *>()) {
            for (int i = 0; i < bar->count(); ++i) {
                add(bar->tabText(i));
            }
        }
        QStringList clashing;
        for (auto use = uses.cbegin(); use != uses.cend(); ++use) {
            if (use.value().size() > 1) {
                clashing.append(use.value().join(QLatin1String(" / ")));
            }
        }
        return clashing;
    }

    /** The letter marked in \a text, lower case; null when there is none ("&&" is an ampersand). */
    static QChar mnemonic(const QString &text)
    {
        for (int i = 0; i + 1 < text.size(); ++i) {
            if (text.at(i) == QLatin1Char('&')) {
                if (text.at(i + 1) == QLatin1Char('&')) {
                    ++i;
                } else {
                    return text.at(i + 1).toLower();
                }
            }
        }
        return QChar();
    }
};
