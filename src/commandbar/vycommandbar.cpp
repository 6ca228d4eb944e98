// SPDX-FileCopyrightText: 2026 The VyPrefPanes developers
// SPDX-License-Identifier: MIT

#include <vycommandbar.h>

#include "commandbarfiltermodel_p.h"
#include "commandbarplacement_p.h"
#include "commandbarstyledelegate_p.h"
#include "shortcutstyledelegate_p.h"
#include "vycommandbarmodel_p.h"

#include <vyconfiggroup.h>
#include <vylocalizedstring.h>
#include <vysharedconfig.h>

#include <QAccessible>
#include <QAccessibleWidget>
#include <QAction>
#include <QCoreApplication>
#include <QGraphicsOpacityEffect>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMainWindow>
#include <QPointer>
#include <QScreen>
#include <QTimer>
#include <QTreeView>
#include <QVBoxLayout>

#include <cmath>

namespace
{
// Builds a popup that lists actions, filters them as the user types and runs the chosen one.
// Actions enter through setActions(), which loads the stored history, fills the model, selects a
// row and opens the bar at its computed place. Typed text flows from the line edit to the proxy,
// the text delegate and the selection. Return or a click schedules the current action, which runs
// from the event loop and may destroy the bar. The event filter lets the line edit and the list
// share the keyboard and closes the bar when both lose focus.
const QString generalGroup = QStringLiteral("General");
const QString historyKey = QStringLiteral("CommandBarLastUsedActions");

VyConfigGroup stateGroup()
{
    return VyConfigGroup(VySharedConfig::openStateConfig(), generalGroup);
}

// A history kept in the main configuration by older versions moves to the state file.
void moveHistoryToStateConfig()
{
    VyConfigGroup mainGroup(VySharedConfig::openConfig(), generalGroup);
    if (!mainGroup.hasKey(historyKey)) {
        return;
    }
    VyConfigGroup state = stateGroup();
    // The copy is written before the old entry is deleted. Once that entry is gone, the hasKey()
    // test above ends later calls early.
    state.writeEntry(historyKey, mainGroup.readEntry(historyKey, QStringList()), VyConfigBase::Normal);
    mainGroup.deleteEntry(historyKey, VyConfigBase::Normal);
}

// To assistive technology a menu is the list of its actions, and the bar has none: it is
// spoken as the dialog it looks like, holding its search field and its list.
QAccessibleInterface *commandBarAccessible(const QString &className, QObject *object)
{
    // The widget test makes the cast below valid. Returning null for other classes leaves them to
    // the other accessibility factories.
    if (className == QLatin1String("VyCommandBar") && object && object->isWidgetType()) {
        return new QAccessibleWidget(static_cast<QWidget *>(object), QAccessible::Dialog);
    }
    return nullptr;
}

void installAccessibleFactory()
{
    // The initialiser of a static local runs once, so further bars do not register the factory
    // again.
    static const bool installed = [] {
        QAccessible::installFactory(commandBarAccessible);
        return true;
    }();
    Q_UNUSED(installed)
}
} // namespace

// The widgets, the model and the proxy are children of the bar, which deletes them; the pointers
// here do not own them.
class VyCommandBarPrivate
{
public:
    explicit VyCommandBarPrivate(VyCommandBar *bar)
        : q_ptr(bar)
        , view(new QTreeView(bar))
        , lineEdit(new QLineEdit(bar))
        , model(new VyCommandBarModel(bar))
        , proxy(new CommandBarFilterModel(bar))
    { }

    void setUpView();
    void setUpEmptyResultLabel();
    void clearSilently();
    void selectFirstRow();
    void scheduleActivation();
    void activate(QAction *action);
    void saveHistory();
    QRect boundingRect() const;

    VyCommandBar *q_ptr;
    QTreeView *view;
    QLineEdit *lineEdit;
    VyCommandBarModel *model;
    CommandBarFilterModel *proxy;
    CommandBarStyleDelegate *textDelegate = nullptr;
    ShortcutStyleDelegate *shortcutDelegate = nullptr;
    QLabel *emptyResultLabel = nullptr;
    // Set from the choice of a command until its timer fires, so a second Return or click in
    // between is ignored.
    bool activationPending = false;
    Q_DECLARE_PUBLIC(VyCommandBar)
};

