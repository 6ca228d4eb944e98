// SPDX-FileCopyrightText: 2026 The VyPrefPanes developers
// SPDX-License-Identifier: MIT

#include "showcasewindows.h"

#include <standardmenus.h>

#include <vyaboutdata.h>
#include <vyaboutdialog.h>
#include <vyaboutvyradialog.h>
#include <vyactionmenu.h>
#include <vycodecaction.h>
#include <vycolorschememanager.h>
#include <vycommandbar.h>
#include <vyconfigdialog.h>
#include <vyconfigskeleton.h>
#include <vyhamburgermenu.h>
#include <vylanguagebutton.h>
#include <vylanguagedialog.h>
#include <vyrecentfilesaction.h>
#include <vyreportbugdialog.h>
#include <vyselectaction.h>
#include <vyshortcutsdialog.h>
#include <vystandardaction.h>
#include <vytestenvironment.h>
#include <vytipdatabase.h>
#include <vytipdialog.h>

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QSpinBox>
#include <QStandardPaths>
#include <QTest>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>

namespace VSA = VyStandardAction;

namespace
{
// Passed together with a null slot wherever a standard action wants a receiver: the showcases need
// the actions themselves, not anything they trigger.
const QObject *const noReceiver = nullptr;

// Makes the common frame of the showcases. The window has no parent, so whoever receives it has to
// delete it.
QMainWindow *mainWindow(const QString &title)
{
    auto *window = new QMainWindow;
    window->setWindowTitle(title);
    // Keeps the menu bar inside the window on platforms that would otherwise move it to a global
    // one.
    window->menuBar()->setNativeMenuBar(false);
    auto *document = new QPlainTextEdit(window);
    // The editor has no label beside it, so its name for assistive tools is set by hand.
    document->setAccessibleName(QStringLiteral("Document"));
    window->setCentralWidget(document);
    window->resize(640, 480);
    return window;
}

// Returns its argument so that a builder can end with it. A window that is not exposed in time
// causes just a warning, and the caller still gets it.
QWidget *shown(QWidget *widget)
{
    widget->show();
    if (!QTest::qWaitForWindowExposed(widget)) {
        qWarning("%s was not exposed", widget->metaObject()->className());
    }
    return widget;
}

// The settings of the dialog; the variables live as long as the skeleton.
class EditorSettings : public VyConfigSkeleton
{
public:
    explicit EditorSettings(QObject *parent)
        : VyConfigSkeleton(QStringLiteral("vyshowcasesettingsrc"), parent)
    {
        // Items belong to the group that is current when they are added, so this has to come
        // first.
        setCurrentGroup(QStringLiteral("Editor"));
        // The item is tied to the member variable itself, which is why the variables are members
        // and not locals of the constructor.
        addItemInt(QStringLiteral("FontSize"), fontSize, 10)->setMaxValue(32);
        addItemBool(QStringLiteral("LineNumbers"), lineNumbers, true);
        addItemInt(QStringLiteral("WrapMode"), wrapMode, 1);
        addItemInt(QStringLiteral("Theme"), theme, 0);
        addItemString(QStringLiteral("UserName"), userName, QString());
    }

