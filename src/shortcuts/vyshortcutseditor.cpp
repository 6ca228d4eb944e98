// SPDX-FileCopyrightText: 2026 The VyPrefPanes developers
// SPDX-License-Identifier: MIT

#include "vyshortcutseditor.h"

#include "actionshortcuts_p.h"
#include "keysequencecapture_p.h"
#include "shortcutscope_p.h"
#include "shortcutsdelegate_p.h"
#include "shortcutsfiltermodel_p.h"
#include "shortcutsmodel_p.h"
#include "windowactions_p.h"

#include <vylocalizedstring.h>
#include <vylogging.h>
#include <vystandardguiitem.h>

#include <QAction>
#include <QCheckBox>
#include <QDialogButtonBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QStackedWidget>
#include <QTreeView>
#include <QVBoxLayout>

#include <functional>

namespace
{
// Builds the editor widget from a search row, a tree over the filtered shortcuts model and a
// message line. A recorded key sequence goes from the delegate to assign(), which turns away
// unsuitable keys and collects conflicts, then through askToReassign() to place(), which changes
// the model's pending lists. The actions get their new shortcuts only in commit(); save() commits
// first and then stores. Changes in the model come back through pendingChanged(), which emits the
// public signals. Their slots may delete the editor, so methods that go on after such a change
// check a QPointer first.
QString nativeText(const QKeySequence &sequence)
{
    return sequence.toString(QKeySequence::NativeText);
}

// An action that keys trigger while only \a widget has the focus.
void addKeyAction(QWidget *widget, const QList<QKeySequence> &keys, const std::function<void()> &slot)
{
    auto *action = new QAction(widget);
    action->setShortcuts(keys);
    // The search field and the tree both have an action for Return in the same window; with the
    // default window-wide context Qt would find the key ambiguous and trigger neither.
    action->setShortcutContext(Qt::WidgetShortcut);
    QObject::connect(action, &QAction::triggered, widget, slot);
    widget->addAction(action);
}
} // namespace

class VyShortcutsEditorPrivate
{
public:
    /** A key sequence another action has, which an assignment takes from it. */
    struct Conflict
    {
        // Guarded, as the owner may be destroyed while a question is open.
        QPointer<QAction> owner;
        QKeySequence sequence;
    };
    /** An assignment waiting for the user to agree to take its key sequence from others. */
    struct Assignment
    {
        QPointer<QAction> action;
        // Index into the action's pending list: 0 for ShortcutColumn, 1 for AlternateColumn.
        int slot;
        QKeySequence sequence;
        // Collected once, when the assignment starts, and not searched again between the
        // questions.
        QList<Conflict> conflicts;
        int agreed = 0; ///< how many of the conflicts the user agreed to
    };

    explicit VyShortcutsEditorPrivate(VyShortcutsEditor *editor);

    void setUpSearch(QHBoxLayout *layout);
    void setUpTree();
    void search();
    void focusFirstMatch();
    void editCurrent();
    void endRecordingOfGoneAction();
    void showContextMenu();
    void assign(const QPersistentModelIndex &cell, const QKeySequence &sequence);
    QList<Conflict> conflictsWith(const QAction *action, const QKeySequence &sequence) const;
    void askToReassign(Assignment assignment);
    void place(const Assignment &assignment);
    void clearSlot(const QAction *action, int slot);
    void showMessage(const QString &text);
    void pendingChanged();

    VyShortcutsEditor *q_ptr;
    Q_DECLARE_PUBLIC(VyShortcutsEditor)
    ShortcutsModel *model;
    ShortcutsFilterModel *filter;
    // In the order of the focus chain.
    QLabel *searchLabel;
    QStackedWidget *searchFields;
    QLineEdit *textSearch;
    KeySequenceCapture *keySearch;
    QCheckBox *keyModeButton;
    QTreeView *tree;
    QLabel *message;
    ShortcutsDelegate *delegate = nullptr; // the tree's, for both shortcut columns
    // Decides which of the two search fields search() reads.
    VyShortcutsEditor::SearchMode mode = VyShortcutsEditor::SearchByText;
    // The state last announced by modifiedChanged(); pendingChanged() compares with it to signal
    // transitions only.
    bool modified = false;
};

