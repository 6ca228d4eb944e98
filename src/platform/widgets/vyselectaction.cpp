// SPDX-FileCopyrightText: 2026 The VyPrefPanes developers
// SPDX-License-Identifier: MIT

#include "vyselectaction.h"

#include <vylocalizedstring.h>
#include <vylogging.h>

#include <QActionEvent>
#include <QActionGroup>
#include <QComboBox>
#include <QMenu>
#include <QPointer>
#include <QSet>
#include <QStandardItemModel>
#include <QToolBar>
#include <QToolButton>

namespace
{
// The role of a combo box entry that holds its item (compared, never dereferenced).
constexpr int itemRole = Qt::UserRole;

QString plainText(const QAction *action)
{
    return VyLocalizedString::removeAcceleratorMarker(action->text());
}

// The entries of our combo boxes are in the order of the combo box's actions, which are
// the items: row n shows comboBox->actions().at(n). Each entry also holds its item, so
// that the entry of an item already taken out of the actions can be found.
QAction *itemAt(const QComboBox *comboBox, int row)
{
    return comboBox->actions().value(row);
}

int rowOf(const QComboBox *comboBox, const QAction *item)
{
    return item ? comboBox->actions().indexOf(const_cast<QAction *>(item)) : -1;
}

int rowOfRemoved(const QComboBox *comboBox, const QObject *item)
{
    for (int row = 0; row < comboBox->count(); ++row) {
        if (comboBox->itemData(row, itemRole).value<QObject *>() == item) {
            return row;
        }
    }
    return -1;
}

// A tool button or combo box in a toolbar follows the toolbar's icon size and, for the
// button, its tool button style, as the toolbar's own buttons do.
void followToolBar(QWidget *widget, QWidget *parent)
{
    auto *toolBar = qobject_cast<QToolBar *>(parent);
    if (!toolBar) {
        return;
    }
    if (auto *button = qobject_cast<QToolButton *>(widget)) {
        button->setIconSize(toolBar->iconSize());
        button->setToolButtonStyle(toolBar->toolButtonStyle());
        QObject::connect(toolBar, &QToolBar::iconSizeChanged, button, &QToolButton::setIconSize);
        QObject::connect(toolBar, &QToolBar::toolButtonStyleChanged, button, &QToolButton::setToolButtonStyle);
    } else if (auto *comboBox = qobject_cast<QComboBox *>(widget)) {
        comboBox->setIconSize(toolBar->iconSize());
        QObject::connect(toolBar, &QToolBar::iconSizeChanged, comboBox, &QComboBox::setIconSize);
    }
}
} // namespace

class VySelectActionPrivate
{
public:
    explicit VySelectActionPrivate(VySelectAction *q);

    void init();
    bool isItem(const QAction *action) const;
    QComboBox *createComboBox(QWidget *parent);
    QToolButton *createToolButton(QWidget *parent);
    void insertEntry(QComboBox *comboBox, QAction *item);
    void updateEntry(QComboBox *comboBox, const QAction *item);
    void removeEntry(QComboBox *comboBox, const QObject *item);
    void showCurrentItem(QComboBox *comboBox) const;
    void followCheckMark(QComboBox *comboBox, const QAction *item) const;
    void triggerEntry(QComboBox *comboBox, int row);
    QList<QComboBox *> comboBoxes() const;
    void showNames() const;
    /** Gives \a comboBox the action's name, tooltip and "What's This" help. */
    void describe(QComboBox *comboBox) const;

    VySelectAction *q_ptr;
    Q_DECLARE_PUBLIC(VySelectAction)

    QActionGroup *group = nullptr;
    // The submenu this action made; a subclass may have replaced (and deleted) it.
    QPointer<QMenu> ownMenu;
    VySelectAction::ToolBarMode toolBarMode = VySelectAction::MenuMode;
};

VySelectActionPrivate::VySelectActionPrivate(VySelectAction *q)
    : q_ptr(q)
{ }

void VySelectActionPrivate::init()
{
    Q_Q(VySelectAction);
    group = new QActionGroup(q);
    group->setExclusive(true);
    QObject::connect(group, &QActionGroup::triggered, q, &VySelectAction::actionTriggered);
    ownMenu = new QMenu;
    q->setMenu(ownMenu);
    showNames();
}

bool VySelectActionPrivate::isItem(const QAction *action) const
{
    return action && action->actionGroup() == group;
}

