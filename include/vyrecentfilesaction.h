// SPDX-FileCopyrightText: 2026 The VyPrefPanes developers
// SPDX-License-Identifier: MIT

#pragma once

#include "vyprefpanes_export.h"

#include <vyselectaction.h>

#include <QList>
#include <QScopedPointer>
#include <QUrl>

class VyConfigGroup;
class VyRecentFilesActionPrivate;

/**
 * \brief The Open Recent submenu: the documents opened last, newest at the top.
 *
 * The application adds a document's address with addUrl() whenever it opens one; picking
 * an entry emits urlSelected(), "Clear List" empties the list. While the list is empty the
 * submenu shows a disabled "No Entries" item and the action itself is disabled. Files in
 * the temporary folder are never listed. The list is stored in a configuration group as
 * path entries File1, Name1, File2, Name2... (1 the oldest); a group named "<default>"
 * stands for the group "RecentFiles" of the same configuration.
 *
 * The entries are items of selectableActionGroup(), owned by this action; so is the
 * submenu. An item taken out of the list is deleted on the next pass of the event loop,
 * as Qt may still be triggering it: a slot of urlSelected() may add the picked address
 * again, remove it, clear or reload the list, and even delete the action.
 */
class VYPREFPANES_EXPORT VyRecentFilesAction : public VySelectAction
{
    Q_OBJECT
    Q_PROPERTY(int maxItems READ maxItems WRITE setMaxItems)

public:
    explicit VyRecentFilesAction(QObject *parent);
    VyRecentFilesAction(const QString &text, QObject *parent);
    VyRecentFilesAction(const QIcon &icon, const QString &text, QObject *parent);
    ~VyRecentFilesAction() override;

    /**
     * Puts \a url at the top, named \a name (empty: the address's file name). An address
     * already listed moves to the top with the new name; when the list is full the oldest
     * entry goes. Does nothing for a local file in the temporary folder or when maxItems()
     * is 0.
     */
    void addUrl(const QUrl &url, const QString &name = QString());
    using VySelectAction::addAction;
    /**
     * Puts the prepared \a action, which must be an item of selectableActionGroup(), at the
     * top of the submenu as the entry for \a url named \a name. Leaves the empty or filled
     * look of the menu as it is.
     */
    void addAction(QAction *action, const QUrl &url, const QString &name);
    /** Drops the entry of \a action, if any, and takes the item out of the menu undeleted. */
    QAction *removeAction(QAction *action) override;
    /** Removes the entry of \a url, if any; its item is deleted later. */
    void removeUrl(const QUrl &url);
    /** The addresses, newest first. */
    QList<QUrl> urls() const;

    /** The most entries kept (10 at construction, never negative). */
    int maxItems() const;
    /** Sets the limit (negative counts as 0) and removes the oldest entries beyond it. */
    void setMaxItems(int max);

    /** Replaces the entries by those stored in \a config (at most maxItems()). */
    void loadEntries(const VyConfigGroup &config);
    /** Replaces the group's contents by the entries; the caller syncs the configuration. */
    void saveEntries(const VyConfigGroup &config);

public Q_SLOTS:
    /** Removes every entry (the items are deleted later), shows the empty look, then emits recentListCleared(). */
    virtual void clear();

Q_SIGNALS:
    /** The user picked the entry of \a url. */
    void urlSelected(const QUrl &url);
    /** The list was emptied by clear() (not by loadEntries()). */
    void recentListCleared();

private:
    Q_DISABLE_COPY(VyRecentFilesAction)
    QScopedPointer<VyRecentFilesActionPrivate> d_ptr;
    Q_DECLARE_PRIVATE(VyRecentFilesAction)
};
