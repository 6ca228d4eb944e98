// SPDX-FileCopyrightText: 2026 The VyPrefPanes developers
// SPDX-License-Identifier: MIT

#pragma once

#include <QList>
#include <QString>

class QDialog;
class QMainWindow;
class QMenu;
class QWidget;
class VyCommandBar;
class VyConfigDialog;
class VyTipDialog;

/**
 * \brief The library's windows, dialogs and popups as an application shows them: what the
 * accessibility and keyboard tests walk through.
 *
 * Each function builds and shows one top-level widget that the caller owns (deleting it
 * deletes everything it made); the texts are in the languages in force when it is called.
 */
namespace ShowcaseWindows
{
/** A main window whose menus hold a few standard actions, with the command bar open over it. */
QMainWindow *commandBar();
/** The open command bar of a window made by commandBar(). */
VyCommandBar *commandBarOf(const QWidget *window);

/** A main window with a hidden menu bar and the hamburger button, whose menu is built. */
QMainWindow *hamburgerMenu();
/** The built menu of the hamburger button of a window made by hamburgerMenu(). */
QMenu *hamburgerMenuOf(const QWidget *window);

/**
 * A main window whose File menu holds Open Recent (two entries) and the encoding menu, whose
 * Settings menu holds the color scheme menu, and whose toolbar shows a select action as a
 * combo box.
 */
QMainWindow *actionMenus();

/** A window with a language button offering two languages. */
QWidget *languageButton();

/** The tip dialog over a window, showing a tip with a link. */
VyTipDialog *tipDialog(QWidget *parent);

/** A settings dialog with its search field and two pages of bound widgets, the first shown. */
VyConfigDialog *settingsDialog();

/** The shortcut dialog over a window made by commandBar(), holding that window's actions. */
QDialog *shortcutsDialog(QWidget *window);

/** The dialog that chooses the application's languages. */
QDialog *languageDialog();

/** The about dialog, the report bug dialog and the box about the platform, of one application. */
QList<QDialog *> aboutDialogs();

/** A main window whose menus hold the standard actions as the gallery lays them out. */
QMainWindow *standardMenus();

/** The menus of \a window's menu bar, and every submenu below them, depth first. */
QList<QMenu *> menusOf(const QMainWindow *window);
/** \a menu and every submenu below it, depth first. */
QList<QMenu *> menuTree(QMenu *menu);
} // namespace ShowcaseWindows
