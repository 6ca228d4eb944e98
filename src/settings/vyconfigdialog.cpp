// SPDX-FileCopyrightText: 2026 The VyPrefPanes developers
// SPDX-License-Identifier: MIT

#include "vyconfigdialog_p.h"
#include "vyconfigdialogmanager_p.h"

#include <vyconfigdialogmanager.h>
#include <vyhelpclient.h>
#include <vylocalizedstring.h>
#include <vypagewidgetitem.h>
#include <vystandardguiitem.h>

#include <QDialogButtonBox>
#include <QIcon>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QVBoxLayout>

#include <algorithm>

namespace
{
using DialogList = QList<QPair<QString, VyConfigDialog *>>;

// Registry of the dialogs alive, each with the name it got at construction. setUp() appends, the
// destructor removes by address and exists() searches by name. Being a local static, the list is
// created on first use.
DialogList &openDialogs()
{
    static DialogList dialogs;
    return dialogs;
}

// Shared by all dialogs: a button update reached again from its own widgetModified() returns at once.
bool s_updatingButtons = false;
} // namespace

// Runs once from the constructor: registers the dialog, wires the buttons and creates the main
// manager. The connections name virtual hooks such as updateSettings(), which are resolved at the
// click, so overrides in a subclass are reached although its constructor has not run yet. An empty
// name is replaced by one made from the dialog's address, which keeps unnamed dialogs apart.
void VyConfigDialogPrivate::setUp(const QString &name, VyCoreConfigSkeleton *config)
{
    Q_Q(VyConfigDialog);
    const QString dialogName = name.isEmpty() ? QString::asprintf("SettingsDialog-%p", static_cast<void *>(q)) : name;
    q->setObjectName(dialogName);
    q->setWindowTitle(vyi18ndc("vyprefpanes5", "@title:window", "Configure").toString());
    q->setFaceType(VyPageDialog::List);
    openDialogs().append(qMakePair(dialogName, q));

    QDialogButtonBox *box = q->buttonBox();
    box->setStandardButtons(QDialogButtonBox::Ok | QDialogButtonBox::Cancel | QDialogButtonBox::Help
                            | QDialogButtonBox::Apply | QDialogButtonBox::RestoreDefaults);
    // Our own texts at once, not only once the event loop has run.
    VyStandardGuiItem::translateButtonBox(box);
    QPushButton *ok = box->button(QDialogButtonBox::Ok);
    QPushButton *apply = box->button(QDialogButtonBox::Apply);
    QPushButton *defaults = box->button(QDialogButtonBox::RestoreDefaults);
    // OK saves everything first and closes the dialog last, so that slots of accepted()
    // and finished() read the saved settings.
    QObject::connect(ok, &QPushButton::clicked, q, [this] { saveAndAccept(); });
    // Slots run in the order they were connected. On Apply the dialog's own hook therefore comes
    // first, then updateButtons(), and then the managers, which connectManager() adds later. A
    // manager that saved something emits settingsChanged(), and that refreshes the buttons again.
    QObject::connect(apply, &QPushButton::clicked, q, &VyConfigDialog::updateSettings);
    QObject::connect(apply, &QPushButton::clicked, q, &VyConfigDialog::updateButtons);
    QObject::connect(box->button(QDialogButtonBox::Cancel), &QPushButton::clicked, q, &VyConfigDialog::updateWidgets);
    QObject::connect(defaults, &QPushButton::clicked, q, &VyConfigDialog::updateWidgetsDefault);
    QObject::connect(defaults, &QPushButton::clicked, q, &VyConfigDialog::updateButtons);
    QObject::connect(box->button(QDialogButtonBox::Help), &QPushButton::clicked, q, &VyConfigDialog::showHelp);
    QObject::connect(q, &VyPageDialog::pageRemoved, q, &VyConfigDialog::onPageRemoved);
    // The page dialog leaves closing to its user; Cancel rejects.
    QObject::connect(box, &QDialogButtonBox::rejected, q, &QDialog::reject);

    // The dialog is both parent and container of this manager. There are no pages yet; addPage()
    // hands them over later through addWidget().
    mainManager = new VyConfigDialogManager(q, config);
    connectManager(mainManager);
    apply->setEnabled(false);
    refreshHelpButton();
}

