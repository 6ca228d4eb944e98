// Parses arbitrary bytes, writes every entry found into a new file, parses that again:
// the same groups, keys (in order), values, translations and path marks.
#include <vyconfigdata_p.h>

#include <cstddef>
#include <cstdint>

namespace
{
VyConfigJournal everything(const VyConfigData &config)
{
    VyConfigJournal journal;
    for (const QString &path : config.groupOrder) {
        const auto group = config.groups.constFind(path);
        if (group == config.groups.cend()) {
            continue;
        }
        const QStringList keys = group->entries.keys();
        for (const QString &key : keys) {
            const VyConfigEntry *entry = group->entries.find(key);
            VyConfigChange change;
            change.key = key;
            change.expand = entry->flags & VyConfigEntry::Expand;
            if (entry->flags & VyConfigEntry::HasValue) {
                change.value = entry->value;
                journal.record(path, change);
            }
            const QVector<VyConfigTranslation> variants = group->translations.value(key);
            for (const VyConfigTranslation &variant : variants) {
                change.locale = variant.locale;
                change.value = variant.value;
                journal.record(path, change);
            }
        }
    }
    return journal;
}

QHash<QString, QString> translations(const VyConfigGroupData &group, const QString &key)
{
    QHash<QString, QString> byLocale;
    const QVector<VyConfigTranslation> variants = group.translations.value(key);
    for (const VyConfigTranslation &variant : variants) {
        byLocale.insert(variant.locale, variant.value);
    }
    return byLocale;
}

bool sameGroup(const VyConfigGroupData &a, const VyConfigGroupData &b)
{
    const quint8 compared = VyConfigEntry::HasValue | VyConfigEntry::Expand;
    const QStringList keys = a.entries.keys();
    if (keys != b.entries.keys()) {
        return false;
    }
    for (const QString &key : keys) {
        const VyConfigEntry *x = a.entries.find(key);
        const VyConfigEntry *y = b.entries.find(key);
        if ((x->flags & compared) != (y->flags & compared) || x->value != y->value
            || translations(a, key) != translations(b, key)) {
            return false;
        }
    }
    return true;
}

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
    const QByteArray written = vyRewriteConfig(QByteArray(), everything(first));
    VyConfigData second;
    vyParseConfig(written, second, 0, false, QStringLiteral("fuzz"));

    if (nonEmptyGroups(first) != nonEmptyGroups(second)) {
        __builtin_trap();
    }
    for (auto group = first.groups.cbegin(); group != first.groups.cend(); ++group) {
        if (!group->entries.isEmpty() && !sameGroup(*group, second.groups.value(group.key()))) {
            __builtin_trap();
        }
    }
    return 0;
}
