// SPDX-FileCopyrightText: 2026 The VyPrefPanes developers
// SPDX-License-Identifier: MIT

// Splits arbitrary text as a tips file: never crashes or hangs, every tip is cleaned
// (one trailing line feed, no leading one, no line feed runs), and nested tips stay
// within their bound.
#include <vytipdatabase_p.h>

#include <QString>

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QString text = QString::fromUtf8(reinterpret_cast<const char *>(data), int(size));
    const QStringList tips = VyTipDatabasePrivate::splitTips(text);
    qint64 held = 0;
    for (const QString &tip : tips) {
        held += tip.size();
        if (tip.isEmpty() || !tip.endsWith(QLatin1Char('\n')) || tip.startsWith(QLatin1Char('\n'))
            || tip.contains(QLatin1String("\n\n"))) {
            __builtin_trap();
        }
    }
    if (held > VyTipDatabasePrivate::maximumTipText) {
        __builtin_trap();
    }
    return 0;
}
