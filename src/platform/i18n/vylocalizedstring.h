// SPDX-FileCopyrightText: 2026 The VyPrefPanes developers
// SPDX-License-Identifier: MIT

#pragma once

#include "vyplatform_export.h"

#include <QByteArray>
#include <QSharedDataPointer>
#include <QString>
#include <QStringList>

class VyLocalizedStringPrivate;

/**
 * \brief A source text to be translated in a gettext domain, with its arguments.
 *
 * Nothing is translated until toString(): the translation is looked up then (with the
 * context, if any), and the arguments given with subs() replace "%1", "%2"... of the
 * translated text in order. Never translate before the QCoreApplication exists. A value
 * class (cheap to copy; moves allocate nothing, and an object moved from
 * stays usable).
 */
class VYPLATFORM_EXPORT VyLocalizedString
{
public:
    /** An empty string: toString() gives an empty QString. */
    VyLocalizedString();
    VyLocalizedString(const VyLocalizedString &other);
    VyLocalizedString(VyLocalizedString &&other) noexcept;
    VyLocalizedString &operator=(const VyLocalizedString &other);
    VyLocalizedString &operator=(VyLocalizedString &&other) noexcept
    {
        swap(other);
        return *this;
    }
    ~VyLocalizedString();

    void swap(VyLocalizedString &other) noexcept { d.swap(other.d); }

    bool isEmpty() const;

    /**
     * A copy whose next argument is \a a: the n-th subs() fills "%n" of the translation.
     * \a a is right-aligned in \a fieldWidth characters (left-aligned when negative),
     * padded with \a fillChar; numbers are written in C locale in \a base or \a format.
     */
    VyLocalizedString subs(const QString &a, int fieldWidth = 0, QChar fillChar = QLatin1Char(' ')) const;
    VyLocalizedString subs(int a, int fieldWidth = 0, int base = 10, QChar fillChar = QLatin1Char(' ')) const;
    VyLocalizedString subs(uint a, int fieldWidth = 0, int base = 10, QChar fillChar = QLatin1Char(' ')) const;
    VyLocalizedString subs(qlonglong a, int fieldWidth = 0, int base = 10, QChar fillChar = QLatin1Char(' ')) const;
    VyLocalizedString subs(qulonglong a, int fieldWidth = 0, int base = 10, QChar fillChar = QLatin1Char(' ')) const;
    VyLocalizedString subs(double a, int fieldWidth = 0, char format = 'g', int precision = -1,
                           QChar fillChar = QLatin1Char(' ')) const;

    /**
     * The translation (the source text when the catalog has none), with the arguments
     * substituted. The library's own domain "vyprefpanes5" is bound to its catalogs on the
     * first call: those of the build tree when this library runs from there, else the
     * installed ones.
     */
    QString toString() const;

    /**
     * \a label without its accelerator markers: "&File" -> "File", "&&" -> "&",
     * "文件(&F)" -> "文件". An "&" before a blank or at the end marks nothing and stays.
     */
    static QString removeAcceleratorMarker(const QString &label);
    /** The application's own gettext domain (empty until set). */
    static QByteArray applicationDomain();
    static void setApplicationDomain(const QByteArray &domain);
    /**
     * Binds \a domain to the catalog folder \a localeDir (holding `<lang>/LC_MESSAGES/<domain>.mo`)
     * instead of its default; for applications with catalogs of their own, and tests.
     */
    static void bindDomain(const QByteArray &domain, const QString &localeDir);

    /**
     * The languages translations are looked up in, most wanted first, as gettext reads
     * them from the environment ("LANGUAGE", a colon-separated list); empty when the
     * process's locale decides alone.
     */
    static QStringList languages();
    /**
     * Switches every later translation, in every domain, to \a languages (gettext codes
     * such as "de", "pt_BR", "sr@latin"; most wanted first; empty: back to the locale's
     * language). Texts already shown are not retranslated: rebuild them (or react to
     * QEvent::LanguageChange, which this sends to the application when it exists).
     * Under the plain "C" or "POSIX" locale gettext translates nothing at all, so the
     * messages category is moved to "C.UTF-8" first. GUI thread only.
     */
    static void setLanguages(const QStringList &languages);

private:
    friend VYPLATFORM_EXPORT VyLocalizedString vyi18nd(const char *, const char *);
    friend VYPLATFORM_EXPORT VyLocalizedString vyi18ndc(const char *, const char *, const char *);
    friend VYPLATFORM_EXPORT VyLocalizedString vyi18ndp(const char *, const char *, const char *, qint64);
    friend VYPLATFORM_EXPORT VyLocalizedString vyi18ndcp(const char *, const char *, const char *, const char *,
                                                         qint64);
    VyLocalizedString(const char *domain, const char *context, const char *text);
    VyLocalizedString(const char *domain, const char *context, const char *singular, const char *plural, qint64 n);
    VyLocalizedString withArgument(const QString &formatted) const;
    QSharedDataPointer<VyLocalizedStringPrivate> d;
};

Q_DECLARE_SHARED(VyLocalizedString)

/** \a text translated in \a domain (null or empty: the application's domain, see applicationDomain()). */
VYPLATFORM_EXPORT VyLocalizedString vyi18nd(const char *domain, const char *text);
/** \a text translated in \a domain with the translation context \a context. */
VYPLATFORM_EXPORT VyLocalizedString vyi18ndc(const char *domain, const char *context, const char *text);
/**
 * \a singular or \a plural, whichever the catalog's plural forms pick for \a n, translated in
 * \a domain; \a n fills "%1" (a negative \a n picks the form of its absolute value), so the
 * next subs() fills "%2". Untranslated, \a singular is used for 1 and \a plural otherwise.
 */
VYPLATFORM_EXPORT VyLocalizedString vyi18ndp(const char *domain, const char *singular, const char *plural, qint64 n);
/** vyi18ndp() with the translation context \a context. */
VYPLATFORM_EXPORT VyLocalizedString vyi18ndcp(const char *domain, const char *context, const char *singular,
                                              const char *plural, qint64 n);
