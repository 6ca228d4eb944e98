// SPDX-FileCopyrightText: 2026 The VyPrefPanes developers
// SPDX-License-Identifier: MIT

#include "vytipdialog.h"
#include "tipbulb_p.h"
#include "tiptextbrowser_p.h"

#include <vyconfig.h>
#include <vyconfiggroup.h>
#include <vydatapaths.h>
#include <vyguiitem.h>
#include <vylocalizedstring.h>
#include <vyseparator.h>
#include <vysharedconfig.h>
#include <vystandardguiitem.h>
#include <vytipdatabase.h>

#include <QApplication>
#include <QCheckBox>
#include <QCursor>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QStandardPaths>

namespace
{
// The dialog made by the static functions; the dialog's destructor clears it.
VyTipDialog *processDialog = nullptr;

// The group and key are shared by runOnStart() and setShowOnStart(). Renaming either one would
// orphan the choices users have already saved and bring the default back.
const QString tipGroup = QStringLiteral("TipOfDay");
const QString runOnStartKey = QStringLiteral("RunOnStart");

// Without a stored entry this is true, so a new user sees the tips until the box is unchecked. It
// reads the shared configuration, which setShowOnStart() also updates, so a new choice counts at
// once.
bool runOnStart()
{
    return VyConfigGroup(VySharedConfig::openConfig(), tipGroup).readEntry(runOnStartKey, true);
}

// Returns every data folder that has a subfolder of this name, not just the first, so pictures can
// be found in any of them.
QStringList existingDataFolders(const QString &name)
{
    return VyDataPaths::locateAll(name, QStandardPaths::LocateDirectory);
}
} // namespace

// Builds the dialog's widgets and moves through the tips. The widgets are children of the dialog,
// which deletes them; only the database is owned here.
class VyTipDialogPrivate
{
public:
    // Takes ownership of the database: the scoped pointer deletes it together with the dialog.
    explicit VyTipDialogPrivate(VyTipDialog *dialog, VyTipDatabase *tips)
        : q_ptr(dialog)
        , database(tips)
    { }

    // Must run once before the other methods are of use: tipText and tipOnStart are null until
    // then.
    void build(QWidget *parent);
    QLabel *titleLine();
    void buildView();
    void centreUnderMouse();
    QHBoxLayout *buttonRow();
    void showCurrentTip();
    void showNextTip();
    void showPreviousTip();

    VyTipDialog *q_ptr;
    Q_DECLARE_PUBLIC(VyTipDialog)
    QScopedPointer<VyTipDatabase> database;
    // Made by buttonRow(). showMultiTip() also sets it from outside when it brings back the
    // existing dialog.
    QCheckBox *tipOnStart = nullptr;
    QTextBrowser *tipText = nullptr;
};

// The order matters: buildView() has to create tipText before it goes into the layout, and
// showNextTip() comes last because it writes into that widget.
void VyTipDialogPrivate::build(QWidget *parent)
{
    Q_Q(VyTipDialog);
    q->setWindowTitle(vyi18ndc("vyprefpanes5", "@title:window", "Tip of the Day").toString());
    q->setWindowIcon(QIcon::fromTheme(QStringLiteral("vytip")));

    auto *layout = new QVBoxLayout(q);
    // With a parent the dialog gets a headline; without one it gets a fixed size and position
    // instead.
    if (parent) {
        layout->addWidget(titleLine());
    }

    auto *tipLayout = new QHBoxLayout;
    buildView();
    tipLayout->addWidget(tipText);
    tipLayout->addWidget(new TipBulb(q));
    layout->addLayout(tipLayout);

    if (!parent) {
        centreUnderMouse();
    }
    layout->addWidget(new VySeparator(Qt::Horizontal, q));
    layout->addLayout(buttonRow());
    showNextTip();
}

QLabel *VyTipDialogPrivate::titleLine()
{
    Q_Q(VyTipDialog);
    auto *title = new QLabel(q);
    // The trailing line break leaves an empty line between the headline and the tip.
    title->setText(vyi18ndc("vyprefpanes5", "@title", "Did you know...?\n").toString());
    title->setFont(QFont(QApplication::font().family(), 20, QFont::Bold));
    title->setAlignment(Qt::AlignCenter);
    return title;
}

void VyTipDialogPrivate::buildView()
{
    Q_Q(VyTipDialog);
    tipText = new TipTextBrowser(q);
    tipText->setOpenExternalLinks(true);
    tipText->setAccessibleName(vyi18ndc("vyprefpanes5", "@info:accessible", "Tip").toString());
    // Breaking even inside words keeps a long address readable, since the horizontal scroll bar is
    // switched off below.
    tipText->setWordWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    tipText->setFrameStyle(QFrame::NoFrame);
    tipText->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // Pictures that a tip names by a relative path are looked up in these folders in order, icons
    // first.
    tipText->setSearchPaths(existingDataFolders(QStringLiteral("icons"))
                            + existingDataFolders(QStringLiteral("vyrawizard/pics")));
    // The tip reads like text on the dialog, not like an input field.
    QPalette palette = tipText->palette();
    // Each colour group (active, inactive, disabled) has brushes of its own, so changing just one
    // would bring the field's look back when the window loses focus.
    for (int group = 0; group < QPalette::NColorGroups; ++group) {
        const auto colorGroup = QPalette::ColorGroup(group);
        palette.setBrush(colorGroup, QPalette::Base, Qt::transparent);
        palette.setBrush(colorGroup, QPalette::Text, palette.brush(colorGroup, QPalette::WindowText));
    }
    tipText->setPalette(palette);
}