QList<QComboBox *> VySelectActionPrivate::comboBoxes() const
{
    Q_Q(const VySelectAction);
    QList<QComboBox *> result;
    const QList<QWidget *> widgets = q->createdWidgets();
    for (QWidget *widget : widgets) {
        if (auto *comboBox = qobject_cast<QComboBox *>(widget)) {
            result.append(comboBox);
        }
    }
    return result;
}

// A combo box shows its current item, and the submenu may pop up on its own: both are
// spoken with the action's name, and the combo box with its tooltip as the description.
void VySelectActionPrivate::showNames() const
{
    Q_Q(const VySelectAction);
    if (QMenu *submenu = q->menu()) {
        submenu->setAccessibleName(plainText(q));
    }
    const QList<QComboBox *> boxes = comboBoxes();
    for (QComboBox *comboBox : boxes) {
        describe(comboBox);
    }
}

void VySelectActionPrivate::describe(QComboBox *comboBox) const
{
    Q_Q(const VySelectAction);
    comboBox->setAccessibleName(plainText(q));
    comboBox->setToolTip(q->toolTip());
    comboBox->setWhatsThis(q->whatsThis());
}

QComboBox *VySelectActionPrivate::createComboBox(QWidget *parent)
{
    Q_Q(VySelectAction);
    auto *comboBox = new QComboBox(parent);
    comboBox->setSizeAdjustPolicy(QComboBox::AdjustToContents);
    describe(comboBox);
    comboBox->setEnabled(q->isEnabled());
    // The combo box carries the items as its own actions: their ActionAdded, ActionChanged
    // and ActionRemoved events reach the filter below, which edits the entries.
    comboBox->installEventFilter(q);
    comboBox->addActions(q->actions());
    showCurrentItem(comboBox);
    QObject::connect(comboBox, qOverload<int>(&QComboBox::activated), q,
                     [this, comboBox](int row) { triggerEntry(comboBox, row); });
    return comboBox;
}

QToolButton *VySelectActionPrivate::createToolButton(QWidget *parent)
{
    Q_Q(VySelectAction);
    auto *button = new QToolButton(parent);
    button->setAutoRaise(true);
    button->setFocusPolicy(Qt::NoFocus);
    button->setDefaultAction(q);
    button->setPopupMode(QToolButton::InstantPopup);
    return button;
}

void VySelectActionPrivate::insertEntry(QComboBox *comboBox, QAction *item)
{
    // The entries keep the order of the combo box's actions, which is that of the items.
    const int row = qBound(0, comboBox->actions().indexOf(item), comboBox->count());
    if (item->isSeparator()) {
        comboBox->insertSeparator(row);
    } else {
        comboBox->insertItem(row, item->icon(), plainText(item));
    }
    comboBox->setItemData(row, QVariant::fromValue<QObject *>(item), itemRole);
    updateEntry(comboBox, item);
}

void VySelectActionPrivate::updateEntry(QComboBox *comboBox, const QAction *item)
{
    const int row = rowOf(comboBox, item);
    if (row < 0) {
        return;
    }
    if (!item->isSeparator()) {
        comboBox->setItemText(row, plainText(item));
        comboBox->setItemIcon(row, item->icon());
    }
    // The model of our combo boxes is the default standard item model: a disabled entry
    // is greyed out and cannot be picked.
    if (auto *model = qobject_cast<QStandardItemModel *>(comboBox->model())) {
        if (QStandardItem *entry = model->item(row, comboBox->modelColumn())) {
            entry->setEnabled(item->isEnabled() && !item->isSeparator());
        }
    }
}

void VySelectActionPrivate::removeEntry(QComboBox *comboBox, const QObject *item)
{
    const int row = rowOfRemoved(comboBox, item);
    if (row >= 0) {
        comboBox->removeItem(row);
    }
}

void VySelectActionPrivate::showCurrentItem(QComboBox *comboBox) const
{
    // Cheap when nothing moved: a combo box picks an entry of its own when the first one
    // comes or the current one goes, which must not stand for a check mark.
    const QAction *checked = group->checkedAction();
    if (itemAt(comboBox, comboBox->currentIndex()) != checked) {
        comboBox->setCurrentIndex(rowOf(comboBox, checked));
    }
}