// Members are initialised in the order of their declaration, and some take earlier ones: the
// filter needs the model, and both search fields need their stack.
VyShortcutsEditorPrivate::VyShortcutsEditorPrivate(VyShortcutsEditor *editor)
    : q_ptr(editor)
    , model(new ShortcutsModel(editor))
    , filter(new ShortcutsFilterModel(model, editor))
    , searchLabel(new QLabel(editor))
    , searchFields(new QStackedWidget(editor))
    , textSearch(new QLineEdit(searchFields))
    , keySearch(new KeySequenceCapture(searchFields))
    , keyModeButton(new QCheckBox(editor))
    , tree(new QTreeView(editor))
    , message(new QLabel(editor))
{
    auto *layout = new QVBoxLayout(editor);
    layout->setContentsMargins(0, 0, 0, 0);
    auto *searchRow = new QHBoxLayout;
    setUpSearch(searchRow);
    layout->addLayout(searchRow);
    setUpTree();
    layout->addWidget(tree, 1);

    message->setObjectName(QStringLiteral("vy_shortcuts_message"));
    message->setWordWrap(true);
    message->setTextFormat(Qt::PlainText);
    message->hide();
    layout->addWidget(message);

    // Focus given to the editor goes to the search field; setSearchMode() moves the proxy along
    // with the visible field.
    editor->setFocusProxy(textSearch);
    QObject::connect(model, &ShortcutsModel::pendingChanged, editor, [this] { pendingChanged(); });
}

void VyShortcutsEditorPrivate::setUpSearch(QHBoxLayout *layout)
{
    Q_Q(VyShortcutsEditor);
    searchLabel->setText(vyi18ndc("vyprefpanes5", "@label:textbox", "&Search:").toString());
    searchLabel->setBuddy(textSearch);
    // The label lies outside the fields' stack, where Qt does not look for a field's name.
    textSearch->setAccessibleName(vyi18ndc("vyprefpanes5", "@info:accessible", "Search by name").toString());
    keySearch->setAccessibleName(vyi18ndc("vyprefpanes5", "@info:accessible", "Search by shortcut").toString());
    textSearch->setObjectName(QStringLiteral("vy_shortcuts_search"));
    textSearch->setClearButtonEnabled(true);
    textSearch->setPlaceholderText(vyi18ndc("vyprefpanes5", "@info:placeholder", "Name of an action").toString());
    keySearch->setObjectName(QStringLiteral("vy_shortcuts_key_search"));
    keySearch->setPlaceholderText(
        vyi18ndc("vyprefpanes5", "@info:placeholder", "Press the keys of a shortcut").toString());
    // The first page added becomes the current one, which matches the initial mode SearchByText.
    searchFields->addWidget(textSearch);
    searchFields->addWidget(keySearch);
    searchFields->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);

    keyModeButton->setObjectName(QStringLiteral("vy_shortcuts_key_mode"));
    keyModeButton->setText(vyi18ndc("vyprefpanes5", "@action:button", "By &Key").toString());
    keyModeButton->setToolTip(
        vyi18ndc("vyprefpanes5", "@info:tooltip", "Find actions by the keys of their shortcut").toString());

    layout->addWidget(searchLabel);
    layout->addWidget(searchFields, 1);
    layout->addWidget(keyModeButton);

    QObject::connect(textSearch, &QLineEdit::textChanged, q, [this] { search(); });
    QObject::connect(keySearch, &KeySequenceCapture::recorded, q, [this] { search(); });
    // Cancelling empties the field and searches again, so the list does not stay filtered by keys
    // that are no longer shown.
    QObject::connect(keySearch, &KeySequenceCapture::cancelled, q, [this] {
        keySearch->setKeySequence(QKeySequence());
        search();
    });
    // setSearchMode() sets the check box in turn, with its signals blocked, so the two do not call
    // each other in a circle.
    QObject::connect(keyModeButton, &QCheckBox::toggled, q, [q](bool byKey) {
        q->setSearchMode(byKey ? VyShortcutsEditor::SearchByKey : VyShortcutsEditor::SearchByText);
    });
    addKeyAction(textSearch, { QKeySequence(Qt::Key_Return), QKeySequence(Qt::Key_Enter), QKeySequence(Qt::Key_Down) },
                 [this] { focusFirstMatch(); });
}