// Centres the dialog on the screen that holds the mouse pointer, not on the pointer itself. On a
// 1920x1080 screen at the origin the 520x280 dialog lands at (700, 400). If no screen is found,
// only the size is set.
void VyTipDialogPrivate::centreUnderMouse()
{
    Q_Q(VyTipDialog);
    q->resize(520, 280);
    if (const QScreen *screen = QGuiApplication::screenAt(QCursor::pos())) {
        QRect frame(QPoint(), q->size());
        frame.moveCenter(screen->geometry().center());
        q->move(frame.topLeft());
    }
}

QHBoxLayout *VyTipDialogPrivate::buttonRow()
{
    Q_Q(VyTipDialog);
    auto *row = new QHBoxLayout;
    tipOnStart = new QCheckBox(vyi18ndc("vyprefpanes5", "@option:check", "&Show tips on startup").toString(), q);
    // The stretch gives spare width to the check box, which pushes the buttons to the far end.
    row->addWidget(tipOnStart, 1);

    auto *previous = new QPushButton(q);
    VyGuiItem::assign(previous, VyStandardGuiItem::back(VyStandardGuiItem::UseRTL));
    // Set after assign(), so that this label replaces the text of the standard item.
    previous->setText(vyi18ndc("vyprefpanes5", "@action:button Goes to previous tip", "&Previous").toString());
    row->addWidget(previous);

    auto *next = new QPushButton(q);
    VyGuiItem::assign(next, VyStandardGuiItem::forward(VyStandardGuiItem::UseRTL));
    next->setText(
        vyi18ndc("vyprefpanes5", "@action:button Goes to next tip, opposite to previous", "&Next").toString());
    row->addWidget(next);

    auto *close = new QPushButton(q);
    VyGuiItem::assign(close, VyStandardGuiItem::close());
    close->setDefault(true);
    row->addWidget(close);

    // Set before toggled() is connected below, so that showing the stored choice does not write it
    // back.
    tipOnStart->setChecked(runOnStart());
    QObject::connect(next, &QPushButton::clicked, q, [this] { showNextTip(); });
    QObject::connect(previous, &QPushButton::clicked, q, [this] { showPreviousTip(); });
    QObject::connect(close, &QPushButton::clicked, q, &QDialog::accept);
    QObject::connect(tipOnStart, &QCheckBox::toggled, q, &VyTipDialog::setShowOnStart);
    close->setFocus(Qt::OtherFocusReason);
    return row;
}

// Tips are looked up in the application's catalog, not in this library's, with the UTF-8 text of
// the tip as the key. The result is inserted as HTML, so markup in a tip takes effect.
void VyTipDialogPrivate::showCurrentTip()
{
    const QString text = database->tip();
    const QByteArray source = text.toUtf8();
    // A text with a NUL byte can be no catalog's source text: it would end at the NUL.
    const QString tip = source.contains('\0')
        ? text
        : vyi18nd(VyLocalizedString::applicationDomain().constData(), source.constData()).toString();
    tipText->setHtml(QStringLiteral("<html><body>%1</body></html>").arg(tip));
}

// Also called by build(), so the database moves on once before the first tip appears.
void VyTipDialogPrivate::showNextTip()
{
    database->nextTip();
    showCurrentTip();
}

void VyTipDialogPrivate::showPreviousTip()
{
    database->prevTip();
    showCurrentTip();
}

VyTipDialog::VyTipDialog(VyTipDatabase *database, QWidget *parent)
    : QDialog(parent)
    , d_ptr(new VyTipDialogPrivate(this, database))
{
    Q_D(VyTipDialog);
    d->build(parent);
}

// A dialog made directly through the constructor leaves the shared pointer alone. If a parent
// deletes the shared dialog, the next showMultiTip() makes a new one.
VyTipDialog::~VyTipDialog()
{
    if (processDialog == this) {
        processDialog = nullptr;
    }
}

void VyTipDialog::showTip(const QString &tipFile, bool force)
{
    showTip(nullptr, tipFile, force);
}

void VyTipDialog::showTip(QWidget *parent, const QString &tipFile, bool force)
{
    showMultiTip(parent, QStringList(tipFile), force);
}

// Keeps one dialog for the static functions. While it exists, a further call ignores the given
// parent and files and just raises it with the tip it already shows; force overrides the stored
// choice not to show tips.
void VyTipDialog::showMultiTip(QWidget *parent, const QStringList &tipFiles, bool force)
{
    const bool show = runOnStart();
    if (!show && !force) {
        return;
    }
    if (processDialog) {
        processDialog->d_func()->tipOnStart->setChecked(show);
    } else {
        processDialog = new VyTipDialog(new VyTipDatabase(tipFiles), parent);
    }
    processDialog->show();
    processDialog->raise();
}

// Runs on each change of the check box, also one made by showMultiTip(). Setting the box to the
// state it already has emits no signal and so writes nothing.
void VyTipDialog::setShowOnStart(bool show)
{
    // Only this entry reaches the file, through a handle of its own: syncing the
    // application's configuration would also write whatever else it has not saved yet.
    VyConfig own;
    VyConfigGroup(&own, tipGroup).writeEntry(runOnStartKey, show);
    if (!own.sync()) {
        // Reported once (a warning): the handle would try again as it goes.
        own.markAsClean();
    }
    // The application's configuration sees the choice at once, without holding it as a
    // change of its own.
    VyConfigGroup(VySharedConfig::openConfig(), tipGroup)
        .writeEntry(runOnStartKey, show, VyConfigBase::WriteConfigFlags());
}

// Return or Space pressed in the tip text closes the dialog. The event is still handed to the base
// class, whose answer decides whether the text widget receives the key too.
bool VyTipDialog::eventFilter(QObject *watched, QEvent *event)
{
    Q_D(VyTipDialog);
    if (watched == d->tipText && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent *>(event)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Space) {
            accept();
        }
    }
    return QDialog::eventFilter(watched, event);
}
