// SPDX-FileCopyrightText: 2026 The VyPrefPanes developers
// SPDX-License-Identifier: MIT

#pragma once

#include "vyplatform_export.h"
#include <vylocalizedstring.h>

#include <QString>

#include <type_traits>

/**
 * \file vyi18n.h
 * \brief The short translation forms for an application's own texts.
 *
 * Each translates in the application's gettext domain (VyLocalizedString::applicationDomain(),
 * set by vy_add_translations() before main() runs) and returns the QString at once; the
 * arguments fill "%1", "%2"... of the translation in order. Arguments may be strings
 * (anything a QString is made from), characters, integers or floating-point numbers
 * (written in the C locale, as VyLocalizedString::subs() writes them). vy_add_translations() extracts all four
 * forms into the template. Never translate before the QCoreApplication exists.
 *
 * \code
 * label->setText(vyi18n("Hello, %1!", userName));
 * menu->setTitle(vyi18nc("@title:menu", "&File"));
 * status->showMessage(vyi18np("One file saved", "%1 files saved", count));
 * \endcode
 */

/// \cond internal
namespace VyI18nDetail
{
template<typename T>
VyLocalizedString withArgument(const VyLocalizedString &text, const T &argument)
{
    static_assert(!std::is_same_v<T, bool>, "a bool is no translation argument: pass a translated text");
    if constexpr (std::is_same_v<T, char>) {
        return text.subs(QString(QLatin1Char(argument))); // a character, as QString::arg() takes it
    } else if constexpr (std::is_floating_point_v<T>) {
        return text.subs(double(argument));
    } else if constexpr (std::is_integral_v<T> && std::is_signed_v<T>) {
        return text.subs(qlonglong(argument));
    } else if constexpr (std::is_integral_v<T>) {
        return text.subs(qulonglong(argument));
    } else {
        return text.subs(QString(argument));
    }
}

template<typename... Args>
QString finish(VyLocalizedString text, const Args &...arguments)
{
    ((text = withArgument(text, arguments)), ...);
    return text.toString();
}
} // namespace VyI18nDetail
/// \endcond

/** \a text translated, with \a arguments filling "%1", "%2"... */
template<typename... Args>
QString vyi18n(const char *text, const Args &...arguments)
{
    return VyI18nDetail::finish(vyi18nd(nullptr, text), arguments...);
}

/** \a text translated with the translation context \a context (gettext's msgctxt). */
template<typename... Args>
QString vyi18nc(const char *context, const char *text, const Args &...arguments)
{
    return VyI18nDetail::finish(vyi18ndc(nullptr, context, text), arguments...);
}

/**
 * \a singular or \a plural, whichever the catalog's plural forms pick for \a n, translated;
 * \a n fills "%1" and \a arguments fill "%2", "%3"... Untranslated, \a singular is used for 1
 * and \a plural otherwise.
 */
template<typename... Args>
QString vyi18np(const char *singular, const char *plural, qint64 n, const Args &...arguments)
{
    return VyI18nDetail::finish(vyi18ndp(nullptr, singular, plural, n), arguments...);
}

/** vyi18np() with the translation context \a context. */
template<typename... Args>
QString vyi18ncp(const char *context, const char *singular, const char *plural, qint64 n, const Args &...arguments)
{
    return VyI18nDetail::finish(vyi18ndcp(nullptr, context, singular, plural, n), arguments...);
}

/**
 * The translation function of forms made with Qt Designer: vy_add_translations() has uic
 * call it for every translatable `<string>` of the target's `.ui` files, with the string's
 * disambiguation ("comment") as the context. Not meant to be called by hand.
 */
VYPLATFORM_EXPORT QString vyi18nui(const char *text, const char *context);