void VyShortcutsEditorPrivate::setUpTree()
{
    Q_Q(VyShortcutsEditor);
    tree->setObjectName(QStringLiteral("vy_shortcuts_tree"));
    tree->setAccessibleName(vyi18ndc("vyprefpanes5", "@info:accessible", "Shortcuts").toString());
    // The view's indexes belong to the filter and must go through mapToSource() before the model
    // can look them up. The model is set before the header is configured, because the per-column
    // settings below need existing sections.
    tree->setModel(filter);
    tree->setUniformRowHeights(true);
    // Single cells are selected, not rows, since the current column tells which of an action's two
    // key sequences is meant.
    tree->setSelectionBehavior(QAbstractItemView::SelectItems);
    tree->setSelectionMode(QAbstractItemView::SingleSelection);
    tree->setEditTriggers(QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed);
    tree->setContextMenuPolicy(Qt::CustomContextMenu);
    delegate = new ShortcutsDelegate(tree);
    // The tree does not take ownership of a column delegate; this one is freed as the tree's
    // child.
    tree->setItemDelegateForColumn(ShortcutsModel::ShortcutColumn, delegate);
    tree->setItemDelegateForColumn(ShortcutsModel::AlternateColumn, delegate);

    // Sized from the font, not from the rows: measuring thousands of rows would slow the opening.
    QHeaderView *header = tree->header();
    header->setStretchLastSection(false);
    header->setSectionResizeMode(ShortcutsModel::ActionColumn, QHeaderView::Stretch);
    const int keysWidth = tree->fontMetrics().horizontalAdvance(QStringLiteral("Ctrl+Shift+PgDown")) + 16;
    for (int column : { int(ShortcutsModel::ShortcutColumn), int(ShortcutsModel::AlternateColumn) }) {
        header->setSectionResizeMode(column, QHeaderView::Interactive);
        header->resizeSection(column, keysWidth);
    }

    QObject::connect(
        delegate, &ShortcutsDelegate::recorded, q,
        [this](const QPersistentModelIndex &cell, const QKeySequence &sequence) { assign(cell, sequence); });
    // A double click on an action's name edits its first shortcut. Group rows are left out: the
    // tree already toggles them on a double click, and editCurrent() would toggle them back.
    QObject::connect(tree, &QTreeView::doubleClicked, q, [this](const QModelIndex &index) {
        if (index.column() == ShortcutsModel::ActionColumn && filter->parent(index).isValid()) {
            editCurrent();
        }
    });
    QObject::connect(tree, &QWidget::customContextMenuRequested, q, [this] { showContextMenu(); });
    // Connected to the signal before the relayout, while the cell being recorded can still be
    // mapped to its row.
    QObject::connect(filter, &QAbstractItemModel::layoutAboutToBeChanged, q, [this] { endRecordingOfGoneAction(); });
    // Return edits the current row instead of reaching the dialog's default button.
    addKeyAction(tree, { QKeySequence(Qt::Key_Return), QKeySequence(Qt::Key_Enter) }, [this] { editCurrent(); });
}

// Passes on the pattern of the current mode's field only; what the other field holds is not read.
void VyShortcutsEditorPrivate::search()
{
    if (mode == VyShortcutsEditor::SearchByKey) {
        filter->setKeyPattern(keySearch->keySequence());
    } else {
        filter->setTextPattern(textSearch->text());
    }
    // The tree forgets that a group was expanded once the filter removes its row, so a group that
    // returns would come back closed. This also opens groups the user had collapsed.
    tree->expandAll();
}

void VyShortcutsEditorPrivate::focusFirstMatch()
{
    // With no match there is no group, so this index is invalid. The next line then asks for
    // top-level row 0, which does not exist either, and the focus stays in the search field.
    const QModelIndex group = filter->index(0, ShortcutsModel::ActionColumn);
    const QModelIndex first = filter->index(0, ShortcutsModel::ActionColumn, group);
    if (first.isValid()) {
        tree->setCurrentIndex(first);
        tree->setFocus(Qt::TabFocusReason);
    }
}

