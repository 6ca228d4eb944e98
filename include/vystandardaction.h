// SPDX-FileCopyrightText: 2026 The VyPrefPanes developers
// SPDX-License-Identifier: MIT

#pragma once

#include "vyprefpanes_export.h"

#include <vystandardshortcut.h>

#include <vyrecentfilesaction.h>

#include <QAction>
#include <QList>
#include <QObject>
#include <QStringList>
#include <QUrl>

#include <type_traits>
#include <utility>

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
 * Each command has a creator named after it (quit() for Quit, openNew() for OpenNew; only
 * ShowToolbar has none) that does what create() does for its command, in three forms:
 * - quit(receiver, SLOT(close()), parent): the slot as SLOT() text, checked when connecting;
 * - quit(window, &Window::close, parent): a pointer to member function of \c receiver;
 * - quit(context, [] { ... }, parent): a function object, connected with \c context as
 *   context object so that the connection ends when \c context is destroyed.
 *
 * The action's "triggered(bool)" is connected, queued for ConfigureToolbars; openRecent()
 * connects the QUrl of VyRecentFilesAction::urlSelected() instead. The toggles (Show
 * Menubar, Show Statusbar, Full Screen) pass their new checked state. The last two forms
 * refuse at compile time a slot that cannot take what its command's signal passes: a slot
 * takes nothing or that \c bool, for openRecent() nothing or that \c QUrl. A null receiver,
 * context or slot connects nothing. The creators of OpenRecent, ShowMenubar, ShowStatusbar,
 * FullScreen and HamburgerMenu may return an action of a more specific class.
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

/// \cond internal
namespace Detail
{
// Whether slot can be called with args: on receiver for a pointer to member function,
// by itself for any other callable.
template<typename Slot, typename Receiver, typename... Args>
constexpr bool isCallable =
    std::conditional_t<std::is_member_function_pointer_v<Slot>, std::is_invocable<Slot, Receiver *, Args...>,
                       std::is_invocable<Slot &, Args...>>::value;

// Whether slot fits a signal that carries one Arg: Qt passes it as many leading arguments
// as the slot takes, so the slot takes none or Arg.
template<typename Slot, typename Receiver, typename Arg>
constexpr bool fitsSignal = isCallable<Slot, Receiver> || isCallable<Slot, Receiver, Arg>;

// Tells the pointer-to-member forms from the function-object forms, and keeps both away
// from the string forms (a SLOT() text, a null pointer, 0).
template<typename Func>
using IfMemberSlot = std::enable_if_t<std::is_member_function_pointer_v<Func>, bool>;
template<typename Functor>
using IfFunctorSlot =
    std::enable_if_t<std::is_class_v<Functor> || std::is_function_v<std::remove_pointer_t<Functor>>, bool>;

// Logs that the slot given to create() does not take the argument of id's signal.
VYPREFPANES_EXPORT void warnSlotDoesNotFit(StandardAction id);

// Connects action to slot as create(id, receiver, const char *slot, parent) does: the
// QUrl of urlSelected() for OpenRecent, the bool of triggered() otherwise, queued for
// ConfigureToolbars. A slot that cannot take what id's signal passes is not connected.
template<typename Receiver, typename Slot>
QAction *connectAction(StandardAction id, QAction *action, const Receiver *receiver, Slot slot)
{
    constexpr bool takesChecked = fitsSignal<Slot, Receiver, bool>;
    constexpr bool takesUrl = fitsSignal<Slot, Receiver, const QUrl &>;
    static_assert(takesChecked || takesUrl,
                  "A standard action's slot takes no argument, the bool of triggered(bool), "
                  "or for OpenRecent the QUrl picked");
    if (!action || !receiver) {
        return action;
    }
    if constexpr (std::is_member_function_pointer_v<Slot> || std::is_pointer_v<Slot>) {
        if (!slot) {
            return action;
        }
    }
    if (id == OpenRecent) {
        if constexpr (takesUrl) {
            if (auto *recent = qobject_cast<VyRecentFilesAction *>(action)) {
                QObject::connect(recent, &VyRecentFilesAction::urlSelected, receiver, std::move(slot));
            }
        } else {
            warnSlotDoesNotFit(id);
        }
    } else {
        if constexpr (takesChecked) {
            QObject::connect(action, &QAction::triggered, receiver, std::move(slot),
                             id == ConfigureToolbars ? Qt::QueuedConnection : Qt::AutoConnection);
        } else {
            warnSlotDoesNotFit(id);
        }
    }
    return action;
}

// connectAction() for a command known at compile time: a slot that does not fit its
// signal does not compile.
template<StandardAction Id, typename Receiver, typename Slot>
QAction *connectCommand(QAction *action, const Receiver *receiver, Slot slot)
{
    if constexpr (Id == OpenRecent) {
        static_assert(fitsSignal<Slot, Receiver, const QUrl &>,
                      "The slot of OpenRecent takes no argument or the QUrl picked");
    } else {
        static_assert(fitsSignal<Slot, Receiver, bool>,
                      "The slot of a standard action takes no argument or the bool of triggered(bool)");
    }
    return connectAction(Id, action, receiver, std::move(slot));
}
} // namespace Detail
/// \endcond

