// SPDX-FileCopyrightText: 2026 The VyPrefPanes developers
// SPDX-License-Identifier: MIT

#pragma once

#include <vylocalizedstring.h>

#include <QStringList>

/** Texts translated while the scope lives are in \a languages; the process's come back after. */
class LanguageScope
{
public:
    explicit LanguageScope(const QStringList &languages)
        : m_previous(VyLocalizedString::languages())
    {
        VyLocalizedString::setLanguages(languages);
    }
    ~LanguageScope() { VyLocalizedString::setLanguages(m_previous); }
    LanguageScope(const LanguageScope &) = delete;
    LanguageScope &operator=(const LanguageScope &) = delete;

private:
    QStringList m_previous;
};
