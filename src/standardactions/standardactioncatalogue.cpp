// SPDX-FileCopyrightText: 2026 The VyPrefPanes developers
// SPDX-License-Identifier: MIT

#include "vystandardaction_p.h"

#include <iterator>

// Marks a source text for extraction; it is translated when an action is built.
#define VY_I18N_NOOP(text) text

namespace VyStandardAction
{
namespace
{
namespace SC = VyStandardShortcut;

// The row order is the order of menus, not of the numbers: actionIds() and stdNames() follow it.
const StandardActionInfo catalogue[] = {
    // clang-format off
    {OpenNew, SC::New, "file_new", VY_I18N_NOOP("&New"), VY_I18N_NOOP("Create new document"), "document-new"},
    {Open, SC::Open, "file_open", VY_I18N_NOOP("&Open..."), VY_I18N_NOOP("Open an existing document"), "document-open"},
    {OpenRecent, SC::AccelNone, "file_open_recent", VY_I18N_NOOP("Open &Recent"), VY_I18N_NOOP("Open a document which was recently opened"), "document-open-recent"},
    {Save, SC::Save, "file_save", VY_I18N_NOOP("&Save"), VY_I18N_NOOP("Save document"), "document-save"},
    {SaveAs, SC::SaveAs, "file_save_as", VY_I18N_NOOP("Save &As..."), VY_I18N_NOOP("Save document under a new name"), "document-save-as"},
    {Revert, SC::Revert, "file_revert", VY_I18N_NOOP("Re&vert"), VY_I18N_NOOP("Revert unsaved changes made to document"), "document-revert"},
    {Close, SC::Close, "file_close", VY_I18N_NOOP("&Close"), VY_I18N_NOOP("Close document"), "document-close"},
    {Print, SC::Print, "file_print", VY_I18N_NOOP("&Print..."), VY_I18N_NOOP("Print document"), "document-print"},
    {PrintPreview, SC::PrintPreview, "file_print_preview", VY_I18N_NOOP("Print Previe&w"), VY_I18N_NOOP("Show a print preview of document"), "document-print-preview"},
    {Mail, SC::Mail, "file_mail", VY_I18N_NOOP("&Mail..."), VY_I18N_NOOP("Send document by mail"), "mail-send"},
    {Quit, SC::Quit, "file_quit", VY_I18N_NOOP("&Quit"), VY_I18N_NOOP("Quit application"), "application-exit"},

    {Undo, SC::Undo, "edit_undo", VY_I18N_NOOP("&Undo"), VY_I18N_NOOP("Undo last action"), "edit-undo"},
    {Redo, SC::Redo, "edit_redo", VY_I18N_NOOP("Re&do"), VY_I18N_NOOP("Redo last undone action"), "edit-redo"},
    {Cut, SC::Cut, "edit_cut", VY_I18N_NOOP("Cu&t"), VY_I18N_NOOP("Cut selection to clipboard"), "edit-cut"},
    {Copy, SC::Copy, "edit_copy", VY_I18N_NOOP("&Copy"), VY_I18N_NOOP("Copy selection to clipboard"), "edit-copy"},
    {Paste, SC::Paste, "edit_paste", VY_I18N_NOOP("&Paste"), VY_I18N_NOOP("Paste clipboard content"), "edit-paste"},
    {PasteText, SC::Paste, "edit_paste", VY_I18N_NOOP("&Paste"), VY_I18N_NOOP("Paste clipboard content"), "edit-paste"},
    {Clear, SC::Clear, "edit_clear", VY_I18N_NOOP("C&lear"), nullptr, "edit-clear"},
    {SelectAll, SC::SelectAll, "edit_select_all", VY_I18N_NOOP("Select &All"), nullptr, "edit-select-all"},
    {Deselect, SC::Deselect, "edit_deselect", VY_I18N_NOOP("Dese&lect"), nullptr, "edit-select-none"},
    {Find, SC::Find, "edit_find", VY_I18N_NOOP("&Find..."), nullptr, "edit-find"},
    {FindNext, SC::FindNext, "edit_find_next", VY_I18N_NOOP("Find &Next"), nullptr, "go-down-search"},
    {FindPrev, SC::FindPrev, "edit_find_prev", VY_I18N_NOOP("Find Pre&vious"), nullptr, "go-up-search"},
    {Replace, SC::Replace, "edit_replace", VY_I18N_NOOP("&Replace..."), nullptr, "edit-find-replace"},

    {ActualSize, SC::ActualSize, "view_actual_size", VY_I18N_NOOP("Zoom to &Actual Size"), VY_I18N_NOOP("View document at its actual size"), "zoom-original"},
    {FitToPage, SC::FitToPage, "view_fit_to_page", VY_I18N_NOOP("&Fit to Page"), VY_I18N_NOOP("Zoom to fit page in window"), "zoom-fit-page"},
    {FitToWidth, SC::FitToWidth, "view_fit_to_width", VY_I18N_NOOP("Fit to Page &Width"), VY_I18N_NOOP("Zoom to fit page width in window"), "zoom-fit-width"},
    {FitToHeight, SC::FitToHeight, "view_fit_to_height", VY_I18N_NOOP("Fit to Page &Height"), VY_I18N_NOOP("Zoom to fit page height in window"), "zoom-fit-height"},
    {ZoomIn, SC::ZoomIn, "view_zoom_in", VY_I18N_NOOP("Zoom &In"), nullptr, "zoom-in"},
    {ZoomOut, SC::ZoomOut, "view_zoom_out", VY_I18N_NOOP("Zoom &Out"), nullptr, "zoom-out"},
    {Zoom, SC::Zoom, "view_zoom", VY_I18N_NOOP("&Zoom..."), VY_I18N_NOOP("Select zoom level"), "zoom"},
    {Redisplay, SC::Reload, "view_redisplay", VY_I18N_NOOP("&Refresh"), VY_I18N_NOOP("Refresh document"), "view-refresh"},

    {Up, SC::Up, "go_up", VY_I18N_NOOP("&Up"), VY_I18N_NOOP("Go up"), "go-up"},
    {Back, SC::Back, "go_back", nullptr, nullptr, "go-previous"},
    {Forward, SC::Forward, "go_forward", nullptr, nullptr, "go-next"},
    {Home, SC::Home, "go_home", nullptr, nullptr, "go-home"},
    {Prior, SC::Prior, "go_previous", VY_I18N_NOOP("&Previous Page"), VY_I18N_NOOP("Go to previous page"), "go-previous-view-page"},
    {Next, SC::Next, "go_next", VY_I18N_NOOP("&Next Page"), VY_I18N_NOOP("Go to next page"), "go-next-view-page"},
    {GoTo, SC::Goto, "go_goto", VY_I18N_NOOP("&Go To..."), nullptr, nullptr},
    {GotoPage, SC::GotoPage, "go_goto_page", VY_I18N_NOOP("&Go to Page..."), nullptr, "go-jump"},
    {GotoLine, SC::GotoLine, "go_goto_line", VY_I18N_NOOP("&Go to Line..."), nullptr, nullptr},
    {FirstPage, SC::Begin, "go_first", VY_I18N_NOOP("&First Page"), VY_I18N_NOOP("Go to first page"), "go-first-view-page"},
    {LastPage, SC::End, "go_last", VY_I18N_NOOP("&Last Page"), VY_I18N_NOOP("Go to last page"), "go-last-view-page"},
    {DocumentBack, SC::DocumentBack, "go_document_back", VY_I18N_NOOP("&Back"), VY_I18N_NOOP("Go back in document"), "go-previous"},
    {DocumentForward, SC::DocumentForward, "go_document_forward", VY_I18N_NOOP("&Forward"), VY_I18N_NOOP("Go forward in document"), "go-next"},

    {AddBookmark, SC::AddBookmark, "bookmark_add", VY_I18N_NOOP("&Add Bookmark"), nullptr, "bookmark-new"},
    {EditBookmarks, SC::EditBookmarks, "bookmark_edit", VY_I18N_NOOP("&Edit Bookmarks..."), nullptr, "bookmarks-organize"},

    {Spelling, SC::Spelling, "tools_spelling", VY_I18N_NOOP("&Spelling..."), VY_I18N_NOOP("Check spelling in document"), "tools-check-spelling"},

    {ShowMenubar, SC::ShowMenubar, "options_show_menubar", VY_I18N_NOOP("Show &Menubar"), VY_I18N_NOOP("Show or hide menubar"), "show-menu"},
    {ShowToolbar, SC::ShowToolbar, "options_show_toolbar", VY_I18N_NOOP("Show &Toolbar"), VY_I18N_NOOP("Show or hide toolbar"), nullptr},
    {ShowStatusbar, SC::ShowStatusbar, "options_show_statusbar", VY_I18N_NOOP("Show St&atusbar"), VY_I18N_NOOP("Show or hide statusbar"), nullptr},
    {FullScreen, SC::FullScreen, "fullscreen", VY_I18N_NOOP("F&ull Screen Mode"), nullptr, "view-fullscreen"},
    {SaveOptions, SC::SaveOptions, "options_save_options", VY_I18N_NOOP("&Save Settings"), nullptr, nullptr},
    {KeyBindings, SC::KeyBindings, "options_configure_keybinding", VY_I18N_NOOP("Configure Keyboard S&hortcuts..."), nullptr, "configure-shortcuts"},
    {Preferences, SC::Preferences, "options_configure", VY_I18N_NOOP("&Configure %1..."), nullptr, "configure"},
    {ConfigureToolbars, SC::ConfigureToolbars, "options_configure_toolbars", VY_I18N_NOOP("Configure Tool&bars..."), nullptr, "configure-toolbars"},
    {ConfigureNotifications, SC::ConfigureNotifications, "options_configure_notifications", VY_I18N_NOOP("Configure &Notifications..."), nullptr, "preferences-desktop-notification"},

    {Help, SC::Help, "help", nullptr, nullptr, "help-contents"},
    {HelpContents, SC::Help, "help_contents", VY_I18N_NOOP("%1 &Handbook"), nullptr, "help-contents"},
    {WhatsThis, SC::WhatsThis, "help_whats_this", VY_I18N_NOOP("What's &This?"), nullptr, "help-contextual"},
    {TipOfDay, SC::TipofDay, "help_show_tip", VY_I18N_NOOP("Tip of the &Day"), nullptr, "help-hint"},
    {ReportBug, SC::ReportBug, "help_report_bug", VY_I18N_NOOP("&Report Bug..."), nullptr, "tools-report-bug"},
    {SwitchApplicationLanguage, SC::SwitchApplicationLanguage, "switch_application_language", VY_I18N_NOOP("Configure &Language..."), nullptr, "preferences-desktop-locale"},
    {AboutApp, SC::AccelNone, "help_about_app", VY_I18N_NOOP("&About %1"), nullptr, nullptr},
    {AboutVyra, SC::AccelNone, "help_about_vyra", VY_I18N_NOOP("About &Vyra"), nullptr, "vyra"},
    {DeleteFile, SC::DeleteFile, "deletefile", VY_I18N_NOOP("&Delete"), nullptr, "edit-delete"},
    {RenameFile, SC::RenameFile, "renamefile", VY_I18N_NOOP("&Rename..."), nullptr, "edit-rename"},
    {MoveToTrash, SC::MoveToTrash, "movetotrash", VY_I18N_NOOP("&Move to Trash"), nullptr, "trash-empty"},
    {Donate, SC::Donate, "help_donate", VY_I18N_NOOP("&Donate"), nullptr, "help-donate"},
    {HamburgerMenu, SC::AccelNone, "hamburger_menu", VY_I18N_NOOP("Open &Menu"), nullptr, "application-menu"},
    // clang-format on
};

// The count is tied to the highest command number. A new command numbered 71 needs its row and
// also a new last name in this check: 71 rows compared with HamburgerMenu, which is 70, stop the
// build. Adding a row without a new number, or dropping one, stops it as well. Only totals are
// compared, so a row entered twice in place of another still gives 70; each id has to appear
// exactly once for infoPtr() to reach every row.
static_assert(std::size(catalogue) == HamburgerMenu, "one row per command, numbered 1 to 70");
// Pins three numbers spread over the enumeration, since a number kept by a caller must go on
// meaning the same shortcut. If an insertion moves all later values up by one, a new entry before
// Reload makes it 30, one between Reload and TipofDay turns 74 into 75, and one between TipofDay
// and Donate turns 82 into 83; each case stops the build. Entries added after Donate leave all
// three values alone.
static_assert(SC::Donate == 82 && SC::Reload == 29 && SC::TipofDay == 74, "shortcut numbers are stored by callers");
} // namespace

// Start of the table as a plain pointer, for walking the rows in menu order up to catalogueEnd():
// the first row is OpenNew, the last HamburgerMenu. The array has internal linkage, so other
// sources reach it through this function, catalogueEnd() and infoPtr(). The rows are static and
// const; callers may hold pointers to them but must not free them.
const StandardActionInfo *catalogueBegin()
{
    return std::begin(catalogue);
}

// Points one past the HamburgerMenu row, so it is a limit to compare with and must not be
// dereferenced. Its distance from catalogueBegin() is the row count, now 70, and follows the table
// without a change here.
const StandardActionInfo *catalogueEnd()
{
    return std::end(catalogue);
}

// Finds the row of a command by comparing ids from the top; the position cannot be computed from
// the number because the rows follow the menus. infoPtr(Cut), for example, passes the eleven file
// rows, Undo and Redo, and returns the fourteenth row. Some fields of a found row can be null:
// Back has no label, Clear no tool tip and GoTo no icon name.
const StandardActionInfo *infoPtr(StandardAction id)
{
    // The row has to be a reference because its address is returned; with a copy the pointer would
    // refer to a local that is gone after the return. The longest successful search, for
    // HamburgerMenu, takes 70 comparisons.
    for (const StandardActionInfo &row : catalogue) {
        // Only the id tells rows apart. Paste and PasteText share their object name, label,
        // shortcut and icon, and Help and HelpContents share SC::Help.
        if (row.id == id) {
            return &row;
        }
    }
    // Reached when no row has this id, for instance after casting a number outside 1 to 70 to the
    // enumeration. createAutomaticAction() reads the row without testing it, which relies on its
    // five ids having rows; a caller that passes an arbitrary number has to test for null first.
    return nullptr;
}
} // namespace VyStandardAction