/**
 * create() with a pointer to member function: builds the action of \a id and connects it
 * to \a slot of \a receiver, with the signal and connection type of the string form.
 *
 * \a id is known only at run time, so the rule is checked in two steps: \a slot must take
 * no argument, a \c bool or a \c QUrl, or the call does not compile; a slot taking a
 * \c bool given for OpenRecent, or one taking a \c QUrl given for another command, is not
 * connected and a warning is logged. A slot without arguments fits every command. The
 * creators of the single commands (quit(), openRecent()...) check their signal at compile
 * time instead.
 */
template<typename Receiver, typename Func, Detail::IfMemberSlot<Func> = true>
QAction *create(StandardAction id, const Receiver *receiver, Func slot, QObject *parent)
{
    return Detail::connectAction(id, _k_createInternal(id, parent), receiver, std::move(slot));
}

/**
 * create() with a function object (lambda, functor, function): builds the action of \a id
 * and connects \a functor with \a context as the connection's context object, so the
 * connection ends when \a context is destroyed; a null \a context connects nothing. The
 * arguments are checked as for the pointer-to-member form.
 */
template<typename Functor, Detail::IfFunctorSlot<Functor> = true>
QAction *create(StandardAction id, const QObject *context, Functor functor, QObject *parent)
{
    return Detail::connectAction(id, _k_createInternal(id, parent), context, std::move(functor));
}

/** The commands whose creator is create(<Command>, receiver, slot, parent): X(creator, command). */
#define VY_STANDARD_ACTION_CREATORS(X)                                                                                 \
    X(openNew, OpenNew)                                                                                                \
    X(open, Open)                                                                                                      \
    X(openRecent, OpenRecent)                                                                                          \
    X(save, Save)                                                                                                      \
    X(saveAs, SaveAs)                                                                                                  \
    X(revert, Revert)                                                                                                  \
    X(close, Close)                                                                                                    \
    X(print, Print)                                                                                                    \
    X(printPreview, PrintPreview)                                                                                      \
    X(mail, Mail)                                                                                                      \
    X(quit, Quit)                                                                                                      \
    X(undo, Undo)                                                                                                      \
    X(redo, Redo)                                                                                                      \
    X(cut, Cut)                                                                                                        \
    X(copy, Copy)                                                                                                      \
    X(paste, Paste)                                                                                                    \
    X(pasteText, PasteText)                                                                                            \
    X(clear, Clear)                                                                                                    \
    X(selectAll, SelectAll)                                                                                            \
    X(deselect, Deselect)                                                                                              \
    X(find, Find)                                                                                                      \
    X(findNext, FindNext)                                                                                              \
    X(findPrev, FindPrev)                                                                                              \
    X(replace, Replace)                                                                                                \
    X(actualSize, ActualSize)                                                                                          \
    X(fitToPage, FitToPage)                                                                                            \
    X(fitToWidth, FitToWidth)                                                                                          \
    X(fitToHeight, FitToHeight)                                                                                        \
    X(zoomIn, ZoomIn)                                                                                                  \
    X(zoomOut, ZoomOut)                                                                                                \
    X(zoom, Zoom)                                                                                                      \
    X(redisplay, Redisplay)                                                                                            \
    X(up, Up)                                                                                                          \
    X(back, Back)                                                                                                      \
    X(forward, Forward)                                                                                                \
    X(home, Home)                                                                                                      \
    X(prior, Prior)                                                                                                    \
    X(next, Next)                                                                                                      \
    X(goTo, GoTo)                                                                                                      \
    X(gotoPage, GotoPage)                                                                                              \
    X(gotoLine, GotoLine)                                                                                              \
    X(firstPage, FirstPage)                                                                                            \
    X(lastPage, LastPage)                                                                                              \
    X(documentBack, DocumentBack)                                                                                      \
    X(documentForward, DocumentForward)                                                                                \
    X(addBookmark, AddBookmark)                                                                                        \
    X(editBookmarks, EditBookmarks)                                                                                    \
    X(spelling, Spelling)                                                                                              \
    X(showMenubar, ShowMenubar)                                                                                        \
    X(showStatusbar, ShowStatusbar)                                                                                    \
    X(saveOptions, SaveOptions)                                                                                        \
    X(keyBindings, KeyBindings)                                                                                        \
    X(preferences, Preferences)                                                                                        \
    X(configureToolbars, ConfigureToolbars)                                                                            \
    X(configureNotifications, ConfigureNotifications)                                                                  \
    X(help, Help)                                                                                                      \
    X(helpContents, HelpContents)                                                                                      \
    X(whatsThis, WhatsThis)                                                                                            \
    X(tipOfDay, TipOfDay)                                                                                              \
    X(reportBug, ReportBug)                                                                                            \
    X(switchApplicationLanguage, SwitchApplicationLanguage)                                                            \
    X(aboutApp, AboutApp)                                                                                              \
    X(aboutVyra, AboutVyra)                                                                                            \
    X(deleteFile, DeleteFile)                                                                                          \
    X(renameFile, RenameFile)                                                                                          \
    X(moveToTrash, MoveToTrash)                                                                                        \
    X(donate, Donate)                                                                                                  \
    X(hamburgerMenu, HamburgerMenu)

