// SPDX-FileCopyrightText: 2026 The VyPrefPanes developers
// SPDX-License-Identifier: MIT

// Parses arbitrary bytes as a configuration file and reads every value in the typed
// forms: never crashes or hangs, and a rewrite without changes gives the same bytes.
#include <vyconfigparser_p.h>
#include <vyconfigrewriter_p.h>
#include <vyconfigvalue_p.h>

#include <QColor>
#include <QDateTime>
#include <QRect>

#include <cstddef>
#include <cstdint>

// Drives the parser, the group lookups, the value conversions and the rewriter with one input. The
// parsed tree is walked node by node, and the untouched bytes then go through the rewriter for
// comparison. A crash, a sanitizer report or the trap at the end is what marks an input as
// failing.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    // Wraps the fuzzer's buffer without copying it, so the bytes are valid only during this call.
    const QByteArray bytes = QByteArray::fromRawData(reinterpret_cast<const char *>(data), int(size));
    VyConfigData config;
    vyParseConfig(bytes, config, 0, false, QStringLiteral("fuzz"));
    config.resolveTranslations({ QStringLiteral("de_DE"), QStringLiteral("de") });
    config.childGroups(QString());

    const QVariant defaults[] = { QVariant(QString()), QVariant(QStringList()), QVariant(false),
                                  QVariant(0),         QVariant(0.0),           QVariant(QColor()),
                                  QVariant(QRect()),   QVariant(QDateTime()),   QVariant(QByteArray()),
                                  QVariant(0u) };
    for (int node = 0; node < config.tree.size(); ++node) {
        const QString path = config.tree.path(node);
        config.childGroups(path);
        config.groupExists(path);
        // A node's index in the tree is also its index in the groups.
        const VyConfigEntryTable &entries = config.groups[size_t(node)].entries;
        const QStringList keys = entries.keys();
        for (const QString &key : keys) {
            const QString stored = entries.find(key)->value.toString();
            for (const QVariant &aDefault : defaults) {
                VyConfigValue::toVariant(stored, aDefault);
            }
            VyConfigValue::expandPath(VyConfigValue::unescape(stored));
        }
    }

    // An empty journal asks for no change, so any differing byte is a rewriter error.
    if (vyRewriteConfig(bytes, VyConfigJournal()) != bytes) {
        __builtin_trap();
    }
    return 0;
}
