// SPDX-FileCopyrightText: 2026 The VyPrefPanes developers
// SPDX-License-Identifier: MIT

#include "vyconfigdata_p.h"

// Keeps the merged groups in arrays indexed by the node numbers of the group tree, node 0 being
// the top level, and counts for each node the groups with entries in its subtree. After
// groupForWrite() yields a node and its entries change, entriesChanged() must follow, since
// groupExists() and childGroups() answer from that bookkeeping without looking at the entries.
VyConfigData::VyConfigData()
    : groups(1)
    , filled(1, 0)
    , m_counted(1, false)
{ }

int VyConfigData::groupForWrite(QStringView path)
{
    const int node = tree.findOrCreate(path);
    // Growing the vector can move its elements, so pointers from group() and references into
    // groups must not be kept across this call.
    if (size_t(tree.size()) > groups.size()) {
        groups.resize(size_t(tree.size()));
        filled.resize(size_t(tree.size()), 0);
        m_counted.resize(size_t(tree.size()), false);
    }
    return node;
}

const VyConfigGroupData *VyConfigData::group(QStringView path) const
{
    const int node = tree.find(path);
    return node < 0 ? nullptr : &groups[size_t(node)];
}

void VyConfigData::entriesChanged(int node)
{
    const bool counts = !groups[size_t(node)].entries.isEmpty();
    if (counts == m_counted[size_t(node)]) {
        return;
    }
    m_counted[size_t(node)] = counts;
    // A group two levels down gaining its first entry adds 1 to itself, its parent and the top
    // level; a second entry returns above.
    for (int n = node; n >= 0; n = tree.parent(n)) {
        filled[size_t(n)] += counts ? 1 : -1;
    }
}

bool VyConfigData::groupExists(QStringView path) const
{
    const int node = tree.find(path);
    if (node < 0) {
        return false;
    }
    // The top level holds every group: it exists by its own entries only.
    return node == 0 ? m_counted[0] : filled[size_t(node)] > 0;
}

QStringList VyConfigData::childGroups(QStringView path) const
{
    QStringList names;
    const int node = tree.find(path);
    if (node < 0) {
        return names;
    }
    for (const int child : tree.children(node)) {
        if (filled[size_t(child)] > 0) {
            names.append(tree.name(child));
        }
    }
    return names;
}

void VyConfigData::resolveTranslations(const QStringList &candidates)
{
    for (VyConfigGroupData &group : groups) {
        VyConfigEntryTable &entries = group.entries;
        if (!entries.hasTranslations()) {
            continue;
        }
        for (int position = 0; position < entries.end(); ++position) {
            if (entries.isLive(position) && entries.at(position).link >= 0
                && !(entries.at(position).flags & VyConfigEntry::IsTranslation)) {
                entries.resolveTranslation(position, candidates);
            }
        }
    }
}

void VyConfigData::resetGroup(int node, const VyConfigData &source)
{
    // Matches by node number, not by path, so both trees must number their common groups alike.
    groups[size_t(node)] = node < source.tree.size() ? source.groups[size_t(node)] : VyConfigGroupData();
    entriesChanged(node);
}
