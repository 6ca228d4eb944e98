// SPDX-FileCopyrightText: 2026 The VyPrefPanes developers
// SPDX-License-Identifier: MIT

#include "vycmodule_p.h"
#include "vyconfigdialogmanager_p.h"

#include <vyaboutdata.h>
#include <vyconfigdialogmanager.h>
#include <vyconfigskeleton.h>
#include <vycoreconfigskeleton.h>
#include <vylogging.h>

#include <algorithm>
#include <utility>

// Backs a settings page with a list of config dialog managers and turns their state into changed()
// and defaulted() signals. addConfig() binds a widget's children to a skeleton and connects the
// manager's widgetModified() to widgetChanged(), which joins the managers' state with what the
// page reports about unmanaged widgets. The first show queues load(); save() and defaults() hand
// the request to the managers. These walks go through forEachManager(), which uses a guarded copy
// of the list because slots may delete managers on the way. The module owns its about data.
VyCModule::VyCModule(const VyAboutData *aboutData, QWidget *parent, const QList<QVariant> &args)
    : VyCModule(parent, args)
{
    setAboutData(aboutData);
}

VyCModule::VyCModule(QWidget *parent, const QList<QVariant> &args)
    : QWidget(parent)
    , d_ptr(new VyCModulePrivate(this))
{
    Q_UNUSED(args)
}

// The managers must go while the private object still exists, because the slot on destroyed()
// searches its list, which is already empty by then.
VyCModule::~VyCModule()
{
    Q_D(VyCModule);
    // Taken out first: each deletion reaches the slot that drops a destroyed manager from the list.
    qDeleteAll(std::exchange(d->managers, {}));
    delete d->aboutData;
}

QString VyCModule::quickHelp() const
{
    Q_D(const VyCModule);
    return d->quickHelp;
}

const VyAboutData *VyCModule::aboutData() const
{
    Q_D(const VyCModule);
    return d->aboutData;
}

VyCModule::Buttons VyCModule::buttons() const
{
    Q_D(const VyCModule);
    return d->buttons;
}

void VyCModule::setButtons(Buttons buttons)
{
    Q_D(VyCModule);
    d->buttons = buttons;
}

// The manager's parent is the given widget, so it dies with that widget or in the module's
// destructor, whichever comes first. Its constructor already binds the children and shows the
// stored values; widgetModified() is connected afterwards, so this first fill does not reach
// widgetChanged().
VyConfigDialogManager *VyCModule::addConfig(VyCoreConfigSkeleton *config, QWidget *widget)
{
    Q_D(VyCModule);
    auto *manager = new VyConfigDialogManager(widget, config);
    manager->setObjectName(objectName());
    manager->setDefaultsIndicatorsStyled(d->defaultsIndicatorsStyled);
    connect(manager, &VyConfigDialogManager::widgetModified, this, &VyCModule::widgetChanged);
    // Keeps deleted managers out of the list, whose raw pointers managedWidgetChangeState() and
    // managedWidgetDefaultState() use without a check.
    connect(manager, &QObject::destroyed, this, [d](QObject *gone) {
        // The manager is no longer a VyConfigDialogManager here: find it by address.
        const auto it = std::find_if(d->managers.begin(), d->managers.end(),
                                     [gone](const VyConfigDialogManager *m) { return m == gone; });
        if (it != d->managers.end()) {
            d->managers.erase(it);
        }
    });
    d->managers.append(manager);
    return manager;
}

VyConfigDialogManager *VyCModule::addConfig(VyConfigSkeleton *config, QWidget *widget)
{
    // The cast selects the other overload; without it this method would call itself without end.
    return addConfig(static_cast<VyCoreConfigSkeleton *>(config), widget);
}

QList<VyConfigDialogManager *> VyCModule::configs() const
{
    Q_D(const VyCModule);
    return d->managers;
}

bool VyCModule::managedWidgetChangeState() const
{
    Q_D(const VyCModule);
    return VyConfigDialogManagerPrivate::anyChanged(d->managers);
}

bool VyCModule::managedWidgetDefaultState() const
{
    Q_D(const VyCModule);
    return VyConfigDialogManagerPrivate::allDefault(d->managers);
}

void VyCModule::unmanagedWidgetChangeState(bool changed)
{
    Q_D(VyCModule);
    d->unmanagedChangeState = changed;
    widgetChanged();
}

// The report flag is never reset: from the first call on, defaulted() depends on this state as
// well as on the managers.
void VyCModule::unmanagedWidgetDefaultState(bool defaulted)
{
    Q_D(VyCModule);
    d->unmanagedDefaultReported = true;
    d->unmanagedDefaultState = defaulted;
    widgetChanged();
}

void VyCModule::setNeedsAuthorization(bool needsAuthorization)
{
    Q_D(VyCModule);
    d->needsAuthorization = needsAuthorization;
}

bool VyCModule::needsAuthorization() const
{
    Q_D(const VyCModule);
    return d->needsAuthorization;
}

bool VyCModule::defaultsIndicatorsVisible() const
{
    Q_D(const VyCModule);
    return d->defaultsIndicatorsVisible;
}

