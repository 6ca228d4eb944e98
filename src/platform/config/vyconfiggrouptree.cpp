// SPDX-FileCopyrightText: 2026 The VyPrefPanes developers
// SPDX-License-Identifier: MIT

#include "vyconfiggrouptree_p.h"

#include "vyconfighash_p.h"

#include <algorithm>

// Stores nested group names as nodes in one vector, where a node's number is its position and
// stays the same, as nodes are only appended. Paths are resolved part by part from node 0, the top
// level, through a hash index keyed by parent and name. The index uses linear probing, holds -1 in
// free slots and is created by the first addChild().
VyConfigGroupTree::VyConfigGroupTree()
    : m_nodes(1)
{ }

int VyConfigGroupTree::find(QStringView path) const
{
    int node = 0;
    vyForEachGroupPart(path, [&](QStringView part) {
        node = child(node, part);
        // Stops at the first missing part, so child() is never called with -1 as the parent.
        return node >= 0;
    });
    return node;
}

int VyConfigGroupTree::findOrCreate(QStringView path)
{
    int node = 0;
    vyForEachGroupPart(path, [&](QStringView part) {
        node = addChild(node, part);
        return true;
    });
    return node;
}

uint VyConfigGroupTree::hashOf(int parent, QStringView name)
{
    // Mixing in the parent spreads equal names under different parents over the index.
    return vyConfigHash(name) ^ (uint(parent) * 0x9e3779b1u);
}

int VyConfigGroupTree::slotOf(int parent, QStringView name, uint hash) const
{
    const size_t mask = m_index.size() - 1;
    // The mask needs a power-of-two size, and the loop ends only because a free slot is left. The
    // result is the match or the slot to fill.
    for (size_t i = hash & mask;; i = (i + 1) & mask) {
        const int node = m_index[i];
        if (node < 0 || (m_nodes[size_t(node)].parent == parent && m_nodes[size_t(node)].name == name)) {
            return int(i);
        }
    }
}

int VyConfigGroupTree::child(int parent, QStringView name) const
{
    if (m_index.empty()) {
        return -1;
    }
    return m_index[size_t(slotOf(parent, name, hashOf(parent, name)))];
}

int VyConfigGroupTree::addChild(int parent, QStringView name)
{
    const uint hash = hashOf(parent, name);
    if (!m_index.empty()) {
        const int existing = m_index[size_t(slotOf(parent, name, hash))];
        if (existing >= 0) {
            return existing;
        }
    }
    // Keeps the index at most half full: 16 slots take 8 names, and the ninth doubles them to 32.
    if (m_index.size() < 2 * m_nodes.size()) {
        rebuildIndex(std::max<size_t>(16, m_index.size() * 2));
    }
    const int node = int(m_nodes.size());
    m_nodes.push_back(Node { name.toString(), parent, {} });
    m_nodes[size_t(parent)].children.push_back(node);
    // The slot is looked up again, as a rebuild moves the entries.
    m_index[size_t(slotOf(parent, name, hash))] = node;
    return node;
}

QString VyConfigGroupTree::path(int node) const
{
    std::vector<int> parts;
    for (; node > 0; node = parent(node)) {
        parts.push_back(node);
    }
    QString path;
    for (auto part = parts.crbegin(); part != parts.crend(); ++part) {
        // The second test keeps the separator after an empty first part.
        if (!path.isEmpty() || part != parts.crbegin()) {
            path += vyConfigGroupSeparator();
        }
        path += name(*part);
    }
    return path;
}

void VyConfigGroupTree::rebuildIndex(size_t size)
{
    m_index.assign(size, -1);
    const size_t mask = size - 1;
    // Node 0 has no name to look up and is left out. The names are known to be distinct, so a free
    // slot is enough.
    for (size_t node = 1; node < m_nodes.size(); ++node) {
        size_t i = hashOf(m_nodes[node].parent, m_nodes[node].name) & mask;
        while (m_index[i] >= 0) {
            i = (i + 1) & mask;
        }
        m_index[i] = int(node);
    }
}