/** The three forms of one creator (undefined right after its use below). */
#define VY_STANDARD_ACTION_DECLARE_CREATOR(creator, id)                                                                \
    VYPREFPANES_EXPORT QAction *creator(const QObject *receiver, const char *slot, QObject *parent);                   \
    template<typename Receiver, typename Func, Detail::IfMemberSlot<Func> = true>                                      \
    QAction *creator(const Receiver *receiver, Func slot, QObject *parent)                                             \
    {                                                                                                                  \
        return Detail::connectCommand<id>(_k_createInternal(id, parent), receiver, std::move(slot));                   \
    }                                                                                                                  \
    template<typename Functor, Detail::IfFunctorSlot<Functor> = true>                                                  \
    QAction *creator(const QObject *context, Functor functor, QObject *parent)                                         \
    {                                                                                                                  \
        return Detail::connectCommand<id>(_k_createInternal(id, parent), context, std::move(functor));                 \
    }

// One creator per command, in the three forms described at the top of this namespace.
VY_STANDARD_ACTION_CREATORS(VY_STANDARD_ACTION_DECLARE_CREATOR)
#undef VY_STANDARD_ACTION_DECLARE_CREATOR

/** The FullScreen action, switching \a window in and out of full-screen mode. */
VYPREFPANES_EXPORT QAction *fullScreen(const QObject *receiver, const char *slot, QWidget *window, QObject *parent);
/** fullScreen() with a pointer to member function; the slot takes nothing or the new checked state. */
template<typename Receiver, typename Func, Detail::IfMemberSlot<Func> = true>
QAction *fullScreen(const Receiver *receiver, Func slot, QWidget *window, QObject *parent)
{
    QAction *action =
        fullScreen(static_cast<const QObject *>(nullptr), static_cast<const char *>(nullptr), window, parent);
    return Detail::connectCommand<FullScreen>(action, receiver, std::move(slot));
}
/** fullScreen() with a function object and its context; the functor takes nothing or the new checked state. */
template<typename Functor, Detail::IfFunctorSlot<Functor> = true>
QAction *fullScreen(const QObject *context, Functor functor, QWidget *window, QObject *parent)
{
    QAction *action =
        fullScreen(static_cast<const QObject *>(nullptr), static_cast<const char *>(nullptr), window, parent);
    return Detail::connectCommand<FullScreen>(action, context, std::move(functor));
}

// Actions without a receiver: when triggered they call the slot of the same name ("cut()",
// "copy()", "paste()", "clear()", "selectAll()") on the widget that has the keyboard focus.
// Unlike the creators above they keep QAction's default menu role.
VYPREFPANES_EXPORT QAction *cut(QObject *parent);
VYPREFPANES_EXPORT QAction *copy(QObject *parent);
VYPREFPANES_EXPORT QAction *paste(QObject *parent);
VYPREFPANES_EXPORT QAction *clear(QObject *parent);
VYPREFPANES_EXPORT QAction *selectAll(QObject *parent);

// Commands that bring their dialog, so that they need no slot of the application's. When
// triggered, the action opens its dialog, which is not modal and deletes itself when
// closed; while it is open, triggering again raises it.

/**
 * KeyBindings opening a VyShortcutsDialog over every action reachable from \a window (its
 * menus, tool bars and own actions), which stores what the user chose in "Shortcuts" of
 * the application's configuration. With a null \a window, the window active when the
 * action is triggered. The action is a child of \a parent.
 */
VYPREFPANES_EXPORT QAction *keyBindings(QWidget *window, QObject *parent);
/** SwitchApplicationLanguage opening a VyLanguageDialog over \a parent, the action's parent. */
VYPREFPANES_EXPORT QAction *switchApplicationLanguage(QWidget *parent);
/** AboutApp opening the VyAboutDialog of the application's about data over \a parent, the action's parent. */
VYPREFPANES_EXPORT QAction *aboutApp(QWidget *parent);
/** AboutVyra opening a VyAboutVyraDialog over \a parent, the action's parent. */
VYPREFPANES_EXPORT QAction *aboutVyra(QWidget *parent);
/**
 * ReportBug opening a VyReportBugDialog over \a parent, the action's parent. When the
 * application's about data has no usable bug address the action is disabled, and its
 * tooltip says why.
 */
VYPREFPANES_EXPORT QAction *reportBug(QWidget *parent);
} // namespace VyStandardAction
