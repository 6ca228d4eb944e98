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

#include "vyconfigentrytable_p.h"
#include "vyconfiggrouptree_p.h"
#include "vyconfighash_p.h"

#include <QByteArray>
#include <QHash>
#include <QString>
#include <QStringList>
#include <QVector>

#include <vector>

struct VyConfigGroupData
{
    static constexpr int notImmutable = 0xffff;

    VyConfigEntryTable entries;
    int immutableLayer = notImmutable; ///< the lowest file marking the group "[$i]"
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

/**
 * Parses \a bytes on top of \a data as file number \a layer; \a data keeps \a bytes, which
 * the values point into. Entries locked by a lower file stay; \a isDefault marks the values
 * as defaults (files below the user's copy). Malformed lines are reported at debug level
 * with their number and skipped; the entries under a header that does not parse belong to
 * no group. A UTF-8 byte-order mark at the start of the file is skipped; a U+FEFF anywhere
 * else is text.
 */
void vyParseConfig(const QByteArray &bytes, VyConfigData &data, int layer, bool isDefault, const QString &origin);

/**
 * The file \a original with \a journal applied: groups without changes are copied byte
 * for byte, changed entries replaced in place, new ones appended to their group, new
 * groups appended at the end; comments, lines that do not parse and whatever stands under
 * a header that does not parse are kept, and so is a byte-order mark at the start. New
 * lines take the file's line ending.
 */
QByteArray vyRewriteConfig(const QByteArray &original, const VyConfigJournal &journal);

/** The header line "[Outer][Inner]" of a group path (no newline). */
QByteArray vyConfigGroupHeader(const QString &path);
/** The entry line "Key[locale][$e]=value" (no newline). */
QByteArray vyConfigEntryLine(const VyConfigChange &change);