void VyConfigDialogPrivate::refreshHelpButton()
{
    Q_Q(VyConfigDialog);
    if (QPushButton *help = q->buttonBox()->button(QDialogButtonBox::Help)) {
        help->setVisible(VyHelpClient::hasHelp(helpApp));
    }
}

// Used for the main manager and for each page's own one. Changes in a manager flow up to
// updateButtons() and settingsChangedSlot(); button clicks flow down to its update methods. OK is
// left out on purpose here, since saveAndAccept() calls the managers itself to close the dialog
// after the last save.
void VyConfigDialogPrivate::connectManager(VyConfigDialogManager *manager)
{
    Q_Q(VyConfigDialog);
    QObject::connect(manager, qOverload<>(&VyConfigDialogManager::settingsChanged), q,
                     &VyConfigDialog::settingsChangedSlot);
    QObject::connect(manager, &VyConfigDialogManager::widgetModified, q, &VyConfigDialog::updateButtons);

    // The buttons are looked up now: a subclass may have removed some of them.
    const QDialogButtonBox *box = q->buttonBox();
    const auto connectButton = [box, manager](QDialogButtonBox::StandardButton which,
                                              void (VyConfigDialogManager::*slot)()) {
        if (QPushButton *button = box->button(which)) {
            // The manager is the receiver, so deleting it along with its page also ends the
            // connection.
            QObject::connect(button, &QPushButton::clicked, manager, slot);
        }
    };
    connectButton(QDialogButtonBox::Apply, &VyConfigDialogManager::updateSettings);
    connectButton(QDialogButtonBox::Cancel, &VyConfigDialogManager::updateWidgets);
    connectButton(QDialogButtonBox::RestoreDefaults, &VyConfigDialogManager::updateWidgetsDefault);
}

// Builds frame, scroll area and page inside one another and adds the frame to the dialog. The
// scroll area takes ownership of the page, so deleting the frame deletes the page and a manager
// parented to it.
VyPageWidgetItem *VyConfigDialogPrivate::wrapPage(QWidget *page, const QString &title, const QString &iconName,
                                                  const QString &header)
{
    Q_Q(VyConfigDialog);
    auto *frame = new QWidget(q);
    auto *layout = new QVBoxLayout(frame);
    layout->setContentsMargins(0, 0, 0, 0);

    auto *scroll = new QScrollArea(q);
    scroll->setFrameStyle(QFrame::NoFrame);
    scroll->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    scroll->setWidget(page);
    scroll->setWidgetResizable(true);
    scroll->setSizePolicy(QSizePolicy::MinimumExpanding, QSizePolicy::MinimumExpanding);
    // Tab goes from the page list straight to the page's first field, which the area scrolls
    // into view; a stop on the area itself would show and say nothing.
    scroll->setFocusPolicy(Qt::NoFocus);

    // A page taller than the area gets room for a vertical scroll bar, so it needs no horizontal one.
    const QSize areaHint = scroll->sizeHint();
    // Example: with an area hint of 400 x 300, a page at least 350 high and 380 wide passes both
    // tests (350 > 298 and 380 < 402). With a bar 15 wide the area gets a minimum width of 400 +
    // 15 + 4 = 419.
    if (page->minimumSizeHint().height() > areaHint.height() - 2 && page->sizeHint().width() < areaHint.width() + 2) {
        const int barWidth = qBound(0, scroll->verticalScrollBar()->sizeHint().width(), 200);
        scroll->setMinimumWidth(areaHint.width() + barWidth + 4);
    }
    layout->addWidget(scroll);

    auto *item = new VyPageWidgetItem(frame, title);
    item->setHeader(header);
    if (!iconName.isEmpty()) {
        item->setIcon(QIcon::fromTheme(iconName));
    }
    // Qualified because the addPage() overloads of VyConfigDialog hide those of the base class.
    q->VyPageDialog::addPage(item);
    return item;
}