void VyShortcutsEditorPrivate::editCurrent()
{
    QModelIndex current = tree->currentIndex();
    if (!current.isValid()) {
        return;
    }
    // Only group rows have no parent: they open or close, as there is nothing to edit in them.
    if (!filter->parent(current).isValid()) {
        tree->setExpanded(current, !tree->isExpanded(current));
        return;
    }
    // The name itself is not editable, so the edit moves to the first key sequence of the same
    // row.
    if (current.column() == ShortcutsModel::ActionColumn) {
        current = current.sibling(current.row(), ShortcutsModel::ShortcutColumn);
        tree->setCurrentIndex(current);
    }
    // Null for a row whose action was destroyed but which has not left the tree yet.
    const ShortcutsModel::Entry *row = model->entry(filter->mapToSource(current));
    if (!row) {
        return;
    }
    // An action whose shortcuts are read-only gets an explanation in the message line instead of
    // an open recorder.
    const QString reason = ActionShortcuts::readOnlyReason(row->action);
    if (!reason.isEmpty()) {
        showMessage(reason);
        return;
    }
    tree->edit(current);
}

// The rows of destroyed actions leave in a relayout. A view cannot close an editor whose
// cell is gone, and would stay in its editing state for good: the recording ends first.
void VyShortcutsEditorPrivate::endRecordingOfGoneAction()
{
    const QModelIndex current = tree->currentIndex();
    // indexWidget() also finds the editor that is open in a cell, and gives null when nothing is
    // being recorded there.
    QWidget *capture = current.isValid() ? tree->indexWidget(current) : nullptr;
    // A recording for a living action goes on through the relayout; only one whose row lost its
    // action is cancelled.
    if (capture && !model->entry(filter->mapToSource(current))) {
        delegate->cancelRecording(capture);
    }
}

// Works on the current cell rather than the position of the request, so the keyboard's menu key
// gives the same menu at the same place.
void VyShortcutsEditorPrivate::showContextMenu()
{
    const ShortcutsModel::Entry *row = model->entry(filter->mapToSource(tree->currentIndex()));
    if (!row || !ActionShortcuts::readOnlyReason(row->action).isEmpty()) {
        return;
    }
    // Kept apart from the row, which points into the model's storage and may no longer be valid
    // once the menu has run.
    const QPointer<QAction> action = row->action;
    QMenu menu(tree);
    QAction *restore = menu.addAction(vyi18ndc("vyprefpanes5", "@action:inmenu", "Restore &Default").toString());
    restore->setEnabled(row->pending != ActionShortcuts::defaults(action));
    QAction *clear = menu.addAction(vyi18ndc("vyprefpanes5", "@action:inmenu", "&Remove Shortcuts").toString());
    clear->setEnabled(!row->pending.isEmpty());
    const QRect cell = tree->visualRect(tree->currentIndex());
    QAction *chosen = menu.exec(tree->viewport()->mapToGlobal(cell.bottomLeft()));
    // The menu ran an event loop: the action, the editor's rows or the editor may be gone.
    if (!action || !chosen) {
        return;
    }
    if (chosen == restore) {
        model->restoreDefaults(action);
    } else if (chosen == clear) {
        // Empties both columns at once, where clearSlot() removes a single sequence. Like any edit
        // it stays pending until commit().
        model->setPending(action, QList<QKeySequence>());
    }
}

// Checks in this order: an empty sequence clears the cell, a key that types text is refused with a
// message, and a sequence the cell already has changes nothing. Only then are conflicts looked up.
// The cell is a persistent index because rows may move while keys are being recorded.
void VyShortcutsEditorPrivate::assign(const QPersistentModelIndex &cell, const QKeySequence &sequence)
{
    const ShortcutsModel::Entry *row = cell.isValid() ? model->entry(filter->mapToSource(cell)) : nullptr;
    if (!row) {
        return; // the row went while the keys were pressed
    }
    // Removes the message of an earlier refusal before this attempt may show its own.
    message->hide();
    // Column 1 gives slot 0 and column 2 gives slot 1.
    const int slot = cell.column() - ShortcutsModel::ShortcutColumn;
    if (sequence.isEmpty()) {
        clearSlot(row->action, slot);
        return;
    }
    if (KeySequenceCapture::typesText(sequence)) {
        showMessage(vyi18ndc("vyprefpanes5", "@info",
                             "The key \"%1\" types text, so it cannot be a shortcut on its own. Press it "
                             "together with Ctrl, Alt or Meta.")
                        .subs(nativeText(sequence))
                        .toString());
        return;
    }
    // value() yields an empty sequence past the end of the list. With one pending sequence and
    // slot 1 it therefore cannot equal the new one, which is not empty here.
    if (row->pending.value(slot) == sequence) {
        return;
    }
    askToReassign({ row->action, slot, sequence, conflictsWith(row->action, sequence) });
}