void VyCommandBarPrivate::clearSilently()
{
    // Without textChanged the proxy, the highlighting and the selection are left alone while the
    // bar closes.
    const QSignalBlocker blocker(lineEdit);
    lineEdit->clear();
}

void VyCommandBarPrivate::selectFirstRow()
{
    // With no rows the index is invalid and nothing is current; Return then finds no action and
    // just closes the bar.
    view->setCurrentIndex(proxy->index(0, 0));
}

void VyCommandBarPrivate::setUpEmptyResultLabel()
{
    emptyResultLabel = new QLabel(vyi18nd("vyprefpanes5", "No commands matching the filter").toString());
    emptyResultLabel->setAlignment(Qt::AlignCenter);
    emptyResultLabel->setTextInteractionFlags(Qt::NoTextInteraction);
    emptyResultLabel->setWordWrap(true);
    QFont font = emptyResultLabel->font();
    // Scales by 1.3 and rounds to the nearest point: 9 gives 11.7 and becomes 12, 11 gives 14.3
    // and becomes 14.
    font.setPointSize(int(std::floor(font.pointSize() * 1.3 + 0.5)));
    emptyResultLabel->setFont(font);
    auto *effect = new QGraphicsOpacityEffect(emptyResultLabel);
    effect->setOpacity(0.5);
    emptyResultLabel->setGraphicsEffect(effect);
    auto *layout = new QHBoxLayout;
    layout->addWidget(emptyResultLabel);
    // The label was made without a parent; setting the layout makes it a child of the view, so it
    // lies over the empty list and is deleted with it.
    view->setLayout(layout);
}

// The command runs once the key or click that chose it is handled: a command may delete
// the window the bar belongs to, and with it the line edit or list still handling the event.
// The command is the one current now: keys that arrive before it runs change nothing.
void VyCommandBarPrivate::scheduleActivation()
{
    if (activationPending) {
        return;
    }
    activationPending = true;
    // The action is taken now, not when the timer fires, since the selection may move until then.
    // The guarded pointer turns null if the action is deleted meanwhile.
    const QPointer<QAction> chosen = view->currentIndex().data(VyCommandBarModel::ActionRole).value<QAction *>();
    // With the bar as its context the timer is dropped when the bar is destroyed, so the captured
    // pointer is not used after that.
    QTimer::singleShot(0, q_ptr, [this, chosen]() {
        activationPending = false;
        activate(chosen);
    });
}

// Runs \a action, or lists its submenu; without an action (none chosen, or deleted since) the
// bar closes.
void VyCommandBarPrivate::activate(QAction *action)
{
    Q_Q(VyCommandBar);
    if (!action) {
        clearSilently();
        q->hide();
        return;
    }
    // Slots called below may delete the bar and this object with it. After each such call self is
    // tested before any member is touched.
    const QPointer<VyCommandBar> self(q);
    if (QMenu *menu = action->menu()) {
        const QPointer<QMenu> guard(menu);
        const QString name = VyLocalizedString::removeAcceleratorMarker(action->text());
        QList<QAction *> actions = menu->actions();
        if (actions.isEmpty()) {
            // Some menus fill themselves only when about to be shown, so an empty one gets that
            // signal before its actions are read again. A slot may also delete the menu, which
            // leaves an empty list.
            Q_EMIT menu->aboutToShow();
            if (!self) {
                return;
            }
            actions = guard ? guard->actions() : QList<QAction *>();
        }
        model->rebuild({ VyCommandBar::ActionGroup { name, actions } });
        // Needed besides the clear() below: an edit that is already empty sends no textChanged,
        // and then nothing else would select a row after the rebuild.
        selectFirstRow();
        lineEdit->clear();
        return;
    }
    // Recorded before it runs, because the action may be deleted by its own command. The order
    // also matters for the model's "Clear History" action: it empties the list after its own name
    // went in, so nothing is left.
    model->recordActivation(action->text());
    action->activate(QAction::Trigger);
    if (!self) {
        return; // the command closed the window the bar belonged to (which saved the history)
    }
    // Every opening reads the history again, so it is stored at once, not only at the end.
    saveHistory();
    clearSilently();
    q->hide();
}

void VyCommandBarPrivate::saveHistory()
{
    stateGroup().writeEntry(historyKey, model->history(), VyConfigBase::Normal);
}

