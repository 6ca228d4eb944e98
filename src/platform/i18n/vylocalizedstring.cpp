// SPDX-FileCopyrightText: 2026 The VyPrefPanes developers
// SPDX-License-Identifier: MIT

#include "vylocalizedstring.h"

#include "vyshareddata_p.h"

#include <vydatapaths.h>

#include <QCoreApplication>
#include <QDir>
#include <QEvent>
#include <QFile>
#include <QMutex>
#include <QMutexLocker>
#include <QSet>
#include <QStringList>

#include <clocale>
#include <cstring>

#include <libintl.h>

// glibc caches every lookup; bumping this counter makes gettext notice a new LANGUAGE.
extern "C" int _nl_msg_cat_cntr;

namespace
{
const char libraryDomain[] = "vyprefpanes5";

// Which domains have been bound (or given the UTF-8 codeset) and the application's
// domain. Translations may happen on any thread, hence the mutex.
struct DomainRegistry
{
    QMutex mutex;
    QByteArray applicationDomain;
    QSet<QByteArray> boundDomains;
};

DomainRegistry &domainRegistry()
{
    static DomainRegistry registry;
    return registry;
}

void bindLocked(DomainRegistry &registry, const QByteArray &domain, const QByteArray &localeDir)
{
    if (!localeDir.isEmpty()) {
        bindtextdomain(domain.constData(), localeDir.constData());
    }
    // Without this, a non-UTF-8 locale would hand back bytes in the locale's encoding.
    bind_textdomain_codeset(domain.constData(), "UTF-8");
    registry.boundDomains.insert(domain);
}

// The build tree's catalogs when the running library is the one the build produced;
// else the catalogs installed beside the library's prefix, or at the configured place.
QByteArray libraryLocaleDir()
{
    return QFile::encodeName(VyDataPaths::installFolder(QStringLiteral(VY_BUILD_LOCALEDIR),
                                                        QStringLiteral(VY_LOCALEDIR_FROM_LIBDIR),
                                                        QStringLiteral(VY_INSTALL_LOCALEDIR)));
}

// Binds \a domain on its first translation: the library's own domain to its catalog
// folder, any other domain only to the UTF-8 codeset (its folder is the application's
// business).
void ensureBound(const QByteArray &domain)
{
    DomainRegistry &registry = domainRegistry();
    QMutexLocker locker(&registry.mutex);
    if (registry.boundDomains.contains(domain)) {
        return;
    }
    bindLocked(registry, domain, domain == libraryDomain ? libraryLocaleDir() : QByteArray());
}

// gettext ignores LANGUAGE under the "C" and "POSIX" locales.
bool messagesLocaleIgnoresLanguage()
{
    const char *current = std::setlocale(LC_MESSAGES, nullptr);
    return !current || std::strcmp(current, "C") == 0 || std::strcmp(current, "POSIX") == 0;
}

QByteArray effectiveDomain(const QByteArray &domain)
{
    return domain.isEmpty() ? VyLocalizedString::applicationDomain() : domain;
}

// gettext lookup; a context is sent as "context\004text". An untranslated lookup
// returns the very pointer passed in (the plural one for a plural count), which tells a
// missing translation apart.
QString translate(const QByteArray &domain, const QByteArray &context, const QByteArray &text, const QByteArray &plural,
                  qint64 n)
{
    const QByteArray key = context.isEmpty() ? text : QByteArray(context + '\004' + text);
    const char *pluralKey = plural.isNull() ? nullptr : plural.constData();
    const unsigned long count = n < 0 ? 0ul - static_cast<unsigned long>(n) : static_cast<unsigned long>(n);
    const char *translated = nullptr;
    if (domain.isEmpty()) {
        translated = pluralKey ? ngettext(key.constData(), pluralKey, count) : gettext(key.constData());
    } else {
        ensureBound(domain);
        translated = pluralKey ? dngettext(domain.constData(), key.constData(), pluralKey, count)
                               : dgettext(domain.constData(), key.constData());
    }
    if (translated == key.constData()) {
        return QString::fromUtf8(text);
    }
    return QString::fromUtf8(translated);
}

// Replaces "%1".."%n" of \a text by arguments[0..n-1] in one pass: a placeholder
// without an argument and a "%" not followed by digits stay as they are, and an
// argument's own "%2" is never substituted again.
QString substitute(const QString &text, const QStringList &arguments)
{
    if (arguments.isEmpty()) {
        return text;
    }
    QString result;
    result.reserve(text.size() + 16 * arguments.size());
    const int length = text.size();
    int i = 0;
    while (i < length) {
        const QChar c = text.at(i);
        int end = i + 1;
        int number = 0;
        while (c == QLatin1Char('%') && end < length && text.at(end).isDigit() && number <= arguments.size()) {
            number = number * 10 + text.at(end).digitValue();
            ++end;
        }
        if (end > i + 1 && number >= 1 && number <= arguments.size()) {
            result += arguments.at(number - 1);
            i = end;
        } else {
            result += c;
            ++i;
        }
    }
    return result;
}

bool isCjkMarker(const QString &label, int ampersand)
{
    // "(&X)" with an ASCII letter or digit X: the CJK way of showing the accelerator.
    if (ampersand < 1 || ampersand + 2 >= label.size()) {
        return false;
    }
    const QChar key = label.at(ampersand + 1);
    return label.at(ampersand - 1) == QLatin1Char('(') && key.unicode() < 0x80 && key.isLetterOrNumber()
        && label.at(ampersand + 2) == QLatin1Char(')');
}
} // namespace