    // The starting values repeat the defaults given to the items above; the two should be changed
    // together.
    int fontSize = 10;
    bool lineNumbers = true;
    int wrapMode = 1;
    int theme = 0;
    QString userName;
};

// Names a widget after a setting, for instance "vycfg_FontSize" for "FontSize". The setting must
// be spelled exactly like the skeleton's item. The widget comes back with its own type, so the
// call fits inside the code that creates it.
template<typename W>
W *bound(W *widget, const char *setting)
{
    widget->setObjectName(QLatin1String("vycfg_") + QLatin1String(setting));
    return widget;
}

QWidget *editorPage()
{
    auto *page = new QWidget;
    auto *form = new QFormLayout(page);
    form->addRow(QStringLiteral("Font size:"), bound(new QSpinBox(page), "FontSize"));
    form->addRow(QString(), bound(new QCheckBox(QStringLiteral("Show line numbers"), page), "LineNumbers"));
    // The name goes on the group box and not on the buttons, as a single integer setting stands
    // for the whole choice.
    auto *wrap = bound(new QGroupBox(QStringLiteral("Line wrapping"), page), "WrapMode");
    auto *wrapLayout = new QVBoxLayout(wrap);
    for (const char *text : { "No wrapping", "At word boundaries", "Anywhere" }) {
        // Radio buttons with the same parent exclude each other, so no button group is needed.
        wrapLayout->addWidget(new QRadioButton(QLatin1String(text), wrap));
    }
    form->addRow(wrap);
    return page;
}

// The theme is an integer setting, so its default 0 corresponds to the first entry; the name is
// kept as text.
QWidget *appearancePage()
{
    auto *page = new QWidget;
    auto *form = new QFormLayout(page);
    auto *theme = bound(new QComboBox(page), "Theme");
    theme->addItems({ QStringLiteral("Light"), QStringLiteral("Dark") });
    form->addRow(QStringLiteral("Theme:"), theme);
    form->addRow(QStringLiteral("Your name:"), bound(new QLineEdit(page), "UserName"));
    return page;
}
} // namespace

// Gives the command bar two groups, one per menu, that reuse the menus' titles and actions. The
// bar is filled but not opened here.
QMainWindow *ShowcaseWindows::commandBar()
{
    QMainWindow *window = mainWindow(QStringLiteral("Command bar"));
    QMenu *file = window->menuBar()->addMenu(QStringLiteral("&File"));
    QAction *saveAs = VSA::saveAs(noReceiver, nullptr, window);
    file->addActions({ VSA::openNew(noReceiver, nullptr, window), VSA::save(noReceiver, nullptr, window), saveAs });
    QMenu *view = window->menuBar()->addMenu(QStringLiteral("&View"));
    view->addActions({ VSA::zoomIn(noReceiver, nullptr, window), VSA::zoomOut(noReceiver, nullptr, window) });
    shown(window);
    auto *bar = new VyCommandBar(window);
    bar->setActions({ { file->title(), file->actions() }, { view->title(), view->actions() } });
    return window;
}

// Finds the bar as a child of the window, so it needs no pointer kept by the caller; null if the
// window has none.
VyCommandBar *ShowcaseWindows::commandBarOf(const QWidget *window)
{
    return window->findChild<VyCommandBar *>();
}

QMainWindow *ShowcaseWindows::hamburgerMenu()
{
    QMainWindow *window = mainWindow(QStringLiteral("Hamburger menu"));
    QMenuBar *menuBar = window->menuBar();
    QAction *showMenubar = VSA::showMenubar(noReceiver, nullptr, window);
    QAction *open = VSA::open(noReceiver, nullptr, window);
    QAction *print = VSA::print(noReceiver, nullptr, window);
    menuBar->addMenu(QStringLiteral("&File"))->addActions({ open, print, VSA::quit(noReceiver, nullptr, window) });
    menuBar->addMenu(QStringLiteral("&Settings"))->addAction(showMenubar);
    menuBar->addMenu(QStringLiteral("&Help"))->addAction(VSA::aboutApp(noReceiver, nullptr, window));
    // With the menu bar hidden, the hamburger button is the way to the menus.
    menuBar->hide();
    auto *hamburger = qobject_cast<VyHamburgerMenu *>(VSA::hamburgerMenu(noReceiver, nullptr, window));
    auto *appMenu = new QMenu(window);
    // These two actions are also in the File menu, whereas Quit, Settings and Help exist just in
    // the menu bar.
    appMenu->addActions({ open, print });
    hamburger->setMenu(appMenu);
    hamburger->setMenuBar(menuBar);
    hamburger->setShowMenuBarAction(showMenubar);
    QToolBar *toolBar = window->addToolBar(QStringLiteral("Main"));
    toolBar->addAction(open);
    toolBar->addAction(hamburger);
    shown(window);
    // A key the button does not take builds the menu without popping it up.
    QKeyEvent key(QEvent::KeyPress, Qt::Key_Shift, Qt::NoModifier);
    // Sent straight to the button that the tool bar made for the action, so the focus does not
    // matter. sendEvent() returns after delivery, which is why the event may live on the stack.
    QApplication::sendEvent(toolBar->widgetForAction(hamburger), &key);
    return window;
}