QRect VyCommandBarPrivate::boundingRect() const
{
    Q_Q(const VyCommandBar);
    QWidget *parent = q->parentWidget();
    const auto *mainWindow = qobject_cast<QMainWindow *>(parent);
    if (mainWindow && mainWindow->centralWidget()) {
        const QWidget *central = mainWindow->centralWidget();
        const QRect geometry = mainWindow->geometry();
        const QPoint top = mainWindow->mapToGlobal(central->pos());
        // Left and width come from the window, top and height from the central widget. For a
        // window at (100, 50), 1200 wide, whose central widget starts at y 60 and is 700 high,
        // this gives (100, 110) and 1200 x 700.
        return QRect(geometry.left(), top.y(), geometry.width(), central->height());
    }
    if (parent) {
        return parent->geometry();
    }
    return q->screen()->availableGeometry();
}

VyCommandBar::VyCommandBar(QWidget *parent)
    : QMenu(parent)
    , d_ptr(new VyCommandBarPrivate(this))
{
    Q_D(VyCommandBar);
    installAccessibleFactory();
    setWindowFlag(Qt::FramelessWindowHint);
    setAttribute(Qt::WA_TranslucentBackground);

    auto *layout = new QVBoxLayout;
    layout->setSpacing(0);
    layout->setContentsMargins(4, 4, 4, 4);
    setLayout(layout);
    // Focus given to the bar lands in the line edit, which setActions() relies on so that typing
    // filters at once.
    setFocusProxy(d->lineEdit);
    layout->addWidget(d->lineEdit);
    layout->addWidget(d->view);

    d->view->setTextElideMode(Qt::ElideLeft);
    d->view->setUniformRowHeights(true);

    d->textDelegate = new CommandBarStyleDelegate(this);
    d->view->setItemDelegateForColumn(0, d->textDelegate);
    d->shortcutDelegate = new ShortcutStyleDelegate(this);
    d->view->setItemDelegateForColumn(1, d->shortcutDelegate);

    // The proxy filters before the delegate and the view follow the new text.
    connect(d->lineEdit, &QLineEdit::returnPressed, this, [d]() { d->scheduleActivation(); });
    // Slots run in the order they were connected, so this connection has to stay ahead of the one
    // that selects a row, which would otherwise choose among the rows of the old filter.
    connect(d->lineEdit, &QLineEdit::textChanged, d->proxy, &CommandBarFilterModel::setPattern);
    connect(d->lineEdit, &QLineEdit::textChanged, this,
            [d](const QString &text) { d->textDelegate->setPattern(text); });
    connect(d->lineEdit, &QLineEdit::textChanged, this, [d]() {
        // The pattern lives in the delegate, not the model, so rows that stay in place need this
        // to redraw their highlighted letters.
        d->view->viewport()->update();
        d->selectFirstRow();
    });
    connect(d->view, &QAbstractItemView::clicked, this, [d]() { d->scheduleActivation(); });

    d->proxy->setSourceModel(d->model);
    d->view->setSortingEnabled(true);
    d->view->setModel(d->proxy);

    QHeaderView *header = d->view->header();
    // Lets the shortcut column shrink below the style's usual minimum; the command column
    // stretches over whatever width is left.
    header->setMinimumSectionSize(0);
    header->setStretchLastSection(false);
    header->setSectionResizeMode(0, QHeaderView::Stretch);
    header->setSectionResizeMode(1, QHeaderView::ResizeToContents);
    // The shortcut column fits the rows in view: measuring the default thousand rows on
    // every keystroke would cost more than filtering all of them.
    header->setResizeContentsPrecision(0);

    d->view->installEventFilter(this);
    // A view paints its rows on the viewport, so paint events are watched there, while keys and
    // focus are watched on the view itself.
    d->view->viewport()->installEventFilter(this);
    d->lineEdit->installEventFilter(this);

    d->view->setHeaderHidden(true);
    d->view->setRootIsDecorated(false);
    d->view->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    d->view->setSelectionMode(QAbstractItemView::SingleSelection);

    setAccessibleName(vyi18ndc("vyprefpanes5", "@title:window", "Command Bar").toString());
    d->lineEdit->setAccessibleName(vyi18ndc("vyprefpanes5", "@info:accessible", "Search commands").toString());
    d->view->setAccessibleName(vyi18ndc("vyprefpanes5", "@info:accessible", "Commands").toString());

    d->setUpEmptyResultLabel();
    // The count is the proxy's, so the label also depends on what the filter leaves, not just on
    // the model's rows.
    connect(d->proxy, &QAbstractItemModel::modelReset, this,
            [d]() { d->emptyResultLabel->setVisible(d->proxy->rowCount() == 0); });

    hide();
    moveHistoryToStateConfig();
}

