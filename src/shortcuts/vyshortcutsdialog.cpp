// SPDX-FileCopyrightText: 2026 The VyPrefPanes developers
// SPDX-License-Identifier: MIT

#include "vyshortcutsdialog.h"

#include "actionshortcuts_p.h"

#include <vyhelpclient.h>
#include <vylocalizedstring.h>
#include <vyshortcutseditor.h>
#include <vystandardguiitem.h>

#include <QDialogButtonBox>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QVBoxLayout>

// Puts a shortcuts editor and a button box into one dialog and carries the buttons' clicks to the
// editor. Edits stay pending in the editor until OK or Apply runs apply(), which has the editor
// hand them to the actions and store them in the config group; Cancel drops them through undo().
// The editor's shortcutsChanged() leads back to updateButtons(), so Apply and Restore Defaults
// follow the pending state. Applying and undoing run slots of the application that may delete the
// dialog, so code that goes on afterwards checks a QPointer first.
class VyShortcutsDialogPrivate
{
public:
    explicit VyShortcutsDialogPrivate(VyShortcutsDialog *dialog);

    /** Applies and stores the edits; false when they could not be stored (the user is told) or the dialog went. */
    bool apply();
    void updateButtons();
    // Help shows only when there is help to open, as in the settings dialog.
    void refreshHelpButton();

    VyShortcutsDialog *q_ptr;
    Q_DECLARE_PUBLIC(VyShortcutsDialog)
    VyShortcutsEditor *editor;
    QDialogButtonBox *buttons;
    VyConfigGroup group;
    QString helpAnchor;
    QString helpApp;
};

// Runs while the dialog's own d_ptr is still being initialised, so the body works through the
// dialog argument and its own members only.
VyShortcutsDialogPrivate::VyShortcutsDialogPrivate(VyShortcutsDialog *dialog)
    : q_ptr(dialog)
    , editor(new VyShortcutsEditor(dialog))
    , buttons(new QDialogButtonBox(dialog))
    , group(ActionShortcuts::applicationGroup())
{
    dialog->setWindowTitle(vyi18ndc("vyprefpanes5", "@title:window", "Configure Keyboard Shortcuts").toString());
    // The buttons of the settings dialog, in its order and with its texts.
    buttons->setStandardButtons(QDialogButtonBox::Ok | QDialogButtonBox::Cancel | QDialogButtonBox::Help
                                | QDialogButtonBox::Apply | QDialogButtonBox::RestoreDefaults);
    VyStandardGuiItem::translateButtonBox(buttons);
    refreshHelpButton();
    auto *layout = new QVBoxLayout(dialog);
    layout->addWidget(editor, 1);
    layout->addWidget(buttons);

    // The slot is virtual: a click on OK lands in VyShortcutsDialog::accept(), which closes only
    // after apply() succeeded.
    QObject::connect(buttons, &QDialogButtonBox::accepted, dialog, &QDialog::accept);
    QObject::connect(buttons, &QDialogButtonBox::rejected, dialog, &QDialog::reject);
    // The result can be ignored here: the dialog stays open either way, and apply() reports a
    // failed store itself.
    QObject::connect(buttons->button(QDialogButtonBox::Apply), &QPushButton::clicked, dialog, [this] { apply(); });
    QObject::connect(buttons->button(QDialogButtonBox::RestoreDefaults), &QPushButton::clicked, editor,
                     &VyShortcutsEditor::restoreDefaults);
    QObject::connect(buttons->button(QDialogButtonBox::Help), &QPushButton::clicked, dialog,
                     [this] { VyHelpClient::invokeHelp(helpAnchor, helpApp); });
    QObject::connect(editor, &VyShortcutsEditor::shortcutsChanged, dialog, [this] { updateButtons(); });
    updateButtons();
    dialog->resize(dialog->sizeHint().expandedTo(QSize(640, 480)));
}

