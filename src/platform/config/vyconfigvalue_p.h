// SPDX-FileCopyrightText: 2026 The VyPrefPanes developers
// SPDX-License-Identifier: MIT

#pragma once

//
//  W A R N I N G
//  -------------
//
// This file is not part of the VyPlatform API. It exists for the implementation of
// the configuration classes and may change from version to version without notice.
//

#include <QString>
#include <QStringList>
#include <QVariant>

#include <cstring>

class QColor;

/** The text forms of values in a configuration file. */
namespace VyConfigValue
{
/** The stored form of \a text: "\\", newlines, tabs and outer blanks escaped. */
QString escape(const QString &text);
/** The text of a stored value. */
QString unescape(const QString &stored);
/** The stored form of a list: items escaped and joined by commas, "\," inside items. */
QString joinList(const QStringList &items);
QStringList splitList(const QString &stored);

/** "$HOME", "${VAR}", "$VAR", "~/" and "$$" of a path expanded; a leading "$~" is a plain "~". */
QString expandPath(const QString &path);
/** The home folder replaced by "$HOME", other "$" doubled, a leading "~" or "~/" written "$~". */
QString pathForStorage(const QString &path);

/** True when \a stored holds a backslash, which starts an escape. */
inline bool hasEscape(const QString &stored)
{
    // Most values are short: four code units at a time beat the set-up of a vectorised
    // search. A lane of the word equals the backslash when it is zero after the xor.
    const quint64 backslashes = 0x005c005c005c005cull;
    const quint64 ones = 0x0001000100010001ull;
    const quint64 highBits = 0x8000800080008000ull;
    const QChar *chars = stored.constData();
    const qsizetype size = stored.size();
    qsizetype i = 0;
    for (; i + 4 <= size; i += 4) {
        quint64 word;
        std::memcpy(&word, chars + i, sizeof word);
        word ^= backslashes;
        if ((word - ones) & ~word & highBits) {
            return true;
        }
    }
    for (; i < size; ++i) {
        if (chars[i] == QLatin1Char('\\')) {
            return true;
        }
    }
    return false;
}

/**
 * The text of a stored value; with \a expand, its variables and "~/" expanded. Inline: it
 * is on the path of every read.
 */
inline QString textOf(QString stored, bool expand)
{
    // Most values hold no escape: then the stored string is the text, without a copy.
    QString text = hasEscape(stored) ? unescape(stored) : std::move(stored);
    if (expand) {
        return expandPath(text);
    }
    return text;
}

// The readers below take the text of a value (escapes decoded), ignore blanks around
// it and set \a ok to whether it was readable; they never allocate.

/** true/false, on/off, yes/no, 1/0 in any case. */
bool toBool(QStringView text, bool *ok);
/** A decimal int in the C locale; out of range is unreadable. */
int toInt(QStringView text, bool *ok);
/** A number in the C locale. */
double toDouble(QStringView text, bool *ok);
/** "R,G,B", "R,G,B,A" (0-255), "#RRGGBB" and the other '#' and named forms of QColor. */
QColor toColor(QStringView text, bool *ok);
QString fromColor(const QColor &color);
QString fromDouble(double value);

/** The stored form of \a value; \a ok false when its type has no text form. */
QString fromVariant(const QVariant &value, bool *ok);
/** \a stored converted to the type of \a aDefault, or \a aDefault when it does not convert. */
QVariant toVariant(const QString &stored, const QVariant &aDefault);
} // namespace VyConfigValue
