// SPDX-FileCopyrightText: 2026 The VyPrefPanes developers
// SPDX-License-Identifier: MIT

#pragma once

#include "vyplatform_export.h"

#include <QList>
#include <QScopedPointer>
#include <QStringList>

class QTextCodec;
class VyCharsetsPrivate;

/**
 * \brief The text encodings Qt offers, grouped by the writing systems they serve.
 *
 * One process-wide object, charsets(), safe to use from any thread. Encoding names are
 * the codec names of QTextCodec; lookups by name ignore letter case and accept the usual
 * aliases ("latin1", "utf8", "cp1252"...). Script titles are translated when asked for.
 *
 * Built with Qt 6 the codecs are those of QTextCodec in the Qt 5 Compatibility module
 * (Core5Compat). Like Qt 5's, it takes its codecs from ICU where Qt was built with ICU, as
 * on Debian 12: Qt 6.4 there knows the same names as Qt 5.15, and the lists below are the
 * same with either. A Qt without ICU knows only the codecs Qt carries itself (the Unicode
 * encodings, most ISO-8859 and windows-125x code pages, KOI8 and the larger East Asian
 * ones); the names it lacks are left out of the lists on either version.
 */
class VYPLATFORM_EXPORT VyCharsets
{
public:
    /** The process-wide object. */
    static VyCharsets *charsets();

    /**
     * One list per writing system, in menu order (Arabic, Baltic, ..., Western European,
     * then Other): entry 0 is the translated script title, the others are that script's
     * encoding names. Every name is known to QTextCodec::codecForName(); each appears once.
     * Codecs without a MIB number of their own (ICU gives "windows-949", the common Korean
     * encoding, and the "x-mac-" ones the MIB 0) are listed too: tell codecs apart by name.
     */
    QList<QStringList> encodingsByScript() const;
    /** Every encoding as "Script ( name )", in the order of encodingsByScript(). */
    QStringList descriptiveEncodingNames() const;
    /** "Western European ( ISO-8859-1 )" for "latin1"; empty for a name no codec has. */
    QString descriptionForEncoding(const QString &encoding) const;
    /** The encoding name inside a descriptive name ("ISO-8859-1"); a plain name itself. */
    QString encodingForName(const QString &descriptiveName) const;

    /** The codec called \a name (null when there is none); \a ok tells which. */
    QTextCodec *codecForName(const QString &name, bool &ok) const;
    QTextCodec *codecForName(const QString &name) const;

private:
    VyCharsets();
    ~VyCharsets();
    Q_DISABLE_COPY(VyCharsets)
    friend class VyCharsetsPrivate;
    QScopedPointer<VyCharsetsPrivate> d_ptr;
    Q_DECLARE_PRIVATE(VyCharsets)
};
