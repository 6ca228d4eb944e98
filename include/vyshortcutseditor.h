// SPDX-FileCopyrightText: 2026 The VyPrefPanes developers
// SPDX-License-Identifier: MIT

#pragma once

#include "vyprefpanes_export.h"

#include <vyconfiggroup.h>

#include <QList>
#include <QScopedPointer>
#include <QWidget>

class QAction;
class VyShortcutsEditorPrivate;

/**
 * \brief An editor of the keyboard shortcuts of an application's actions.
 *
 * A tree of groups (menu-like titles such as "File") and their actions, each with its
 * first and second key sequence in the columns Shortcut and Alternate. Editing a cell
 * records the keys pressed: up to four key combinations, Escape cancels, Backspace clears.
 * A key sequence another action has where both can be pressed (the same window, or an
 * application-wide shortcut) is offered for reassigning; a single key that types text is
 * refused. A search field finds actions by their text, or by a pressed key sequence.
 *
 * Edits stay pending until commit() (or save()) gives them to the actions; undo() drops
 * them. An action's default is its dynamic property "defaultShortcuts"; an action without
 * one gets its shortcuts of the moment recorded there when it is added, so that
 * restoreDefaults() and later sessions know it. Actions without an object name are shown
 * but cannot be changed: their shortcuts could not be stored.
 *
 * The editor never owns the actions; an action destroyed meanwhile leaves the tree.
 */
class VYPREFPANES_EXPORT VyShortcutsEditor : public QWidget
{
    Q_OBJECT
    Q_PROPERTY(SearchMode searchMode READ searchMode WRITE setSearchMode NOTIFY searchModeChanged)
    Q_PROPERTY(bool modified READ isModified NOTIFY modifiedChanged)

public:
    /** What the search field looks for. */
    enum SearchMode {
        SearchByText, ///< typed text, matched fuzzily against the actions' texts
        SearchByKey, ///< a pressed key sequence, found among the actions' shortcuts
    };
    Q_ENUM(SearchMode)

    explicit VyShortcutsEditor(QWidget *parent = nullptr);
    ~VyShortcutsEditor() override;

    /**
     * Adds the group \a title ("&File": accelerator markers are removed) with \a actions.
     * Actions already in the editor stay in their first group; separators and actions
     * without text are left out.
     */
    void addActions(const QString &title, const QList<QAction *> &actions);
    /** QWidget's addActions(), for the editor's own actions (its context menu, say). */
    using QWidget::addActions;
    /**
     * Adds every action reachable from \a window: a group per menu of its menu bar and per
     * submenu (disabled ones too; an empty menu is sent aboutToShow() first, so that one that
     * fills itself when shown does), then its tool bars' and its own actions.
     */
    void addCollection(QWidget *window);
    /** The actions shown, in the order of the tree. */
    QList<QAction *> actions() const;

    /** Whether some action's shortcuts were edited since the last commit() or undo(). */
    bool isModified() const;
    /** Whether every action that can be changed shows its default shortcuts. */
    bool isDefault() const;

    SearchMode searchMode() const;

    /**
     * Commits the edits, then stores the shortcuts of the actions that differ from their
     * default in \a group: key = object name, value = the portable text of every key
     * sequence joined with "; ", "none" for an action without shortcut. Keys of actions at
     * their default are removed. Returns false (with a warning) when \a group is invalid,
     * the configuration could not be written or an object name cannot be a key of it.
     */
    bool save(VyConfigGroup group);
    /** save() to "Shortcuts" of the application's configuration. */
    bool save();
    /**
     * Gives the actions of \a actions the shortcuts stored in \a group by save(); call it
     * once the actions exist, before the user sees them. Each action's shortcuts of that
     * moment become its default first unless it has one. Values without a readable key
     * sequence are ignored with a warning.
     */
    static void loadShortcuts(const QList<QAction *> &actions, const VyConfigGroup &group);
    /** loadShortcuts() from "Shortcuts" of the application's configuration. */
    static void loadShortcuts(const QList<QAction *> &actions);

public Q_SLOTS:
    void setSearchMode(VyShortcutsEditor::SearchMode mode);
    /** Gives the edited shortcuts to their actions. */
    void commit();
    /** Drops every edit: the tree shows the actions' shortcuts again. */
    void undo();
    /** Shows the default shortcuts of every action that can be changed; commit() applies them. */
    void restoreDefaults();

Q_SIGNALS:
    /** The shortcuts shown changed: an edit, undo() or restoreDefaults(). */
    void shortcutsChanged();
    void modifiedChanged(bool modified);
    void searchModeChanged(VyShortcutsEditor::SearchMode mode);

private:
    Q_DISABLE_COPY(VyShortcutsEditor)
    QScopedPointer<VyShortcutsEditorPrivate> d_ptr;
    Q_DECLARE_PRIVATE(VyShortcutsEditor)
};
