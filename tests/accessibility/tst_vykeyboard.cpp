// SPDX-FileCopyrightText: 2026 The VyPrefPanes developers
// SPDX-License-Identifier: MIT

#include "showcasewindows.h"

#include <languagescope.h>

#include <vycommandbar.h>
#include <vyconfigdialog.h>
#include <vylanguagebutton.h>
#include <vytestenvironment.h>
#include <vytipdialog.h>

#include <QAbstractButton>
#include <QApplication>
#include <QDialog>
#include <QDialogButtonBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMainWindow>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalSpy>
#include <QSpinBox>
#include <QTabBar>
#include <QTest>
#include <QTreeView>

#include <algorithm>
#include <functional>
#include <memory>

namespace
{
// What a stop of the tab chain is called in the tables below: a radio button by its group
// (an exclusive group is one stop), then the object name, a button's text, the class.
QString stopName(const QWidget *widget)
{
    if (qobject_cast<const QRadioButton *>(widget) && widget->parentWidget()) {
        return widget->parentWidget()->objectName();
    }
    if (!widget->objectName().isEmpty()) {
        return widget->objectName();
    }
    if (const auto *button = qobject_cast<const QAbstractButton *>(widget); button && !button->text().isEmpty()) {
        return button->text().remove(QLatin1Char('&'));
    }
    return QString::fromLatin1(widget->metaObject()->className());
}

// The widgets Tab visits from the focus widget until it comes back to it. A widget keeps
// the focus while Tab walks through the links inside it: it counts once.
QStringList tabCycle()
{
    QStringList cycle;
    QWidget *first = QApplication::focusWidget();
    if (!first) {
        return cycle;
    }
    cycle.append(stopName(first));
    QWidget *previous = first;
    for (int presses = 0; presses < 80; ++presses) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QWidget *now = QApplication::focusWidget();
        if (!now || (now == first && previous != first)) {
            break;
        }
        if (now != previous) {
            cycle.append(stopName(now));
        }
        previous = now;
    }
    return cycle;
}

// \a cycle turned around to start at \a first, as a user who tabbed to it sees it go on.
QStringList startingAt(QStringList cycle, const QString &first)
{
    const int at = cycle.indexOf(first);
    if (at > 0) {
        std::rotate(cycle.begin(), cycle.begin() + at, cycle.end());
    }
    return cycle;
}

// The enabled buttons of \a dialog's button boxes as they stand from left to right.
QStringList buttonsLeftToRight(const QWidget *dialog)
{
    QList<QAbstractButton *> buttons;
    for (const QDialogButtonBox *box : dialog->findChildren<QDialogButtonBox *>()) {
        for (QAbstractButton *button : box->buttons()) {
            if (button->isVisibleTo(dialog) && button->isEnabled()) {
                buttons.append(button);
            }
        }
    }
    std::sort(buttons.begin(), buttons.end(), [dialog](const QWidget *a, const QWidget *b) {
        return a->mapTo(dialog, QPoint()).x() < b->mapTo(dialog, QPoint()).x();
    });
    QStringList names;
    for (const QAbstractButton *button : qAsConst(buttons)) {
        names.append(stopName(button));
    }
    return names;
}

// A dialog of the library, shown, and the stops of its own content in visual order; the
// buttons of its button boxes follow them, left to right.
struct DialogCase
{
    std::unique_ptr<QWidget> owner;
    QDialog *dialog;
    QStringList content;
};
using DialogFactory = DialogCase (*)();

DialogCase settingsCase()
{
    VyConfigDialog *dialog = ShowcaseWindows::settingsDialog();
    // A changed value wakes Apply and Restore Defaults, so every button is there to reach.
    dialog->findChild<QSpinBox *>()->setValue(12);
    return { std::unique_ptr<QWidget>(dialog),
             dialog,
             { QStringLiteral("vy_configdialog_search"), QStringLiteral("vy_pagedialog_list"),
               QStringLiteral("vycfg_FontSize"), QStringLiteral("vycfg_LineNumbers"),
               QStringLiteral("vycfg_WrapMode") } };
}

DialogCase tipCase()
{
    VyTipDialog *dialog = ShowcaseWindows::tipDialog(nullptr);
    return { std::unique_ptr<QWidget>(dialog),
             dialog,
             { QStringLiteral("TipTextBrowser"), QStringLiteral("Show tips on startup"), QStringLiteral("Previous"),
               QStringLiteral("Next"), QStringLiteral("Close") } };
}

