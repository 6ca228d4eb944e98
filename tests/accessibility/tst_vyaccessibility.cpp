// SPDX-FileCopyrightText: 2026 The VyPrefPanes developers
// SPDX-License-Identifier: MIT

#include "showcasewindows.h"

#include <vycommandbar.h>
#include <vyconfigdialog.h>
#include <vytestenvironment.h>
#include <vytipdialog.h>

#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QLineEdit>
#include <QListWidget>
#include <QMainWindow>
#include <QMenu>
#include <QMetaEnum>
#include <QPushButton>
#include <QTest>
#include <QTextBrowser>
#include <QToolBar>
#include <QToolButton>
#include <QTreeView>
#include <QVariantAnimation>

#include <memory>

#ifdef VY_HAVE_PLATFORM_ACCESSIBILITY
#include <QtGui/private/qguiapplication_p.h>
#include <qpa/qplatformaccessibility.h>
#include <qpa/qplatformintegration.h>
#endif

namespace
{
// Checks what a screen reader would be told about the library's widgets. Windows come from
// ShowcaseWindows, are held in smart pointers and are queried through QAccessible. One test walks
// whole accessible trees with collectNameless() and lists elements that lack a name; the others
// compare the role and name of chosen widgets, mostly through spokenAs() and COMPARE_SPOKEN.
// ScreenReader stands in for a listening client where Qt's platform headers are available, and
// EffectsGuard puts back the global effect settings that the last test changes.
QString roleName(QAccessible::Role role)
{
    // A value without an enumerator gives a null key, which becomes a null string. Comparing these
    // strings instead of the enum values makes a failed QCOMPARE print readable role names.
    return QString::fromLatin1(QMetaEnum::fromType<QAccessible::Role>().valueToKey(role));
}

// What a user reaches and acts on: each needs a name a screen reader can say.
bool needsName(QAccessible::Role role)
{
    // Roles that are not listed, such as StaticText, are not reported themselves, but
    // collectNameless() still descends through them to their children.
    switch (role) {
    case QAccessible::Window:
    case QAccessible::Dialog:
    case QAccessible::MenuItem:
    case QAccessible::PushButton:
    case QAccessible::ButtonMenu:
    case QAccessible::ButtonDropDown:
    case QAccessible::CheckBox:
    case QAccessible::RadioButton:
    case QAccessible::ComboBox:
    case QAccessible::EditableText:
    case QAccessible::SpinBox:
    case QAccessible::Slider:
    case QAccessible::List:
    case QAccessible::ListItem:
    case QAccessible::Tree:
    case QAccessible::TreeItem:
    case QAccessible::Link:
    case QAccessible::PageTab:
        return true;
    default:
        return false;
    }
}

// Whether \a iface is a cell beside a row's first one, which speaks for the row.
bool isLaterCell(QAccessibleInterface *iface)
{
    // The cell interface is null for anything that is not a table cell, so only real cells can be
    // excused. Column 0 must have a name; an empty shortcut cell in column 1 may stay without one.
    const QAccessibleTableCellInterface *cell = iface->tableCellInterface();
    return cell && cell->columnIndex() > 0;
}

// The visible elements of \a iface's tree that need a name and have none, as paths of roles.
// A combo box's list is Qt's own, spoken through the combo box.
void collectNameless(QAccessibleInterface *iface, const QString &path, QStringList &nameless, int depth = 0)
{
    // The order matters: null and validity are checked before the state is read. An invisible
    // element ends the walk for everything below it too, and the depth limit bounds the recursion
    // (the root is 0, so 33 levels at most are visited).
    if (!iface || !iface->isValid() || depth > 32 || iface->state().invisible) {
        return;
    }
    const QString name = iface->text(QAccessible::Name);
    // The path grows by one step for each level, with the name in quotes where there is one, for
    // example /Dialog"Command Bar"/EditableText"Search commands". A reported path thus ends in a
    // bare role, or in a name of blanks only.
    const QString here = path + QLatin1Char('/') + roleName(iface->role())
        + (name.isEmpty() ? QString() : QLatin1Char('"') + name + QLatin1Char('"'));
    // A name of blanks counts as missing, since there is nothing in it to say.
    if (needsName(iface->role()) && name.trimmed().isEmpty() && !isLaterCell(iface)) {
        nameless.append(here);
    }
    // This comes after the check above, so the combo box itself still has to have a name.
    if (iface->role() == QAccessible::ComboBox) {
        return;
    }
    for (int i = 0; i < iface->childCount(); ++i) {
        collectNameless(iface->child(i), here, nameless, depth + 1);
    }
}

// Starts with an empty path at depth 0. An object without an accessible interface adds nothing,
// because collectNameless() returns at once on null.
QStringList namelessIn(QObject *object)
{
    QStringList nameless;
    collectNameless(QAccessible::queryAccessibleInterface(object), QString(), nameless);
    return nameless;
}

// The entries of each menu while it is open (the entries of a closed menu are invisible).
QStringList namelessInMenus(const QList<QMenu *> &menus)
{
    QStringList nameless;
    for (QMenu *menu : menus) {
        // popup() shows the menu and returns, unlike exec(), which would wait for a choice. The
        // menu has to be open before its children are looked at, or collectNameless() would skip
        // them as invisible.
        menu->popup(QPoint(0, 0));
        QAccessibleInterface *iface = QAccessible::queryAccessibleInterface(menu);
        const QString path = QStringLiteral("menu of %1").arg(menu->menuAction()->text());
        int entries = 0;
        // The walk starts at the entries and not at the menu, whose own text begins the path
        // instead. A null interface skips the loop and leaves the count at 0.
        for (int i = 0; iface && i < iface->childCount(); ++i) {
            collectNameless(iface->child(i), path, nameless);
            entries += iface->child(i)->state().invisible ? 0 : 1;
        }
        // Closed before the next one opens, so the menus of the list are examined one at a time.
        menu->hide();
        // Without this a menu that showed nothing would pass, as there would be no entry to find
        // nameless.
        if (entries == 0) {
            nameless.append(path + QStringLiteral(" shows no entry"));
        }
    }
    return nameless;
}

// The role and name of one object, read together so that a test can compare both.
struct Spoken
{
    QAccessible::Role role;
    QString name;
};

Spoken spokenAs(QObject *object)
{
    // A null object, as from a findChild() that found nothing, also ends here as NoRole with an
    // empty name. The comparison then fails with a message instead of the test crashing.
    QAccessibleInterface *iface = QAccessible::queryAccessibleInterface(object);
    return iface ? Spoken { iface->role(), iface->text(QAccessible::Name) } : Spoken { QAccessible::NoRole, QString() };
}

// A macro and not a function because QCOMPARE returns from the function it stands in: a mismatch
// ends the test itself and is reported at the line that used the macro. The loop that runs once
// makes it a single statement and keeps the local variable from clashing when it is used
// repeatedly.
#define COMPARE_SPOKEN(object, expectedRole, expectedName)                                                             \
    do {                                                                                                               \
        const Spoken spoken = spokenAs(object);                                                                        \
        QCOMPARE(roleName(spoken.role), roleName(expectedRole));                                                       \
        QCOMPARE(spoken.name, QString(expectedName));                                                                  \
    } while (false)

/** Restores the application's user-interface effects when it goes out of scope. */
class EffectsGuard
{
public:
    EffectsGuard()
        : m_general(QApplication::isEffectEnabled(Qt::UI_General))
        , m_animate(QApplication::isEffectEnabled(Qt::UI_AnimateMenu))
        , m_fade(QApplication::isEffectEnabled(Qt::UI_FadeMenu))
    { }
    // Runs on every way out of the test, including the early return of a failed check, so changed
    // effects do not leak into the next data row.
    ~EffectsGuard()
    {
        QApplication::setEffectEnabled(Qt::UI_General, m_general);
        QApplication::setEffectEnabled(Qt::UI_AnimateMenu, m_animate);
        QApplication::setEffectEnabled(Qt::UI_FadeMenu, m_fade);
    }
    // A copy would write the saved settings back a second time, at the end of its own lifetime.
    EffectsGuard(const EffectsGuard &) = delete;
    EffectsGuard &operator=(const EffectsGuard &) = delete;

private:
    bool m_general;
    bool m_animate;
    bool m_fade;
};

#ifdef VY_HAVE_PLATFORM_ACCESSIBILITY
/**
 * As if a screen reader listened, while it lives: Qt keeps its accessible interfaces up to
 * date and reports events only then. Records the events' types and the names of the
 * elements they are about.
 */
class ScreenReader
{
public:
    // The instance and the handler are in place before accessibility is switched on, so events
    // that follow the switch are already recorded.
    ScreenReader()
    {
        s_current = this;
        QAccessible::installUpdateHandler(record);
        platformAccessibility()->setActive(true);
    }
    // Undone in reverse order: the events stop first, and the pointer is cleared last, when the
    // handler that reads it is gone.
    ~ScreenReader()
    {
        platformAccessibility()->setActive(false);
        QAccessible::installUpdateHandler(nullptr);
        s_current = nullptr;
    }
    ScreenReader(const ScreenReader &) = delete;
    ScreenReader &operator=(const ScreenReader &) = delete;

