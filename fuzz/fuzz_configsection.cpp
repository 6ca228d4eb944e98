// SPDX-FileCopyrightText: 2026 The VyPrefPanes developers
// SPDX-License-Identifier: MIT

// Picks the first section of a group out of arbitrary bytes as a read of one group's entry
// does: the same lines however the bytes come in chunks, no line of another group, and the
// section parse agrees with the whole parser on the lines picked.
#include <vyconfigparser_p.h>
#include <vyconfigsectionscanner_p.h>

#include <cstddef>
#include <cstdint>

namespace
{
/** What the scanner picks of \a bytes for \a group, fed in chunks of \a chunkSize. */
QByteArray picked(const QByteArray &bytes, const QString &group, int chunkSize)
{
    VyConfigSectionScanner scanner(group);
    bool more = true;
    for (int at = 0; more && at < bytes.size(); at += chunkSize) {
        more = scanner.take(bytes.constData() + at, qMin(chunkSize, int(bytes.size()) - at));
    }
    if (more) {
        scanner.finish();
    }
    return scanner.bytes();
}

/** The stored values of \a entries by key and translation, in file order. */
QStringList valuesOf(const VyConfigEntryTable &entries)
{
    QStringList values;
    for (int position = 0; position < entries.end(); ++position) {
        if (entries.isLive(position)) {
            values.append(entries.keyAt(position) + QLatin1Char('=') + entries.at(position).value.toString());
        }
    }
    return values;
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    if (size == 0) {
        return 0;
    }
    // The first byte picks the chunk size; the group is the whole parse's first one.
    const int chunkSize = 1 + data[0] % 16;
    const QByteArray bytes = QByteArray::fromRawData(reinterpret_cast<const char *>(data) + 1, int(size - 1));
    VyConfigData whole;
    vyParseConfig(bytes, whole, 0, false, QStringLiteral("fuzz"));
    const QStringList groups = whole.childGroups(QString());
    const QString group = groups.isEmpty() ? QStringLiteral("G") : groups.first();

    const QByteArray section = picked(bytes, group, int(bytes.size()) + 1);
    if (picked(bytes, group, chunkSize) != section) {
        __builtin_trap();
    }
    VyConfigData reparsed;
    vyParseConfig(section, reparsed, 0, false, QStringLiteral("fuzz"));
    const QStringList pickedGroups = reparsed.childGroups(QString());
    if (pickedGroups.size() > 1 || (pickedGroups.size() == 1 && pickedGroups.first() != group)) {
        __builtin_trap();
    }
    VyConfigGroupData alone;
    vyParseConfigSection(section, alone, QStringLiteral("fuzz"), 0);
    const VyConfigGroupData *parsed = reparsed.group(group);
    if (valuesOf(alone.entries) != (parsed ? valuesOf(parsed->entries) : QStringList())) {
        __builtin_trap();
    }
    return 0;
}
