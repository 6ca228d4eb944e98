// SPDX-FileCopyrightText: 2026 The VyPrefPanes developers
// SPDX-License-Identifier: MIT

#include "vyencodingprober.h"
#include "vycharsets_p.h"

#include <vylocalizedstring.h>

#include <QTextCodec>

#include <uchardet/uchardet.h>

#include <algorithm>
#include <memory>

namespace
{
// The detector's verdict is settled long before this; the rest is only decoded.
constexpr int sampleLimit = 1 << 20;
// Below this the verdict is refreshed after every feed, above it when the sample doubled.
constexpr int smallSample = 4096;
constexpr int longestBom = 4;

constexpr float bomConfidence = 1.0f;
constexpr float detectorConfidence = 0.9f;
constexpr float asciiConfidence = 0.5f;
constexpr float fallbackConfidence = 0.3f;

// Arabic is 2 and WesternEuropean 15 among the prober types, so their distance, 13, must equal the
// index of WesternEuropean in the Script enum. Only the ends are compared; the order between them
// has to be kept alike by hand in both enums.
static_assert(VyEncodingProber::WesternEuropean - VyEncodingProber::Arabic == VyCharsetsPrivate::WesternEuropean,
              "one prober type per script, in the same order");

struct UchardetDeleter
{
    void operator()(uchardet_t detector) const { uchardet_delete(detector); }
};

// The script a prober type looks for, or -1 for None and Universal.
int scriptOfType(VyEncodingProber::ProberType type)
{
    if (type < VyEncodingProber::Arabic || type > VyEncodingProber::WesternEuropean) {
        return -1;
    }
    return type - VyEncodingProber::Arabic;
}

QByteArray encodingOfBom(const QByteArray &head)
{
    // The UTF-32 test comes first because FF FE 00 00 also starts with the UTF-16 mark FF FE. The
    // literals with zero bytes need QByteArrayLiteral, which keeps their full length; as a plain C
    // string 00 00 FE FF would be empty and match every input.
    if (head.startsWith(QByteArrayLiteral("\xFF\xFE\x00\x00"))
        || head.startsWith(QByteArrayLiteral("\x00\x00\xFE\xFF"))) {
        return QByteArrayLiteral("UTF-32");
    }
    if (head.startsWith("\xEF\xBB\xBF")) {
        return QByteArrayLiteral("UTF-8");
    }
    if (head.startsWith("\xFF\xFE") || head.startsWith("\xFE\xFF")) {
        return QByteArrayLiteral("UTF-16");
    }
    return QByteArray();
}

// Text has no control characters but line breaks and tabs, and nothing undecodable (ICU
// single-byte codecs substitute U+001A, the others U+FFFD).
bool isCleanText(const QString &text)
{
    return std::none_of(text.cbegin(), text.cend(), [](QChar c) {
        const ushort u = c.unicode();
        const bool control = u < 0x20 && u != '\t' && u != '\n' && u != '\r' && u != '\f';
        return control || (u >= 0x7f && u < 0xa0) || u == QChar::ReplacementCharacter;
    });
}
} // namespace

// Keeps the fed bytes apart from the answer drawn from them. take() only stores and sets dirty;
// evaluate() is const and fills the mutable members on the first question after that. Even the
// const getters of VyEncodingProber therefore write here, without a lock, so calls on one object
// must not overlap between threads.
class VyEncodingProberPrivate
{
public:
    explicit VyEncodingProberPrivate(VyEncodingProber::ProberType proberType)
        : type(proberType)
    {
        restart();
    }

    void restart();
    void take(const QByteArray &data);
    void evaluate() const;
    QByteArray detectorVerdict() const;
    void answer(VyEncodingProber::ProberState state, const QByteArray &name, float level) const;