void VyConfigDialogPrivate::saveAndAccept()
{
    Q_Q(VyConfigDialog);
    // Every step runs the application's slots, which may delete pages or the dialog.
    const QPointer<VyConfigDialog> self(q);
    q->updateSettings();
    if (!self) {
        return;
    }
    // The list is taken after the hook has run, so it reflects pages the hook added or removed.
    // Entries that a later save deletes turn null and are skipped.
    for (const QPointer<VyConfigDialogManager> &manager : guardedManagers()) {
        if (manager) {
            manager->updateSettings();
        }
        if (!self) {
            return;
        }
    }
    q->accept();
}

QList<QPointer<VyConfigDialogManager>> VyConfigDialogPrivate::guardedManagers() const
{
    const QList<VyConfigDialogManager *> managers = managerList();
    return QList<QPointer<VyConfigDialogManager>>(managers.cbegin(), managers.cend());
}

QList<VyConfigDialogManager *> VyConfigDialogPrivate::managerList() const
{
    QList<VyConfigDialogManager *> managers { mainManager };
    for (const PageManager &entry : pageManagers) {
        if (entry.manager) {
            managers.append(entry.manager);
        }
    }
    return managers;
}

void VyConfigDialogPrivate::refreshApplyButton()
{
    Q_Q(VyConfigDialog);
    QPushButton *apply = q->buttonBox()->button(QDialogButtonBox::Apply);
    if (!apply) {
        return;
    }
    // The dialog's hasChanged() is asked only when no manager reports a change; one changed source
    // is enough to enable the button.
    apply->setEnabled(VyConfigDialogManagerPrivate::anyChanged(managerList()) || q->hasChanged());
}

void VyConfigDialogPrivate::refreshDefaultsButton()
{
    Q_Q(VyConfigDialog);
    QPushButton *defaults = q->buttonBox()->button(QDialogButtonBox::RestoreDefaults);
    if (!defaults) {
        return;
    }
    defaults->setEnabled(!VyConfigDialogManagerPrivate::allDefault(managerList()) || !q->isDefault());
}

// Looks at the new page alone: it can enable the button but never disable it, because an enabled
// button means that something else already differs from its default. Before the first show there
// is nothing to do, since showEvent() works out the state for all pages.
void VyConfigDialogPrivate::updateDefaultsButtonForNewPage(const VyConfigDialogManager *manager)
{
    Q_Q(VyConfigDialog);
    QPushButton *defaults = q->buttonBox()->button(QDialogButtonBox::RestoreDefaults);
    if (shownOnce && defaults && !defaults->isEnabled()) {
        defaults->setEnabled(!manager->isDefault());
    }
}

VyConfigDialog::VyConfigDialog(QWidget *parent, const QString &name, VyCoreConfigSkeleton *config)
    : VyPageDialog(parent)
    , d_ptr(new VyConfigDialogPrivate(this))
{
    Q_D(VyConfigDialog);
    d->setUp(name, config);
}

VyConfigDialog::~VyConfigDialog()
{
    // Remove this dialog's own entry, whatever name it carries now.
    DialogList &dialogs = openDialogs();
    const auto own =
        std::find_if(dialogs.begin(), dialogs.end(),
                     [this](const QPair<QString, VyConfigDialog *> &entry) { return entry.second == this; });
    if (own != dialogs.end()) {
        dialogs.erase(own);
    }
}