    /** The names of the elements reported focused since the last call. */
    QStringList takeFocused() { return std::exchange(m_focused, {}); }

private:
    // Reached through Qt's private platform interface, which is why the whole class depends on
    // VY_HAVE_PLATFORM_ACCESSIBILITY.
    static QPlatformAccessibility *platformAccessibility()
    {
        return QGuiApplicationPrivate::platformIntegration()->accessibility();
    }
    // Static because Qt takes a plain function pointer as handler; s_current leads back to the
    // object.
    static void record(QAccessibleEvent *event)
    {
        QAccessibleInterface *iface = event->accessibleInterface();
        // Only focus events are kept. The name is read at once, so a later change of the row's
        // text does not alter what was recorded.
        if (s_current && event->type() == QAccessible::Focus && iface) {
            s_current->m_focused.append(iface->text(QAccessible::Name));
        }
    }

    // There is one handler for the application, so only one ScreenReader may live at a time: a
    // second would take over the pointer and clear it when it goes.
    static ScreenReader *s_current;
    // In the order reported; takeFocused() hands the list over and leaves it empty.
    QStringList m_focused;
};

ScreenReader *ScreenReader::s_current = nullptr;
#endif
} // namespace

// Qt Test runs initTestCase() first and then each test slot, calling a slot ending in _data
// beforehand to supply the rows. The tests build their own windows and share only the environment.
class tst_VyAccessibility : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();

    void everyVisibleElementHasAName();
    void commandBarSpeaksAsASearchFieldOverAListOfCommands();
    void commandBarRowSaysCommandMenuAndShortcut();
    void commandBarAnnouncesTheRowTheArrowKeysReach();
    void menusAndButtonsOfOurActionsHaveTheirNames();
    void languageButtonSaysWhatItChooses();
    void tipDialogNamesTheTipAndItsControls();
    void settingsDialogNamesItsSearchFieldAndPageList();
    void shortcutEditorNamesBothSearchFieldsAndItsList();
    void nothingMovesWhereEffectsAreOff_data();
    void nothingMovesWhereEffectsAreOff();

