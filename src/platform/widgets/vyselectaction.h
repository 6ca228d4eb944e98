// SPDX-FileCopyrightText: 2026 The VyPrefPanes developers
// SPDX-License-Identifier: MIT

#pragma once

#include "vyplatform_export.h"

#include <QScopedPointer>
#include <QStringList>
#include <QWidgetAction>

class QActionGroup;
class QIcon;
class VySelectActionPrivate;

/**
 * \brief An action that offers a choice of items: an exclusive group of checkable actions.
 *
 * In a menu the action is a submenu of its items (menu()). In a toolbar it shows as a
 * tool button that pops up that submenu (MenuMode) or as a combo box whose entries follow
 * the items: their texts, icons, enabled states and the checked item (ComboBoxMode).
 * Picking an item, in the menu or in the combo box, triggers it; the action then emits
 * triggered(QAction*), indexTriggered(int), textTriggered(const QString &) and
 * triggered(const QString &), in that order.
 *
 * The items are actions of selectableActionGroup(): an action created with that group as
 * its parent joins it. Items made from texts (addAction(const QString &), setItems()) are
 * checkable children of the group and die with this action. The current item is the
 * checked one. Item texts are labels: an "&" marks an accelerator in the menu, "&&" is a
 * literal ampersand; items(), currentText() and the text signals give the texts without
 * accelerator markers, as the combo box shows them.
 *
 * The submenu has no parent widget; the action deletes the one it made in its destructor.
 * A subclass that replaces it with setMenu() deletes the first one and looks after its own.
 */
class VYPLATFORM_EXPORT VySelectAction : public QWidgetAction
{
    Q_OBJECT
    Q_PROPERTY(QAction *currentAction READ currentAction WRITE setCurrentAction)
    Q_PROPERTY(int currentItem READ currentItem WRITE setCurrentItem)
    Q_PROPERTY(QString currentText READ currentText)
    Q_PROPERTY(QStringList items READ items WRITE setItems)
    Q_PROPERTY(ToolBarMode toolBarMode READ toolBarMode WRITE setToolBarMode)

public:
    /** How the action shows in a toolbar (in a menu it is always a submenu). */
    enum ToolBarMode {
        MenuMode = 0, ///< a tool button that pops up the submenu of items
        ComboBoxMode = 1 ///< a combo box listing the items
    };
    Q_ENUM(ToolBarMode)

    explicit VySelectAction(QObject *parent);
    VySelectAction(const QString &text, QObject *parent);
    VySelectAction(const QIcon &icon, const QString &text, QObject *parent);
    ~VySelectAction() override;

    /** MenuMode at construction. A change applies to the widgets created from then on. */
    ToolBarMode toolBarMode() const;
    void setToolBarMode(ToolBarMode mode);

    /** The exclusive group of the items, owned by this action. */
    QActionGroup *selectableActionGroup() const;

    /** The items, in the order of the submenu; items missing from it follow in group order. */
    QList<QAction *> actions() const;
    /** The item at \a index of actions(), or null. */
    QAction *action(int index) const;
    /** The first item whose text (without accelerator markers) is \a text, or null. */
    QAction *action(const QString &text, Qt::CaseSensitivity cs = Qt::CaseSensitive) const;
    /** The item texts without accelerator markers, in the order of actions(). */
    QStringList items() const;

    /** The checked item, or null. */
    QAction *currentAction() const;
    /** The index of the checked item in actions(), or -1. */
    int currentItem() const;
    /** The text of the checked item without accelerator markers, or empty. */
    QString currentText() const;

    /**
     * Checks \a action, which must be a checkable item; null unchecks the current item.
     * Returns whether \a action is the current item now (true for null). Emits nothing.
     */
    bool setCurrentAction(QAction *action);
    /** setCurrentAction(action(index)); -1 unchecks the current item, other indexes out of range are refused. */
    bool setCurrentItem(int index);

    /** Appends \a action as an item (it joins the group and the submenu); its checkable state is kept. */
    void addAction(QAction *action);
    /** Appends a new checkable item with \a text and returns it. */
    QAction *addAction(const QString &text);
    /** Appends a new checkable item with \a icon and \a text and returns it. */
    QAction *addAction(const QIcon &icon, const QString &text);
    /** Inserts \a action as an item before \a before (at the end when \a before is null or no entry). */
    void insertAction(QAction *before, QAction *action);
    /**
     * Takes the item \a action out of the group, the submenu and the combo boxes and returns
     * it; it is not deleted and keeps its QObject parent. Null when \a action is no item.
     */
    virtual QAction *removeAction(QAction *action);
    /** Replaces all items by checkable items with \a texts; none is current afterwards. */
    void setItems(const QStringList &texts);
    /** Removes every item (through removeAction()) and deletes it. */
    void clear();

Q_SIGNALS:
    /** The user picked \a action (or the program triggered an item). */
    void triggered(QAction *action);
    /** The index in actions() of the item picked. */
    void indexTriggered(int index);
    /** The text of the item picked, without accelerator markers. */
    void textTriggered(const QString &text);
    /** The same text as textTriggered(), for callers that connect by this name. */
    void triggered(const QString &text);

protected Q_SLOTS:
    /** An item was triggered: emits the signals above. Subclasses may replace this. */
    virtual void actionTriggered(QAction *action);

protected:
    /** Null in a menu; in other parents a tool button (MenuMode) or a combo box (ComboBoxMode). */
    QWidget *createWidget(QWidget *parent) override;
    /** Removes this action's filter and connections from \a widget before it goes. */
    void deleteWidget(QWidget *widget) override;
    bool event(QEvent *event) override;
    /** Keeps the combo boxes in step with their items; never consumes an event. */
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    Q_DISABLE_COPY(VySelectAction)
    QScopedPointer<VySelectActionPrivate> d_ptr;
    Q_DECLARE_PRIVATE(VySelectAction)
};
