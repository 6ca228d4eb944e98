// SPDX-FileCopyrightText: 2026 The VyPrefPanes developers
// SPDX-License-Identifier: MIT

#include "vyconfigvalue_p.h"

#include "vyconfigfolders_p.h"

#include <vyqtcompat_p.h>

#include <QColor>
#include <QDateTime>
#include <QFont>
#include <QLocale>
#include <QPoint>
#include <QRect>
#include <QSize>
#include <QUrl>

#include <limits>
#include <type_traits>

namespace
{
/**
 * The C locale with QString's number parsing rules (no group separators), for reading
 * string views: QStringView's own toInt() and toDouble() copy the text first in Qt 5.
 */
const QLocale &cLocale()
{
    // Built once, on first use. Rejecting group separators makes "1,234" fail as a number instead
    // of reading as 1234.
    static const QLocale locale = [] {
        QLocale c = QLocale::c();
        c.setNumberOptions(QLocale::OmitGroupSeparator | QLocale::RejectGroupSeparator);
        return c;
    }();
    return locale;
}

const QChar backslash(QLatin1Char('\\'));
const QChar comma(QLatin1Char(','));

// Returns 0 to 15, or -1 for anything but an ASCII hex digit.
int hexValue(QChar c)
{
    const ushort u = c.unicode();
    if (u >= '0' && u <= '9') {
        return u - '0';
    }
    if (u >= 'a' && u <= 'f') {
        return u - 'a' + 10;
    }
    if (u >= 'A' && u <= 'F') {
        return u - 'A' + 10;
    }
    return -1;
}

/** The byte of "\xHH" at \a i (pointing at the backslash), or -1. */
int hexEscape(const QString &text, int i)
{
    // All four characters of the escape must lie inside the text. "\x1f" gives 1 * 16 + 15 = 31.
    if (i + 3 >= text.size() || text.at(i + 1) != QLatin1Char('x')) {
        return -1;
    }
    const int high = hexValue(text.at(i + 2));
    const int low = hexValue(text.at(i + 3));
    return high < 0 || low < 0 ? -1 : high * 16 + low;
}

// Padded to two digits because hexEscape() reads exactly two: 11 becomes "\x0b". The argument must
// not exceed 255.
QString hexCode(uint byte)
{
    return QStringLiteral("\\x") + QString::number(byte, 16).rightJustified(2, QLatin1Char('0'));
}

// A null character means that the code is no one-letter escape; decode() then tries "\xHH".
QChar simpleEscape(QChar code)
{
    switch (code.unicode()) {
    case '\\':
        return backslash;
    case 's':
        return QLatin1Char(' ');
    case 't':
        return QLatin1Char('\t');
    case 'n':
        return QLatin1Char('\n');
    case 'r':
        return QLatin1Char('\r');
    case ',':
        return comma;
    default:
        return QChar();
    }
}

/** Decodes the escapes of a stored value; with \a bytes, "\xHH" gives raw bytes there. */
QString decode(const QString &stored, QByteArray *bytes)
{
    QString run;
    run.reserve(stored.size());
    // Text collected so far has to reach the byte array before a raw byte does, or the order would
    // be lost. Without a byte array this does nothing and the text stays in run.
    const auto flush = [&] {
        if (bytes) {
            *bytes += run.toUtf8();
            run.clear();
        }
    };
    const int size = stored.size();
    for (int i = 0; i < size; ++i) {
        const QChar c = stored.at(i);
        // A backslash at the very end has nothing to escape and is kept as text.
        if (c != backslash || i + 1 == size) {
            run += c;
            continue;
        }
        const QChar decoded = simpleEscape(stored.at(i + 1));
        if (!decoded.isNull()) {
            run += decoded;
            ++i;
            continue;
        }
        // When this fails only the backslash is added, and the next round takes the character
        // after it as ordinary text, so "\q" stays "\q".
        const int byte = hexEscape(stored, i);
        if (byte < 0) {
            // An unknown escape stays as written.
            run += c;
        } else if (bytes) {
            flush();
            *bytes += char(byte);
            i += 3;
        } else {
            // Without a byte array the number is a code point from U+0000 to U+00FF: "\xe9" gives
            // U+00E9. The jump by 3, with the loop's own step, passes the four characters.
            run += QChar(byte);
            i += 3;
        }
    }
    // With a byte array the returned string is empty, as the result has gone into the array.
    flush();
    return run;
}

// Only the space needs this test: escape() writes tabs, line ends, form feeds and vertical tabs as
// escapes wherever they stand.
bool isOuterBlank(QChar c)
{
    return c == QLatin1Char(' ');
}

/** The common case of a number, up to nine ASCII digits, read without the locale machinery. */
bool readPlainDigits(QStringView text, int *value)
{
    // Nine digits reach at most 999999999, which an int of 32 bits holds, so the sum below cannot
    // overflow. Longer texts and signs are left to the locale.
    if (text.isEmpty() || text.size() > 9) {
        return false;
    }
    int number = 0;
    for (const QChar c : text) {
        // Characters below '0' wrap round to large values, so the one comparison rejects both
        // sides of the digit range.
        const ushort digit = ushort(c.unicode() - '0');
        if (digit > 9) {
            return false;
        }
        number = number * 10 + digit;
    }
    *value = number;
    return true;
}

/** Calls \a visit with each comma-separated part of \a text until it returns false. */
template<typename Visit>
void visitParts(QStringView text, Visit visit)
{
    // The part after the last comma is visited even when it is empty: "1,2," has three parts, and
    // an empty text has one empty part.
    qsizetype start = 0;
    for (;;) {
        const qsizetype end = text.indexOf(comma, start);
        if (!visit(end < 0 ? text.mid(start) : text.mid(start, end - start)) || end < 0) {
            return;
        }
        start = end + 1;
    }
}

/** Exactly \a count comma-separated numbers, each read by \a read. */
template<typename Number>
QVector<Number> numberList(QStringView text, int count, Number (*read)(QStringView, bool *), bool *ok)
{
    QVector<Number> values;
    // Stops at the first part that fails, so a later good one cannot set ok again, and at one
    // number too many: for a count of 2, "1,2,3" ends with three values and fails. The list may be
    // short or long on failure, so callers check ok before they index it.
    visitParts(text, [&](QStringView part) {
        values.append(read(part, ok));
        return *ok && values.size() <= count;
    });
    *ok = *ok && values.size() == count;
    return values;
}

QVector<int> integers(QStringView text, int count, bool *ok)
{
    return numberList(text, count, VyConfigValue::toInt, ok);
}

QVector<double> numbers(QStringView text, int count, bool *ok)
{
    return numberList(text, count, VyConfigValue::toDouble, ok);
}

/** "R,G,B" or "R,G,B,A", every channel 0-255. */
QColor colorFromChannels(QStringView text, bool *ok)
{
    // Alpha starts at 255, so three channels give an opaque color.
    int channels[4] = { 0, 0, 0, 255 };
    int count = 0;
    visitParts(text, [&](QStringView part) {
        // A fifth part becomes -1 without being read, which fails the range check and keeps the
        // index inside the array.
        const int channel = count < 4 ? VyConfigValue::toInt(part, ok) : -1;
        *ok = *ok && channel >= 0 && channel <= 255;
        if (*ok) {
            channels[count++] = channel;
        }
        return *ok;
    });
    *ok = *ok && count >= 3;
    return *ok ? QColor(channels[0], channels[1], channels[2], channels[3]) : QColor();
}

/**
 * \a text equals the lower-case \a word, ASCII letters in any case. No other character
 * lowercases to a letter of the bool words, so this is the same as comparing toLower().
 */
bool equalsIgnoringAsciiCase(QStringView text, QLatin1String word)
{
    // Equal lengths are what keeps both indexes in range below.
    if (text.size() != word.size()) {
        return false;
    }
    for (int i = 0; i < word.size(); ++i) {
        ushort c = text[i].unicode();
        if (c >= 'A' && c <= 'Z') {
            c = ushort(c + ('a' - 'A'));
        }
        if (c != uchar(word[i].toLatin1())) {
            return false;
        }
    }
    return true;
}

// The numbers are written in the C locale, whose decimal mark is a point, so a comma can only be a
// separator here.
QString joinNumbers(std::initializer_list<double> values)
{
    QStringList parts;
    for (double value : values) {
        parts.append(VyConfigValue::fromDouble(value));
    }
    return parts.join(comma);
}

// Tries ISO 8601 first, then six integers: "2026,3,1,12,30,0" is 1 March 2026, 12:30:00 local
// time. Numbers that form no real date give an invalid result, which the caller tests for.
QDateTime dateTimeFromText(const QString &text)
{
    QDateTime dateTime = QDateTime::fromString(text, Qt::ISODateWithMs);
    if (dateTime.isValid()) {
        return dateTime;
    }
    bool ok = false;
    const QVector<int> parts = integers(text, 6, &ok);
    if (ok) {
        dateTime = QDateTime(QDate(parts[0], parts[1], parts[2]), QTime(parts[3], parts[4], parts[5]));
    }
    return dateTime;
}

QDate dateFromText(const QString &text)
{
    QDate date = QDate::fromString(text, Qt::ISODate);
    bool ok = false;
    // With a valid ISO date nothing more is read and ok stays false, so the date is not replaced.
    // Otherwise "2026,3,1" is accepted as year, month and day.
    const QVector<int> parts = date.isValid() ? QVector<int>() : integers(text, 3, &ok);
    if (ok) {
        date = QDate(parts[0], parts[1], parts[2]);
    }
    return date;
}

QString bytesForStorage(const QByteArray &bytes)
{
    QString text;
    for (int i = 0; i < bytes.size(); ++i) {
        const uchar byte = uchar(bytes.at(i));
        // Escaping just the outermost space on each side is enough: trimming stops at the
        // backslash or at the 's', so further spaces next to it survive.
        const bool outer = i == 0 || i == bytes.size() - 1;
        if (byte == '\\') {
            text += QStringLiteral("\\\\");
        } else if (byte == ' ' && outer) {
            // Bytes outside printable ASCII are written one by one as "\xHH", so bytes that are
            // not valid UTF-8 keep their exact values when decode() fills a byte array.
            text += QStringLiteral("\\s");
        } else if (byte < 0x20 || byte >= 0x7f) {
            text += hexCode(byte);
        } else {
            text += QLatin1Char(char(byte));
        }
    }
    return text;
}

/** True when \a text is an integer that \a Integer holds. */
template<typename Integer>
bool fitsIn(QStringView text)
{
    bool ok = false;
    // The number is read in the widest type of the same signedness and then compared, so nothing
    // is narrowed before the check. Text that is no integer gives false as well, and so does "-1"
    // for an unsigned type.
    if (std::is_signed<Integer>::value) {
        const qlonglong number = cLocale().toLongLong(text.trimmed(), &ok);
        return ok && number >= std::numeric_limits<Integer>::min() && number <= std::numeric_limits<Integer>::max();
    }
    const qulonglong number = cLocale().toULongLong(text.trimmed(), &ok);
    return ok && number <= std::numeric_limits<Integer>::max();
}

/** False when \a text is a number outside the range of the integer type \a type (QVariant would wrap it). */
bool fitsIntegerType(QStringView text, int type)
{
    switch (type) {
    case QMetaType::Char:
        return fitsIn<char>(text);
    case QMetaType::SChar:
        return fitsIn<signed char>(text);
    case QMetaType::UChar:
        return fitsIn<uchar>(text);
    case QMetaType::Short:
        return fitsIn<short>(text);
    case QMetaType::UShort:
        return fitsIn<ushort>(text);
    case QMetaType::Long:
        return fitsIn<long>(text);
    case QMetaType::ULong:
        return fitsIn<ulong>(text);
    default:
        break;
    }
    if (QMetaType(type).flags() & QMetaType::IsEnumeration) {
        // The enumeration's underlying type is unknown: any value its width holds, signed or not.
        switch (QMetaType(type).sizeOf()) {
        case 1:
            return fitsIn<qint8>(text) || fitsIn<quint8>(text);
        case 2:
            return fitsIn<qint16>(text) || fitsIn<quint16>(text);
        // Both readings of four bytes count: -1 and 4294967295 pass, 4294967296 does not.
        case 4:
            return fitsIn<qint32>(text) || fitsIn<quint32>(text);
        default:
            // Other widths are held to the signed 64-bit range, because numberFromText() takes
            // enumerations through LongLong.
            return fitsIn<qint64>(text);
        }
    }
    // Types not named above get no range check here; the conversion in numberFromText() decides
    // about them.
    return true;
}

// The fallback for types that neither Geometry nor scalarFromText() knows. The range is checked
// before converting, and each failure returns the default.
QVariant numberFromText(const QString &text, int type, const QVariant &aDefault)
{
    if (!fitsIntegerType(text, type)) {
        return aDefault;
    }
    QVariant value(text.trimmed());
    // An enumeration is read as a number first and then converted to its type, the reverse of the
    // step in fromVariant().
    if (QMetaType(type).flags() & QMetaType::IsEnumeration) {
        if (!VyQtCompat::convert(value, QMetaType::LongLong)) {
            return aDefault;
        }
    }
    return VyQtCompat::convert(value, type) ? value : aDefault;
}
/**
 * Sizes, points and rectangles, stored as their numbers joined by commas: whole numbers
 * for the integer types. One place for both directions of every geometry type.
 */
struct Geometry
{
    // How many numbers the stored text must have.
    int count = 0;
    // Integral types are read with toInt(), so "1.5,2" is refused for a QSize and accepted for a
    // QSizeF.
    bool integral = false;

