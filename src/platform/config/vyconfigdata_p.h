#pragma once

//
//  W A R N I N G
//  -------------
//
// This file is not part of the VyPlatform API. It exists for the implementation of
// the configuration classes and may change from version to version without notice.
//

#include <QByteArray>
#include <QHash>
#include <QString>
#include <QStringList>
#include <QVector>

#include <vector>

/** Joins the parts of a nested group name ("Outer" + "Inner") into one path. */
constexpr QChar vyConfigGroupSeparator()
{
    return QChar(0x1d);
}

/** One key of a group, merged over every file read, as stored (still escaped). */
struct VyConfigEntry
{
    enum Flag : quint8 {
        HasValue = 0x01, ///< an untranslated "Key=value" line exists
        Immutable = 0x02, ///< "Key[$i]": files above this one cannot change it
        Expand = 0x04, ///< "Key[$e]": a path whose variables are expanded on read
        HasDefault = 0x08, ///< a file below the user's copy has the key
        HasLocalized = 0x10, ///< a translation for the locale is in the group's localized table
    };
    QString value;
    quint8 flags = 0;
    quint8 layer = 0; ///< the file the value came from, 0 = the lowest
};

struct VyConfigTranslation
{
    QString locale;
    QString value;
    quint8 layer = 0;
};

/**
 * The entries of one group in file order, with an open-addressing index on top: one
 * allocation per value instead of one node per entry, and lookups without allocation.
 */
class VyConfigEntryTable
{
public:
    const VyConfigEntry *find(const QString &key) const;
    VyConfigEntry *find(const QString &key);
    /** The entry of \a key, appended at the end when new. */
    VyConfigEntry &insert(const QString &key);
    void remove(const QString &key);
    bool isEmpty() const { return m_items.empty(); }
    /** The keys in file order. */
    QStringList keys() const;

private:
    struct Item
    {
        QString key;
        VyConfigEntry entry;
        uint hash = 0;
    };

    int slotOf(const QString &key, uint hash) const;
    void rebuildIndex(size_t size);

    std::vector<Item> m_items;
    std::vector<int> m_index; ///< positions in m_items, -1 for a free slot; size a power of two
};

struct VyConfigGroupData
{
    static constexpr int notImmutable = 0xffff;

    VyConfigEntryTable entries;
    QHash<QString, QVector<VyConfigTranslation>> translations;
    QHash<QString, QString> localized; ///< the best translation of each key for the locale
    int immutableLayer = notImmutable; ///< the lowest file marking the group "[$i]"

    void removeKey(const QString &key);
};

/** The merged content of the files of one configuration. */
struct VyConfigData
{
    QHash<QString, VyConfigGroupData> groups;
    QVector<QString> groupOrder; ///< first appearance of every group path
    int immutableLayer = VyConfigGroupData::notImmutable; ///< the lowest file starting with "[$i]"

    VyConfigGroupData &groupForWrite(const QString &path);
    /** True when the group or one nested in it holds an entry. */
    bool groupExists(const QString &path) const;
    /** The names of the existing groups directly below \a path (the top level when null). */
    QStringList childGroups(const QString &path) const;
    /** Picks every entry's translation for the locale names \a candidates, best first. */
    void resolveTranslations(const QStringList &candidates);
    void resolveTranslation(VyConfigGroupData &group, const QString &key, const QStringList &candidates);
};

/** One pending change of an entry, as it will be written. */
struct VyConfigChange
{
    QString key;
    QString locale; ///< null for the untranslated value
    QString value; ///< stored (escaped) form
    bool deleted = false;
    bool dropTranslations = false; ///< the whole key was deleted: its "Key[xx]" lines go too
    bool expand = false;
};

struct VyConfigPendingGroup
{
    QVector<VyConfigChange> changes;
    QHash<QString, int> index; ///< identity (key + locale) -> position in changes
};

/** The changes of this process to one file, waiting for sync(). */
struct VyConfigJournal
{
    QHash<QString, VyConfigPendingGroup> groups;
    QVector<QString> groupOrder;
    QVector<QString> deletedGroups; ///< paths whose existing sections are dropped
    quint64 generation = 0;

    bool isEmpty() const { return groups.isEmpty() && deletedGroups.isEmpty(); }
    void clear();
    void record(const QString &group, const VyConfigChange &change);
    void recordGroupDeletion(const QString &path);
};

/** Sets the translation of a key for \a locale, adding it when new. */
void vySetTranslation(QVector<VyConfigTranslation> &variants, const QString &locale, const QString &value, int layer);
/** The identity of an entry line: key and locale. */
QString vyConfigIdentity(const QString &key, const QString &locale);
/** True when \a path is \a ancestor or nested in it. */
bool vyConfigPathWithin(const QString &path, const QString &ancestor);

/**
 * Parses \a bytes on top of \a data as file number \a layer. Entries locked by a lower
 * file stay; \a isDefault marks the values as defaults (files below the user's copy).
 * Malformed lines are reported at debug level with their number and skipped.
 */
void vyParseConfig(const QByteArray &bytes, VyConfigData &data, int layer, bool isDefault, const QString &origin);

/**
 * The file \a original with \a journal applied: groups without changes are copied byte
 * for byte, changed entries replaced in place, new ones appended to their group, new
 * groups appended at the end; comments and lines that do not parse are kept.
 */
QByteArray vyRewriteConfig(const QByteArray &original, const VyConfigJournal &journal);

/** The header line "[Outer][Inner]" of a group path (no newline). */
QByteArray vyConfigGroupHeader(const QString &path);
/** The entry line "Key[locale][$e]=value" (no newline). */
QByteArray vyConfigEntryLine(const VyConfigChange &change);