// The page is shown by the main manager, which binds the widgets below it and not the page itself.
// With manage set to false the page is only displayed, and the dialog hears of its changes through
// the hasChanged() and isDefault() hooks. A null page adds nothing and returns null.
VyPageWidgetItem *VyConfigDialog::addPage(QWidget *page, const QString &title, const QString &iconName,
                                          const QString &header, bool manage)
{
    Q_D(VyConfigDialog);
    if (!page) {
        return nullptr;
    }
    VyPageWidgetItem *item = d->wrapPage(page, title, iconName, header);
    if (manage) {
        d->mainManager->addWidget(page);
        d->updateDefaultsButtonForNewPage(d->mainManager);
    }
    return item;
}

// Gives the page a manager of its own for a separate skeleton. The page is the manager's parent,
// and the entry in pageManagers lets buttons, saving and loading include it.
VyPageWidgetItem *VyConfigDialog::addPage(QWidget *page, VyCoreConfigSkeleton *config, const QString &title,
                                          const QString &iconName, const QString &header)
{
    Q_D(VyConfigDialog);
    if (!page) {
        return nullptr;
    }
    VyPageWidgetItem *item = d->wrapPage(page, title, iconName, header);
    auto *manager = new VyConfigDialogManager(page, config);
    d->pageManagers.append({ page, manager });
    d->applyIndicators(manager);
    d->connectManager(manager);
    d->updateDefaultsButtonForNewPage(manager);
    return item;
}

void VyConfigDialogPrivate::applyIndicators(VyConfigDialogManager *manager) const
{
    // Each call runs the application's event filters, which may delete the manager or us.
    const bool visible = indicatorsVisible;
    const QPointer<VyConfigDialogManager> guard(manager);
    // Style goes first, so that when marks become visible they are already drawn in the wanted
    // way.
    manager->setDefaultsIndicatorsStyled(indicatorsStyled);
    if (guard) {
        guard->setDefaultsIndicatorsVisible(visible);
    }
}

void VyConfigDialogPrivate::applyIndicatorsToAll()
{
    Q_Q(VyConfigDialog);
    // Marking widgets runs the application's event filters, which may delete pages or the dialog.
    const QPointer<VyConfigDialog> self(q);
    for (const QPointer<VyConfigDialogManager> &manager : guardedManagers()) {
        if (!self) {
            return;
        }
        if (manager) {
            applyIndicators(manager);
        }
    }
}

void VyConfigDialog::setDefaultsIndicatorsVisible(bool visible)
{
    Q_D(VyConfigDialog);
    d->indicatorsVisible = visible;
    d->applyIndicatorsToAll();
}

void VyConfigDialog::setDefaultsIndicatorsStyled(bool styled)
{
    Q_D(VyConfigDialog);
    d->indicatorsStyled = styled;
    d->applyIndicatorsToAll();
}

ConfigDialogSearch *VyConfigDialogPrivate::search() const
{
    if (!settingsSearch) {
        settingsSearch = std::make_unique<ConfigDialogSearch>(q_ptr);
    }
    return settingsSearch.get();
}

bool VyConfigDialog::isSearchEnabled() const
{
    Q_D(const VyConfigDialog);
    return d->settingsSearch && d->settingsSearch->isFieldShown();
}

void VyConfigDialog::setSearchEnabled(bool enabled)
{
    Q_D(VyConfigDialog);
    // Hiding a search that was never made needs no work, so it is not created just for that.
    if (enabled || d->settingsSearch) {
        d->search()->setFieldShown(enabled);
    }
}

QList<QAction *> VyConfigDialog::settingActions() const
{
    Q_D(const VyConfigDialog);
    return d->search()->settingActions();
}

// Compares with the name given at construction; a later setObjectName() does not change the entry.
// If several dialogs share a name, the one registered first is returned.
VyConfigDialog *VyConfigDialog::exists(const QString &name)
{
    const DialogList &dialogs = openDialogs();
    const auto found =
        std::find_if(dialogs.cbegin(), dialogs.cend(),
                     [&name](const QPair<QString, VyConfigDialog *> &entry) { return entry.first == name; });
    return found == dialogs.cend() ? nullptr : found->second;
}