// Recognises the button by its default action. The result is null if there is no such button, or
// if its menu has not been built yet.
QMenu *ShowcaseWindows::hamburgerMenuOf(const QWidget *window)
{
    const QList<QToolButton *> buttons = window->findChildren<QToolButton *>();
    for (const QToolButton *button : buttons) {
        if (qobject_cast<VyHamburgerMenu *>(button->defaultAction())) {
            return button->menu();
        }
    }
    return nullptr;
}

QMainWindow *ShowcaseWindows::actionMenus()
{
    QMainWindow *window = mainWindow(QStringLiteral("Menus"));
    auto *recent = qobject_cast<VyRecentFilesAction *>(VSA::openRecent(noReceiver, nullptr, window));
    // One local file and one web address, the latter with a title of its own, cover both kinds of
    // entry.
    recent->addUrl(QUrl::fromLocalFile(QStringLiteral("/srv/notes/tides.txt")));
    recent->addUrl(QUrl(QStringLiteral("https://example.org/berths.html")), QStringLiteral("Berths"));
    auto *encoding = new VyCodecAction(QStringLiteral("&Encoding"), window, true);
    window->menuBar()->addMenu(QStringLiteral("&File"))->addActions({ recent, encoding });
    auto *schemes = new VyColorSchemeManager(window);
    schemes->setAutosaveChanges(false);
    window->menuBar()->addMenu(QStringLiteral("&Settings"))->addAction(schemes->createSchemeSelectionMenu(window));

    auto *zoom = new VySelectAction(QStringLiteral("&Zoom"), window);
    zoom->setToolBarMode(VySelectAction::ComboBoxMode);
    zoom->setToolTip(QStringLiteral("Zoom level"));
    zoom->setItems({ QStringLiteral("50%"), QStringLiteral("100%"), QStringLiteral("200%") });
    // Counts from zero, so this selects "100%".
    zoom->setCurrentItem(1);
    window->addToolBar(QStringLiteral("Main"))->addAction(zoom);
    shown(window);
    // The list is gathered once, before the first signal. A submenu that a menu creates while
    // filling itself is therefore not signalled in this loop.
    for (QMenu *menu : menusOf(window)) {
        Q_EMIT menu->aboutToShow(); // menus that fill themselves when shown
    }
    return window;
}

QWidget *ShowcaseWindows::languageButton()
{
    auto *window = new QWidget;
    auto *layout = new QHBoxLayout(window);
    auto *button = new VyLanguageButton(window);
    button->insertLanguage(QStringLiteral("de"), QStringLiteral("Deutsch"));
    button->insertLanguage(QStringLiteral("en"), QStringLiteral("English"));
    // Selects by language code, so the entry has to be inserted first.
    button->setCurrentItem(QStringLiteral("en"));
    layout->addWidget(button);
    return shown(window);
}

// Builds the dialog directly instead of through showTip(), so the stored choice about tips on
// startup does not matter and each call gives a dialog of its own. The parent decides whether the
// headline appears.
VyTipDialog *ShowcaseWindows::tipDialog(QWidget *parent)
{
    const QString name = QStringLiteral("vyshowcases/tips");
    const QString path =
        QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) + QLatin1Char('/') + name;
    // The file must exist before the database is made from the relative name, which is looked up
    // in the data folders.
    VyTestEnvironment::writeFile(path, "<html><p>Press <a href=\"https://example.org/\">here</a>.</p></html>\n");
    auto *dialog = new VyTipDialog(new VyTipDatabase(name), parent);
    shown(dialog);
    return dialog;
}