void VySelectActionPrivate::followCheckMark(QComboBox *comboBox, const QAction *item) const
{
    // The group learns of a new check mark only after the widgets do (and unchecks the
    // previous item before it takes the new one): go by the item's own state.
    if (item->isChecked()) {
        comboBox->setCurrentIndex(rowOf(comboBox, item));
    } else if (itemAt(comboBox, comboBox->currentIndex()) == item) {
        comboBox->setCurrentIndex(-1);
    }
}

void VySelectActionPrivate::triggerEntry(QComboBox *comboBox, int row)
{
    Q_Q(VySelectAction);
    // Triggered on the next pass of the event loop: a slot of the application may delete
    // this action, and with it the combo box, which must not happen inside its own signal.
    const QPointer<QAction> item(qobject_cast<QAction *>(itemAt(comboBox, row)));
    QMetaObject::invokeMethod(
        q,
        [item] {
            if (item) {
                item->trigger();
            }
        },
        Qt::QueuedConnection);
}

VySelectAction::VySelectAction(QObject *parent)
    : QWidgetAction(parent)
    , d_ptr(new VySelectActionPrivate(this))
{
    d_ptr->init();
}

VySelectAction::VySelectAction(const QString &text, QObject *parent)
    : VySelectAction(parent)
{
    setText(text);
}

VySelectAction::VySelectAction(const QIcon &icon, const QString &text, QObject *parent)
    : VySelectAction(parent)
{
    setIcon(icon);
    setText(text);
}

VySelectAction::~VySelectAction()
{
    Q_D(VySelectAction);
    // The combo boxes are deleted by the base class, after this object's members: take
    // them out of our hands first.
    const QList<QComboBox *> comboBoxes = d->comboBoxes();
    for (QComboBox *comboBox : comboBoxes) {
        comboBox->removeEventFilter(this);
        comboBox->disconnect(this);
    }
    delete d->ownMenu.data();
}

VySelectAction::ToolBarMode VySelectAction::toolBarMode() const
{
    Q_D(const VySelectAction);
    return d->toolBarMode;
}

void VySelectAction::setToolBarMode(ToolBarMode mode)
{
    Q_D(VySelectAction);
    d->toolBarMode = mode;
}

QActionGroup *VySelectAction::selectableActionGroup() const
{
    Q_D(const VySelectAction);
    return d->group;
}

QList<QAction *> VySelectAction::actions() const
{
    Q_D(const VySelectAction);
    const QList<QAction *> members = d->group->actions();
    const QMenu *submenu = menu();
    if (!submenu) {
        return members;
    }
    QList<QAction *> ordered;
    ordered.reserve(members.size());
    QSet<const QAction *> placed;
    const QList<QAction *> entries = submenu->actions();
    for (QAction *entry : entries) {
        if (d->isItem(entry) && !placed.contains(entry)) {
            ordered.append(entry);
            placed.insert(entry);
        }
    }
    if (ordered.size() != members.size()) {
        for (QAction *member : members) {
            if (!placed.contains(member)) {
                ordered.append(member);
            }
        }
    }
    return ordered;
}

QAction *VySelectAction::action(int index) const
{
    return actions().value(index);
}

QAction *VySelectAction::action(const QString &text, Qt::CaseSensitivity cs) const
{
    const QList<QAction *> items = actions();
    for (QAction *item : items) {
        if (plainText(item).compare(text, cs) == 0) {
            return item;
        }
    }
    return nullptr;
}

QStringList VySelectAction::items() const
{
    QStringList texts;
    const QList<QAction *> all = actions();
    texts.reserve(all.size());
    for (const QAction *item : all) {
        texts.append(plainText(item));
    }
    return texts;
}

QAction *VySelectAction::currentAction() const
{
    Q_D(const VySelectAction);
    return d->group->checkedAction();
}

int VySelectAction::currentItem() const
{
    const QAction *current = currentAction();
    return current ? actions().indexOf(const_cast<QAction *>(current)) : -1;
}

QString VySelectAction::currentText() const
{
    const QAction *current = currentAction();
    return current ? plainText(current) : QString();
}

bool VySelectAction::setCurrentAction(QAction *action)
{
    Q_D(VySelectAction);
    if (!action) {
        if (QAction *current = currentAction()) {
            current->setChecked(false);
        }
        return true;
    }
    if (!d->isItem(action)) {
        qCWarning(VYPREFPANES_LOG) << "Not an item of this select action:" << action->text();
        return false;
    }
    if (!action->isCheckable()) {
        qCWarning(VYPREFPANES_LOG) << "A select action item that is not checkable cannot be current:" << action->text();
        return false;
    }
    action->setChecked(true);
    return true;
}

