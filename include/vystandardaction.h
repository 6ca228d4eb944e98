#pragma once

#include "vyprefpanes_export.h"

#include <vystandardshortcut.h>

#include <QList>
#include <QObject>
#include <QStringList>

class QAction;
class QWidget;

/**
 * \brief The standard commands of every application: New, Open, Save, Quit, Cut, Zoom In,
 * Preferences, Help and some sixty more.
 *
 * Each command has a fixed object name, text, tooltip, themed icon and standard shortcut.
 * The creators build a ready QAction for one command: translated text and tooltip, icon,
 * menu role, the current key sequences of its standard shortcut (kept up to date when the
 * shortcut changes; the same list is stored in the dynamic property "defaultShortcuts"),
 * and the catalogue's object name. The action is a child of \c parent; with a null parent
 * the caller owns it. A parent that inherits a class named "VyActionCollection" also gets
 * the action through its invokable addAction(QString name, QAction *action).
 *
 * All functions belong to the GUI thread.
 */
namespace VyStandardAction
{
Q_NAMESPACE_EXPORT(VYPREFPANES_EXPORT)

/** The standard commands. The numbers are stable; 0 is no command. */
enum StandardAction {
    ActionNone = 0,
    // File
    OpenNew,
    Open,
    OpenRecent,
    Save,
    SaveAs,
    Revert,
    Close,
    Print,
    PrintPreview,
    Mail,
    Quit,
    // Edit
    Undo,
    Redo,
    Cut,
    Copy,
    Paste,
    SelectAll,
    Deselect,
    Find,
    FindNext,
    FindPrev,
    Replace,
    // View
    ActualSize,
    FitToPage,
    FitToWidth,
    FitToHeight,
    ZoomIn,
    ZoomOut,
    Zoom,
    Redisplay,
    // Go
    Up,
    Back,
    Forward,
    Home,
    Prior,
    Next,
    GoTo,
    GotoPage,
    GotoLine,
    FirstPage,
    LastPage,
    DocumentBack,
    DocumentForward,
    // Bookmarks
    AddBookmark,
    EditBookmarks,
    // Tools
    Spelling,
    // Settings
    ShowMenubar,
    ShowToolbar,
    ShowStatusbar,
    SaveOptions,
    KeyBindings,
    Preferences,
    ConfigureToolbars,
    // Help
    Help,
    HelpContents,
    WhatsThis,
    ReportBug,
    AboutApp,
    AboutVyra,
    TipOfDay,
    ConfigureNotifications,
    FullScreen,
    Clear,
    PasteText,
    SwitchApplicationLanguage,
    DeleteFile,
    RenameFile,
    MoveToTrash,
    Donate,
    HamburgerMenu // = 70
};
Q_ENUM_NS(StandardAction)

/**
 * Builds the action of \a id; null when \a id is no command. If \a receiver and \a slot
 * (in the form SLOT() gives) are both set, the action's "triggered(bool)" is connected to
 * them (queued for ConfigureToolbars); OpenRecent connects "urlSelected(QUrl)" instead.
 */
VYPREFPANES_EXPORT QAction *create(StandardAction id, const QObject *receiver, const char *slot, QObject *parent);
/** Builds the action of \a id without connecting it; null when \a id is no command. */
VYPREFPANES_EXPORT QAction *_k_createInternal(StandardAction id, QObject *parent);
/** The object name of \a id's actions (static storage), or null when \a id is no command. */
VYPREFPANES_EXPORT const char *name(StandardAction id);
/** The standard shortcut of \a id, or VyStandardShortcut::AccelNone. */
VYPREFPANES_EXPORT VyStandardShortcut::StandardShortcut shortcutForActionId(StandardAction id);
/** The 70 commands in catalogue order (not the order of their numbers). */
VYPREFPANES_EXPORT QList<StandardAction> actionIds();
/** The translated labels of the commands that have one, in catalogue order; "%1" is left empty. */
VYPREFPANES_EXPORT QStringList stdNames();

// One creator per command: create(<Command>, receiver, slot, parent). The creators of
// OpenRecent, ShowMenubar, ShowStatusbar, FullScreen and HamburgerMenu may return an
// action of a more specific class.
VYPREFPANES_EXPORT QAction *openNew(const QObject *receiver, const char *slot, QObject *parent);
VYPREFPANES_EXPORT QAction *open(const QObject *receiver, const char *slot, QObject *parent);
VYPREFPANES_EXPORT QAction *openRecent(const QObject *receiver, const char *slot, QObject *parent);
VYPREFPANES_EXPORT QAction *save(const QObject *receiver, const char *slot, QObject *parent);
VYPREFPANES_EXPORT QAction *saveAs(const QObject *receiver, const char *slot, QObject *parent);
VYPREFPANES_EXPORT QAction *revert(const QObject *receiver, const char *slot, QObject *parent);
VYPREFPANES_EXPORT QAction *close(const QObject *receiver, const char *slot, QObject *parent);
VYPREFPANES_EXPORT QAction *print(const QObject *receiver, const char *slot, QObject *parent);
VYPREFPANES_EXPORT QAction *printPreview(const QObject *receiver, const char *slot, QObject *parent);
VYPREFPANES_EXPORT QAction *mail(const QObject *receiver, const char *slot, QObject *parent);
VYPREFPANES_EXPORT QAction *quit(const QObject *receiver, const char *slot, QObject *parent);
VYPREFPANES_EXPORT QAction *undo(const QObject *receiver, const char *slot, QObject *parent);
VYPREFPANES_EXPORT QAction *redo(const QObject *receiver, const char *slot, QObject *parent);
VYPREFPANES_EXPORT QAction *cut(const QObject *receiver, const char *slot, QObject *parent);
VYPREFPANES_EXPORT QAction *copy(const QObject *receiver, const char *slot, QObject *parent);
VYPREFPANES_EXPORT QAction *paste(const QObject *receiver, const char *slot, QObject *parent);
VYPREFPANES_EXPORT QAction *pasteText(const QObject *receiver, const char *slot, QObject *parent);
VYPREFPANES_EXPORT QAction *clear(const QObject *receiver, const char *slot, QObject *parent);
VYPREFPANES_EXPORT QAction *selectAll(const QObject *receiver, const char *slot, QObject *parent);
VYPREFPANES_EXPORT QAction *deselect(const QObject *receiver, const char *slot, QObject *parent);
VYPREFPANES_EXPORT QAction *find(const QObject *receiver, const char *slot, QObject *parent);
VYPREFPANES_EXPORT QAction *findNext(const QObject *receiver, const char *slot, QObject *parent);
VYPREFPANES_EXPORT QAction *findPrev(const QObject *receiver, const char *slot, QObject *parent);
VYPREFPANES_EXPORT QAction *replace(const QObject *receiver, const char *slot, QObject *parent);
VYPREFPANES_EXPORT QAction *actualSize(const QObject *receiver, const char *slot, QObject *parent);
VYPREFPANES_EXPORT QAction *fitToPage(const QObject *receiver, const char *slot, QObject *parent);
VYPREFPANES_EXPORT QAction *fitToWidth(const QObject *receiver, const char *slot, QObject *parent);
VYPREFPANES_EXPORT QAction *fitToHeight(const QObject *receiver, const char *slot, QObject *parent);
VYPREFPANES_EXPORT QAction *zoomIn(const QObject *receiver, const char *slot, QObject *parent);
VYPREFPANES_EXPORT QAction *zoomOut(const QObject *receiver, const char *slot, QObject *parent);
VYPREFPANES_EXPORT QAction *zoom(const QObject *receiver, const char *slot, QObject *parent);
VYPREFPANES_EXPORT QAction *redisplay(const QObject *receiver, const char *slot, QObject *parent);
VYPREFPANES_EXPORT QAction *up(const QObject *receiver, const char *slot, QObject *parent);
VYPREFPANES_EXPORT QAction *back(const QObject *receiver, const char *slot, QObject *parent);
VYPREFPANES_EXPORT QAction *forward(const QObject *receiver, const char *slot, QObject *parent);
VYPREFPANES_EXPORT QAction *home(const QObject *receiver, const char *slot, QObject *parent);
VYPREFPANES_EXPORT QAction *prior(const QObject *receiver, const char *slot, QObject *parent);
VYPREFPANES_EXPORT QAction *next(const QObject *receiver, const char *slot, QObject *parent);
VYPREFPANES_EXPORT QAction *goTo(const QObject *receiver, const char *slot, QObject *parent);
VYPREFPANES_EXPORT QAction *gotoPage(const QObject *receiver, const char *slot, QObject *parent);
VYPREFPANES_EXPORT QAction *gotoLine(const QObject *receiver, const char *slot, QObject *parent);
VYPREFPANES_EXPORT QAction *firstPage(const QObject *receiver, const char *slot, QObject *parent);
VYPREFPANES_EXPORT QAction *lastPage(const QObject *receiver, const char *slot, QObject *parent);
VYPREFPANES_EXPORT QAction *documentBack(const QObject *receiver, const char *slot, QObject *parent);
VYPREFPANES_EXPORT QAction *documentForward(const QObject *receiver, const char *slot, QObject *parent);
VYPREFPANES_EXPORT QAction *addBookmark(const QObject *receiver, const char *slot, QObject *parent);
VYPREFPANES_EXPORT QAction *editBookmarks(const QObject *receiver, const char *slot, QObject *parent);
VYPREFPANES_EXPORT QAction *spelling(const QObject *receiver, const char *slot, QObject *parent);
VYPREFPANES_EXPORT QAction *showMenubar(const QObject *receiver, const char *slot, QObject *parent);
VYPREFPANES_EXPORT QAction *showStatusbar(const QObject *receiver, const char *slot, QObject *parent);
VYPREFPANES_EXPORT QAction *saveOptions(const QObject *receiver, const char *slot, QObject *parent);
VYPREFPANES_EXPORT QAction *keyBindings(const QObject *receiver, const char *slot, QObject *parent);
VYPREFPANES_EXPORT QAction *preferences(const QObject *receiver, const char *slot, QObject *parent);
VYPREFPANES_EXPORT QAction *configureToolbars(const QObject *receiver, const char *slot, QObject *parent);
VYPREFPANES_EXPORT QAction *configureNotifications(const QObject *receiver, const char *slot, QObject *parent);
VYPREFPANES_EXPORT QAction *help(const QObject *receiver, const char *slot, QObject *parent);
VYPREFPANES_EXPORT QAction *helpContents(const QObject *receiver, const char *slot, QObject *parent);
VYPREFPANES_EXPORT QAction *whatsThis(const QObject *receiver, const char *slot, QObject *parent);
VYPREFPANES_EXPORT QAction *tipOfDay(const QObject *receiver, const char *slot, QObject *parent);
VYPREFPANES_EXPORT QAction *reportBug(const QObject *receiver, const char *slot, QObject *parent);
VYPREFPANES_EXPORT QAction *switchApplicationLanguage(const QObject *receiver, const char *slot, QObject *parent);
VYPREFPANES_EXPORT QAction *aboutApp(const QObject *receiver, const char *slot, QObject *parent);
VYPREFPANES_EXPORT QAction *aboutVyra(const QObject *receiver, const char *slot, QObject *parent);
VYPREFPANES_EXPORT QAction *deleteFile(const QObject *receiver, const char *slot, QObject *parent);
VYPREFPANES_EXPORT QAction *renameFile(const QObject *receiver, const char *slot, QObject *parent);
VYPREFPANES_EXPORT QAction *moveToTrash(const QObject *receiver, const char *slot, QObject *parent);
VYPREFPANES_EXPORT QAction *donate(const QObject *receiver, const char *slot, QObject *parent);
VYPREFPANES_EXPORT QAction *hamburgerMenu(const QObject *receiver, const char *slot, QObject *parent);

/** The FullScreen action, switching \a window in and out of full-screen mode. */
VYPREFPANES_EXPORT QAction *fullScreen(const QObject *receiver, const char *slot, QWidget *window, QObject *parent);

// Actions without a receiver: when triggered they call the slot of the same name ("cut()",
// "copy()", "paste()", "clear()", "selectAll()") on the widget that has the keyboard focus.
// Unlike the creators above they keep QAction's default menu role.
VYPREFPANES_EXPORT QAction *cut(QObject *parent);
VYPREFPANES_EXPORT QAction *copy(QObject *parent);
VYPREFPANES_EXPORT QAction *paste(QObject *parent);
VYPREFPANES_EXPORT QAction *clear(QObject *parent);
VYPREFPANES_EXPORT QAction *selectAll(QObject *parent);
} // namespace VyStandardAction
