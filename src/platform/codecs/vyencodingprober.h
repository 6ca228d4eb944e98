// SPDX-FileCopyrightText: 2026 The VyPrefPanes developers
// SPDX-License-Identifier: MIT

#pragma once

#include "vyplatform_export.h"

#include <QByteArray>
#include <QObject>
#include <QScopedPointer>

class VyEncodingProberPrivate;

/**
 * \brief Guesses the text encoding of a stream of bytes.
 *
 * Feed the bytes (in as many pieces as convenient), then ask state(), encoding() and
 * confidence(); the answers always describe all the bytes fed so far. A byte order mark
 * at the start decides at once. Otherwise a statistical detector looks at the first
 * mebibyte: the Universal type takes its answer as it is; a script type accepts it only
 * when that encoding belongs to the script, and else falls back to the script's most
 * common encoding as long as every byte fed decodes cleanly in it.
 */
class VYPLATFORM_EXPORT VyEncodingProber : public QObject
{
    Q_OBJECT
public:
    /** What to look for: any encoding, or the encodings of one writing system. */
    enum ProberType {
        None = 0, ///< no detection
        Universal = 1, ///< any encoding
        Arabic, ///< the Arabic encodings
        Baltic, ///< the Baltic encodings
        CentralEuropean, ///< the Central European encodings
        ChineseSimplified, ///< the Simplified Chinese encodings
        ChineseTraditional, ///< the Traditional Chinese encodings
        Cyrillic, ///< the Cyrillic encodings
        Greek, ///< the Greek encodings
        Hebrew, ///< the Hebrew encodings
        Japanese, ///< the Japanese encodings
        Korean, ///< the Korean encodings
        Thai, ///< the Thai encodings
        Turkish, ///< the Turkish encodings
        Unicode, ///< the Unicode encodings
        WesternEuropean ///< the Western European encodings
    };
    Q_ENUM(ProberType)

    /** Where the detection stands. */
    enum ProberState {
        FoundIt, ///< encoding() names the answer
        NotMe, ///< the bytes are in no encoding this type looks for
        Probing ///< no bytes yet
    };
    Q_ENUM(ProberState)

    explicit VyEncodingProber(ProberType type = Universal, QObject *parent = nullptr);
    ~VyEncodingProber() override;

    /** Forgets the bytes fed so far. */
    void reset();
    /** Adds \a data to the bytes examined; returns the state for all bytes fed so far. */
    ProberState feed(const QByteArray &data);
    ProberState state() const;
    /** The codec name of the answer (QTextCodec knows it); empty unless state() is FoundIt. */
    QByteArray encoding() const;
    /**
     * How sure the answer is, from 0 to 1: 1 for a byte order mark, 0.9 for the detector's
     * own answer, 0.5 for text that is plain ASCII, 0.3 for the script's fallback, 0 without
     * an answer.
     */
    float confidence() const;

    ProberType proberType() const;
    /** Changes what to look for; the bytes fed so far are forgotten. */
    void setProberType(ProberType type);

    /** The type whose name (translated or not) is \a name, as nameForProberType() gives; None for others. */
    static ProberType proberTypeForName(const QString &name);
    /** The translated name of \a type: the script title of the script types. */
    static QString nameForProberType(ProberType type);

private:
    Q_DISABLE_COPY(VyEncodingProber)
    QScopedPointer<VyEncodingProberPrivate> d_ptr;
    Q_DECLARE_PRIVATE(VyEncodingProber)
};