VyCommandBar::~VyCommandBar()
{
    Q_D(VyCommandBar);
    // The model is still alive here: children are deleted by the base class destructors, after
    // this body.
    d->saveHistory();
    d->view->removeEventFilter(this);
    d->lineEdit->removeEventFilter(this);
}

void VyCommandBar::setActions(const QVector<ActionGroup> &actions)
{
    Q_D(VyCommandBar);
    // The history has to be in the model before rebuild(), which turns it into the scores of the
    // new rows.
    d->model->setHistory(stateGroup().readEntry(historyKey, QStringList()));
    d->model->rebuild(actions);
    // The rebuild resets the model, which drops the current row, so it is chosen again before the
    // bar opens.
    d->selectFirstRow();
    show();
    setFocus(Qt::OtherFocusReason);
}

void VyCommandBar::show()
{
    Q_D(VyCommandBar);
    const QWidget *parent = parentWidget();
    const auto *mainWindow = qobject_cast<const QMainWindow *>(parent);
    // This test has to match the branches of boundingRect(), as the kind decides how place() reads
    // that rectangle.
    const CommandBarPlacement::Bounds kind = mainWindow && mainWindow->centralWidget()
        ? CommandBarPlacement::CentralWidget
        : (parent ? CommandBarPlacement::Parent : CommandBarPlacement::Screen);
    // For a Parent of 900 x 600 the width is 500, as 900 / 2.4 is only 375, the height is 300 and
    // the top offset is 300 / 6 = 50.
    const QRect placement = CommandBarPlacement::place(d->boundingRect(), kind);
    setFixedSize(placement.size());
    popup(placement.topLeft());
}

bool VyCommandBar::eventFilter(QObject *watched, QEvent *event)
{
    Q_D(VyCommandBar);
    const QEvent::Type type = event->type();
    // Qt offers a key as ShortcutOverride before sending the KeyPress, so both take the same
    // route.
    if (type == QEvent::KeyPress || type == QEvent::ShortcutOverride) {
        const int key = static_cast<QKeyEvent *>(event)->key();
        if (watched == d->lineEdit) {
            switch (key) {
            case Qt::Key_Up:
            case Qt::Key_Down:
            case Qt::Key_PageUp:
            case Qt::Key_PageDown:
                // The list moves while the focus stays in the line edit. The resent event passes
                // this filter again, now for the view, whose branch lets these keys through. A key
                // forwarded here but missing there would be sent back and forth without end.
                QCoreApplication::sendEvent(d->view, event);
                return true;
            case Qt::Key_Escape:
                // Escape is not consumed: the text is cleared and the event goes on to its usual
                // handling.
                d->clearSilently();
                break;
            default:
                break;
            }
        } else if (watched == d->view) {
            switch (key) {
            case Qt::Key_Tab:
            case Qt::Key_Backtab:
            case Qt::Key_Up:
            case Qt::Key_Down:
            case Qt::Key_PageUp:
            case Qt::Key_PageDown:
                break;
            default:
                // Typing while the list has the focus still edits the filter. Returning true keeps
                // the view from handling the key as well.
                QCoreApplication::sendEvent(d->lineEdit, event);
                return true;
            }
        }
    } else if (type == QEvent::FocusOut && (watched == d->lineEdit || watched == d->view)) {
        // Focus passing between the line edit and the list keeps the bar open; it closes once
        // neither has it.
        if (!d->lineEdit->hasFocus() && !d->view->hasFocus()) {
            d->clearSilently();
            hide();
            return true;
        }
    } else if (type == QEvent::Paint && watched == d->view->viewport()) {
        // The rows are being shown: what filtering needs is made once this frame is out.
        d->model->prepareSoon();
    }
    return QMenu::eventFilter(watched, event);
}
