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

#include <vyhamburgermenu.h>

#include <QObject>
#include <QPointer>
#include <QSet>
#include <QString>

#include <forward_list>

class ListenerContainer;
class QMenu;
class QMenuBar;
class QToolButton;

class VyHamburgerMenuPrivate : public QObject
{
    Q_OBJECT
public:
    explicit VyHamburgerMenuPrivate(VyHamburgerMenu *q);
    ~VyHamburgerMenuPrivate() override;

    /** Hides the action while the menu bar is in sight, and the menu entry while anything else shows the menu. */
    void refreshVisibility();
    /** Builds the menu anew if none exists, a watched change happened or the application menu was replaced. */
    void rebuildIfNeeded();
    /** A button of this action was pressed (mouse or key): prepares its menu to pop up. */
    void buttonPressed(QObject *button);
    void applyButtonStyle(QToolButton *button) const;
    void hideActionsOf(QWidget *widget);
    void showActionsOf(QWidget *widget);

    QMenu *buildMenu();
    QMenu *buildMoreMenu(QSet<const QAction *> &visibleActions);
    /** \a action itself, a copy holding only the entries not in \a visibleActions, or null. */
    QAction *prunedCopy(QAction *action, QWidget *parent, const QSet<const QAction *> &visibleActions,
                        QSet<const QMenu *> &openPath);
    void dropDeadSources();
    /** A menu is built anew once \a object, which the last build used, is destroyed. */
    void rebuildWhenDestroyed(QObject *object);
    void markRebuildNeeded();
    bool isHiddenSource(const QWidget *widget) const;
    /** The menu bar's last entry, or null without a menu bar or with an empty one. */
    QAction *lastMenuBarAction() const;

    void lendHelpIcon();
    void takeBackHelpIcon();
    void advertiseMenuBar();
    void restoreShowMenuBarText();

    VyHamburgerMenu *q_ptr;
    Q_DECLARE_PUBLIC(VyHamburgerMenu)
    QPointer<QMenu> builtMenu; ///< owned: deleted at the next build and with this object
    bool menuBarAdvertised = true;
    QPointer<QMenu> moreMenu; ///< owned, like builtMenu
    std::forward_list<QPointer<QWidget>> hiddenActionSources;
    QPointer<QMenu> trackedAppMenu;
    ListenerContainer *listeners;
    QPointer<QAction> menuEntryAction;
    QPointer<QMenuBar> menuBar;
    bool rebuildNeeded = false;
    QPointer<QAction> showMenuBarAction;
    QString savedShowMenuBarText;
    QString advertisingText;
    bool lastMenuBarEntryHadIcon = false;
};