void VyCModule::setRootOnlyMessage(const QString &message)
{
    Q_D(VyCModule);
    d->rootOnlyMessage = message;
    Q_EMIT rootOnlyMessageChanged(d->useRootOnlyMessage, d->rootOnlyMessage);
}

QString VyCModule::rootOnlyMessage() const
{
    Q_D(const VyCModule);
    return d->rootOnlyMessage;
}

void VyCModule::setUseRootOnlyMessage(bool use)
{
    Q_D(VyCModule);
    d->useRootOnlyMessage = use;
    Q_EMIT rootOnlyMessageChanged(d->useRootOnlyMessage, d->rootOnlyMessage);
}

bool VyCModule::useRootOnlyMessage() const
{
    Q_D(const VyCModule);
    return d->useRootOnlyMessage;
}

void VyCModule::setQuickHelp(const QString &help)
{
    Q_D(VyCModule);
    d->quickHelp = help;
    Q_EMIT quickHelpChanged();
}

void VyCModule::setExportText(const QString &text)
{
    Q_D(VyCModule);
    d->exportText = text;
}

QString VyCModule::exportText() const
{
    Q_D(const VyCModule);
    return d->exportText;
}

// Takes ownership and deletes the previous object. The pointer test is needed because setting the
// same object again would otherwise delete it and keep the dangling pointer. Null clears the about
// data.
void VyCModule::setAboutData(const VyAboutData *about)
{
    Q_D(VyCModule);
    if (about == d->aboutData) {
        return;
    }
    delete d->aboutData;
    d->aboutData = about;
}

VyAboutData VyCModule::componentData() const
{
    Q_D(const VyCModule);
    if (!d->aboutData) {
        qCWarning(VYPREFPANES_LOG) << "VyCModule::componentData() called on a module without about data";
        return VyAboutData();
    }
    return *d->aboutData;
}

void VyCModule::load()
{
    Q_D(VyCModule);
    d->forEachManager([](VyConfigDialogManager *manager) { manager->updateWidgets(); });
    // Called directly because a manager blocks its own signals while it fills its widgets, and
    // posts widgetModified() later only if some value differed.
    widgetChanged();
}

void VyCModule::save()
{
    Q_D(VyCModule);
    d->forEachManager([](VyConfigDialogManager *manager) { manager->updateSettings(); });
    Q_EMIT changed(false);
}

// Changes what the widgets show and saves nothing. A manager that altered a widget posts
// widgetModified(), so widgetChanged() follows from the event loop.
void VyCModule::defaults()
{
    Q_D(VyCModule);
    d->forEachManager([](VyConfigDialogManager *manager) { manager->updateWidgetsDefault(); });
}

bool VyCModule::defaultsIndicatorsStyled() const
{
    Q_D(const VyCModule);
    return d->defaultsIndicatorsStyled;
}

void VyCModule::setDefaultsIndicatorsStyled(bool styled)
{
    Q_D(VyCModule);
    d->defaultsIndicatorsStyled = styled;
    d->forEachManager([styled](VyConfigDialogManager *manager) { manager->setDefaultsIndicatorsStyled(styled); });
}

void VyCModule::setDefaultsIndicatorsVisible(bool show)
{
    Q_D(VyCModule);
    if (show == d->defaultsIndicatorsVisible) {
        return;
    }
    d->defaultsIndicatorsVisible = show;
    d->forEachManager([show](VyConfigDialogManager *manager) { manager->setDefaultsIndicatorsVisible(show); });
    Q_EMIT defaultsIndicatorsVisibleChanged(show);
}

QWidget *VyCModule::widget()
{
    return this;
}

void VyCModule::setNeedsSave(bool needsSave)
{
    Q_EMIT changed(needsSave);
}

void VyCModule::changed()
{
    Q_EMIT changed(true);
}

void VyCModule::markAsChanged()
{
    Q_EMIT changed(true);
}

void VyCModule::widgetChanged()
{
    Q_D(VyCModule);
    Q_EMIT changed(d->unmanagedChangeState || managedWidgetChangeState());
    // An empty manager list counts as all default, so without a report from the page it is ruled
    // out explicitly. No managers and no report gives false; no managers and a report of true
    // gives true; managers without a report decide alone.
    const bool allDefault = d->unmanagedDefaultReported ? d->unmanagedDefaultState && managedWidgetDefaultState()
                                                        : !d->managers.isEmpty() && managedWidgetDefaultState();
    Q_EMIT defaulted(allDefault);
}

void VyCModule::showEvent(QShowEvent *event)
{
    Q_D(VyCModule);
    // Cleared on the first show, so that hiding and showing the page again does not reload it over
    // the user's edits.
    if (d->loadPending) {
        d->loadPending = false;
        // Queued, so that the widgets are loaded only once the show is over and control is
        // back in the event loop. Both calls are events posted to the module: they run in
        // this order, and not at all if the module is deleted first.
        QMetaObject::invokeMethod(this, "load", Qt::QueuedConnection);
        QMetaObject::invokeMethod(
            this, [this] { Q_EMIT changed(false); }, Qt::QueuedConnection);
    }
    QWidget::showEvent(event);
}