private:
    // Held by the test object and not by initTestCase(), so that it lasts through all the tests.
    std::unique_ptr<VyTestEnvironment> m_environment;
};

void tst_VyAccessibility::initTestCase()
{
    m_environment = std::make_unique<VyTestEnvironment>();
}

void tst_VyAccessibility::everyVisibleElementHasAName()
{
    // Paths from all windows are collected and checked once at the end, so a single run shows
    // every nameless element and not just the first.
    QStringList nameless;
    const std::unique_ptr<QMainWindow> bar(ShowcaseWindows::commandBar());
    nameless += namelessIn(ShowcaseWindows::commandBarOf(bar.get()));
    const std::unique_ptr<QMainWindow> hamburger(ShowcaseWindows::hamburgerMenu());
    nameless += namelessIn(hamburger.get());
    nameless += namelessInMenus(ShowcaseWindows::menuTree(ShowcaseWindows::hamburgerMenuOf(hamburger.get())));
    const std::unique_ptr<QMainWindow> menus(ShowcaseWindows::actionMenus());
    nameless += namelessIn(menus.get());
    nameless += namelessInMenus(ShowcaseWindows::menusOf(menus.get()));
    const std::unique_ptr<QWidget> language(ShowcaseWindows::languageButton());
    nameless += namelessIn(language.get());
    nameless += namelessInMenus(language->findChildren<QMenu *>());
    const std::unique_ptr<VyTipDialog> tips(ShowcaseWindows::tipDialog(nullptr));
    nameless += namelessIn(tips.get());
    const std::unique_ptr<VyConfigDialog> settings(ShowcaseWindows::settingsDialog());
    nameless += namelessIn(settings.get());
    // This dialog holds actions of the window in bar, which therefore has to outlive it. Being
    // declared later, the dialog is destroyed first.
    const std::unique_ptr<QDialog> shortcuts(ShowcaseWindows::shortcutsDialog(bar.get()));
    nameless += namelessIn(shortcuts.get());
    const std::unique_ptr<QDialog> languages(ShowcaseWindows::languageDialog());
    nameless += namelessIn(languages.get());
    // aboutDialogs() hands over ownership of the whole list; each dialog is deleted at the end of
    // its turn.
    for (QDialog *dialog : ShowcaseWindows::aboutDialogs()) {
        const std::unique_ptr<QDialog> owner(dialog);
        nameless += namelessIn(dialog);
    }
    QVERIFY2(nameless.isEmpty(), qPrintable(nameless.join(QLatin1Char('\n'))));
}

