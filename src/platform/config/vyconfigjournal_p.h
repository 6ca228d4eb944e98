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

#include "vyconfiggrouptree_p.h"
#include "vyconfighash_p.h"

#include <QHash>
#include <QString>
#include <QVector>

#include <vector>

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
