// SPDX-FileCopyrightText: 2026 The VyPrefPanes developers
// SPDX-License-Identifier: MIT

#pragma once

#include "vyplatform_export.h"

#include <QKeySequence>
#include <QList>
#include <QObject>

class VyStandardShortcutWatcher;

/**
 * \brief The application-wide standard keyboard shortcuts.
 *
 * Each identifier has a fixed default (the same on every platform); a user's choice
 * for it is kept in the globals configuration (group "Shortcuts", key = the
 * identifier's name) and wins over the default.
 *
 * Thread safety: shortcut(), hardcodedDefaultShortcut(), name() and find() may be called
 * from any thread, also while another thread or process saves a choice. saveShortcut()
 * and shortcutWatcher() belong to the GUI thread: the watcher follows the files through
 * its event loop, and its signal is emitted there.
 */
namespace VyStandardShortcut
{
Q_NAMESPACE_EXPORT(VYPLATFORM_EXPORT)

/** The standard shortcut identifiers; the numbers are stable and stored by callers. */
enum StandardShortcut {
    AccelNone = 0, ///< no standard shortcut
    Open = 1,
    New,
    Close,
    Save,
    Print,
    Quit,
    Undo,
    Redo,
    Cut,
    Copy,
    Paste,
    PasteSelection,
    SelectAll,
    Deselect,
    DeleteWordBack,
    DeleteWordForward,
    Find,
    FindNext,
    FindPrev,
    Replace,
    Home,
    Begin,
    End,
    Prior,
    Next,
    Up,
    Back,
    Forward,
    Reload,
    BeginningOfLine,
    EndOfLine,
    GotoLine,
    BackwardWord,
    ForwardWord,
    AddBookmark,
    ZoomIn,
    ZoomOut,
    FullScreen,
    ShowMenubar,
    TabNext,
    TabPrev,
    Help,
    WhatsThis,
    TextCompletion,
    PrevCompletion,
    NextCompletion,
    SubstringCompletion,
    RotateUp,
    RotateDown,
    OpenRecent,
    SaveAs,
    Revert,
    PrintPreview,
    Mail,
    Clear,
    ActualSize,
    FitToPage,
    FitToWidth,
    FitToHeight,
    Zoom,
    Goto,
    GotoPage,
    DocumentBack,
    DocumentForward,
    EditBookmarks,
    Spelling,
    ShowToolbar,
    ShowStatusbar,
    SaveOptions,
    KeyBindings,
    Preferences,
    ConfigureToolbars,
    ConfigureNotifications,
    TipofDay,
    ReportBug,
    SwitchApplicationLanguage,
    AboutApp,
    AboutVyra,
    DeleteFile,
    RenameFile,
    MoveToTrash,
    Donate, // = 82
    StandardShortcutCount ///< one past the last identifier
};
Q_ENUM_NS(StandardShortcut)

/**
 * The current key sequences of \a id: the user's choice, else the default; empty for none.
 * A stored choice is re-read when the globals file changes; stored text without one
 * readable key sequence counts as no choice (an empty value is the choice of no keys).
 */
VYPLATFORM_EXPORT QList<QKeySequence> shortcut(StandardShortcut id);
/** The built-in default key sequences of \a id. */
VYPLATFORM_EXPORT QList<QKeySequence> hardcodedDefaultShortcut(StandardShortcut id);
/** The stable name of \a id, used as the configuration key ("Open", "ZoomIn"...); empty for none. */
VYPLATFORM_EXPORT QString name(StandardShortcut id);
/** The identifier whose current shortcuts contain \a keySequence, or AccelNone. */
VYPLATFORM_EXPORT StandardShortcut find(const QKeySequence &keySequence);
/**
 * Stores \a newShortcut as the user's choice for \a id (the default when it equals it)
 * and announces it through shortcutWatcher().
 */
VYPLATFORM_EXPORT void saveShortcut(StandardShortcut id, const QList<QKeySequence> &newShortcut);
/** The process-wide object that announces changed standard shortcuts (never null, not owned). */
VYPLATFORM_EXPORT VyStandardShortcutWatcher *shortcutWatcher();
} // namespace VyStandardShortcut

#include <vystandardshortcutwatcher.h>