// Compares with the pending lists, not with what the actions have now, so a sequence freed by an
// edit not yet applied is no conflict. One action can appear twice if both its sequences overlap.
QList<VyShortcutsEditorPrivate::Conflict> VyShortcutsEditorPrivate::conflictsWith(const QAction *action,
                                                                                  const QKeySequence &sequence) const
{
    QList<Conflict> conflicts;
    model->forEachEntry([&](const ShortcutsModel::Entry &row) {
        // The action's own other column is no conflict to ask about; place() removes the duplicate
        // there.
        if (row.action == action) {
            return;
        }
        for (const QKeySequence &taken : row.pending) {
            if (ShortcutScope::overlap(sequence, taken) && ShortcutScope::canMeet(action, row.action)) {
                conflicts.append({ row.action, taken });
            }
        }
    });
    return conflicts;
}

// Asks about one conflict at a time and starts again from the event loop after each agreement.
// With two living owners, agreed goes from 0 to 1 after the first question and to 2 after the
// second; it then equals the number of conflicts and place() runs. Without conflicts place() runs
// at once.
void VyShortcutsEditorPrivate::askToReassign(Assignment assignment)
{
    Q_Q(VyShortcutsEditor);
    // An owner that went while an earlier question was open needs no answer.
    while (assignment.agreed < assignment.conflicts.size() && !assignment.conflicts.at(assignment.agreed).owner) {
        ++assignment.agreed;
    }
    if (assignment.agreed == assignment.conflicts.size()) {
        place(assignment);
        return;
    }
    const Conflict &conflict = assignment.conflicts.at(assignment.agreed);
    const QString owner = VyLocalizedString::removeAcceleratorMarker(conflict.owner->text());
    // Equal sequences and mere overlaps get different questions: Ctrl+K against the two-step
    // Ctrl+K, Ctrl+C is an overlap, so both sequences are named.
    const QString question = conflict.sequence == assignment.sequence
        ? vyi18ndc("vyprefpanes5", "@info",
                   "The key sequence \"%1\" is already assigned to the \"%2\" action. Do you want to reassign it?")
              .subs(nativeText(assignment.sequence))
              .subs(owner)
              .toString()
        : vyi18ndc("vyprefpanes5", "@info",
                   "The key sequence \"%1\" overlaps with \"%2\", which is assigned to the \"%3\" action: one is "
                   "the beginning of the other. Do you want to reassign it?")
              .subs(nativeText(assignment.sequence))
              .subs(nativeText(conflict.sequence))
              .subs(owner)
              .toString();
    auto *box = new QMessageBox(QMessageBox::Warning,
                                vyi18ndc("vyprefpanes5", "@title:window", "Conflicting Shortcuts").toString(), question,
                                QMessageBox::NoButton, q);
    box->setObjectName(QStringLiteral("vy_shortcuts_conflict"));
    box->setAttribute(Qt::WA_DeleteOnClose);
    QPushButton *reassign =
        box->addButton(vyi18ndc("vyprefpanes5", "@action:button", "&Reassign").toString(), QMessageBox::AcceptRole);
    box->addButton(QMessageBox::Cancel);
    VyStandardGuiItem::translateButtonBox(box->findChild<QDialogButtonBox *>());
    box->setDefaultButton(reassign);
    // The lambda holds its own copy of the assignment, and mutable lets it count the agreement
    // there before passing it on. With the editor as context it is not called once the editor is
    // gone.
    QObject::connect(box, &QDialog::finished, q, [this, q, box, reassign, assignment]() mutable {
        if (box->clickedButton() != reassign) {
            return;
        }
        // Nothing is taken before every owner agreed: Cancel on a later question keeps all.
        // Going on from the event loop: the application's slots that the changes run may
        // delete the editor, and the box with it, which is still handling its click.
        ++assignment.agreed;
        QMetaObject::invokeMethod(
            q, [this, assignment] { askToReassign(assignment); }, Qt::QueuedConnection);
    });
    box->open();
}

