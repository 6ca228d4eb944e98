// SPDX-FileCopyrightText: 2026 The VyPrefPanes developers
// SPDX-License-Identifier: MIT

#include "vycharsets.h"
#include "vycharsets_p.h"

#include <vylocalizedstring.h>

#include <QSet>
#include <QTextCodec>

#include <algorithm>
#include <iterator>

// Marks a source text with its context for extraction; it is translated when asked for.
#define VY_I18NC_NOOP(context, text) context, text

namespace
{
struct ScriptInfo
{
    const char *context;
    const char *title;
    // The encoding most texts of the script use; the prober falls back to it.
    const char *common;
    // Candidate names in menu order; those QTextCodec does not know are left out.
    const char *encodings[10];
};

// clang-format off
const ScriptInfo scriptTable[] = {
    {VY_I18NC_NOOP("@item Text character set", "Arabic"), "windows-1256",
        {"ISO-8859-6", "windows-1256", "IBM864"}},
    {VY_I18NC_NOOP("@item Text character set", "Baltic"), "windows-1257",
        {"ISO-8859-4", "ISO-8859-13", "windows-1257", "IBM775"}},
    {VY_I18NC_NOOP("@item Text character set", "Central European"), "windows-1250",
        {"ISO-8859-2", "ISO-8859-3", "ISO-8859-10", "ISO-8859-16", "windows-1250", "IBM852", "x-mac-centraleurroman"}},
    {VY_I18NC_NOOP("@item Text character set", "Chinese Simplified"), "GB18030",
        {"GB18030", "GBK", "GB2312", "HZ-GB-2312", "ISO-2022-CN"}},
    {VY_I18NC_NOOP("@item Text character set", "Chinese Traditional"), "Big5",
        {"Big5", "Big5-HKSCS"}},
    {VY_I18NC_NOOP("@item Text character set", "Cyrillic"), "windows-1251",
        {"ISO-8859-5", "KOI8-R", "KOI8-U", "windows-1251", "IBM855", "IBM866", "x-mac-cyrillic"}},
    {VY_I18NC_NOOP("@item Text character set", "Greek"), "ISO-8859-7",
        {"ISO-8859-7", "windows-1253", "IBM869", "x-mac-greek"}},
    {VY_I18NC_NOOP("@item Text character set", "Hebrew"), "windows-1255",
        {"ISO-8859-8", "windows-1255", "IBM862"}},
    {VY_I18NC_NOOP("@item Text character set", "Japanese"), "Shift_JIS",
        {"EUC-JP", "ISO-2022-JP", "Shift_JIS"}},
    {VY_I18NC_NOOP("@item Text character set", "Korean"), "EUC-KR",
        {"EUC-KR", "ISO-2022-KR"}},
    {VY_I18NC_NOOP("@item Text character set", "Thai"), "TIS-620",
        {"TIS-620", "IBM-Thai"}},
    {VY_I18NC_NOOP("@item Text character set", "Turkish"), "windows-1254",
        {"ISO-8859-9", "windows-1254", "IBM857", "x-mac-turkish"}},
    {VY_I18NC_NOOP("@item Text character set", "Unicode"), "UTF-8",
        {"UTF-8", "UTF-16", "UTF-16BE", "UTF-16LE", "UTF-32", "UTF-32BE", "UTF-32LE", "UTF-7"}},
    {VY_I18NC_NOOP("@item Text character set", "Western European"), "windows-1252",
        {"ISO-8859-1", "ISO-8859-15", "ISO-8859-14", "windows-1252", "IBM850", "IBM00858", "IBM437",
         "macintosh", "hp-roman8"}},
    {VY_I18NC_NOOP("@item Text character set", "Other"), nullptr, {}},
};
// clang-format on
static_assert(std::size(scriptTable) == VyCharsetsPrivate::ScriptCount, "one row per script");

// Names some codec builds lack, mapped to a codec every build has.
struct Alias
{
    const char *name;
    const char *codec;
};
const Alias aliasTable[] = {
    { "cp949", "windows-949" },   { "uhc", "windows-949" },     { "euc-kr", "windows-949" },
    { "iso-8859-11", "TIS-620" }, { "windows-874", "TIS-620" }, { "utf8", "UTF-8" },
    { "latin1", "ISO-8859-1" },   { "cp1252", "windows-1252" }, { "ascii", "US-ASCII" },
};

bool isPlainAscii(const QString &name)
{
    return std::all_of(name.cbegin(), name.cend(), [](QChar c) { return c.unicode() > 0x20 && c.unicode() < 0x7f; });
}

// Whether the MIB of \a codec leads back to a codec of the same name. Some codec builds
// give codecs without a MIB of their own the MIB 0, which then names whichever of them was
// made first: those are told apart by their names.
bool hasOwnMib(const QTextCodec *codec)
{
    if (codec->mibEnum() <= 0) {
        return false;
    }
    const QTextCodec *byMib = QTextCodec::codecForMib(codec->mibEnum());
    return byMib && byMib->name() == codec->name();
}

// Some codec builds hold several objects for one codec (one per alias): every lookup
// returns the one its MIB gives, or its name where it has no MIB of its own, so codecs
// compare equal by pointer.
QTextCodec *canonical(QTextCodec *codec)
{
    if (!codec) {
        return nullptr;
    }
    QTextCodec *byKey =
        hasOwnMib(codec) ? QTextCodec::codecForMib(codec->mibEnum()) : QTextCodec::codecForName(codec->name());
    return byKey ? byKey : codec;
}

QTextCodec *lookUp(const QString &name)
{
    const QString trimmed = name.trimmed();
    if (trimmed.isEmpty() || !isPlainAscii(trimmed)) {
        return nullptr;
    }
    if (QTextCodec *codec = QTextCodec::codecForName(trimmed.toLatin1())) {
        return canonical(codec);
    }
    for (const Alias &alias : aliasTable) {
        if (trimmed.compare(QLatin1String(alias.name), Qt::CaseInsensitive) == 0) {
            return canonical(QTextCodec::codecForName(alias.codec));
        }
    }
    return nullptr;
}

QString describe(int script, const QString &encoding)
{
    return VyCharsetsPrivate::title(script) + QStringLiteral(" ( ") + encoding + QStringLiteral(" )");
}
} // namespace