    VyEncodingProber::ProberType type;
    QByteArray head;
    QByteArray sample;
    qint64 fed = 0;
    // Whether every byte fed decodes cleanly in the common encoding of the script.
    QTextCodec *fallback = nullptr;
    // Carries a character cut in two by the end of one piece over to the next feed.
    std::unique_ptr<QTextCodec::ConverterState> fallbackState;
    bool fallbackClean = true;

    // Answers for the bytes fed so far, worked out when asked for.
    mutable bool dirty = true;
    mutable VyEncodingProber::ProberState state = VyEncodingProber::Probing;
    mutable QByteArray encoding;
    mutable float confidence = 0;
    mutable QByteArray verdict;
    mutable int verdictSampleSize = -1;
};

// Reads type, so that has to be set beforehand. The old state, encoding and confidence may stay,
// since dirty makes evaluate() overwrite them before they are read.
void VyEncodingProberPrivate::restart()
{
    head.clear();
    sample.clear();
    fed = 0;
    const int script = scriptOfType(type);
    fallback = script >= 0 ? VyCharsetsPrivate::instance()->commonCodec(script) : nullptr;
    fallbackState = std::make_unique<QTextCodec::ConverterState>();
    // Types without a common codec start as unclean, which keeps take() and evaluate() from using
    // a null fallback.
    fallbackClean = fallback != nullptr;
    dirty = true;
    verdict.clear();
    verdictSampleSize = -1;
}

void VyEncodingProberPrivate::take(const QByteArray &data)
{
    if (data.isEmpty()) {
        return;
    }
    fed += data.size();
    // The mark may arrive in pieces: after a first feed of 1 byte the next one adds at most 3.
    if (head.size() < longestBom) {
        head += data.left(longestBom - head.size());
    }
    if (sample.size() < sampleLimit) {
        sample += data.left(sampleLimit - sample.size());
    }
    // One bad piece settles this until restart(), and decoding stops from then on. Until then
    // every piece is decoded, also past the end of the sample.
    if (fallbackClean) {
        const QString text = fallback->toUnicode(data.constData(), data.size(), fallbackState.get());
        fallbackClean = fallbackState->invalidChars == 0 && isCleanText(text);
    }
    dirty = true;
}

QByteArray VyEncodingProberPrivate::detectorVerdict() const
{
    const int size = sample.size();
    // With a verdict from 5000 bytes, a sample of 6000 keeps it and one of 10000 renews it, so
    // many small feeds do not each rescan the sample. The starting value -1 lets any first sample
    // through, and reaching sampleLimit gives one last run.
    const bool grown = size <= smallSample || size >= 2 * verdictSampleSize || size == sampleLimit;
    if (size != verdictSampleSize && grown) {
        // A fresh detector each time: once told that the data ended, one would ignore
        // what came after.
        const std::unique_ptr<uchardet, UchardetDeleter> detector(uchardet_new());
        // uchardet returns 0 on success, and its charset is only final after uchardet_data_end().
        // An undecided detector gives an empty name.
        if (detector && uchardet_handle_data(detector.get(), sample.constData(), size_t(size)) == 0) {
            uchardet_data_end(detector.get());
            verdict = QByteArray(uchardet_get_charset(detector.get()));
        } else {
            verdict.clear();
        }
        verdictSampleSize = size;
    }
    return verdict;
}

void VyEncodingProberPrivate::answer(VyEncodingProber::ProberState newState, const QByteArray &name, float level) const
{
    state = newState;
    encoding = name;
    confidence = level;
}

