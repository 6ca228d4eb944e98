// SPDX-FileCopyrightText: 2026 The VyPrefPanes developers
// SPDX-License-Identifier: MIT

// Parses arbitrary bytes, writes every entry found into a new file, parses that again:
// the same groups, keys (in order), values, translations and path marks.
#include <vyconfigparser_p.h>
#include <vyconfigrewriter_p.h>

#include <cstddef>
#include <cstdint>

namespace
{
/** Calls \a visit with the locale and stored value of each translation of the key at \a position. */
template<typename Visit>
void forEachTranslation(const VyConfigEntryTable &entries, int position, Visit visit)
{
    // The links chain the translations as positions in the same table, and a negative link ends
    // the chain. The locale follows the key and one separator character: for the key "Name", of
    // size 4, it is read from index 5, and a closing character, if there were one, would stay in
    // it.
    const int keySize = entries.keyAt(position).size();
    for (int t = entries.at(position).link; t >= 0; t = entries.at(t).link) {
        visit(entries.keyAt(t).mid(keySize + 1), entries.at(t).value.toString());
    }
}

// Turns a parsed configuration into a journal that recreates it, going through groups and keys in
// their stored order so that the order can be compared afterwards.
VyConfigJournal everything(const VyConfigData &config)
{
    VyConfigJournal journal;
    for (int node = 0; node < config.tree.size(); ++node) {
        const QString path = config.tree.path(node);
        const VyConfigEntryTable &entries = config.groups[size_t(node)].entries;
        const QStringList keys = entries.keys();
        for (const QString &key : keys) {
            const int position = entries.indexOf(key);
            const VyConfigEntry &entry = entries.at(position);
            VyConfigChange change;
            change.key = key;
            change.expand = entry.flags & VyConfigEntry::Expand;
            // A key may have translations but no plain value; then only the translations are
            // recorded. The plain value has to go first, while the change's locale is still unset,
            // because the same object is reused below and keeps its key and expand mark.
            if (entry.flags & VyConfigEntry::HasValue) {
                change.value = entry.value.toString();
                journal.record(path, change);
            }
            forEachTranslation(entries, position, [&](const QString &locale, const QString &value) {
                change.locale = locale;
                change.value = value;
                journal.record(path, change);
            });
        }
    }
    return journal;
}

// Collects into a hash, so the order of the translations does not count in the comparison. The key
// must be in the table, as its position is used unchecked.
QHash<QString, QString> translations(const VyConfigEntryTable &entries, const QString &key)
{
    QHash<QString, QString> byLocale;
    forEachTranslation(entries, entries.indexOf(key),
                       [&](const QString &locale, const QString &value) { byLocale.insert(locale, value); });
    return byLocale;
}

bool sameGroup(const VyConfigEntryTable &a, const VyConfigEntryTable &b)
{
    const quint8 compared = VyConfigEntry::HasValue | VyConfigEntry::Expand;
    const QStringList keys = a.keys();
    // Compares the lists in order. Equal lists also guarantee that both lookups below find their
    // key, so the pointers need no null check.
    if (keys != b.keys()) {
        return false;
    }
    for (const QString &key : keys) {
        const VyConfigEntry *x = a.find(key);
        const VyConfigEntry *y = b.find(key);
        if ((x->flags & compared) != (y->flags & compared) || x->value.toString() != y->value.toString()
            || translations(a, key) != translations(b, key)) {
            return false;
        }
    }
    return true;
}

// Groups without entries are left out of the count because they add nothing to the journal and so
// cannot reappear.
int nonEmptyGroups(const VyConfigData &config)
{
    int count = 0;
    for (const VyConfigGroupData &group : config.groups) {
        count += group.entries.isEmpty() ? 0 : 1;
    }
    return count;
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    VyConfigData first;
    vyParseConfig(QByteArray::fromRawData(reinterpret_cast<const char *>(data), int(size)), first, 0, false,
                  QStringLiteral("fuzz"));
    // Starting from empty bytes, the output is built from the journal alone.
    const QByteArray written = vyRewriteConfig(QByteArray(), everything(first));
    VyConfigData second;
    vyParseConfig(written, second, 0, false, QStringLiteral("fuzz"));

    // The loop below looks only for the first parse's groups in the second; equal counts also rule
    // out extra ones. With three groups, one of them empty, both counts must be 2.
    if (nonEmptyGroups(first) != nonEmptyGroups(second)) {
        __builtin_trap();
    }
    for (int node = 0; node < first.tree.size(); ++node) {
        const VyConfigEntryTable &entries = first.groups[size_t(node)].entries;
        if (entries.isEmpty()) {
            continue;
        }
        // Looked up by path, since node numbers may differ between the two parses.
        const VyConfigGroupData *copy = second.group(first.tree.path(node));
        if (!copy || !sameGroup(entries, copy->entries)) {
            __builtin_trap();
        }
    }
    return 0;
}
