// SPDX-FileCopyrightText: 2026 The VyPrefPanes developers
// SPDX-License-Identifier: MIT

#pragma once

#include <vylocalizedstring.h>

#include <QGuiApplication>
#include <QStringList>

/**
 * Texts translated while the scope lives are in \a languages; the process's come back after.
 *
 * Qt takes the layout direction from the translations at every change of language; the
 * scope keeps the one in force, so the mirrored rendering shows German texts right to left.
 */
class LanguageScope
{
public:
    explicit LanguageScope(const QStringList &languages)
        : m_previous(VyLocalizedString::languages())
    {
        switchTo(languages);
    }
    ~LanguageScope() { switchTo(m_previous); }
    LanguageScope(const LanguageScope &) = delete;
    LanguageScope &operator=(const LanguageScope &) = delete;

private:
    static void switchTo(const QStringList &languages)
    {
        const Qt::LayoutDirection direction = QGuiApplication::layoutDirection();
        VyLocalizedString::setLanguages(languages);
        QGuiApplication::setLayoutDirection(direction);
    }

    QStringList m_previous;
};