    /** The form of \a type; count 0 for a type that is no geometry. */
    static Geometry of(int type)
    {
        switch (type) {
        case QMetaType::QSize:
        case QMetaType::QPoint:
            return { 2, true };
        case QMetaType::QSizeF:
        case QMetaType::QPointF:
            return { 2, false };
        case QMetaType::QRect:
            return { 4, true };
        case QMetaType::QRectF:
            return { 4, false };
        default:
            return {};
        }
    }

    // Meant for types with a count above 0 in of(): whatever is not a size or a point is treated
    // as a rectangle. Integer types go through their floating-point forms so that one path writes
    // them all.
    static QString toText(const QVariant &value)
    {
        switch (value.userType()) {
        case QMetaType::QSize:
        case QMetaType::QSizeF: {
            const QSizeF size = value.toSizeF();
            return joinNumbers({ size.width(), size.height() });
        }
        case QMetaType::QPoint:
        case QMetaType::QPointF: {
            const QPointF point = value.toPointF();
            return joinNumbers({ point.x(), point.y() });
        }
        default: {
            const QRectF rect = value.toRectF();
            return joinNumbers({ rect.x(), rect.y(), rect.width(), rect.height() });
        }
        }
    }

    QVariant fromText(const QString &text, int type, bool *ok) const
    {
        QVector<double> n;
        if (integral) {
            const QVector<int> parts = integers(text, count, ok);
            // A double holds each 32-bit integer exactly, so the casts back to int below lose
            // nothing.
            n = QVector<double>(parts.cbegin(), parts.cend());
        } else {
            n = numbers(text, count, ok);
        }
        // This must come before the switch: after a failure n may have fewer than count numbers.
        if (!*ok) {
            return QVariant();
        }
        switch (type) {
        case QMetaType::QSize:
            return QSize(int(n[0]), int(n[1]));
        case QMetaType::QSizeF:
            return QSizeF(n[0], n[1]);
        case QMetaType::QPoint:
            return QPoint(int(n[0]), int(n[1]));
        case QMetaType::QPointF:
            return QPointF(n[0], n[1]);
        case QMetaType::QRect:
            return QRect(int(n[0]), int(n[1]), int(n[2]), int(n[3]));
        default:
            return QRectF(n[0], n[1], n[2], n[3]);
        }
    }
};

/** Values kept as text, bytes or lists; false for any other type. */
bool textualFromStored(const QString &stored, int type, QVariant *value)
{
    // Works on the stored text, escapes and all. Unescaping before splitList() would turn "\,"
    // into a separator, and "\xHH" has to become raw bytes for a byte array. A default without a
    // type reads as a string.
    switch (type) {
    case QMetaType::UnknownType:
    case QMetaType::QString:
        *value = VyConfigValue::unescape(stored);
        return true;
    case QMetaType::QByteArray: {
        QByteArray bytes;
        decode(stored, &bytes);
        *value = bytes;
        return true;
    }
    case QMetaType::QStringList:
        *value = VyConfigValue::splitList(stored);
        return true;
    // The items come back as strings whatever types they were stored from: "1,2" gives "1" and
    // "2".
    case QMetaType::QVariantList: {
        QVariantList items;
        const QStringList texts = VyConfigValue::splitList(stored);
        for (const QString &text : texts) {
            items.append(text);
        }
        *value = items;
        return true;
    }
    default:
        return false;
    }
}

/** Bools, the common numbers, colors, fonts, dates and URLs; false for any other type. */
bool scalarFromText(const QString &text, int type, QVariant *value, bool *ok)
{
    // Two answers are given: the return value tells whether the type is handled here, ok whether
    // the text could be read. After a failure the value may hold anything, and toVariant() drops
    // it.
    switch (type) {
    case QMetaType::Bool:
        *value = VyConfigValue::toBool(text, ok);
        return true;
    case QMetaType::Int:
        *value = VyConfigValue::toInt(text, ok);
        return true;
    case QMetaType::UInt: {
        // Read wide and compared before narrowing: "4294967296" would wrap to 0 as a 32-bit uint,
        // so ok is false for it.
        const qulonglong number = cLocale().toULongLong(text.trimmed(), ok);
        *ok = *ok && number <= std::numeric_limits<uint>::max();
        *value = uint(number);
        return true;
    }
    case QMetaType::LongLong:
        *value = text.trimmed().toLongLong(ok);
        return true;
    case QMetaType::ULongLong:
        *value = text.trimmed().toULongLong(ok);
        return true;
    case QMetaType::Double:
        *value = VyConfigValue::toDouble(text, ok);
        return true;
    case QMetaType::Float:
        *value = text.trimmed().toFloat(ok);
        return true;
    case QMetaType::QColor:
        *value = VyConfigValue::toColor(text, ok);
        return true;
    case QMetaType::QFont: {
        QFont font;
        *ok = !text.trimmed().isEmpty() && font.fromString(text);
        *value = font;
        return true;
    }
    case QMetaType::QDateTime: {
        const QDateTime dateTime = dateTimeFromText(text.trimmed());
        *ok = dateTime.isValid();
        *value = dateTime;
        return true;
    }
    case QMetaType::QDate: {
        const QDate date = dateFromText(text.trimmed());
        *ok = date.isValid();
        *value = date;
        return true;
    }
    case QMetaType::QTime: {
        const QTime time = QTime::fromString(text.trimmed(), Qt::ISODateWithMs);
        *ok = time.isValid();
        *value = time;
        return true;
    }
    case QMetaType::QUrl: {
        const QUrl url(text.trimmed());
        *ok = url.isValid() && !url.isEmpty();
        *value = url;
        return true;
    }
    default:
        return false;
    }
}
/** True when \a path starts with the "~" that stands for the home folder: "~" or "~/...". */
bool startsWithHomeTilde(const QString &path)
{
    // "~name/..." does not match and stays ordinary text.
    return path.startsWith(QLatin1Char('~')) && (path.size() == 1 || path.at(1) == QLatin1Char('/'));
}

} // namespace