void tst_VyAccessibility::commandBarSpeaksAsASearchFieldOverAListOfCommands()
{
    const std::unique_ptr<QMainWindow> window(ShowcaseWindows::commandBar());
    VyCommandBar *bar = ShowcaseWindows::commandBarOf(window.get());
    // The bar is a menu to Qt, but a menu would tell of its actions only, and it has none.
    COMPARE_SPOKEN(bar, QAccessible::Dialog, "Command Bar");
    COMPARE_SPOKEN(bar->findChild<QLineEdit *>(), QAccessible::EditableText, "Search commands");
    COMPARE_SPOKEN(bar->findChild<QTreeView *>(), QAccessible::Tree, "Commands");
    QAccessibleInterface *iface = QAccessible::queryAccessibleInterface(bar);
    // Exactly the field and the list: a further child would be one more thing for a screen reader
    // to step through.
    QCOMPARE(iface->childCount(), 2);
}

void tst_VyAccessibility::commandBarRowSaysCommandMenuAndShortcut()
{
    const std::unique_ptr<QMainWindow> window(ShowcaseWindows::commandBar());
    VyCommandBar *bar = ShowcaseWindows::commandBarOf(window.get());
    auto *lineEdit = bar->findChild<QLineEdit *>();
    // The row is read straight after typing, with no wait, so the list has to be filtered by the
    // time keyClicks() returns.
    QTest::keyClicks(lineEdit, QStringLiteral("save as"));
    QAccessibleTableInterface *table =
        QAccessible::queryAccessibleInterface(bar->findChild<QTreeView *>())->tableInterface();
    QVERIFY(table);
    QAccessibleInterface *row = table->cellAt(0, 0);
    QVERIFY(row);
    QCOMPARE(roleName(row->role()), roleName(QAccessible::TreeItem));
    // Built from the key sequence because the native text differs between platforms, for example
    // Ctrl+Shift+S or symbols on macOS.
    const QString shortcut = QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_S).toString(QKeySequence::NativeText);
    QCOMPARE(row->text(QAccessible::Name), QStringLiteral("Save As..., File, ") + shortcut);
    // The current row is the one Enter runs, though the field keeps the keyboard focus.
    QVERIFY(row->state().focused);
    QVERIFY(row->state().selected);
    // The second column still gives the shortcut alone, while the first cell speaks for the whole
    // row.
    QCOMPARE(table->cellAt(0, 1)->text(QAccessible::Name), shortcut);
}