VyConfigDialog *ShowcaseWindows::settingsDialog()
{
    // Starts without a parent because the dialog that will own it needs it for its own
    // construction.
    auto *settings = new EditorSettings(nullptr);
    auto *dialog = new VyConfigDialog(nullptr, QStringLiteral("showcase-settings"), settings);
    dialog->addPage(editorPage(), QStringLiteral("General"), QStringLiteral("preferences-other"),
                    QStringLiteral("Editor"));
    dialog->addPage(appearancePage(), QStringLiteral("Appearance"), QStringLiteral("preferences-desktop-theme"),
                    QStringLiteral("Looks"));
    // As the dialog's last child the skeleton outlives its pages and managers.
    settings->setParent(dialog);
    dialog->setSearchEnabled(true);
    dialog->resize(600, 400);
    shown(dialog);
    return dialog;
}

// The window serves both as parent and as the source of the actions whose shortcuts are listed.
QDialog *ShowcaseWindows::shortcutsDialog(QWidget *window)
{
    auto *dialog = new VyShortcutsDialog(window);
    dialog->addCollection(window);
    dialog->resize(640, 520);
    shown(dialog);
    return dialog;
}

QDialog *ShowcaseWindows::languageDialog()
{
    auto *dialog = new VyLanguageDialog;
    shown(dialog);
    return dialog;
}

// The first two dialogs describe the same made-up program. The last one takes no data here. The
// order of the list is fixed: about, report bug, about Vyra.
QList<QDialog *> ShowcaseWindows::aboutDialogs()
{
    VyAboutData about(QStringLiteral("vyshowcases"), QStringLiteral("Notes"), QStringLiteral("2.4.1"));
    about.setShortDescription(QStringLiteral("Notes for the showcases"))
        .setHomepage(QStringLiteral("https://notes.example.org"))
        .setBugAddress(QStringLiteral("bugs@notes.example.org"))
        .setLicense(QStringLiteral("GPL-3.0-or-later"))
        .addAuthor(QStringLiteral("Ada Quill"), QStringLiteral("Maintainer"), QStringLiteral("ada@notes.example.org"))
        .addCredit(QStringLiteral("Cleo Margin"), QStringLiteral("Icons"));
    const QList<QDialog *> dialogs { new VyAboutDialog(about), new VyReportBugDialog(about), new VyAboutVyraDialog };
    for (QDialog *dialog : dialogs) {
        shown(dialog);
    }
    return dialogs;
}

QMainWindow *ShowcaseWindows::standardMenus()
{
    QMainWindow *window = mainWindow(QStringLiteral("Standard menus"));
    addStandardMenus(window->menuBar(), window);
    shown(window);
    return window;
}

// Lists a menu before its submenus, depth first: a File menu with a Recent submenu gives File,
// then Recent. Null is accepted and gives an empty list, so actions without a submenu need no
// check by the caller.
QList<QMenu *> ShowcaseWindows::menuTree(QMenu *menu)
{
    QList<QMenu *> menus;
    if (!menu) {
        return menus;
    }
    menus.append(menu);
    const QList<QAction *> actions = menu->actions();
    for (const QAction *action : actions) {
        menus += menuTree(action->menu());
    }
    return menus;
}

// Starts from the actions of the menu bar and joins their trees from left to right. An entry that
// opens no menu adds nothing.
QList<QMenu *> ShowcaseWindows::menusOf(const QMainWindow *window)
{
    QList<QMenu *> menus;
    const QList<QAction *> actions = window->menuBar()->actions();
    for (const QAction *action : actions) {
        menus += menuTree(action->menu());
    }
    return menus;
}