namespace VyConfigValue
{
// Outer spaces become "\s" because trimming the line would remove them: " a b " is stored as "\sa
// b\s". Commas are left alone; joinList() escapes them for lists.
QString escape(const QString &text)
{
    QString stored;
    stored.reserve(text.size());
    const int size = text.size();
    int leading = 0;
    while (leading < size && isOuterBlank(text.at(leading))) {
        ++leading;
    }
    int trailing = size;
    // Stopping at leading keeps a text of nothing but spaces from being counted twice; each of its
    // spaces is then below leading and is escaped.
    while (trailing > leading && isOuterBlank(text.at(trailing - 1))) {
        --trailing;
    }
    for (int i = 0; i < size; ++i) {
        const QChar c = text.at(i);
        switch (c.unicode()) {
        case '\\':
            stored += QStringLiteral("\\\\");
            break;
        case '\n':
            stored += QStringLiteral("\\n");
            break;
        case '\t':
            stored += QStringLiteral("\\t");
            break;
        case '\r':
            stored += QStringLiteral("\\r");
            break;
        // These two have no one-letter code, yet the line syntax counts them as blanks, so they
        // are written as "\x0c" and "\x0b".
        case '\f':
        case '\v':
            stored += hexCode(c.unicode());
            break;
        case ' ':
            if (i < leading || i >= trailing) {
                stored += QStringLiteral("\\s");
                break;
            }
            Q_FALLTHROUGH();
        default:
            stored += c;
        }
    }
    return stored;
}

QString unescape(const QString &stored)
{
    // Most of the work is spared when there is no backslash: the string is returned as it is,
    // sharing its characters.
    if (!stored.contains(backslash)) {
        return stored;
    }
    return decode(stored, nullptr);
}

QString joinList(const QStringList &items)
{
    QString stored;
    for (const QString &item : items) {
        // The commas are escaped after escape() has run, or it would double the new backslash.
        // {"a,b", "c"} becomes "a\,b,c".
        stored += escape(item).replace(comma, QStringLiteral("\\,")) + comma;
    }
    // The last comma ends the list; it is kept only after an empty item.
    if (!items.isEmpty() && !items.last().isEmpty()) {
        stored.chop(1);
    }
    return stored;
}

QStringList splitList(const QString &stored)
{
    QStringList items;
    if (stored.isEmpty()) {
        return items;
    }
    int start = 0;
    const int size = stored.size();
    for (int i = 0; i < size; ++i) {
        const QChar c = stored.at(i);
        // Skips the character after a backslash, so "\," does not split, while in "\\," the pair
        // is passed and the comma does.
        if (c == backslash) {
            ++i;
        } else if (c == comma) {
            // Each item is unescaped only after the split, since that step turns "\," into a plain
            // comma.
            items.append(unescape(stored.mid(start, i - start)));
            start = i + 1;
        }
    }
    // A comma at the end closes the last item and opens no other: "a," gives just "a".
    if (start < size) {
        items.append(unescape(stored.mid(start)));
    }
    return items;
}

QString expandPath(const QString &path)
{
    QString expanded;
    const int size = path.size();
    int i = 0;
    // "$~" is how pathForStorage() writes a leading "~" that is meant literally. It is tested
    // first, as the loop below would leave both characters in place.
    if (path.startsWith(QLatin1String("$~"))) {
        expanded = QStringLiteral("~");
        i = 2;
    } else if (startsWithHomeTilde(path)) {
        expanded = VyConfigFolders::home();
        i = 1;
    }
    for (; i < size; ++i) {
        const QChar c = path.at(i);
        // A '$' that introduces nothing is copied: at the end of the path, before an unclosed '{',
        // or before a character that cannot be in a name.
        if (c != QLatin1Char('$') || i + 1 == size) {
            expanded += c;
            continue;
        }
        const QChar next = path.at(i + 1);
        if (next == QLatin1Char('$')) {
            expanded += c;
            ++i;
            continue;
        }
        int nameStart = i + 1;
        int nameEnd = nameStart;
        // The index of the last character of the reference; the loop's own step then moves past
        // it. In "${X}/a" it is 3, the closing brace, and copying goes on at the slash.
        int resume = 0;
        if (next == QLatin1Char('{')) {
            const int close = path.indexOf(QLatin1Char('}'), i + 2);
            if (close < 0) {
                expanded += c;
                continue;
            }
            nameStart = i + 2;
            nameEnd = close;
            resume = close;
        } else {
            // The longest run counts as the name, so "$HOMEdir" asks for HOMEdir; "${HOME}dir"
            // separates the two.
            while (nameEnd < size && (path.at(nameEnd).isLetterOrNumber() || path.at(nameEnd) == QLatin1Char('_'))) {
                ++nameEnd;
            }
            if (nameEnd == nameStart) {
                expanded += c;
                continue;
            }
            resume = nameEnd - 1;
        }
        // HOME comes from the same source as "~", so both forms agree. Another variable that is
        // not set leaves nothing in the path, and inserted text is not expanded again.
        const QString name = path.mid(nameStart, nameEnd - nameStart);
        expanded += name == QLatin1String("HOME") ? VyConfigFolders::home()
                                                  : qEnvironmentVariable(name.toLocal8Bit().constData());
        i = resume;
    }
    return expanded;
}

QString pathForStorage(const QString &path)
{
    const QString home = VyConfigFolders::home();
    QString rest = path;
    QString prefix;
    // An empty home would match each absolute path, and "/" would turn the root folder into
    // "$HOME". The added slash keeps "/home/u2" from matching the home "/home/u".
    if (!home.isEmpty() && home != QLatin1String("/") && (path == home || path.startsWith(home + QLatin1Char('/')))) {
        prefix = QStringLiteral("$HOME");
        rest = path.mid(home.size());
    }
    // Done while the prefix is still separate, so the '$' of "$HOME" is not doubled: "/home/u/a$b"
    // gives "$HOME/a$$b".
    rest.replace(QLatin1Char('$'), QStringLiteral("$$"));
    // A path that names a file "~" would read back as the home folder.
    if (prefix.isEmpty() && startsWithHomeTilde(rest)) {
        prefix = QStringLiteral("$");
    }
    return prefix + rest;
}

// A word from neither list gives false with ok unset, so callers need ok to tell "no" from
// "maybe".
bool toBool(QStringView text, bool *ok)
{
    const QStringView word = text.trimmed();
    *ok = true;
    for (const char *truth : { "true", "on", "yes", "1" }) {
        if (equalsIgnoringAsciiCase(word, QLatin1String(truth))) {
            return true;
        }
    }
    for (const char *falsehood : { "false", "off", "no", "0" }) {
        if (equalsIgnoringAsciiCase(word, QLatin1String(falsehood))) {
            return false;
        }
    }
    *ok = false;
    return false;
}

int toInt(QStringView text, bool *ok)
{
    const QStringView trimmed = text.trimmed();
    int plain = 0;
    if (readPlainDigits(trimmed, &plain)) {
        *ok = true;
        return plain;
    }
    // Reached for signs, long texts and anything that is no number. Reading 64 bits first lets
    // 2147483648 be refused instead of wrapped; a failure returns 0.
    const qlonglong number = cLocale().toLongLong(trimmed, ok);
    *ok = *ok && number >= std::numeric_limits<int>::min() && number <= std::numeric_limits<int>::max();
    return *ok ? int(number) : 0;
}

double toDouble(QStringView text, bool *ok)
{
    return cLocale().toDouble(text.trimmed(), ok);
}

QColor toColor(QStringView text, bool *ok)
{
    const QStringView trimmed = text.trimmed();
    // A comma marks the channel form; anything else must be a color name or a "#" form that QColor
    // accepts. An empty text fails, so toVariant() gives the default for it.
    if (trimmed.contains(comma)) {
        return colorFromChannels(trimmed, ok);
    }
    *ok = !trimmed.isEmpty() && QColor::isValidColor(trimmed);
    QColor color;
    if (*ok) {
        color.setNamedColor(trimmed);
    }
    return color;
}

QString fromColor(const QColor &color)
{
    if (!color.isValid()) {
        return QString();
    }
    QString text =
        QString::number(color.red()) + comma + QString::number(color.green()) + comma + QString::number(color.blue());
    // Alpha is left out when opaque, which is what colorFromChannels() assumes for three channels.
    // Half-transparent red is "255,0,0,128".
    if (color.alpha() != 255) {
        text += comma + QString::number(color.alpha());
    }
    return text;
}

// Uses the fewest digits that still read back as the same double, so 0.1 is written "0.1".
QString fromDouble(double value)
{
    return QString::number(value, 'g', QLocale::FloatingPointShortest);
}

// The inverse of toVariant(), with the escapes already applied. ok becomes false only when the
// type has no conversion to a string; an invalid variant gives a null string and counts as
// success.
QString fromVariant(const QVariant &value, bool *ok)
{
    *ok = true;
    const int type = value.userType();
    switch (type) {
    case QMetaType::UnknownType:
        return QString();
    case QMetaType::QString:
        return escape(value.toString());
    case QMetaType::QByteArray:
        return bytesForStorage(value.toByteArray());
    case QMetaType::QStringList:
        return joinList(value.toStringList());
    case QMetaType::QVariantList:
        return joinList(value.toStringList());
    case QMetaType::Bool:
        return value.toBool() ? QStringLiteral("true") : QStringLiteral("false");
    case QMetaType::Double:
        return fromDouble(value.toDouble());
    case QMetaType::QColor:
        return fromColor(value.value<QColor>());
    case QMetaType::QFont:
        return escape(value.value<QFont>().toString());
    case QMetaType::QDateTime:
        return value.toDateTime().toString(Qt::ISODateWithMs);
    case QMetaType::QDate:
        return value.toDate().toString(Qt::ISODate);
    case QMetaType::QTime:
        return value.toTime().toString(Qt::ISODateWithMs);
    case QMetaType::QUrl:
        return escape(value.toUrl().toString());
    default:
        break;
    }
    if (Geometry::of(type).count > 0) {
        return Geometry::toText(value);
    }
    // The conversions work in place, hence the copy. An enumeration passes through a number so
    // that digits are stored, which numberFromText() expects.
    QVariant copy = value;
    if (QMetaType(type).flags() & QMetaType::IsEnumeration) {
        VyQtCompat::convert(copy, QMetaType::LongLong);
    }
    if (VyQtCompat::convert(copy, QMetaType::QString)) {
        return escape(copy.toString());
    }
    *ok = false;
    return QString();
}

// The type of the default selects how the text is read. Textual types get the stored form and do
// not fall back to the default; the others get the unescaped text and return the default when it
// cannot be read.
QVariant toVariant(const QString &stored, const QVariant &aDefault)
{
    const int type = aDefault.userType();
    QVariant value;
    if (textualFromStored(stored, type, &value)) {
        return value;
    }
    const QString text = unescape(stored);
    bool ok = false;
    const Geometry geometry = Geometry::of(type);
    if (geometry.count > 0) {
        value = geometry.fromText(text, type, &ok);
    } else if (!scalarFromText(text, type, &value, &ok)) {
        return numberFromText(text, type, aDefault);
    }
    return ok ? value : aDefault;
}
} // namespace VyConfigValue