// Takes the sequence from the other actions first and gives it to its new one last. An owner
// destroyed meanwhile is skipped; if the target action is gone, nothing more is changed.
void VyShortcutsEditorPrivate::place(const Assignment &assignment)
{
    Q_Q(VyShortcutsEditor);
    if (!assignment.action) {
        return;
    }
    // Every change runs the slots of shortcutsChanged(), which may delete the editor.
    const QPointer<VyShortcutsEditor> self(q);
    for (const Conflict &conflict : assignment.conflicts) {
        if (conflict.owner) {
            // Read afresh, since the list may have changed after the conflicts were collected; if
            // the sequence is no longer in it, removeAll() takes nothing out.
            QList<QKeySequence> taken = model->pending(conflict.owner);
            taken.removeAll(conflict.sequence);
            model->setPending(conflict.owner, taken);
        }
        if (!self || !assignment.action) {
            return;
        }
    }
    QList<QKeySequence> shortcuts = model->pending(assignment.action);
    int target = assignment.slot;
    // Runs backwards so that a removal does not shift the entries still to be visited. For a list
    // A, B with A assigned to slot 1, the A at 0 is removed and target drops from 1 to 0, where A
    // then replaces B: the result is A alone. With B assigned to slot 0, the B at 1 is removed and
    // A is replaced, which leaves B.
    for (int i = shortcuts.size() - 1; i >= 0; --i) {
        if (i != assignment.slot && shortcuts.at(i) == assignment.sequence) {
            shortcuts.removeAt(i); // the action's other column gives it up
            if (i < target) {
                --target;
            }
        }
    }
    if (target < shortcuts.size()) {
        shortcuts[target] = assignment.sequence;
    } else {
        // The list has no gaps: a sequence recorded in the second column of an action without
        // shortcuts is appended at index 0 and so becomes its first.
        shortcuts.append(assignment.sequence);
    }
    model->setPending(assignment.action, shortcuts);
}

// Later sequences move up: clearing slot 0 of A, B leaves B as the first. A slot past the end is
// empty already, so the model is not touched.
void VyShortcutsEditorPrivate::clearSlot(const QAction *action, int slot)
{
    QList<QKeySequence> shortcuts = model->pending(action);
    if (slot < shortcuts.size()) {
        shortcuts.removeAt(slot);
        model->setPending(action, shortcuts);
    }
}

// The text stays visible until assign() handles the next recording.
void VyShortcutsEditorPrivate::showMessage(const QString &text)
{
    message->setText(text);
    message->show();
}

// Emits shortcutsChanged() on each call but modifiedChanged() only when the state flips.
void VyShortcutsEditorPrivate::pendingChanged()
{
    Q_Q(VyShortcutsEditor);
    const QPointer<VyShortcutsEditor> self(q);
    Q_EMIT q->shortcutsChanged();
    if (!self) {
        return;
    }
    // Asked after the signal, because its slots may edit further. A nested call then has already
    // updated and announced the state, and this one finds no difference.
    const bool now = model->isModified();
    if (now != modified) {
        modified = now;
        Q_EMIT q->modifiedChanged(now);
    }
}

VyShortcutsEditor::VyShortcutsEditor(QWidget *parent)
    : QWidget(parent)
    , d_ptr(new VyShortcutsEditorPrivate(this))
{
    qRegisterMetaType<SearchMode>(); // for queued connections and spies of searchModeChanged()
}

VyShortcutsEditor::~VyShortcutsEditor() = default;

void VyShortcutsEditor::addActions(const QString &title, const QList<QAction *> &actions)
{
    Q_D(VyShortcutsEditor);
    // A new group is expected at the end, so the old row count is its row number: with two groups
    // present the new one is row 2. If the actions yield no rows, the count stays the same and
    // there is nothing to expand.
    const int before = d->model->rowCount();
    d->model->addGroup(title, actions);
    if (d->model->rowCount() > before) {
        d->tree->expand(d->filter->mapFromSource(d->model->index(before, ShortcutsModel::ActionColumn)));
    }
}

