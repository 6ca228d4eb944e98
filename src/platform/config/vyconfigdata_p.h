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

#include <QByteArray>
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
