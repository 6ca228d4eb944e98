// SPDX-FileCopyrightText: 2026 The VyPrefPanes developers
// SPDX-License-Identifier: MIT

#include "vystandardaction_p.h"

#include "standardactionrules_p.h"

#include <vyacceleratormanager.h>
#include <vylocalizedstring.h>
#include <vylogging.h>

#include <QAction>
#include <QIcon>
#include <QMetaObject>
#include <QPointer>
#include <QVariant>

#include <cstring>

namespace VyStandardAction
{
namespace
{
// Builds ready-made QActions from catalogue rows and connects them to a caller's slot. create(),
// and through it the creators defined by macro near the end, relies on _k_createInternal(), which
// looks up the row, asks the rules for text, icon names and object, applies the remaining settings
// and hands the action to its parent last. That hand-over may destroy the action, so a builder may
// return null even for a known id. The lookups for names, shortcuts and ids read the same rows
// without building an action.
constexpr char translationDomain[] = "vyprefpanes5";

// Set once the standard texts went to the accelerator manager; GUI thread only.
bool standardNamesRegistered = false;

void registerStandardNames()
{
    // Runs for each action built, but the texts are translated and handed over only for the first
    // one.
    if (standardNamesRegistered) {
        return;
    }
    VyAcceleratorManager::addStandardActionNames(stdNames());
    standardNamesRegistered = true;
}

QAction::MenuRole menuRole(StandardAction id)
{
    // NoRole for the other ids matters on macOS: QAction's default role lets Qt move an entry into
    // the application menu because of its text.
    switch (id) {
    case AboutApp:
        return QAction::AboutRole;
    case Preferences:
        return QAction::PreferencesRole;
    case Quit:
        return QAction::QuitRole;
    default:
        return QAction::NoRole;
    }
}
} // namespace

QString translated(const char *text)
{
    // A null row field is legal here; the empty result is what _k_createInternal() tests to leave
    // a tool tip unset.
    if (!text || !*text) {
        return QString();
    }
    return vyi18nd(translationDomain, text).toString();
}

void setDefaultShortcuts(QAction *action, const QList<QKeySequence> &shortcuts)
{
    action->setShortcuts(shortcuts);
    // Kept apart from the active shortcuts, so the default is still known after the active ones
    // have been changed.
    action->setProperty("defaultShortcuts", QVariant::fromValue(shortcuts));
}

void followShortcutChanges(QAction *action, VyStandardShortcut::StandardShortcut id)
{
    // The action is also the context object: the connection ends with it, so the captured pointer
    // is not used after its deletion. The signal reports changes of other ids too, hence the test
    // of id inside.
    QObject::connect(VyStandardShortcut::shortcutWatcher(), &VyStandardShortcutWatcher::shortcutChanged, action,
                     [action, id](VyStandardShortcut::StandardShortcut changed, const QList<QKeySequence> &shortcuts) {
                         if (changed != id) {
                             return;
                         }
                         // Shortcuts the user gave this application's action (the shortcut
                         // editor marks them) stay; only the default follows.
                         if (action->property("_vyra_user_shortcuts").toBool()) {
                             action->setProperty("defaultShortcuts", QVariant::fromValue(shortcuts));
                         } else {
                             setDefaultShortcuts(action, shortcuts);
                         }
                     });
}

QAction *addToCollection(QObject *parent, QAction *action)
{
    // Tested by class name through the meta-object, so the class itself need not be known here.
    // With another parent, or none, the action is returned as it is.
    if (!parent || !parent->inherits("VyActionCollection")) {
        return action;
    }
    // The collection is the application's: it may as well delete what it is given.
    const QPointer<QAction> handedOver(action);
    // Called by name with the action's objectName as first argument, so the object name must be
    // set before this function runs. The outcome of the call is not checked: if it fails, the
    // action is still returned.
    QMetaObject::invokeMethod(parent, "addAction", Qt::AutoConnection, Q_ARG(QString, action->objectName()),
                              Q_ARG(QAction *, action));
    return handedOver;
}

QAction *_k_createInternal(StandardAction id, QObject *parent)
{
    registerStandardNames();
    const StandardActionInfo *row = infoPtr(id);
    if (!row) {
        return nullptr;
    }
    const QString text = actionText(*row);
    QIcon icon = themedIcon(actionIconNames(*row, QLatin1String(row->iconName)));

    // This call may replace icon through the reference, so setIcon() has to come after it.
    QAction *action = createActionObject(*row, parent, icon);
    action->setText(text);
    action->setMenuRole(menuRole(id));
    const QString toolTip = translated(row->toolTip);
    // An unset tool tip lets QAction derive one from its text.
    if (!toolTip.isEmpty()) {
        action->setToolTip(toolTip);
    }
    action->setIcon(icon);

    const QList<QKeySequence> shortcuts = VyStandardShortcut::shortcut(row->shortcut);
    if (!shortcuts.isEmpty()) {
        setDefaultShortcuts(action, shortcuts);
    }
    // Connected even when there is no shortcut now, since one may be assigned while the action
    // lives.
    followShortcutChanges(action, row->shortcut);

    // Must precede addToCollection(), which passes this name on. Nothing may touch the action
    // after that call without a null check.
    action->setObjectName(QLatin1String(row->objectName));
    return addToCollection(parent, action);
}

QAction *create(StandardAction id, const QObject *receiver, const char *slot, QObject *parent)
{
    QAction *action = _k_createInternal(id, parent);
    // Without a receiver or slot the caller gets the finished action unconnected; a null action is
    // passed on.
    if (!action || !receiver || !slot) {
        return action;
    }
    // The signal is looked up by its text at run time, so urlSelected(QUrl) is found on the actual
    // object although the pointer type is plain QAction.
    if (id == OpenRecent) {
        QObject::connect(action, SIGNAL(urlSelected(QUrl)), receiver, slot);
    } else if (id == ConfigureToolbars) {
        // Queued, so the slot runs only when control is back in the event loop. It can then
        // rebuild toolbars without destroying a button that is still handling the click.
        QObject::connect(action, SIGNAL(triggered(bool)), receiver, slot, Qt::QueuedConnection);
    } else {
        QObject::connect(action, SIGNAL(triggered(bool)), receiver, slot);
    }
    return action;
}

const char *name(StandardAction id)
{
    const StandardActionInfo *row = infoPtr(id);
    // The string belongs to the catalogue row, so the caller must not free it.
    return row ? row->objectName : nullptr;
}

VyStandardShortcut::StandardShortcut shortcutForActionId(StandardAction id)
{
    const StandardActionInfo *row = infoPtr(id);
    return row ? row->shortcut : VyStandardShortcut::AccelNone;
}

QList<StandardAction> actionIds()
{
    QList<StandardAction> ids;
    ids.reserve(int(catalogueEnd() - catalogueBegin()));
    for (const StandardActionInfo *row = catalogueBegin(); row != catalogueEnd(); ++row) {
        ids.append(row->id);
    }
    return ids;
}

QStringList stdNames()
{
    QStringList names;
    for (const StandardActionInfo *row = catalogueBegin(); row != catalogueEnd(); ++row) {
        if (!row->label || !*row->label) {
            continue;
        }
        const VyLocalizedString label = vyi18nd(translationDomain, row->label);
        // A "%1" in the source label is filled with an empty string, so no open placeholder ends
        // up in the names.
        names.append(std::strstr(row->label, "%1") ? label.subs(QString()).toString() : label.toString());
    }
    return names;
}

QAction *fullScreen(const QObject *receiver, const char *slot, QWidget *window, QObject *parent)
{
    QAction *action = create(FullScreen, receiver, slot, parent);
    if (action) { // null when the collection it was handed to deleted it
        setFullScreenWindow(action, window);
    }
    return action;
}

// Each expansion defines one function that forwards to create() with a fixed id, so the creators
// share its connection rules and its null results.
#define VY_STANDARD_ACTION_DEFINE_CREATOR(creator, id)                                                                 \
    QAction *creator(const QObject *receiver, const char *slot, QObject *parent)                                       \
    {                                                                                                                  \
        return create(id, receiver, slot, parent);                                                                     \
    }

VY_STANDARD_ACTION_CREATORS(VY_STANDARD_ACTION_DEFINE_CREATOR)

#undef VY_STANDARD_ACTION_DEFINE_CREATOR

namespace Detail
{
void warnSlotDoesNotFit(StandardAction id)
{
    // The choice of signal mirrors the one in create(); the two have to change together.
    qCWarning(VYPREFPANES_LOG) << "Not connecting" << QLatin1String(name(id)) << "- its slot does not take"
                               << (id == OpenRecent ? "the QUrl of urlSelected(QUrl)" : "the bool of triggered(bool)");
}
} // namespace Detail
} // namespace VyStandardAction