// The field keeps the keyboard focus while the arrow keys move through the list: the row
// they reach is told to assistive technology as the focused item.
void tst_VyAccessibility::commandBarAnnouncesTheRowTheArrowKeysReach()
{
#ifdef VY_HAVE_PLATFORM_ACCESSIBILITY
    // Created before the window, so accessibility is active while the bar is built, and destroyed
    // after it.
    ScreenReader reader;
    const std::unique_ptr<QMainWindow> window(ShowcaseWindows::commandBar());
    VyCommandBar *bar = ShowcaseWindows::commandBarOf(window.get());
    auto *lineEdit = bar->findChild<QLineEdit *>();
    QTest::keyClicks(lineEdit, QStringLiteral("zoom"));
    QAccessibleTableInterface *table =
        QAccessible::queryAccessibleInterface(bar->findChild<QTreeView *>())->tableInterface();
    QCOMPARE(table->rowCount(), 2);
    const QString first = table->cellAt(0, 0)->text(QAccessible::Name);
    const QString second = table->cellAt(1, 0)->text(QAccessible::Name);
    QVERIFY2(first.startsWith(QStringLiteral("Zoom ")), qPrintable(first));
    QVERIFY2(second.startsWith(QStringLiteral("Zoom ")), qPrintable(second));

    // Drops what opening the bar and typing have reported, so that only the arrow keys count
    // below.
    reader.takeFocused();
    QTest::keyClick(lineEdit, Qt::Key_Down);
    QTest::keyClick(lineEdit, Qt::Key_Up);
    QVERIFY(lineEdit->hasFocus());
    // Down goes from row 0 to row 1 and Up goes back, hence second before first. Comparing the
    // whole list also rules out repeated or additional reports.
    QCOMPARE(reader.takeFocused(), (QStringList { second, first }));
    // Typing makes the best match the current row, which is told as well.
    QTest::keyClick(lineEdit, Qt::Key_Backspace);
    // value(0) gives an empty string if nothing was reported, so the check fails cleanly where
    // at(0) would be out of range. The names are read anew because the search text is now "zoo"
    // and the rows may have changed.
    QCOMPARE(reader.takeFocused().value(0), table->cellAt(0, 0)->text(QAccessible::Name));
#else
    QSKIP("Qt's platform headers are needed to act as a screen reader");
#endif
}

