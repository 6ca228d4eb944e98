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

#include <QString>
#include <QStringView>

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