class VyLocalizedStringPrivate : public QSharedData
{
public:
    QByteArray domain;
    QByteArray context;
    QByteArray text;
    QByteArray plural; // null for a text without plural forms
    qint64 number = 0;
    QStringList arguments;
};

VyLocalizedString::VyLocalizedString() = default;

VyLocalizedString::VyLocalizedString(const char *domain, const char *context, const char *text)
    : d(new VyLocalizedStringPrivate)
{
    d->domain = domain;
    d->context = context;
    d->text = text;
}

VyLocalizedString::VyLocalizedString(const char *domain, const char *context, const char *singular, const char *plural,
                                     qint64 n)
    : VyLocalizedString(domain, context, singular)
{
    d->plural = plural ? QByteArray(plural) : QByteArray("");
    d->number = n;
    d->arguments.append(QString::number(n));
}

VyLocalizedString::VyLocalizedString(const VyLocalizedString &other) = default;
VyLocalizedString::VyLocalizedString(VyLocalizedString &&other) noexcept = default;
VyLocalizedString &VyLocalizedString::operator=(const VyLocalizedString &other) = default;
VyLocalizedString::~VyLocalizedString() = default;

bool VyLocalizedString::isEmpty() const
{
    return vyReadData(d).text.isEmpty();
}

VyLocalizedString VyLocalizedString::subs(const QString &a, int fieldWidth, QChar fillChar) const
{
    return withArgument(QStringLiteral("%1").arg(a, fieldWidth, fillChar));
}

VyLocalizedString VyLocalizedString::subs(int a, int fieldWidth, int base, QChar fillChar) const
{
    return subs(qlonglong(a), fieldWidth, base, fillChar);
}

VyLocalizedString VyLocalizedString::subs(uint a, int fieldWidth, int base, QChar fillChar) const
{
    return subs(qulonglong(a), fieldWidth, base, fillChar);
}

VyLocalizedString VyLocalizedString::subs(qlonglong a, int fieldWidth, int base, QChar fillChar) const
{
    return withArgument(QStringLiteral("%1").arg(a, fieldWidth, base, fillChar));
}

VyLocalizedString VyLocalizedString::subs(qulonglong a, int fieldWidth, int base, QChar fillChar) const
{
    return withArgument(QStringLiteral("%1").arg(a, fieldWidth, base, fillChar));
}