void tst_VyAccessibility::menusAndButtonsOfOurActionsHaveTheirNames()
{
    const std::unique_ptr<QMainWindow> hamburger(ShowcaseWindows::hamburgerMenu());
    QMenu *built = ShowcaseWindows::hamburgerMenuOf(hamburger.get());
    QVERIFY(built);
    COMPARE_SPOKEN(built, QAccessible::PopupMenu, "Open Menu");
    const QList<QToolButton *> buttons = hamburger->findChildren<QToolButton *>();
    for (QToolButton *button : buttons) {
        // The window may have other tool buttons; the one in question is known by the menu it
        // opens.
        if (button->menu() == built) {
            COMPARE_SPOKEN(button, QAccessible::ButtonMenu, "Open Menu");
        }
    }

    const std::unique_ptr<QMainWindow> window(ShowcaseWindows::actionMenus());
    QStringList menuNames;
    for (QMenu *menu : ShowcaseWindows::menusOf(window.get())) {
        menuNames.append(spokenAs(menu).name);
    }
    QVERIFY2(menuNames.contains(QStringLiteral("Open Recent")), qPrintable(menuNames.join(QLatin1Char('|'))));
    QVERIFY2(menuNames.contains(QStringLiteral("Encoding")), qPrintable(menuNames.join(QLatin1Char('|'))));
    QVERIFY2(menuNames.contains(QStringLiteral("Color Scheme")), qPrintable(menuNames.join(QLatin1Char('|'))));
    auto *zoom = window->findChild<QToolBar *>()->findChild<QComboBox *>();
    QVERIFY(zoom);
    QCOMPARE(roleName(spokenAs(zoom).role), roleName(QAccessible::ComboBox));
    // Read from the widget's own property, since Qt may report a combo box's current text as its
    // interface name, depending on the platform.
    QCOMPARE(zoom->accessibleName(), QStringLiteral("Zoom"));
    QCOMPARE(QAccessible::queryAccessibleInterface(zoom)->text(QAccessible::Description), QStringLiteral("Zoom level"));
}

void tst_VyAccessibility::languageButtonSaysWhatItChooses()
{
    const std::unique_ptr<QWidget> window(ShowcaseWindows::languageButton());
    auto *button = window->findChild<QPushButton *>();
    // The button's name is the current choice, which alone does not tell what is being chosen; the
    // description and the menu's name checked below do.
    COMPARE_SPOKEN(button, QAccessible::ButtonMenu, "English");
    QCOMPARE(QAccessible::queryAccessibleInterface(button)->text(QAccessible::Description),
             QStringLiteral("The language of the user interface"));
    COMPARE_SPOKEN(button->menu(), QAccessible::PopupMenu, "Language");
}

void tst_VyAccessibility::tipDialogNamesTheTipAndItsControls()
{
    const std::unique_ptr<VyTipDialog> dialog(ShowcaseWindows::tipDialog(nullptr));
    COMPARE_SPOKEN(dialog.get(), QAccessible::Dialog, "Tip of the Day");
    // Qt gives a text browser the role StaticText, as its text is read and not edited.
    COMPARE_SPOKEN(dialog->findChild<QTextBrowser *>(), QAccessible::StaticText, "Tip");
    COMPARE_SPOKEN(dialog->findChild<QCheckBox *>(), QAccessible::CheckBox, "Show tips on startup");
    QStringList buttons;
    for (QPushButton *button : dialog->findChildren<QPushButton *>()) {
        const Spoken spoken = spokenAs(button);
        QCOMPARE(roleName(spoken.role), roleName(QAccessible::PushButton));
        buttons.append(spoken.name);
    }
    // The list is compared as a whole, so a missing, additional or reordered button fails.
    QCOMPARE(buttons, (QStringList { QStringLiteral("Previous"), QStringLiteral("Next"), QStringLiteral("Close") }));
}

void tst_VyAccessibility::settingsDialogNamesItsSearchFieldAndPageList()
{
    const std::unique_ptr<VyConfigDialog> dialog(ShowcaseWindows::settingsDialog());
    // Found by object name because other line edits can be in the dialog: a spin box, for
    // instance, has one inside it.
    COMPARE_SPOKEN(dialog->findChild<QLineEdit *>(QStringLiteral("vy_configdialog_search")), QAccessible::EditableText,
                   "Search settings");
    auto *pages = dialog->findChild<QListWidget *>();
    COMPARE_SPOKEN(pages, QAccessible::List, "Pages");
    QAccessibleInterface *list = QAccessible::queryAccessibleInterface(pages);
    QCOMPARE(list->childCount(), 2);
    QAccessibleInterface *first = list->child(0);
    QCOMPARE(roleName(first->role()), roleName(QAccessible::ListItem));
    QCOMPARE(first->text(QAccessible::Name), QStringLiteral("General"));
    QVERIFY(first->state().selected);
}

