// SPDX-FileCopyrightText: 2026 The VyPrefPanes developers
// SPDX-License-Identifier: MIT

#pragma once

//
//  W A R N I N G
//  -------------
//
// This file is not part of the VyPlatform API. It exists purely as an
// implementation detail and may change from version to version without notice.
//

#include <vycharsets.h>

#include <QString>
#include <QVector>

class QTextCodec;

/**
 * \brief The writing systems of VyCharsets and the encodings of each, resolved once.
 *
 * Immutable after construction, so every thread may read it.
 */
class VyCharsetsPrivate
{
public:
    // In menu order; Other collects what no script claims.
    enum Script {
        Arabic,
        Baltic,
        CentralEuropean,
        ChineseSimplified,
        ChineseTraditional,
        Cyrillic,
        Greek,
        Hebrew,
        Japanese,
        Korean,
        Thai,
        Turkish,
        Unicode,
        WesternEuropean,
        Other,
        ScriptCount
    };

    VyCharsetsPrivate();

    static const VyCharsetsPrivate *instance();

    /** The translated title of \a script. */
    static QString title(int script);
    /** The English title of \a script, as written in the sources. */
    static QString untranslatedTitle(int script);
    /** The script whose list holds \a codec; Other for any other codec or null. */
    int scriptOf(const QTextCodec *codec) const;
    /** The encoding most texts of \a script use; null for Other. */
    QTextCodec *commonCodec(int script) const;

    // Encoding names (QTextCodec::name()) of each script, in menu order.
    QVector<QStringList> names;
    // The codecs of each script, parallel to names.
    QVector<QVector<QTextCodec *>> codecs;
    QVector<QTextCodec *> common;
};
