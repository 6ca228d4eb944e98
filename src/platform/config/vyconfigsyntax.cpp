// SPDX-FileCopyrightText: 2026 The VyPrefPanes developers
// SPDX-License-Identifier: MIT

#include "vyconfigsyntax_p.h"

namespace VyConfigSyntax
{
namespace
{
// Flags are only switched on here, so several "[$...]" suffixes of an entry add up; parseLine()
// clears them beforehand. "[$ie]" sets both, and other letters are ignored.
void parseFlags(const char *begin, const char *end, ParsedLine &line)
{
    // begin points at '$'
    for (const char *p = begin + 1; p < end; ++p) {
        if (*p == 'i') {
            line.immutable = true;
        } else if (*p == 'e') {
            line.expand = true;
        }
    }
}
} // namespace

// Expects a trimmed range. The kind starts as BadHeader, so each early return rejects the line,
// and it becomes Header only once the parts have used up the whole range.
void parseHeader(const char *begin, const char *end, ParsedLine &line)
{
    line.kind = LineKind::BadHeader;
    line.group.clear();
    bool hasPart = false;
    const char *p = begin;
    while (p < end) {
        if (*p != '[') {
            return;
        }
        const char *close = static_cast<const char *>(std::memchr(p + 1, ']', size_t(end - p - 1)));
        if (!close) {
            return;
        }
        const char *partBegin = p + 1;
        // A flag part must come last: "[A][$i]" is an immutable group, "[$i]" alone locks the
        // file, and "[$i][A]" and a lone "[$e]" are bad headers.
        if (close > partBegin && *partBegin == '$') {
            if (close + 1 != end) {
                return;
            }
            parseFlags(partBegin, close, line);
            line.kind = hasPart ? LineKind::Header : LineKind::FileImmutable;
            if (!hasPart && !line.immutable) {
                line.kind = LineKind::BadHeader;
            }
            return;
        }
        // Empty names, and names holding the nesting separator, could not be written back.
        if (close == partBegin || std::memchr(partBegin, 0x1d, size_t(close - partBegin))) {
            return;
        }
        if (hasPart) {
            line.group += vyConfigGroupSeparator();
        }
        line.group += utf8(partBegin, close);
        hasPart = true;
        p = close + 1;
    }
    line.kind = LineKind::Header;
}

namespace
{
void parseEntry(const char *begin, const char *end, ParsedLine &line)
{
    line.kind = LineKind::Malformed;
    // The first '=' splits the line, so a value may hold more of them.
    const char *equals = static_cast<const char *>(std::memchr(begin, '=', size_t(end - begin)));
    if (!equals) {
        return;
    }
    const char *keyBegin = begin;
    const char *keyEnd = equals;
    trim(keyBegin, keyEnd);
    // Suffixes are cut from the right: "Name[de][$e]" gives expand, then the locale "de", then the
    // key "Name". A second locale ends the loop and stays in the key, as does an empty "[]".
    while (keyEnd - keyBegin >= 3 && keyEnd[-1] == ']') {
        const char *open = keyEnd - 2;
        while (open > keyBegin && *open != '[' && *open != ']') {
            --open;
        }
        if (*open != '[' || open == keyEnd - 2) {
            break;
        }
        if (open[1] == '$') {
            parseFlags(open + 1, keyEnd - 1, line);
        } else if (!line.hasLocale()) {
            line.localeBegin = open + 1;
            line.localeEnd = keyEnd - 1;
        } else {
            break;
        }
        keyEnd = open;
        trim(keyBegin, keyEnd);
    }
    if (keyEnd == keyBegin) {
        return;
    }
    line.keyBegin = keyBegin;
    line.keyEnd = keyEnd;
    line.valueBegin = equals + 1;
    line.valueEnd = end;
    trim(line.valueBegin, line.valueEnd);
    line.kind = LineKind::Entry;
}
} // namespace

// Flags and locale are reset because the parsers below only set them. Key and value ranges of an
// earlier line stay in place, so they mean something only when the kind is Entry.
void parseLine(const char *begin, const char *end, ParsedLine &line)
{
    line.immutable = false;
    line.expand = false;
    line.localeBegin = nullptr;
    line.localeEnd = nullptr;
    trim(begin, end);
    if (begin == end || *begin == '#') {
        line.kind = LineKind::Ignorable;
    } else if (*begin == '[') {
        parseHeader(begin, end, line);
    } else {
        parseEntry(begin, end, line);
    }
}

// "[$i]" after a section has started counts as NoGroup, like a header that does not parse: it ends
// the current group without opening another.
HeaderRole headerRole(const ParsedLine &line, bool sectionStarted)
{
    if (line.kind == LineKind::Header) {
        return HeaderRole::Group;
    }
    return line.kind == LineKind::FileImmutable && !sectionStarted ? HeaderRole::FileImmutable : HeaderRole::NoGroup;
}
} // namespace VyConfigSyntax
