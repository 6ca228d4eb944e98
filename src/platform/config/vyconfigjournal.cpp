// SPDX-FileCopyrightText: 2026 The VyPrefPanes developers
// SPDX-License-Identifier: MIT

#include "vyconfigjournal_p.h"

#include "vyconfigentrytable_p.h"

// Collects the changes to one file until they are written, at most one per key and locale in a
// group. A group's node in the tree is also its position in groups, so groups is resized after
// each findOrCreate(). record() and recordGroupDeletion() fill both, and lookup() reads them by
// path.
int VyConfigPendingGroup::indexOf(const QString &key, const QString &locale) const
{
    return index.value(VyConfigHashKey { vyConfigIdentity(key, locale) }, -1);
}

VyConfigJournal::VyConfigJournal()
    : groups(1)
{ }

void VyConfigJournal::clear()
{
    // The generation goes on counting: a sync compares it to tell whether changes came in
    // while it wrote.
    const quint64 kept = generation;
    *this = VyConfigJournal();
    generation = kept;
}

void VyConfigJournal::record(QStringView group, const VyConfigChange &change)
{
    ++generation;
    const int node = tree.findOrCreate(group);
    groups.resize(size_t(tree.size()));
    // The reference is taken after the resize, which may move the groups in memory.
    VyConfigPendingGroup &pending = groups[size_t(node)];
    if (!pending.ordered) {
        pending.ordered = true;
        order.push_back(node);
    }
    const VyConfigHashKey identity { vyConfigIdentity(change.key, change.locale) };
    const int index = pending.index.value(identity, -1);
    if (index < 0) {
        pending.index.insert(identity, pending.changes.size());
        pending.changes.append(change);
        return;
    }
    VyConfigChange &existing = pending.changes[index];
    // A whole-key deletion followed by a new value keeps dropTranslations, so the old "Key[xx]"
    // lines still go.
    const bool dropTranslations = existing.dropTranslations || change.dropTranslations;
    existing = change;
    existing.dropTranslations = dropTranslations;
}

// Forgets the changes recorded so far; later ones are kept beside the deletion. Subgroups get no
// deleted flag of their own, as lookup() takes it from the groups above.
void VyConfigJournal::recordGroupDeletion(QStringView path)
{
    ++generation;
    const int node = tree.findOrCreate(path);
    groups.resize(size_t(tree.size()));
    const auto drop = [this](int below) {
        groups[size_t(below)].changes.clear();
        groups[size_t(below)].index.clear();
    };
    // The top level holds its own entries only; any other group takes its subgroups along.
    if (node == 0) {
        drop(node);
    } else {
        tree.forSubtree(node, drop);
    }
    if (!groups[size_t(node)].deleted) {
        groups[size_t(node)].deleted = true;
        ++deletions;
    }
}

int VyConfigJournal::lookup(QStringView path, bool *deleted) const
{
    *deleted = path.isEmpty() && groups[0].deleted;
    int node = 0;
    vyForEachGroupPart(path, [&](QStringView part) {
        // Below a deleted A, an unknown B ends the walk with node -1 and *deleted still true.
        node = tree.child(node, part);
        *deleted = *deleted || (node >= 0 && groups[size_t(node)].deleted);
        return node >= 0;
    });
    return node;
}