void VyEncodingProberPrivate::evaluate() const
{
    if (!dirty) {
        return;
    }
    dirty = false;
    if (type == VyEncodingProber::None || fed == 0) {
        answer(VyEncodingProber::Probing, QByteArray(), 0);
        return;
    }
    // The mark outranks the type: a Greek prober also answers UTF-8 for text that starts with EF
    // BB BF.
    const QByteArray bom = encodingOfBom(head);
    if (!bom.isEmpty()) {
        answer(VyEncodingProber::FoundIt, bom, bomConfidence);
        return;
    }
    const QByteArray guess = detectorVerdict();
    const bool ascii = guess == "ASCII";
    const int script = scriptOfType(type);
    if (script < 0) {
        // Plain ASCII reads the same in UTF-8, the encoding of choice for new text.
        QTextCodec *codec =
            ascii ? QTextCodec::codecForMib(106) : VyCharsets::charsets()->codecForName(QString::fromLatin1(guess));
        if (codec) {
            answer(VyEncodingProber::FoundIt, codec->name(), ascii ? asciiConfidence : detectorConfidence);
        } else {
            answer(VyEncodingProber::NotMe, QByteArray(), 0);
        }
        return;
    }
    QTextCodec *codec = ascii ? nullptr : VyCharsets::charsets()->codecForName(QString::fromLatin1(guess));
    // A Cyrillic prober has script 5: the guess windows-1252 belongs to another script and is
    // refused, and windows-1251 is answered with 0.3 if all bytes decoded cleanly. ASCII points to
    // no script, so it skips this test and gets the fallback with 0.5.
    if (codec && VyCharsetsPrivate::instance()->scriptOf(codec) == script) {
        answer(VyEncodingProber::FoundIt, codec->name(), detectorConfidence);
    } else if (fallbackClean) {
        answer(VyEncodingProber::FoundIt, fallback->name(), ascii ? asciiConfidence : fallbackConfidence);
    } else {
        answer(VyEncodingProber::NotMe, QByteArray(), 0);
    }
}

VyEncodingProber::VyEncodingProber(ProberType type, QObject *parent)
    : QObject(parent)
    , d_ptr(new VyEncodingProberPrivate(type))
{ }

VyEncodingProber::~VyEncodingProber() = default;

void VyEncodingProber::reset()
{
    Q_D(VyEncodingProber);
    d->restart();
}

VyEncodingProber::ProberState VyEncodingProber::feed(const QByteArray &data)
{
    Q_D(VyEncodingProber);
    d->take(data);
    return state();
}

VyEncodingProber::ProberState VyEncodingProber::state() const
{
    Q_D(const VyEncodingProber);
    d->evaluate();
    return d->state;
}

QByteArray VyEncodingProber::encoding() const
{
    Q_D(const VyEncodingProber);
    d->evaluate();
    return d->encoding;
}

float VyEncodingProber::confidence() const
{
    Q_D(const VyEncodingProber);
    d->evaluate();
    return d->confidence;
}

VyEncodingProber::ProberType VyEncodingProber::proberType() const
{
    Q_D(const VyEncodingProber);
    return d->type;
}

void VyEncodingProber::setProberType(ProberType type)
{
    Q_D(VyEncodingProber);
    // The type goes first because restart() picks the fallback codec from it.
    d->type = type;
    d->restart();
}

VyEncodingProber::ProberType VyEncodingProber::proberTypeForName(const QString &name)
{
    if (name.isEmpty()) {
        return None;
    }
    // The English title is compared as well as the translated one, so a stored English name is
    // found under any interface language. The comparison minds letter case. The name of None
    // matches nothing here but ends in the same result below.
    for (int type = Universal; type <= WesternEuropean; ++type) {
        const int script = scriptOfType(ProberType(type));
        const QString untranslated =
            script >= 0 ? VyCharsetsPrivate::untranslatedTitle(script) : QStringLiteral("Universal");
        if (name == untranslated || name == nameForProberType(ProberType(type))) {
            return ProberType(type);
        }
    }
    return None;
}

QString VyEncodingProber::nameForProberType(ProberType type)
{
    const int script = scriptOfType(type);
    if (script >= 0) {
        return VyCharsetsPrivate::title(script);
    }
    if (type == Universal) {
        return vyi18ndc("vyprefpanes5", "@item Text encoding detection", "Universal").toString();
    }
    return vyi18ndc("vyprefpanes5", "@item Text encoding detection", "Disabled").toString();
}