DialogCase shortcutsCase()
{
    std::unique_ptr<QWidget> window(ShowcaseWindows::commandBar());
    QDialog *dialog = ShowcaseWindows::shortcutsDialog(window.get());
    return { std::move(window),
             dialog,
             { QStringLiteral("vy_shortcuts_search"), QStringLiteral("vy_shortcuts_key_mode"),
               QStringLiteral("vy_shortcuts_tree") } };
}

DialogCase languageCase()
{
    QDialog *dialog = ShowcaseWindows::languageDialog();
    const auto *primary = dialog->findChild<VyLanguageButton *>(QStringLiteral("vy_language_primary"));
    return { std::unique_ptr<QWidget>(dialog),
             dialog,
             { stopName(primary->findChild<QPushButton *>()), QStringLiteral("vy_language_add") } };
}

// The about dialogs of one application: \a index picks the about dialog (0), the report bug
// dialog (1) or the box about the platform (2).
DialogCase aboutCase(int index)
{
    QList<QDialog *> dialogs = ShowcaseWindows::aboutDialogs();
    QDialog *dialog = dialogs.takeAt(index);
    qDeleteAll(dialogs);
    const QStringList contents[] = {
        { QStringLiteral("vy_about_header"), QStringLiteral("qt_tabwidget_tabbar"), QStringLiteral("QScrollArea"),
          QStringLiteral("QLabel") },
        { QStringLiteral("QLabel") },
        { QStringLiteral("vy_aboutvyra_text") },
    };
    return { std::unique_ptr<QWidget>(dialog), dialog, contents[index] };
}

// The items of \a dialog a mnemonic can reach: buttons, labels of fields, group boxes, tabs.
QStringList itemTexts(const QWidget *dialog)
{
    QStringList texts;
    for (const QAbstractButton *button : dialog->findChildren<QAbstractButton *>()) {
        texts.append(button->text());
    }
    for (const QLabel *label : dialog->findChildren<QLabel *>()) {
        if (label->buddy()) {
            texts.append(label->text());
        }
    }
    for (const QGroupBox *group : dialog->findChildren<QGroupBox *>()) {
        texts.append(group->title());
    }
    for (const QTabBar *tabs : dialog->findChildren<QTabBar *>()) {
        for (int tab = 0; tab < tabs->count(); ++tab) {
            texts.append(tabs->tabText(tab));
        }
    }
    return texts;
}

QStringList itemTexts(const QMenu *menu)
{
    QStringList texts;
    for (const QAction *action : menu->actions()) {
        if (!action->isSeparator()) {
            texts.append(action->text());
        }
    }
    return texts;
}

// The texts of \a items that share their mnemonic with an earlier one, each with that one.
QStringList mnemonicClashes(const QString &where, const QStringList &items)
{
    QStringList clashes;
    QHash<QKeySequence, QString> taken;
    for (const QString &text : items) {
        const QKeySequence mnemonic = QKeySequence::mnemonic(text);
        if (mnemonic.isEmpty()) {
            continue;
        }
        const auto earlier = taken.constFind(mnemonic);
        if (earlier != taken.constEnd()) {
            clashes.append(QStringLiteral("%1: \"%2\" and \"%3\"").arg(where, *earlier, text));
        } else {
            taken.insert(mnemonic, text);
        }
    }
    return clashes;
}

QStringList clashesInMenus(const QList<QMenu *> &menus)
{
    QStringList clashes;
    for (const QMenu *menu : menus) {
        clashes += mnemonicClashes(menu->menuAction()->text(), itemTexts(menu));
    }
    return clashes;
}

// Every dialog and menu of the library as the languages in force show them.
QStringList clashesInOurDialogsAndMenus()
{
    QStringList clashes;
    for (DialogFactory factory : { &settingsCase, &tipCase, &shortcutsCase, &languageCase }) {
        const DialogCase shown = factory();
        clashes +=
            mnemonicClashes(QString::fromLatin1(shown.dialog->metaObject()->className()), itemTexts(shown.dialog));
    }
    for (QDialog *dialog : ShowcaseWindows::aboutDialogs()) {
        const std::unique_ptr<QDialog> owner(dialog);
        clashes += mnemonicClashes(QString::fromLatin1(dialog->metaObject()->className()), itemTexts(dialog));
    }
    const std::unique_ptr<QMainWindow> hamburger(ShowcaseWindows::hamburgerMenu());
    clashes += clashesInMenus(ShowcaseWindows::menuTree(ShowcaseWindows::hamburgerMenuOf(hamburger.get())));
    const std::unique_ptr<QMainWindow> menus(ShowcaseWindows::actionMenus());
    clashes += clashesInMenus(ShowcaseWindows::menusOf(menus.get()));
    const std::unique_ptr<QWidget> language(ShowcaseWindows::languageButton());
    clashes += clashesInMenus(language->findChildren<QMenu *>());
    return clashes;
}
} // namespace