bool VyConfigDialog::showDialog(const QString &name)
{
    VyConfigDialog *dialog = exists(name);
    if (dialog) {
        dialog->show();
    }
    return dialog;
}

// Empty hook for widgets that no manager handles. It runs before the managers save, on Apply as
// well as on OK.
void VyConfigDialog::updateSettings() { }

void VyConfigDialog::updateWidgets() { }

void VyConfigDialog::updateWidgetsDefault() { }

// Reads the state afresh from the managers and the hooks. A slot of widgetModified() may change
// more widgets and come back here; the flag stops that recursion. After the signal nothing of the
// dialog is touched, only the static flag.
void VyConfigDialog::updateButtons()
{
    Q_D(VyConfigDialog);
    if (s_updatingButtons) {
        return;
    }
    s_updatingButtons = true;
    d->refreshApplyButton();
    d->refreshDefaultsButton();
    Q_EMIT widgetModified();
    s_updatingButtons = false;
}

void VyConfigDialog::settingsChangedSlot()
{
    const QPointer<VyConfigDialog> self(this);
    updateButtons();
    if (self) {
        Q_EMIT settingsChanged(objectName());
    }
}

void VyConfigDialog::setHelp(const QString &anchor, const QString &appname)
{
    Q_D(VyConfigDialog);
    d->helpAnchor = anchor;
    d->helpApp = appname;
    d->refreshHelpButton();
}

void VyConfigDialog::showHelp()
{
    Q_D(VyConfigDialog);
    VyHelpClient::invokeHelp(d->helpAnchor, d->helpApp);
}

// False and, in isDefault(), true are the neutral answers: the managers then decide alone about
// both buttons. A subclass with unmanaged widgets overrides the two together with the update
// hooks.
bool VyConfigDialog::hasChanged()
{
    return false;
}

bool VyConfigDialog::isDefault()
{
    return true;
}

// The first show loads everything in a fixed order: the hook, the main manager, then the pages'
// managers. Later shows keep what the widgets hold. If a slot deletes the dialog, the method
// returns without calling the base class, as there is no object left to show.
void VyConfigDialog::showEvent(QShowEvent *event)
{
    Q_D(VyConfigDialog);
    if (!d->shownOnce) {
        // Loading runs the application's slots, which may remove pages or delete the dialog.
        const QPointer<VyConfigDialog> self(this);
        updateWidgets();
        if (!self) {
            return;
        }
        d->mainManager->updateWidgets();
        if (!self) {
            return;
        }
        // A copy of guarded pointers: slots of the application may remove pages meanwhile.
        const QList<VyConfigDialogPrivate::PageManager> pages = d->pageManagers;
        for (const VyConfigDialogPrivate::PageManager &page : pages) {
            if (page.manager) {
                page.manager->updateWidgets();
            }
            if (!self) {
                return;
            }
        }
        // The managers block their signals while loading, so the buttons are refreshed here
        // instead of waiting for the posted widgetModified().
        d->refreshApplyButton();
        d->refreshDefaultsButton();
        d->shownOnce = true;
    }
    VyPageDialog::showEvent(event);
}

void VyConfigDialog::onPageRemoved(VyPageWidgetItem *item)
{
    Q_D(VyConfigDialog);
    const QWidget *pageFrame = item ? item->widget() : nullptr;
    // The item's widget is normally the frame from wrapPage() with the page further down inside
    // it, hence the ancestor test. A null item matches no entry, and neither does a page already
    // deleted. Pages bound by the main manager have no entry here.
    const auto entry = std::find_if(d->pageManagers.begin(), d->pageManagers.end(), [pageFrame](const auto &pm) {
        return pageFrame && pm.page && (pm.page == pageFrame || pageFrame->isAncestorOf(pm.page));
    });
    if (entry == d->pageManagers.end()) {
        return;
    }
    // The removed page may live on, so its manager is deleted explicitly; otherwise its widgets
    // would still count for the buttons and be saved.
    delete entry->manager.data();
    d->pageManagers.erase(entry);
    updateButtons();
}