VyCharsetsPrivate::VyCharsetsPrivate()
    : names(ScriptCount)
    , codecs(ScriptCount)
    , common(ScriptCount, nullptr)
{
    QSet<QTextCodec *> listed;
    const auto add = [&](int script, QTextCodec *codec) {
        if (codec && !listed.contains(codec)) {
            listed.insert(codec);
            names[script].append(QString::fromLatin1(codec->name()));
            codecs[script].append(codec);
        }
    };
    for (int script = 0; script < Other; ++script) {
        for (const char *name : scriptTable[script].encodings) {
            if (name) {
                add(script, lookUp(QLatin1String(name)));
            }
        }
        common[script] = lookUp(QLatin1String(scriptTable[script].common));
    }
    // What is left of Qt's codecs goes to Other, sorted by name. Several MIBs may share
    // one codec. The codecs without a MIB of their own that ICU offers are in the table
    // above: finding others would mean making every codec under each of its many names.
    QVector<QTextCodec *> others;
    const QList<int> mibs = QTextCodec::availableMibs();
    for (int mib : mibs) {
        QTextCodec *codec = canonical(QTextCodec::codecForMib(mib));
        if (codec && !listed.contains(codec) && !others.contains(codec)) {
            others.append(codec);
        }
    }
    std::sort(others.begin(), others.end(), [](QTextCodec *a, QTextCodec *b) {
        return QString::fromLatin1(a->name()).compare(QString::fromLatin1(b->name()), Qt::CaseInsensitive) < 0;
    });
    for (QTextCodec *codec : qAsConst(others)) {
        add(Other, codec);
    }
}

const VyCharsetsPrivate *VyCharsetsPrivate::instance()
{
    return VyCharsets::charsets()->d_func();
}

QString VyCharsetsPrivate::title(int script)
{
    return vyi18ndc("vyprefpanes5", scriptTable[script].context, scriptTable[script].title).toString();
}

QString VyCharsetsPrivate::untranslatedTitle(int script)
{
    return QString::fromLatin1(scriptTable[script].title);
}

int VyCharsetsPrivate::scriptOf(const QTextCodec *codec) const
{
    auto *key = const_cast<QTextCodec *>(codec);
    for (int script = 0; script < Other; ++script) {
        if (codecs.at(script).contains(key)) {
            return script;
        }
    }
    return Other;
}

QTextCodec *VyCharsetsPrivate::commonCodec(int script) const
{
    return common.value(script);
}

VyCharsets::VyCharsets()
    : d_ptr(new VyCharsetsPrivate)
{ }

VyCharsets::~VyCharsets() = default;

VyCharsets *VyCharsets::charsets()
{
    static VyCharsets instance;
    return &instance;
}

QList<QStringList> VyCharsets::encodingsByScript() const
{
    Q_D(const VyCharsets);
    QList<QStringList> result;
    for (int script = 0; script < VyCharsetsPrivate::ScriptCount; ++script) {
        if (!d->names.at(script).isEmpty()) {
            result.append(QStringList(VyCharsetsPrivate::title(script)) + d->names.at(script));
        }
    }
    return result;
}

QStringList VyCharsets::descriptiveEncodingNames() const
{
    Q_D(const VyCharsets);
    QStringList result;
    for (int script = 0; script < VyCharsetsPrivate::ScriptCount; ++script) {
        for (const QString &name : d->names.at(script)) {
            result.append(describe(script, name));
        }
    }
    return result;
}

QString VyCharsets::descriptionForEncoding(const QString &encoding) const
{
    Q_D(const VyCharsets);
    QTextCodec *codec = lookUp(encoding);
    if (!codec) {
        return QString();
    }
    return describe(d->scriptOf(codec), QString::fromLatin1(codec->name()));
}

QString VyCharsets::encodingForName(const QString &descriptiveName) const
{
    // The title may hold parentheses of its own: the name is in the last pair.
    const int open = descriptiveName.lastIndexOf(QLatin1Char('('));
    const int close = descriptiveName.lastIndexOf(QLatin1Char(')'));
    if (open < 0 || close < open) {
        return descriptiveName.trimmed();
    }
    return descriptiveName.mid(open + 1, close - open - 1).trimmed();
}

QTextCodec *VyCharsets::codecForName(const QString &name, bool &ok) const
{
    QTextCodec *codec = lookUp(name);
    ok = codec != nullptr;
    return codec;
}

QTextCodec *VyCharsets::codecForName(const QString &name) const
{
    return lookUp(name);
}
