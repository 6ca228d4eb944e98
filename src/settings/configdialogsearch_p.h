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

#include "settingssearchindex_p.h"

#include <QHash>
#include <QList>
#include <QObject>
#include <QPointer>

class QAction;
class SettingsSearchField;
class VyConfigDialog;
class VyPageWidgetItem;

/**
 * \brief Finds the settings of a settings dialog: the search field over its page list and
 * the actions that open the dialog at each setting.
 *
 * Made on first use, so a dialog that uses neither stays as it was. The index of the
 * settings is built lazily, when the search or the actions are next used after a watched
 * change: pages added, removed or renamed, a language change, a setting's widget destroyed.
 *
 * While a query is typed, pages with nothing found are hidden from the page list (its
 * placeholder says so when nothing at all is found), the current page moves to the first page
 * found if it has nothing, and the settings found on the current page carry the search mark.
 */
class ConfigDialogSearch : public QObject
{
public:
    explicit ConfigDialogSearch(VyConfigDialog *dialog);
    ~ConfigDialogSearch() override;

    bool isFieldShown() const;
    /** Shows the search field (creating it), or clears and hides it. */
    void setFieldShown(bool shown);
    /** One action per setting, in page order; see VyConfigDialog::settingActions(). */
    QList<QAction *> settingActions();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void createField();
    void retranslate();
    void markDirty();
    /** Builds the index again if a watched change made it stale. */
    void ensureIndex();
    void settingDestroyed(QObject *widget);
    /** Follows the renames and the end of \a page. */
    void watchPage(VyPageWidgetItem *page);
    void pageAdded(VyPageWidgetItem *page);
    void scheduleRefresh();

    void applyQuery();
    void endSearch();
    void showPagesFound();
    void updateNoMatchNote();
    /** Moves off a current page that has nothing found; false when the dialog went meanwhile. */
    bool leavePageWithoutMatch();
    /** The widgets of the settings found on the current page, in page order. */
    QList<QPointer<QWidget>> foundOnCurrentPage() const;
    /** Marks the settings found on the current page, and only those. */
    void markCurrentPage();
    void focusFirstMatch();
    /** Shows the dialog at \a widget's page, scrolled to it and with it focused, and flashes its mark if asked. */
    void revealSetting(const QPointer<QWidget> &widget, bool flash);
    void rebuildActions();

    VyConfigDialog *const m_dialog;
    QPointer<SettingsSearchField> m_field;
    QPointer<QAction> m_findAction;
    SettingsSearchIndex m_index;
    SettingsSearchIndex::Matches m_matches;
    QList<QPointer<QWidget>> m_marked;
    QList<QPointer<QAction>> m_actions; // in index order
    QHash<const QObject *, QPointer<QAction>> m_actionOf; // by the setting's widget
    QList<QPointer<QAction>> m_retiredActions; // of destroyed widgets, deleted at the next rebuild
    bool m_dirty = true;
    bool m_actionsStale = true;
    bool m_searching = false;
    bool m_refreshPending = false;
};
