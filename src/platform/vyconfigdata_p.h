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

#include <atomic>
#include <vector>

/** Joins the parts of a nested group name ("Outer" + "Inner") into one path. */
constexpr QChar vyConfigGroupSeparator()
{
    return QChar(0x1d);
}

/**
 * Calls \a visit with each part of the group path \a path, from the top, until it returns
 * false; the top level ("") has no parts.
 */
template<typename Visit>
void vyForEachGroupPart(QStringView path, Visit visit)
{
    qsizetype start = 0;
    while (!path.isEmpty()) {
        const qsizetype separator = path.indexOf(vyConfigGroupSeparator(), start);
        if (!visit(separator < 0 ? path.mid(start) : path.mid(start, separator - start)) || separator < 0) {
            return;
        }
        start = separator + 1;
    }
}

/**
 * A hash of \a text keyed with a secret drawn once per process (SipHash-1-3), so that a
 * file cannot be made of keys that all land in the same slot of our tables.
 */
uint vyConfigHash(QStringView text);
/** The same hash over Latin-1 bytes: equal to vyConfigHash() of the same text. */
uint vyConfigHash(QLatin1String text);

/** A QString key for QHash that hashes with vyConfigHash(). */
struct VyConfigHashKey
{
    QString text;
    bool operator==(const VyConfigHashKey &other) const { return text == other.text; }
};

inline uint qHash(const VyConfigHashKey &key, uint seed = 0)
{
    return vyConfigHash(key.text) ^ seed;
}

/**
 * The stored (still escaped) text of a value: either UTF-8 bytes inside a file buffer
 * that the configuration data keeps, decoded on the first read and then shared, or a
 * string of its own (a value this process wrote). Reads from many threads are safe.
 */
class VyConfigText
{
public:
    VyConfigText() = default;
    explicit VyConfigText(const QString &stored);
    /** Refers to \a size bytes at \a utf8, which must outlive every copy. */
    static VyConfigText view(const char *utf8, int size);
    VyConfigText(const VyConfigText &other);
    VyConfigText(VyConfigText &&other) noexcept;
    VyConfigText &operator=(const VyConfigText &other);
    VyConfigText &operator=(VyConfigText &&other) noexcept;
    ~VyConfigText();

    QString toString() const;

private:
    void reset();

    const char *m_utf8 = nullptr;
    /** The decoded string's data, holding one reference of its own (no QString around it). */
    mutable std::atomic<QStringData *> m_decoded { nullptr };
    int m_size = 0;
};

/** One key of a group, merged over every file read, as stored (still escaped). */
struct VyConfigEntry
{
    enum Flag : quint8 {
        HasValue = 0x01, ///< an untranslated "Key=value" line exists
        Immutable = 0x02, ///< "Key[$i]": files above this one cannot change it
        Expand = 0x04, ///< "Key[$e]": a path whose variables are expanded on read
        HasDefault = 0x08, ///< a file below the user's copy has the key
        HasLocalized = 0x10, ///< the translation for the locale is the item at `localized`
        IsTranslation = 0x20, ///< a "Key[locale]" item of the table, not a key of its own
    };
    VyConfigText value;
    uint hash = 0; ///< vyConfigHash() of the item's key
    int localized = -1; ///< key items: the position of the translation chosen for the locale
    int link = -1; ///< key items: the first translation; translations: the next one of the key
    quint8 flags = 0;
    quint8 layer = 0; ///< the file the value came from, 0 = the lowest
};

/**
 * The entries of one group in file order, with an open-addressing index on top keyed by
 * vyConfigHash(). Translations are items too, under "Key\x1flocale", chained from their
 * key. Removing leaves a hole that later compaction drops, so removals cost O(1).
 */
class VyConfigEntryTable
{
public:
    /** The position of \a key, or -1. */
    int indexOf(QStringView key) const { return indexOf(key, vyConfigHash(key)); }
    int indexOf(QStringView key, uint hash) const;
    /**
     * indexOf() that first tries \a hint, where the caller found a key before, and the item
     * after it (reads in file order); a hint is checked, never trusted.
     */
    int indexOf(QStringView key, int hint) const;
    /** The position of \a key, appended at the end when new (then \a added is set). */
    int insert(const QString &key, uint hash, bool *added = nullptr);
    int insert(const QString &key) { return insert(key, vyConfigHash(key)); }
    VyConfigEntry &at(int position) { return m_items[size_t(position)].entry; }
    const VyConfigEntry &at(int position) const { return m_items[size_t(position)].entry; }
    const QString &keyAt(int position) const { return m_items[size_t(position)].key; }
    /** Positions run from 0 to end() - 1; removed ones are holes. */
    int end() const { return int(m_items.size()); }
    bool isLive(int position) const { return !m_items[size_t(position)].key.isNull(); }

    const VyConfigEntry *find(QStringView key) const;
    VyConfigEntry *find(QStringView key);
    /** True when the table holds no key (translations come with their key). */
    bool isEmpty() const { return m_live == 0; }
    void clear();
    /** The keys in file order, without the translations. */
    QStringList keys() const;

    /** Sets the translation of the key at \a position for \a locale. */
    void setTranslation(int position, const QString &locale, const VyConfigText &value, int layer);
    /** Removes the translation of \a key for \a locale; the key goes too when nothing is left of it. */
    void removeTranslation(const QString &key, const QString &locale);
    /** Removes \a key with all its translations. */
    void removeKey(QStringView key);
    /** Picks the translation of the key at \a position for \a candidates, best first. */
    void resolveTranslation(int position, const QStringList &candidates);
    /** Frees the room kept for growth (after a file is parsed). */
    void squeeze();
    /** Makes room for \a count items. */
    void reserve(int count);

private:
    struct Item
    {
        QString key;
        VyConfigEntry entry;
    };