// The search label stands beside a stack of two fields, where Qt finds no label for either.
void tst_VyAccessibility::shortcutEditorNamesBothSearchFieldsAndItsList()
{
    // Declared before the dialog that shows its actions, so that it is destroyed after it.
    const std::unique_ptr<QMainWindow> window(ShowcaseWindows::commandBar());
    const std::unique_ptr<QDialog> dialog(ShowcaseWindows::shortcutsDialog(window.get()));
    COMPARE_SPOKEN(dialog->findChild<QWidget *>(QStringLiteral("vy_shortcuts_search")), QAccessible::EditableText,
                   "Search by name");
    COMPARE_SPOKEN(dialog->findChild<QWidget *>(QStringLiteral("vy_shortcuts_key_search")), QAccessible::EditableText,
                   "Search by shortcut");
    COMPARE_SPOKEN(dialog->findChild<QWidget *>(QStringLiteral("vy_shortcuts_tree")), QAccessible::Tree, "Shortcuts");
}

void tst_VyAccessibility::nothingMovesWhereEffectsAreOff_data()
{
    QTest::addColumn<bool>("effects");
    // The second row is the counterpart: it shows that the checks do notice movement, without
    // which the first row would prove little.
    QTest::newRow("effects off") << false;
    QTest::newRow("effects on") << true;
}

// Where the application, or the desktop's choice it follows, turns effects off: the command
// bar (a menu) appears at once at its place instead of rolling out, and the search mark of
// a setting opened from it does not fade but stays as it is until it goes.
void tst_VyAccessibility::nothingMovesWhereEffectsAreOff()
{
    QFETCH(bool, effects);
    // Declared first, so the settings are put back only after the window and the dialog are gone.
    const EffectsGuard guard;
    QApplication::setEffectEnabled(Qt::UI_General, effects);
    QApplication::setEffectEnabled(Qt::UI_AnimateMenu, effects);
    // Off in both rows: with fading on, Qt would fade the menu in instead of rolling it out.
    QApplication::setEffectEnabled(Qt::UI_FadeMenu, false);
    const std::unique_ptr<QMainWindow> window(ShowcaseWindows::commandBar());
    VyCommandBar *bar = ShowcaseWindows::commandBarOf(window.get());
    // While it rolls out, an image of it moves in its place and the bar itself is not shown yet.
    QCOMPARE(bar->isVisible(), !effects);
    // Processes events until the roll-out ends; with effects off it passes at once.
    QTRY_VERIFY(bar->isVisible());

    const std::unique_ptr<VyConfigDialog> dialog(ShowcaseWindows::settingsDialog());
    QAction *fontSize = nullptr;
    for (QAction *action : dialog->settingActions()) {
        if (action->text().contains(QLatin1String("Font size"))) {
            fontSize = action;
        }
    }
    QVERIFY(fontSize);
    // Acts as choosing the setting in the command bar would. The mark is looked up right after, so
    // it has to exist when trigger() returns.
    fontSize->trigger();
    auto *setting = dialog->findChild<QWidget *>(QStringLiteral("vycfg_FontSize"));
    QWidget *mark = setting->findChild<QWidget *>(QStringLiteral("_vy_search_match"));
    QVERIFY(mark);
    auto *flash = mark->findChild<QVariantAnimation *>();
    QVERIFY(flash);
    // Moved through by hand: no event loop runs between the pictures.
    flash->setCurrentTime(0);
    const QImage start = mark->grab().toImage();
    flash->setCurrentTime(flash->duration() / 2);
    const QImage halfway = mark->grab().toImage();
    // One check serves both rows: with effects off the two pictures must be equal (true ==
    // !false), with effects on they must differ (false == !true).
    QCOMPARE(halfway == start, !effects);
}

// Supplies main() with a QApplication, which widgets need. The moc file is included after it
// because the Q_OBJECT class is declared in a source file and not in a header.
QTEST_MAIN(tst_VyAccessibility)
#include "tst_vyaccessibility.moc"