void VyShortcutsEditor::addCollection(QWidget *window)
{
    if (!window) {
        qCWarning(VYPREFPANES_LOG) << "VyShortcutsEditor::addCollection: no window";
        return;
    }
    const WindowActions::Groups groups = WindowActions::collect(window);
    for (const auto &group : groups) {
        addActions(group.first, group.second);
    }
}

QList<QAction *> VyShortcutsEditor::actions() const
{
    Q_D(const VyShortcutsEditor);
    return d->model->actions();
}

bool VyShortcutsEditor::isModified() const
{
    Q_D(const VyShortcutsEditor);
    return d->model->isModified();
}

bool VyShortcutsEditor::isDefault() const
{
    Q_D(const VyShortcutsEditor);
    return d->model->isDefault();
}

VyShortcutsEditor::SearchMode VyShortcutsEditor::searchMode() const
{
    Q_D(const VyShortcutsEditor);
    return d->mode;
}

void VyShortcutsEditor::setSearchMode(SearchMode mode)
{
    Q_D(VyShortcutsEditor);
    // An enum parameter can carry other values through a cast; those are turned away before any
    // state changes.
    if (mode != SearchByText && mode != SearchByKey) {
        qCWarning(VYPREFPANES_LOG) << "VyShortcutsEditor::setSearchMode: no search mode" << int(mode);
        return;
    }
    if (mode == d->mode) {
        return;
    }
    d->mode = mode;
    QWidget *field = mode == SearchByKey ? static_cast<QWidget *>(d->keySearch) : d->textSearch;
    d->searchFields->setCurrentWidget(field);
    d->searchLabel->setBuddy(field);
    setFocusProxy(field);
    {
        // setChecked() would otherwise send toggled() back into this method when the mode was set
        // by code rather than by a click.
        const QSignalBlocker blocker(d->keyModeButton);
        d->keyModeButton->setChecked(mode == SearchByKey);
    }
    // Filters by what the newly shown field holds, which may be left from its last use.
    d->search();
    // A hidden editor must not claim the focus; the proxy set above directs it to the right field
    // later.
    if (isVisible()) {
        field->setFocus(Qt::OtherFocusReason);
    }
    Q_EMIT searchModeChanged(mode);
}

// Takes the changes out of the model as a list of its own before any action is touched, so slots
// that alter the model cannot disturb the loop. Actions deleted on the way are skipped.
void VyShortcutsEditor::commit()
{
    Q_D(VyShortcutsEditor);
    const QList<QPair<QPointer<QAction>, QList<QKeySequence>>> changes = d->model->takeChanges();
    // Each action's changed() runs the application's slots, which may delete actions or the editor.
    const QPointer<VyShortcutsEditor> self(this);
    for (const auto &change : changes) {
        if (change.first) {
            ActionShortcuts::setUserShortcuts(change.first, change.second);
        }
        if (!self) {
            return;
        }
    }
    // Reports the new state once the actions have their shortcuts, even if there was nothing to
    // apply. Its slots may delete the editor too, which is why save() checks after commit().
    d->pendingChanged();
}

void VyShortcutsEditor::undo()
{
    Q_D(VyShortcutsEditor);
    d->model->discardPending();
}

// Goes to the model, not the filter, so rows hidden by a search are reset as well. The defaults
// are pending edits until commit().
void VyShortcutsEditor::restoreDefaults()
{
    Q_D(VyShortcutsEditor);
    d->model->restoreDefaults();
}

// Stores the shortcuts of all living actions in the editor, not just the changed ones. A failed
// store does not take back what commit() applied. The group is passed by value, so it remains
// usable even if a slot deletes the object it was copied from.
bool VyShortcutsEditor::save(VyConfigGroup group)
{
    const QPointer<VyShortcutsEditor> self(this);
    commit();
    if (!self) {
        return false;
    }
    return ActionShortcuts::save(actions(), group);
}

bool VyShortcutsEditor::save()
{
    return save(ActionShortcuts::applicationGroup());
}

// Works on the actions directly and needs no editor, so an application can call it at its start
// without building one.
void VyShortcutsEditor::loadShortcuts(const QList<QAction *> &actions, const VyConfigGroup &group)
{
    ActionShortcuts::load(actions, group);
}

void VyShortcutsEditor::loadShortcuts(const QList<QAction *> &actions)
{
    ActionShortcuts::load(actions, ActionShortcuts::applicationGroup());
}