Q_DECLARE_METATYPE(DialogFactory)

class tst_VyKeyboard : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();

    void tabReachesEveryControlInVisualOrder_data();
    void tabReachesEveryControlInVisualOrder();
    void commandBarRunsACommandFromTheKeyboardAlone();
    void noTwoItemsOfOurDialogsAndMenusShareAMnemonic_data();
    void noTwoItemsOfOurDialogsAndMenusShareAMnemonic();
    void germanStandardMenusShareNoMnemonic();

private:
    std::unique_ptr<VyTestEnvironment> m_environment;
};

void tst_VyKeyboard::initTestCase()
{
    m_environment = std::make_unique<VyTestEnvironment>();
}

void tst_VyKeyboard::tabReachesEveryControlInVisualOrder_data()
{
    QTest::addColumn<DialogFactory>("factory");
    QTest::newRow("settings dialog") << &settingsCase;
    QTest::newRow("tip dialog") << &tipCase;
    QTest::newRow("shortcuts dialog") << &shortcutsCase;
    QTest::newRow("language dialog") << &languageCase;
    QTest::newRow("about dialog") << DialogFactory([] { return aboutCase(0); });
    QTest::newRow("report bug dialog") << DialogFactory([] { return aboutCase(1); });
    QTest::newRow("about the platform") << DialogFactory([] { return aboutCase(2); });
}

// From the page list the settings dialog went to its buttons first and reached the page
// last, and once a button woke up (Apply after an edit) Tab went from the list straight to
// the buttons: the buttons come after all that stands above them.
void tst_VyKeyboard::tabReachesEveryControlInVisualOrder()
{
    QFETCH(DialogFactory, factory);
    const DialogCase shown = factory();
    QApplication::setActiveWindow(shown.dialog);
    QTRY_VERIFY(QApplication::focusWidget());
    const QStringList expected = shown.content + buttonsLeftToRight(shown.dialog);
    QCOMPARE(startingAt(tabCycle(), expected.constFirst()), expected);
}

// Type, move with the arrow keys, run with Enter: the field keeps the focus throughout.
void tst_VyKeyboard::commandBarRunsACommandFromTheKeyboardAlone()
{
    const std::unique_ptr<QMainWindow> window(ShowcaseWindows::commandBar());
    VyCommandBar *bar = ShowcaseWindows::commandBarOf(window.get());
    auto *lineEdit = bar->findChild<QLineEdit *>();
    const auto *list = bar->findChild<QTreeView *>();
    QTRY_VERIFY(lineEdit->hasFocus());
    QTest::keyClicks(lineEdit, QStringLiteral("zoom"));
    const QModelIndex first = list->currentIndex();
    QTest::keyClick(lineEdit, Qt::Key_Down);
    QCOMPARE(list->currentIndex().row(), first.row() + 1);
    auto *chosen = list->currentIndex().data(Qt::UserRole).value<QAction *>();
    QVERIFY(chosen);
    QSignalSpy triggered(chosen, &QAction::triggered);
    QTest::keyClick(lineEdit, Qt::Key_Return);
    QTRY_COMPARE(triggered.count(), 1);
    QVERIFY(!bar->isVisible());
}

void tst_VyKeyboard::noTwoItemsOfOurDialogsAndMenusShareAMnemonic_data()
{
    QTest::addColumn<QString>("language");
    QTest::newRow("English") << QStringLiteral("en");
    QTest::newRow("German") << QStringLiteral("de");
}

void tst_VyKeyboard::noTwoItemsOfOurDialogsAndMenusShareAMnemonic()
{
    QFETCH(QString, language);
    const LanguageScope scope({ language });
    const QStringList clashes = clashesInOurDialogsAndMenus();
    QVERIFY2(clashes.isEmpty(), qPrintable(clashes.join(QLatin1Char('\n'))));
}

// The English texts of the standard actions are the catalogue's; the German ones are ours.
void tst_VyKeyboard::germanStandardMenusShareNoMnemonic()
{
    const LanguageScope german({ QStringLiteral("de") });
    const std::unique_ptr<QMainWindow> window(ShowcaseWindows::standardMenus());
    const QList<QMenu *> menus = ShowcaseWindows::menusOf(window.get());
    QCOMPARE(menus.size(), 8);
    QVERIFY(menus.constFirst()->actions().constFirst()->text().startsWith(QStringLiteral("&Neu")));
    const QStringList clashes = clashesInMenus(menus);
    QVERIFY2(clashes.isEmpty(), qPrintable(clashes.join(QLatin1Char('\n'))));
}

QTEST_MAIN(tst_VyKeyboard)
#include "tst_vykeyboard.moc"