bool VyShortcutsDialogPrivate::apply()
{
    Q_Q(VyShortcutsDialog);
    // Applying runs the application's slots of the actions' changed(), and saved() its own.
    const QPointer<VyShortcutsDialog> self(q);
    // False can mean a failed store or a deleted dialog, so the pointer must be checked before the
    // result is: the buttons and the parent of the message box are gone with the dialog.
    const bool stored = editor->save(group);
    if (!self) {
        return false;
    }
    updateButtons();
    if (!stored) {
        auto *box = new QMessageBox(
            QMessageBox::Warning, vyi18ndc("vyprefpanes5", "@title:window", "Shortcuts Not Stored").toString(),
            vyi18ndc("vyprefpanes5", "@info",
                     "The shortcuts could not be stored. They work until the application quits, but its next "
                     "start will not know them.")
                .toString(),
            QMessageBox::Ok, q);
        VyStandardGuiItem::translateButtonBox(box->findChild<QDialogButtonBox *>());
        box->setObjectName(QStringLiteral("vy_shortcuts_not_stored"));
        box->setAttribute(Qt::WA_DeleteOnClose);
        // open() returns at once, so the false below reaches accept() while the box is still
        // showing and keeps the dialog open behind it.
        box->open();
        return false;
    }
    Q_EMIT q->saved();
    // A slot of saved() may have deleted the dialog; accept() must then not go on to close it.
    return !self.isNull();
}

void VyShortcutsDialogPrivate::refreshHelpButton()
{
    buttons->button(QDialogButtonBox::Help)->setVisible(VyHelpClient::hasHelp(helpApp));
}

void VyShortcutsDialogPrivate::updateButtons()
{
    buttons->button(QDialogButtonBox::Apply)->setEnabled(editor->isModified());
    buttons->button(QDialogButtonBox::RestoreDefaults)->setEnabled(!editor->isDefault());
}

VyShortcutsDialog::VyShortcutsDialog(QWidget *parent)
    : QDialog(parent)
    , d_ptr(new VyShortcutsDialogPrivate(this))
{ }

VyShortcutsDialog::~VyShortcutsDialog() = default;

void VyShortcutsDialog::addActions(const QString &title, const QList<QAction *> &actions)
{
    Q_D(VyShortcutsDialog);
    d->editor->addActions(title, actions);
    // New rows can change whether everything is at its default, so the buttons are brought up to
    // date.
    d->updateButtons();
}

void VyShortcutsDialog::addCollection(QWidget *window)
{
    Q_D(VyShortcutsDialog);
    d->editor->addCollection(window);
    d->updateButtons();
}

VyShortcutsEditor *VyShortcutsDialog::editor() const
{
    Q_D(const VyShortcutsDialog);
    return d->editor;
}

VyConfigGroup VyShortcutsDialog::configGroup() const
{
    Q_D(const VyShortcutsDialog);
    return d->group;
}

// Only sets where the next apply() stores; nothing is read from the group, and the rows stay as
// they are.
void VyShortcutsDialog::setConfigGroup(const VyConfigGroup &group)
{
    Q_D(VyShortcutsDialog);
    d->group = group;
}

// Stores into the given group and leaves the dialog's own alone. Unlike apply(), it shows no
// message and does not emit saved(): the caller learns of a failure from the result.
bool VyShortcutsDialog::save(VyConfigGroup group)
{
    Q_D(VyShortcutsDialog);
    // Applying runs the application's slots of the actions' changed(), which may delete the dialog.
    const QPointer<VyShortcutsDialog> self(this);
    const bool stored = d->editor->save(group);
    if (self) {
        d->updateButtons();
    }
    return stored;
}

void VyShortcutsDialog::setHelp(const QString &anchor, const QString &appname)
{
    Q_D(VyShortcutsDialog);
    d->helpAnchor = anchor;
    d->helpApp = appname;
    d->refreshHelpButton();
}

// Returns without waiting for the user. The dialog deletes itself when it closes, so callers that
// keep the pointer need to guard it.
VyShortcutsDialog *VyShortcutsDialog::showDialog(const QList<QPair<QString, QList<QAction *>>> &groups, QWidget *parent)
{
    auto *dialog = new VyShortcutsDialog(parent);
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    for (const auto &group : groups) {
        dialog->addActions(group.first, group.second);
    }
    dialog->show();
    return dialog;
}

void VyShortcutsDialog::loadShortcuts(const QList<QAction *> &actions, const VyConfigGroup &group)
{
    VyShortcutsEditor::loadShortcuts(actions, group);
}

void VyShortcutsDialog::loadShortcuts(const QList<QAction *> &actions)
{
    VyShortcutsEditor::loadShortcuts(actions);
}

void VyShortcutsDialog::accept()
{
    Q_D(VyShortcutsDialog);
    if (d->apply()) {
        QDialog::accept();
    }
}

void VyShortcutsDialog::reject()
{
    Q_D(VyShortcutsDialog);
    const QPointer<VyShortcutsDialog> self(this);
    // Drops only what is still pending; edits handed over by an earlier Apply stay in force.
    d->editor->undo();
    if (self) {
        QDialog::reject();
    }
}
