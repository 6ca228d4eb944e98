// SPDX-FileCopyrightText: 2026 The VyPrefPanes developers
// SPDX-License-Identifier: MIT

#pragma once

//
//  W A R N I N G
//  -------------
//
// This file is not part of the VyPrefPanes API. It exists purely as an
// implementation detail and may change from version to version without notice.
//

#include <vyrecentfilesaction.h>

#include <QHash>
#include <QMultiHash>
#include <QString>
#include <QUrl>

#include <list>

class QAction;

/** One document of the list and the menu item that shows it. */
struct RecentEntry
{
    QAction *action; ///< an item of the selectable group, which owns it until it is removed
    QUrl url;
    QString name; ///< shown in the title and stored as Name<n>
};

class VyRecentFilesActionPrivate
{
public:
    using EntryList = std::list<RecentEntry>;

    explicit VyRecentFilesActionPrivate(VyRecentFilesAction *q);
    virtual ~VyRecentFilesActionPrivate();

    void init();
    EntryList::iterator findByAction(const QAction *action);
    /** The oldest entry of \a url, or the end. */
    EntryList::iterator findByUrl(const QUrl &url);
    void appendEntry(QAction *item, const QUrl &url, const QString &name);
    /** Forgets the entry; its item stays where it is. */
    void eraseEntry(EntryList::iterator entry);
    /** Takes the entry's item out of the menu, deletes it later and forgets the entry. */
    void removeEntry(EntryList::iterator entry);
    /** Removes the items and entries and shows the empty look, without a signal. */
    void clearEntries();
    void showEmptyLook(bool empty);
    /** Emits urlSelected() for the entry of the picked \a item. */
    void itemTriggered(const QAction *item);
    /** Deletes the menu, or hands it the items when Qt may still be triggering one. */
    void releaseMenu();

    int maxItems = 10;
    EntryList entries; ///< oldest first: the last one is the topmost item
    // Both index the entries, so that adding, finding and removing one costs the same
    // however long the list is.
    QHash<const QAction *, EntryList::iterator> entryOfItem;
    QMultiHash<QUrl, EntryList::iterator> entriesOfUrl;
    QAction *noEntriesAction = nullptr;
    QAction *clearSeparator = nullptr;
    QAction *clearAction = nullptr;
    VyRecentFilesAction *q_ptr;
    Q_DECLARE_PUBLIC(VyRecentFilesAction)
};
