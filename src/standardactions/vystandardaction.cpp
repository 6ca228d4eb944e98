#include "vystandardaction_p.h"

#include "standardactionrules_p.h"

#include <vyacceleratormanager.h>
#include <vylocalizedstring.h>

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
constexpr char translationDomain[] = "vyprefpanes5";

// Set once the standard texts went to the accelerator manager; GUI thread only.
bool standardNamesRegistered = false;

void registerStandardNames()
{
    if (standardNamesRegistered) {
        return;
    }
    VyAcceleratorManager::addStandardActionNames(stdNames());
    standardNamesRegistered = true;
}

QAction::MenuRole menuRole(StandardAction id)
{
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

QIcon themedIcon(const QString &iconName)
{
    return iconName.isEmpty() ? QIcon() : QIcon::fromTheme(iconName);
}
} // namespace

QString translated(const char *text)
{
    if (!text || !*text) {
        return QString();
    }
    return vyi18nd(translationDomain, text).toString();
}

void setDefaultShortcuts(QAction *action, const QList<QKeySequence> &shortcuts)
{
    action->setShortcuts(shortcuts);
    action->setProperty("defaultShortcuts", QVariant::fromValue(shortcuts));
}

void followShortcutChanges(QAction *action, VyStandardShortcut::StandardShortcut id)
{
    QObject::connect(VyStandardShortcut::shortcutWatcher(), &VyStandardShortcutWatcher::shortcutChanged, action,
                     [action, id](VyStandardShortcut::StandardShortcut changed, const QList<QKeySequence> &shortcuts) {
                         if (changed == id) {
                             setDefaultShortcuts(action, shortcuts);
                         }
                     });
}

QAction *addToCollection(QObject *parent, QAction *action)
{
    if (!parent || !parent->inherits("VyActionCollection")) {
        return action;
    }
    // The collection is the application's: it may as well delete what it is given.
    const QPointer<QAction> handedOver(action);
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
    QIcon icon = themedIcon(actionIconName(*row, QLatin1String(row->iconName)));

    QAction *action = createActionObject(*row, parent, icon);
    action->setText(text);
    action->setMenuRole(menuRole(id));
    const QString toolTip = translated(row->toolTip);
    if (!toolTip.isEmpty()) {
        action->setToolTip(toolTip);
    }
    action->setIcon(icon);

    const QList<QKeySequence> shortcuts = VyStandardShortcut::shortcut(row->shortcut);
    if (!shortcuts.isEmpty()) {
        setDefaultShortcuts(action, shortcuts);
    }
    followShortcutChanges(action, row->shortcut);

    action->setObjectName(QLatin1String(row->objectName));
    return addToCollection(parent, action);
}

QAction *create(StandardAction id, const QObject *receiver, const char *slot, QObject *parent)
{
    QAction *action = _k_createInternal(id, parent);
    if (!action || !receiver || !slot) {
        return action;
    }
    if (id == OpenRecent) {
        QObject::connect(action, SIGNAL(urlSelected(QUrl)), receiver, slot);
    } else if (id == ConfigureToolbars) {
        QObject::connect(action, SIGNAL(triggered(bool)), receiver, slot, Qt::QueuedConnection);
    } else {
        QObject::connect(action, SIGNAL(triggered(bool)), receiver, slot);
    }
    return action;
}