bool VySelectAction::setCurrentItem(int index)
{
    if (index == -1) {
        return setCurrentAction(nullptr);
    }
    QAction *item = action(index);
    return item && setCurrentAction(item);
}

void VySelectAction::addAction(QAction *action)
{
    insertAction(nullptr, action);
}

QAction *VySelectAction::addAction(const QString &text)
{
    return addAction(QIcon(), text);
}

QAction *VySelectAction::addAction(const QIcon &icon, const QString &text)
{
    Q_D(VySelectAction);
    auto *item = new QAction(icon, text, d->group);
    item->setCheckable(true);
    addAction(item);
    return item;
}

void VySelectAction::insertAction(QAction *before, QAction *action)
{
    Q_D(VySelectAction);
    if (!action) {
        return;
    }
    action->setActionGroup(d->group);
    if (QMenu *submenu = menu()) {
        submenu->insertAction(before, action);
    }
    const QList<QComboBox *> comboBoxes = d->comboBoxes();
    for (QComboBox *comboBox : comboBoxes) {
        comboBox->insertAction(before, action);
    }
}

QAction *VySelectAction::removeAction(QAction *action)
{
    Q_D(VySelectAction);
    if (!d->isItem(action)) {
        return nullptr;
    }
    d->group->removeAction(action);
    if (QMenu *submenu = menu()) {
        submenu->removeAction(action);
    }
    const QList<QComboBox *> comboBoxes = d->comboBoxes();
    for (QComboBox *comboBox : comboBoxes) {
        comboBox->removeAction(action);
    }
    return action;
}

void VySelectAction::setItems(const QStringList &texts)
{
    clear();
    for (const QString &text : texts) {
        addAction(text);
    }
}

void VySelectAction::clear()
{
    Q_D(VySelectAction);
    const QList<QAction *> items = d->group->actions();
    for (QAction *item : items) {
        delete removeAction(item);
    }
}

void VySelectAction::actionTriggered(QAction *action)
{
    // Each slot may delete this action or the item: read everything first.
    const int index = actions().indexOf(action);
    const QString text = plainText(action);
    const QPointer<VySelectAction> guard(this);
    Q_EMIT triggered(action);
    if (guard) {
        Q_EMIT indexTriggered(index);
    }
    if (guard) {
        Q_EMIT textTriggered(text);
    }
    if (guard) {
        Q_EMIT triggered(text);
    }
}

QWidget *VySelectAction::createWidget(QWidget *parent)
{
    Q_D(VySelectAction);
    if (!parent || qobject_cast<QMenu *>(parent)) {
        return nullptr; // a menu shows the submenu itself
    }
    QWidget *widget = d->toolBarMode == ComboBoxMode ? static_cast<QWidget *>(d->createComboBox(parent))
                                                     : d->createToolButton(parent);
    followToolBar(widget, parent);
    return widget;
}

void VySelectAction::deleteWidget(QWidget *widget)
{
    if (widget) {
        widget->removeEventFilter(this);
        widget->disconnect(this);
        disconnect(widget);
    }
    QWidgetAction::deleteWidget(widget);
}

bool VySelectAction::event(QEvent *event)
{
    Q_D(VySelectAction);
    if (event->type() == QEvent::ActionChanged) {
        d->showNames();
    }
    return QWidgetAction::event(event);
}

bool VySelectAction::eventFilter(QObject *watched, QEvent *event)
{
    Q_D(VySelectAction);
    auto *comboBox = qobject_cast<QComboBox *>(watched);
    const QEvent::Type type = event->type();
    if (comboBox && (type == QEvent::ActionAdded || type == QEvent::ActionChanged || type == QEvent::ActionRemoved)) {
        auto *actionEvent = static_cast<QActionEvent *>(event);
        QAction *item = actionEvent->action();
        if (type == QEvent::ActionAdded) {
            d->insertEntry(comboBox, item);
            d->showCurrentItem(comboBox);
        } else if (type == QEvent::ActionChanged) {
            d->updateEntry(comboBox, item);
            d->followCheckMark(comboBox, item);
        } else {
            d->removeEntry(comboBox, item); // item may be in its destructor: not dereferenced
            d->showCurrentItem(comboBox);
        }
    }
    return QWidgetAction::eventFilter(watched, event);
}