VyLocalizedString VyLocalizedString::subs(double a, int fieldWidth, char format, int precision, QChar fillChar) const
{
    return withArgument(QStringLiteral("%1").arg(a, fieldWidth, format, precision, fillChar));
}

VyLocalizedString VyLocalizedString::withArgument(const QString &formatted) const
{
    VyLocalizedString result(*this);
    vyWriteData(result.d).arguments.append(formatted);
    return result;
}

QString VyLocalizedString::toString() const
{
    const VyLocalizedStringPrivate &data = vyReadData(d);
    if (data.text.isEmpty()) {
        return QString();
    }
    return substitute(translate(effectiveDomain(data.domain), data.context, data.text, data.plural, data.number),
                      data.arguments);
}

QString VyLocalizedString::removeAcceleratorMarker(const QString &label)
{
    QString result;
    result.reserve(label.size());
    const int length = label.size();
    for (int i = 0; i < length; ++i) {
        const QChar c = label.at(i);
        if (c != QLatin1Char('&') || i + 1 == length) {
            result += c; // a trailing "&" marks nothing and stays
            continue;
        }
        const QChar next = label.at(i + 1);
        if (next == QLatin1Char('&')) {
            result += c; // "&&" is a literal ampersand
            ++i;
        } else if (isCjkMarker(label, i)) {
            result.chop(1); // the "(" already copied
            while (result.endsWith(QLatin1Char(' '))) {
                result.chop(1);
            }
            i += 2; // skip the key and ")"
        } else if (next.isSpace()) {
            result += c; // "Rock & Roll": an ampersand before a blank is text
        }
        // else: the marker itself is dropped, the marked character follows
    }
    return result;
}

QByteArray VyLocalizedString::applicationDomain()
{
    DomainRegistry &registry = domainRegistry();
    QMutexLocker locker(&registry.mutex);
    return registry.applicationDomain;
}

void VyLocalizedString::setApplicationDomain(const QByteArray &domain)
{
    DomainRegistry &registry = domainRegistry();
    QMutexLocker locker(&registry.mutex);
    registry.applicationDomain = domain;
}

void VyLocalizedString::bindDomain(const QByteArray &domain, const QString &localeDir)
{
    if (domain.isEmpty()) {
        return;
    }
    DomainRegistry &registry = domainRegistry();
    QMutexLocker locker(&registry.mutex);
    bindLocked(registry, domain, QFile::encodeName(QDir(localeDir).absolutePath()));
}

QStringList VyLocalizedString::languages()
{
    return qEnvironmentVariable("LANGUAGE").split(QLatin1Char(':'), Qt::SkipEmptyParts);
}

void VyLocalizedString::setLanguages(const QStringList &languages)
{
    {
        DomainRegistry &registry = domainRegistry();
        QMutexLocker locker(&registry.mutex);
        if (languages.isEmpty()) {
            qunsetenv("LANGUAGE");
        } else {
            if (messagesLocaleIgnoresLanguage()) {
                std::setlocale(LC_MESSAGES, "C.UTF-8");
            }
            qputenv("LANGUAGE", languages.join(QLatin1Char(':')).toUtf8());
        }
        ++_nl_msg_cat_cntr;
    }
    if (QCoreApplication::instance()) {
        QEvent change(QEvent::LanguageChange);
        QCoreApplication::sendEvent(QCoreApplication::instance(), &change);
    }
}

VyLocalizedString vyi18nd(const char *domain, const char *text)
{
    return VyLocalizedString(domain, nullptr, text);
}

VyLocalizedString vyi18ndc(const char *domain, const char *context, const char *text)
{
    return VyLocalizedString(domain, context, text);
}

VyLocalizedString vyi18ndp(const char *domain, const char *singular, const char *plural, qint64 n)
{
    return VyLocalizedString(domain, nullptr, singular, plural, n);
}

VyLocalizedString vyi18ndcp(const char *domain, const char *context, const char *singular, const char *plural, qint64 n)
{
    return VyLocalizedString(domain, context, singular, plural, n);
}