const char *name(StandardAction id)
{
    const StandardActionInfo *row = infoPtr(id);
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

#define VY_STANDARD_ACTION_CREATOR(creator, id)                                                                        \
    QAction *creator(const QObject *receiver, const char *slot, QObject *parent)                                       \
    {                                                                                                                  \
        return create(id, receiver, slot, parent);                                                                     \
    }

VY_STANDARD_ACTION_CREATOR(openNew, OpenNew)
VY_STANDARD_ACTION_CREATOR(open, Open)
VY_STANDARD_ACTION_CREATOR(openRecent, OpenRecent)
VY_STANDARD_ACTION_CREATOR(save, Save)
VY_STANDARD_ACTION_CREATOR(saveAs, SaveAs)
VY_STANDARD_ACTION_CREATOR(revert, Revert)
VY_STANDARD_ACTION_CREATOR(close, Close)
VY_STANDARD_ACTION_CREATOR(print, Print)
VY_STANDARD_ACTION_CREATOR(printPreview, PrintPreview)
VY_STANDARD_ACTION_CREATOR(mail, Mail)
VY_STANDARD_ACTION_CREATOR(quit, Quit)
VY_STANDARD_ACTION_CREATOR(undo, Undo)
VY_STANDARD_ACTION_CREATOR(redo, Redo)
VY_STANDARD_ACTION_CREATOR(cut, Cut)
VY_STANDARD_ACTION_CREATOR(copy, Copy)
VY_STANDARD_ACTION_CREATOR(paste, Paste)
VY_STANDARD_ACTION_CREATOR(pasteText, PasteText)
VY_STANDARD_ACTION_CREATOR(clear, Clear)
VY_STANDARD_ACTION_CREATOR(selectAll, SelectAll)
VY_STANDARD_ACTION_CREATOR(deselect, Deselect)
VY_STANDARD_ACTION_CREATOR(find, Find)
VY_STANDARD_ACTION_CREATOR(findNext, FindNext)
VY_STANDARD_ACTION_CREATOR(findPrev, FindPrev)
VY_STANDARD_ACTION_CREATOR(replace, Replace)
VY_STANDARD_ACTION_CREATOR(actualSize, ActualSize)
VY_STANDARD_ACTION_CREATOR(fitToPage, FitToPage)
VY_STANDARD_ACTION_CREATOR(fitToWidth, FitToWidth)
VY_STANDARD_ACTION_CREATOR(fitToHeight, FitToHeight)
VY_STANDARD_ACTION_CREATOR(zoomIn, ZoomIn)
VY_STANDARD_ACTION_CREATOR(zoomOut, ZoomOut)
VY_STANDARD_ACTION_CREATOR(zoom, Zoom)
VY_STANDARD_ACTION_CREATOR(redisplay, Redisplay)
VY_STANDARD_ACTION_CREATOR(up, Up)
VY_STANDARD_ACTION_CREATOR(back, Back)
VY_STANDARD_ACTION_CREATOR(forward, Forward)
VY_STANDARD_ACTION_CREATOR(home, Home)
VY_STANDARD_ACTION_CREATOR(prior, Prior)
VY_STANDARD_ACTION_CREATOR(next, Next)
VY_STANDARD_ACTION_CREATOR(goTo, GoTo)
VY_STANDARD_ACTION_CREATOR(gotoPage, GotoPage)
VY_STANDARD_ACTION_CREATOR(gotoLine, GotoLine)
VY_STANDARD_ACTION_CREATOR(firstPage, FirstPage)
VY_STANDARD_ACTION_CREATOR(lastPage, LastPage)
VY_STANDARD_ACTION_CREATOR(documentBack, DocumentBack)
VY_STANDARD_ACTION_CREATOR(documentForward, DocumentForward)
VY_STANDARD_ACTION_CREATOR(addBookmark, AddBookmark)
VY_STANDARD_ACTION_CREATOR(editBookmarks, EditBookmarks)
VY_STANDARD_ACTION_CREATOR(spelling, Spelling)
VY_STANDARD_ACTION_CREATOR(showMenubar, ShowMenubar)
VY_STANDARD_ACTION_CREATOR(showStatusbar, ShowStatusbar)
VY_STANDARD_ACTION_CREATOR(saveOptions, SaveOptions)
VY_STANDARD_ACTION_CREATOR(keyBindings, KeyBindings)
VY_STANDARD_ACTION_CREATOR(preferences, Preferences)
VY_STANDARD_ACTION_CREATOR(configureToolbars, ConfigureToolbars)
VY_STANDARD_ACTION_CREATOR(configureNotifications, ConfigureNotifications)
VY_STANDARD_ACTION_CREATOR(help, Help)
VY_STANDARD_ACTION_CREATOR(helpContents, HelpContents)
VY_STANDARD_ACTION_CREATOR(whatsThis, WhatsThis)
VY_STANDARD_ACTION_CREATOR(tipOfDay, TipOfDay)
VY_STANDARD_ACTION_CREATOR(reportBug, ReportBug)
VY_STANDARD_ACTION_CREATOR(switchApplicationLanguage, SwitchApplicationLanguage)
VY_STANDARD_ACTION_CREATOR(aboutApp, AboutApp)
VY_STANDARD_ACTION_CREATOR(aboutVyra, AboutVyra)
VY_STANDARD_ACTION_CREATOR(deleteFile, DeleteFile)
VY_STANDARD_ACTION_CREATOR(renameFile, RenameFile)
VY_STANDARD_ACTION_CREATOR(moveToTrash, MoveToTrash)
VY_STANDARD_ACTION_CREATOR(donate, Donate)
VY_STANDARD_ACTION_CREATOR(hamburgerMenu, HamburgerMenu)

#undef VY_STANDARD_ACTION_CREATOR
} // namespace VyStandardAction