    void removeAt(int position);
    void unlinkTranslation(int key, int translation);
    void compactIfSparse();
    void rebuildIndex(size_t size);

    std::vector<Item> m_items;
    std::vector<int> m_index; ///< positions in m_items, -1 for a free slot; size a power of two
    int m_live = 0; ///< keys and translations that are not holes
};

struct VyConfigGroupData
{
    static constexpr int notImmutable = 0xffff;

    VyConfigEntryTable entries;
    int immutableLayer = notImmutable; ///< the lowest file marking the group "[$i]"
};

/**
 * The group paths as a tree: one node per group name below its parent, node 0 being the
 * top level. A path costs one hash per part to find, whatever the number of groups, and
 * building a deep path is linear in its length.
 */
class VyConfigGroupTree
{
public:
    VyConfigGroupTree();

    /** The node of \a path ("" is the top level), or -1. */
    int find(QStringView path) const;
    /** The node of \a path, with every missing part created. */
    int findOrCreate(QStringView path);
    int child(int parent, QStringView name) const;
    int addChild(int parent, QStringView name);
    int parent(int node) const { return m_nodes[size_t(node)].parent; }
    const QString &name(int node) const { return m_nodes[size_t(node)].name; }
    /** The children of \a node in the order they were created. */
    const std::vector<int> &children(int node) const { return m_nodes[size_t(node)].children; }
    int size() const { return int(m_nodes.size()); }
    QString path(int node) const;
    /** Calls \a visit for \a node and every node below it. */
    template<typename Visit>
    void forSubtree(int node, Visit visit) const
    {
        std::vector<int> stack { node };
        while (!stack.empty()) {
            const int current = stack.back();
            stack.pop_back();
            visit(current);
            const std::vector<int> &below = children(current);
            stack.insert(stack.end(), below.rbegin(), below.rend());
        }
    }

private:
    struct Node
    {
        QString name;
        int parent = -1;
        std::vector<int> children;
    };

    static uint hashOf(int parent, QStringView name);
    int slotOf(int parent, QStringView name, uint hash) const;
    void rebuildIndex(size_t size);

    std::vector<Node> m_nodes;
    std::vector<int> m_index;
};

/** The merged content of the files of one configuration. */
struct VyConfigData
{
    VyConfigGroupTree tree;
    std::vector<VyConfigGroupData> groups; ///< by node of the tree
    std::vector<int> filled; ///< by node: the groups holding an entry in its subtree, itself included
    QVector<QByteArray> buffers; ///< the files read, which the values point into
    int immutableLayer = VyConfigGroupData::notImmutable; ///< the lowest file starting with "[$i]"

    VyConfigData();
    /** The node of \a path, created when missing. */
    int groupForWrite(QStringView path);
    /** The group of \a path, or null. */
    const VyConfigGroupData *group(QStringView path) const;
    /** Call after changing the entries of \a node: keeps groupExists() right. */
    void entriesChanged(int node);
    /** True when the group or one nested in it holds an entry. */
    bool groupExists(QStringView path) const;
    /** The names of the existing groups directly below \a path (the top level when empty). */
    QStringList childGroups(QStringView path) const;
    /** Picks every entry's translation for the locale names \a candidates, best first. */
    void resolveTranslations(const QStringList &candidates);
    /** Makes \a node hold only what \a source has at the same node (nothing when it has none). */
    void resetGroup(int node, const VyConfigData &source);

private:
    std::vector<bool> m_counted; ///< by node: the group counts in `filled`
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
    QHash<VyConfigHashKey, int> index; ///< identity (key + locale) -> position in changes
    bool deleted = false; ///< the group's sections in the file, and those below it, are dropped
    bool ordered = false; ///< listed in VyConfigJournal::order

    int indexOf(const QString &key, const QString &locale) const;
};

/** The changes of this process to one file, waiting for sync(). */
struct VyConfigJournal
{
    VyConfigGroupTree tree;
    std::vector<VyConfigPendingGroup> groups; ///< by node of the tree
    std::vector<int> order; ///< nodes in the order their first change came
    int deletions = 0;
    quint64 generation = 0;

    VyConfigJournal();
    bool isEmpty() const { return order.empty() && deletions == 0; }
    void clear();
    void record(QStringView group, const VyConfigChange &change);
    void recordGroupDeletion(QStringView path);
    /** The node of \a path (or -1) and whether a deletion covers it. */
    int lookup(QStringView path, bool *deleted) const;
};

/** The identity of an entry line: key and locale. */
QString vyConfigIdentity(const QString &key, const QString &locale);

/**
 * Parses \a bytes on top of \a data as file number \a layer; \a data keeps \a bytes, which
 * the values point into. Entries locked by a lower file stay; \a isDefault marks the values
 * as defaults (files below the user's copy). Malformed lines are reported at debug level
 * with their number and skipped; the entries under a header that does not parse belong to
 * no group.
 */
void vyParseConfig(const QByteArray &bytes, VyConfigData &data, int layer, bool isDefault, const QString &origin);

/**
 * The file \a original with \a journal applied: groups without changes are copied byte
 * for byte, changed entries replaced in place, new ones appended to their group, new
 * groups appended at the end; comments, lines that do not parse and whatever stands under
 * a header that does not parse are kept. New lines take the file's line ending.
 */
QByteArray vyRewriteConfig(const QByteArray &original, const VyConfigJournal &journal);

/** The header line "[Outer][Inner]" of a group path (no newline). */
QByteArray vyConfigGroupHeader(const QString &path);
/** The entry line "Key[locale][$e]=value" (no newline). */
QByteArray vyConfigEntryLine(const VyConfigChange &change);
