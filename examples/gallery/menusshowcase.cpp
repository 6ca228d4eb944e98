// SPDX-FileCopyrightText: 2026 The VyPrefPanes developers
// SPDX-License-Identifier: MIT

#include "languagescope.h"
#include "menuhelpers.h"
#include "popupcomposer.h"
#include "showcaserecorder.h"
#include "showcases.h"

#include <vyhamburgermenu.h>
#include <vyrecentfilesaction.h>
#include <vyselectaction.h>
#include <vystandardaction.h>

#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QIcon>
#include <QKeyEvent>
#include <QLabel>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QTimer>
#include <QToolBar>
#include <QToolButton>

#include <functional>

namespace VSA = VyStandardAction;

namespace
{
// Offscreen every popup is a window of its own: the picture shows the window with its
// open popups at their places.
void snapshotWithPopups(ShowcaseRecorder &recorder, QWidget *window, const QList<QWidget *> &popups,
                        const QString &name)
{
    // The composed widget has no parent and belongs to the caller, so it is handed to the recorder
    // before its picture is taken.
    QWidget *picture = composeWithPopups(window, popups);
    recorder.keep(picture);
    recorder.snapshot(picture, name);
    picture->hide();
}

// With a display the window stays open for the user; offscreen it is only shown, since
// the pictures worth keeping are those with its menus open.
void showWindow(ShowcaseRecorder &recorder, QWidget *window, const QString &name)
{
    if (recorder.interactive()) {
        recorder.snapshot(window, name);
    } else {
        // Showing the window and handling the pending events settles the layout first. The callers
        // then ask for button rectangles and menu bar geometry, which are only meaningful after
        // that.
        window->show();
        QApplication::processEvents();
    }
}

// Opens the submenu of \a entry in the open \a menu, as the Right key does.
QMenu *openSubmenu(QMenu *menu, QAction *entry)
{
    // The key press acts on the menu's current entry, so the entry has to be made active before
    // the key is sent.
    menu->setActiveAction(entry);
    QKeyEvent right(QEvent::KeyPress, Qt::Key_Right, Qt::NoModifier);
    QApplication::sendEvent(menu, &right);
    // The submenu has to be on the screen before its position and size are read for the picture.
    QApplication::processEvents();
    // This is null for an entry without a submenu. The callers pass the result on to
    // composeWithPopups(), which dereferences each popup, so the entry must have one.
    return entry->menu();
}

// Presses \a button as the mouse does; its menu runs a loop of its own, inside which
// \a whileOpen runs once before the popups close.
void pressAndKeepOpen(QToolButton *button, const std::function<void(QMenu *)> &whileOpen)
{
    // The timer is queued before the press, because the press does not return while the menu is
    // open. The menu's own event loop fires it. With the button as context, it is dropped if the
    // button goes first.
    QTimer::singleShot(0, button, [whileOpen] {
        // The cast yields null when no popup is open or the active one is not a menu, so the
        // callback has to check its argument.
        whileOpen(qobject_cast<QMenu *>(QApplication::activePopupWidget()));
        // The active popup is the one opened last, so a submenu closes before the menu it came
        // from. Once none is left, the menu's loop ends and the press below returns.
        while (QWidget *popup = QApplication::activePopupWidget()) {
            popup->close();
        }
    });
    const QPoint centre = button->rect().center();
    QMouseEvent press(QEvent::MouseButtonPress, centre, button->mapToGlobal(centre), Qt::LeftButton, Qt::LeftButton,
                      Qt::NoModifier);
    QApplication::sendEvent(button, &press);
    // Sent only after the menu has closed. The list of held buttons is empty because the left one
    // has just been let go; without the release the button would still count as pressed.
    QMouseEvent release(QEvent::MouseButtonRelease, centre, button->mapToGlobal(centre), Qt::LeftButton, Qt::NoButton,
                        Qt::NoModifier);
    QApplication::sendEvent(button, &release);
}

// Builds a window whose menu bar is hidden and gives the hamburger action three things: a short
// application menu, the full menu bar and the action that brings the bar back. With a display it
// stops there; offscreen it presses the button and records the open menu together with its last
// submenu.
void showHamburgerMenu(ShowcaseRecorder &recorder)
{
    auto *window = new QMainWindow;
    recorder.keep(window);
    window->setWindowTitle(QStringLiteral("Hamburger menu"));
    window->setCentralWidget(new QPlainTextEdit(QStringLiteral("The menu bar of this window is hidden.\n\n"
                                                               "The button at the right end of the toolbar offers\n"
                                                               "the application's menu without what the toolbar\n"
                                                               "shows already, the menu bar's last menu, and\n"
                                                               "\"More\": the rest, and the way back to the menu bar."),
                                                window));

    // Passed as the receiver, with a null slot, for actions this window has no handler for. Quit
    // is the exception and closes the window.
    const QObject *none = nullptr;
    QMenuBar *menuBar = window->menuBar();
    // Keeps the bar inside the window where a platform would otherwise move it to a global menu.
    menuBar->setNativeMenuBar(false);
    QAction *showMenubar = VSA::showMenubar(none, nullptr, window);
    // Unchecked to match the bar, which starts hidden. From the connection on, toggling the action
    // shows or hides the bar, so the two stay in step.
    showMenubar->setChecked(false);
    QObject::connect(showMenubar, &QAction::toggled, menuBar, &QMenuBar::setVisible);
    // These actions are kept in variables because the same objects go into the menu bar and again
    // into the toolbar, the application menu or both.
    QAction *newAction = VSA::openNew(none, nullptr, window);
    QAction *openAction = VSA::open(none, nullptr, window);
    QAction *saveAction = VSA::save(none, nullptr, window);
    QAction *undoAction = VSA::undo(none, nullptr, window);
    QAction *redoAction = VSA::redo(none, nullptr, window);
    QAction *print = VSA::print(none, nullptr, window);
    QAction *preferences = VSA::preferences(none, nullptr, window);
    QAction *quit = VSA::quit(window, SLOT(close()), window);
    addMenu(menuBar, QStringLiteral("&File"),
            { newAction, openAction, saveAction, VSA::saveAs(none, nullptr, window), nullptr, print, nullptr, quit });
    addMenu(menuBar, QStringLiteral("&Edit"),
            { undoAction, redoAction, nullptr, VSA::cut(window), VSA::copy(window), VSA::paste(window), nullptr,
              VSA::find(none, nullptr, window), VSA::replace(none, nullptr, window) });
    addMenu(menuBar, QStringLiteral("&View"),
            { VSA::zoomIn(none, nullptr, window), VSA::zoomOut(none, nullptr, window),
              VSA::actualSize(none, nullptr, window), nullptr, VSA::fullScreen(none, nullptr, window, window) });
    addMenu(menuBar, QStringLiteral("&Settings"), { showMenubar, nullptr, preferences });
    addMenu(menuBar, QStringLiteral("&Help"),
            { VSA::helpContents(none, nullptr, window), nullptr, VSA::aboutApp(none, nullptr, window) });
    // The action was unchecked before it was connected, so that did not hide the bar; this call
    // does.
    menuBar->hide();

    auto *hamburger = qobject_cast<VyHamburgerMenu *>(VSA::hamburgerMenu(none, nullptr, window));
    auto *appMenu = new QMenu(window);
    // The toolbar below also holds New, Open and Save. Going by the window's own text, which says
    // such entries are left out, Print and Quit are what remains of this menu.
    appMenu->addActions({ newAction, openAction, saveAction, print });
    appMenu->addSeparator();
    appMenu->addAction(quit);
    hamburger->setMenu(appMenu);
    hamburger->setMenuBar(menuBar);
    hamburger->setShowMenuBarAction(showMenubar);

    QToolBar *toolBar = window->addToolBar(QStringLiteral("Main"));
    toolBar->setMovable(false);
    toolBar->addActions({ newAction, openAction, saveAction });
    toolBar->addSeparator();
    toolBar->addActions({ undoAction, redoAction });
    // The empty widget takes all the spare width and so pushes the hamburger button to the far end
    // of the toolbar.
    auto *spacer = new QWidget(toolBar);
    spacer->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    toolBar->addWidget(spacer);
    toolBar->addAction(hamburger);

    window->resize(720, 420);
    showWindow(recorder, window, QStringLiteral("menus-hamburger"));
    if (recorder.interactive()) {
        return;
    }
    auto *button = qobject_cast<QToolButton *>(toolBar->widgetForAction(hamburger));
    // Capturing by reference works because the callback runs inside the press, before this
    // function returns. Without a menu no picture is taken.
    pressAndKeepOpen(button, [&](QMenu *menu) {
        if (!menu) {
            return;
        }
        // "More" is the last entry, in whatever language.
        QMenu *more = openSubmenu(menu, menu->actions().last());
        snapshotWithPopups(recorder, window, { menu, more }, QStringLiteral("menus-hamburger"));
    });
}

void showRecentFiles(ShowcaseRecorder &recorder)
{
    auto *window = new QMainWindow;
    recorder.keep(window);
    window->setWindowTitle(QStringLiteral("Open Recent"));
    window->setCentralWidget(new QPlainTextEdit(window));
    const QObject *none = nullptr;
    auto *recent = qobject_cast<VyRecentFilesAction *>(VSA::openRecent(none, nullptr, window));
    // Three kinds of entry: a short local path, a very long one, and a web address with a title of
    // its own.
    recent->addUrl(QUrl::fromLocalFile(QStringLiteral("/srv/harbour/notes/tide-tables.txt")));
    recent->addUrl(QUrl::fromLocalFile(
        QStringLiteral("/srv/harbour/authority/meetings/2024/quarterly-planning/minutes-of-the-quarterly-planning-"
                       "meeting-with-all-annexes-final-version.html")));
    recent->addUrl(QUrl(QStringLiteral("https://example.org/harbour/berth-schedule.html")), QStringLiteral("Berths"));

    QMenuBar *menuBar = window->menuBar();
    menuBar->setNativeMenuBar(false);
    QMenu *fileMenu = addMenu(menuBar, QStringLiteral("&File"),
                              { VSA::openNew(none, nullptr, window), VSA::open(none, nullptr, window), recent, nullptr,
                                VSA::save(none, nullptr, window), VSA::close(none, nullptr, window), nullptr,
                                VSA::quit(window, SLOT(close()), window) });
    window->resize(420, 300);
    showWindow(recorder, window, QStringLiteral("menus-recentfiles"));
    if (recorder.interactive()) {
        return;
    }
    // popup() returns at once, unlike exec(), so the code can go on to open the submenu. The
    // action's rectangle is in the menu bar's coordinates, which menuPositionBelow() turns into a
    // screen position.
    fileMenu->popup(menuPositionBelow(menuBar, menuBar->actionGeometry(fileMenu->menuAction()), fileMenu));
    QApplication::processEvents();
    QMenu *recentMenu = openSubmenu(fileMenu, recent);
    snapshotWithPopups(recorder, window, { fileMenu, recentMenu }, QStringLiteral("menus-recentfiles"));
    recentMenu->hide();
    fileMenu->hide();
}

void showSelectAction(ShowcaseRecorder &recorder)
{
    auto *window = new QMainWindow;
    recorder.keep(window);
    window->setWindowTitle(QStringLiteral("Select actions"));
    auto *status = new QLabel(QStringLiteral("Zoom: 100%"), window);
    status->setMargin(12);
    window->setCentralWidget(status);

    auto *zoom = new VySelectAction(QStringLiteral("&Zoom"), window);
    // In this mode the toolbar shows the action as a combo box, which the cast further down relies
    // on. The view mode action keeps its default mode.
    zoom->setToolBarMode(VySelectAction::ComboBoxMode);
    zoom->setToolTip(QStringLiteral("Zoom level"));
    zoom->setItems({ QStringLiteral("50%"), QStringLiteral("75%"), QStringLiteral("100%"), QStringLiteral("150%"),
                     QStringLiteral("200%") });
    // Items count from zero: 2 is "100%", the same as the label's first text, and 4 in the next
    // line is "200%".
    zoom->setCurrentItem(2);
    zoom->action(4)->setEnabled(false); // greyed out in the list
    // With the label as context the connection ends when the label is destroyed, so the captured
    // pointer is not used after that.
    QObject::connect(zoom, &VySelectAction::textTriggered, status,
                     [status](const QString &text) { status->setText(QStringLiteral("Zoom: ") + text); });

    auto *viewMode = new VySelectAction(QIcon::fromTheme(QStringLiteral("view-list-symbolic")),
                                        QStringLiteral("&View Mode"), window);
    viewMode->setItems({ QStringLiteral("&Icons"), QStringLiteral("&List"), QStringLiteral("&Details") });
    viewMode->setCurrentItem(1);

    QToolBar *toolBar = window->addToolBar(QStringLiteral("Main"));
    toolBar->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    toolBar->addAction(VSA::zoomOut(nullptr, nullptr, window));
    toolBar->addAction(zoom);
    toolBar->addAction(VSA::zoomIn(nullptr, nullptr, window));
    toolBar->addSeparator();
    toolBar->addAction(viewMode);
    window->resize(520, 220);
    // Recorded in both modes, because the closed toolbar is worth a picture too. The open list
    // gets a second name below.
    recorder.snapshot(window, QStringLiteral("menus-selectaction"));
    if (recorder.interactive()) {
        return;
    }
    auto *comboBox = qobject_cast<QComboBox *>(toolBar->widgetForAction(zoom));
    comboBox->showPopup();
    QApplication::processEvents();
    // The view is only the list inside the popup; window() gives the top-level widget around it,
    // which is what has a place on the screen.
    snapshotWithPopups(recorder, window, { comboBox->view()->window() }, QStringLiteral("menus-selectaction-open"));
    comboBox->hidePopup();
}

// The Settings and Help menus in German: every "%1" holds the application's name.
void showGermanMenus(ShowcaseRecorder &recorder)
{
    // Set up before any action is created, so that their texts come out in German, and undone at
    // either return. In the right-to-left rendering German is already in force, and the scope then
    // simply restores German.
    const LanguageScope german({ QStringLiteral("de") });
    auto *window = new QMainWindow;
    recorder.keep(window);
    window->setWindowTitle(QStringLiteral("Einstellungen und Hilfe"));
    window->setCentralWidget(new QPlainTextEdit(window));
    const QObject *none = nullptr;
    QMenuBar *menuBar = window->menuBar();
    menuBar->setNativeMenuBar(false);
    QMenu *settings = addMenu(
        menuBar, QStringLiteral("&Einstellungen"),
        { VSA::showMenubar(none, nullptr, window), VSA::create(VSA::ShowToolbar, none, nullptr, window),
          VSA::showStatusbar(none, nullptr, window), VSA::fullScreen(none, nullptr, window, window), nullptr,
          VSA::saveOptions(none, nullptr, window), VSA::keyBindings(none, nullptr, window),
          VSA::configureToolbars(none, nullptr, window), VSA::configureNotifications(none, nullptr, window),
          VSA::switchApplicationLanguage(none, nullptr, window), nullptr, VSA::preferences(none, nullptr, window) });
    QMenu *help = addMenu(menuBar, QStringLiteral("&Hilfe"),
                          { VSA::helpContents(none, nullptr, window), VSA::whatsThis(none, nullptr, window), nullptr,
                            VSA::tipOfDay(none, nullptr, window), VSA::reportBug(none, nullptr, window),
                            VSA::donate(none, nullptr, window), nullptr, VSA::aboutApp(none, nullptr, window),
                            VSA::aboutVyra(none, nullptr, window) });
    window->resize(480, 360);
    showWindow(recorder, window, QStringLiteral("menus-german"));
    if (recorder.interactive()) {
        return;
    }
    // Each menu is recorded alone, without the window behind it, and hidden before the next one
    // opens.
    for (QMenu *menu : { settings, help }) {
        menu->popup(menuPositionBelow(menuBar, menuBar->actionGeometry(menu->menuAction()), menu));
        recorder.snapshot(menu,
                          menu == settings ? QStringLiteral("menus-settings-de") : QStringLiteral("menus-help-de"));
        menu->hide();
    }
}
} // namespace

// Runs in the plain, double density and right-to-left renderings alike, so the windows are built
// anew in each process.
void showMenus(ShowcaseRecorder &recorder)
{
    showHamburgerMenu(recorder);
    showRecentFiles(recorder);
    showSelectAction(recorder);
    showGermanMenus(recorder);
}
