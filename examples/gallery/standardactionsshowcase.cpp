// SPDX-FileCopyrightText: 2026 The VyPrefPanes developers
// SPDX-License-Identifier: MIT

#include "menuhelpers.h"
#include "showcaserecorder.h"
#include "showcases.h"

#include <vystandardaction.h>

#include <QAction>
#include <QIcon>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QStatusBar>
#include <QToolBar>

namespace VSA = VyStandardAction;

// Fills one main window with the standard action catalogue. The actions are created as children of
// the window while the menus are built, and the toolbar then finds some of them again by object
// name, so the menus must come first. Menu and toolbar share the same QAction objects, and with
// them one text, icon and enabled state. The window is sized and handed to the recorder for a
// snapshot; a run that is not interactive adds a second one of the open File menu.
void showStandardActions(ShowcaseRecorder &recorder)
{
    auto *window = new QMainWindow;
    recorder.keep(window);
    window->setWindowTitle(QStringLiteral("Standard actions"));
    // Keeps the menu bar inside the window on platforms that would move it to a global bar, such
    // as macOS. The snapshot then shows it, and its height can place the File menu further down.
    window->menuBar()->setNativeMenuBar(false);

    auto *editor = new QPlainTextEdit(window);
    editor->setPlainText(QStringLiteral("Every menu entry and tool button of this window is a standard action:\n"
                                        "object name, text, tooltip, icon and shortcut come from the catalogue.\n\n"
                                        "Cut, Copy, Paste, Clear and Select All need no receiver: they act on\n"
                                        "whichever text field has the keyboard focus."));
    window->setCentralWidget(editor);
    window->statusBar()->showMessage(QStringLiteral("%1 standard commands").arg(VSA::actionIds().size()));

    // Passed with a null slot wherever the showcase has no handler of its own. Undo and Redo are
    // among these, so nothing here ties them to the editor.
    const QObject *none = nullptr;
    // This menu's pointer is kept because the second snapshot opens it. Quit calls close() on the
    // window, not quit() on the application.
    QMenu *fileMenu = addMenu(window, QStringLiteral("&File"),
                              { VSA::openNew(none, nullptr, window), VSA::open(none, nullptr, window),
                                VSA::openRecent(none, nullptr, window), nullptr, VSA::save(none, nullptr, window),
                                VSA::saveAs(none, nullptr, window), VSA::revert(none, nullptr, window), nullptr,
                                VSA::print(none, nullptr, window), VSA::printPreview(none, nullptr, window),
                                VSA::mail(none, nullptr, window), nullptr, VSA::close(none, nullptr, window),
                                VSA::quit(window, SLOT(close()), window) });
    addMenu(window, QStringLiteral("&Edit"),
            { VSA::undo(none, nullptr, window), VSA::redo(none, nullptr, window), nullptr, VSA::cut(window),
              VSA::copy(window), VSA::paste(window), VSA::clear(window), nullptr, VSA::selectAll(window),
              VSA::deselect(none, nullptr, window), nullptr, VSA::find(none, nullptr, window),
              VSA::findNext(none, nullptr, window), VSA::findPrev(none, nullptr, window),
              VSA::replace(none, nullptr, window) });
    addMenu(window, QStringLiteral("&View"),
            { VSA::actualSize(none, nullptr, window), VSA::fitToPage(none, nullptr, window),
              VSA::fitToWidth(none, nullptr, window), VSA::fitToHeight(none, nullptr, window), nullptr,
              VSA::zoomIn(none, nullptr, window), VSA::zoomOut(none, nullptr, window), VSA::zoom(none, nullptr, window),
              nullptr, VSA::redisplay(none, nullptr, window) });
    addMenu(window, QStringLiteral("&Go"),
            { VSA::up(none, nullptr, window), VSA::documentBack(none, nullptr, window),
              VSA::documentForward(none, nullptr, window), nullptr, VSA::prior(none, nullptr, window),
              VSA::next(none, nullptr, window), VSA::firstPage(none, nullptr, window),
              VSA::lastPage(none, nullptr, window), nullptr, VSA::goTo(none, nullptr, window),
              VSA::gotoPage(none, nullptr, window), VSA::gotoLine(none, nullptr, window) });
    addMenu(window, QStringLiteral("&Bookmarks"),
            { VSA::addBookmark(none, nullptr, window), VSA::editBookmarks(none, nullptr, window) });
    addMenu(window, QStringLiteral("&Tools"),
            { VSA::spelling(none, nullptr, window), nullptr, VSA::renameFile(none, nullptr, window),
              VSA::moveToTrash(none, nullptr, window), VSA::deleteFile(none, nullptr, window) });
    addMenu(window, QStringLiteral("&Settings"),
            { VSA::showMenubar(none, nullptr, window), VSA::create(VSA::ShowToolbar, none, nullptr, window),
              VSA::showStatusbar(none, nullptr, window), VSA::fullScreen(none, nullptr, window, window), nullptr,
              VSA::saveOptions(none, nullptr, window), VSA::keyBindings(none, nullptr, window),
              VSA::configureToolbars(none, nullptr, window), VSA::configureNotifications(none, nullptr, window),
              VSA::switchApplicationLanguage(none, nullptr, window), VSA::preferences(none, nullptr, window) });
    addMenu(window, QStringLiteral("&Help"),
            { VSA::helpContents(none, nullptr, window), VSA::whatsThis(none, nullptr, window), nullptr,
              VSA::tipOfDay(none, nullptr, window), VSA::reportBug(none, nullptr, window),
              VSA::donate(none, nullptr, window), nullptr, VSA::aboutApp(none, nullptr, window),
              VSA::aboutVyra(none, nullptr, window) });

    QToolBar *toolBar = window->addToolBar(QStringLiteral("Main"));
    for (const char *objectName : { "file_new", "file_open", "file_save", "", "edit_undo", "edit_redo", "", "edit_cut",
                                    "edit_copy", "edit_paste", "", "edit_find", "view_zoom_in", "view_zoom_out" }) {
        // A leading null character means a separator. Other entries are searched among the
        // window's descendants, and a name without a matching QAction is skipped silently, so a
        // misspelt one just leaves its button out.
        if (!*objectName) {
            toolBar->addSeparator();
        } else if (auto *action = window->findChild<QAction *>(QLatin1String(objectName))) {
            toolBar->addAction(action);
        }
    }

    window->resize(760, 420);
    recorder.snapshot(window, QStringLiteral("standardactions-window"));
    if (!recorder.interactive()) {
        // popup() returns at once, where exec() would block until the menu closes, so the snapshot
        // can be taken while it is open. It expects global coordinates: with the window's content
        // at (100, 50) and a menu bar 24 pixels high, the menu is requested at (100, 74).
        fileMenu->popup(window->mapToGlobal(QPoint(0, window->menuBar()->height())));
        recorder.snapshot(fileMenu, QStringLiteral("standardactions-filemenu"));
        fileMenu->hide();
    }
}
