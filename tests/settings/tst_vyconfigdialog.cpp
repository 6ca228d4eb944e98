// SPDX-FileCopyrightText: 2026 The VyPrefPanes developers
// SPDX-License-Identifier: MIT

#include "dialogtestsettings.h"

#include <vyconfig.h>
#include <vyconfigdialog.h>
#include <vyconfigdialogmanager.h>
#include <vyconfiggroup.h>
#include <vyconfigskeleton.h>
#include <vypagewidgetitem.h>
#include <vyurlrecorder.h>

#include <QDialogButtonBox>
#include <QFontComboBox>
#include <QFormLayout>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QSignalSpy>
#include <QSpinBox>
#include <QTest>
#include <QUrl>

#include <memory>

namespace
{
// QDialogButtonBox::button() returns null when the box has no such button. The tests use the
// result unchecked, so they only ask for buttons the dialog creates.
QPushButton *button(VyConfigDialog &dialog, QDialogButtonBox::StandardButton which)
{
    return dialog.buttonBox()->button(which);
}

// Sends a real mouse press and release instead of calling click(). A disabled button ignores them,
// so a click only has an effect if the dialog enabled the button beforehand.
void click(VyConfigDialog &dialog, QDialogButtonBox::StandardButton which)
{
    QTest::mouseClick(button(dialog, which), Qt::LeftButton);
}

// A page with a spin box for Width and a line edit for Title.
QWidget *widthAndTitlePage()
{
    // Created without a parent. The page belongs to the caller until addPage() puts it into a
    // dialog.
    auto *page = new QWidget;
    auto *layout = new QFormLayout(page);
    auto *spin = new QSpinBox(page);
    // The object name is the binding: "vycfg_" followed by the key of the skeleton item, here
    // Width. Without a matching name the dialog would neither load nor save the spin box.
    spin->setObjectName(QStringLiteral("vycfg_Width"));
    auto *edit = new QLineEdit(page);
    edit->setObjectName(QStringLiteral("vycfg_Title"));
    layout->addRow(QStringLiteral("Width"), spin);
    layout->addRow(QStringLiteral("Title"), edit);
    return page;
}

// Records which hooks ran; hasChanged() and isDefault() answer what the test sets.
class HookedDialog : public VyConfigDialog
{
    Q_OBJECT
public:
    using VyConfigDialog::setHelp;
    using VyConfigDialog::updateButtons;
    using VyConfigDialog::VyConfigDialog;

    // One log in call order. Tests also append entries from their own slots, so the order of hooks
    // and signals can be checked in a single comparison.
    QStringList calls;
    // With these two starting values the hooks ask for nothing: Apply and Restore Defaults then
    // depend on the bound widgets alone. Setting changed to true enables Apply, and setting
    // defaulted to false enables Restore Defaults.
    bool changed = false;
    bool defaulted = true;

protected:
    void updateSettings() override { calls << QStringLiteral("updateSettings"); }
    void updateWidgets() override { calls << QStringLiteral("updateWidgets"); }
    void updateWidgetsDefault() override { calls << QStringLiteral("updateWidgetsDefault"); }
    bool hasChanged() override { return changed; }
    bool isDefault() override { return defaulted; }
};
} // namespace

// Drives VyConfigDialog through real key presses and button clicks, and checks three places where
// a value can live: the widget, the member behind the skeleton, and the file. Each test builds its
// own settings first and its dialogs afterwards, then adds pages whose widgets are bound by object
// name. Typing changes only the widget, Apply and OK move the value to the member and the file,
// and Cancel and Restore Defaults change the widget alone. Further tests cover the lookup of
// dialogs by name, pages with a skeleton of their own, and pages that vanish while the dialog is
// working on them.
class tst_VyConfigDialog : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Qt Test runs these slots in the order of declaration. A slot ending in _data is not a test:
    // it supplies the rows for the slot of the same name, which runs once per row.
    void emptyNamesAreGeneratedUniqueAndUnregistered();
    void sameNameDialogsEachRemoveTheirOwnEntry_data();
    void sameNameDialogsEachRemoveTheirOwnEntry();
    void renamedDialogIsUnregisteredOnDestruction();
    void showDialogShowsOnlyRegisteredDialogs();
    void dialogHasTitleListFaceAndExactlyFiveButtons();
    void firstShowLoadsWidgetsAndSetsButtons_data();
    void firstShowLoadsWidgetsAndSetsButtons();
    void editThenApplySavesToDiskAndSignalsDialogName();
    void okSavesAndCancelRestoresStoredValues();
    void okSavesBeforeTheDialogReportsItsEnd();
    void restoreDefaultsShowsDefaultsWithoutWriting();
    void hooksRunOnButtonsAndDecideButtonStates();
    void applyRunsHookThenButtonsThenManagers();
    void buttonUpdateReachedAgainFromWidgetModifiedReturnsAtOnce();
    void tallPageGetsVerticalScrollBarOnly();
    void pageWithOwnSkeletonIsBoundAndForgottenWhenRemoved();
    void defaultsIndicatorsReachEveryPageAlsoLaterOnes();
    void pageRemovedBySettingsChangedSlotWhileSaving_data();
    void pageRemovedBySettingsChangedSlotWhileSaving();
    void pagesAddedAfterShowUpdateRestoreDefaults();
    void deletedPageDoesNotBreakButtons();
    void pageDeletedWhileFirstShowLoadsIsSkipped();
    void helpButtonOpensStoredHelpPlace();
    void fontComboShowsStoredFontAndAPickKeepsItsSizeAndStyle_data();
    void fontComboShowsStoredFontAndAPickKeepsItsSizeAndStyle();

private:
    // Lives as long as the test object, so it exists before the first test function builds a path
    // in the config folder and until the last one has finished.
    VyTestEnvironment m_environment;
};

// An empty name must not leave dialogs indistinguishable: each gets its own generated name, can be
// found under it, and disappears from the lookup when it is destroyed.
void tst_VyConfigDialog::emptyNamesAreGeneratedUniqueAndUnregistered()
{
    // Declared before the dialogs and therefore destroyed after them, because they receive only a
    // raw pointer to the skeleton. All tests here keep this order.
    DialogTestSettings settings;
    auto first = std::make_unique<VyConfigDialog>(nullptr, QString(), settings.skeleton.get());
    VyConfigDialog second(nullptr, QString(), settings.skeleton.get());
    // A copy, since the name is still needed for the lookup after the first dialog is gone.
    const QString firstName = first->objectName();
    QVERIFY(firstName.startsWith(QLatin1String("SettingsDialog-0x")));
    QVERIFY(second.objectName().startsWith(QLatin1String("SettingsDialog-0x")));
    QVERIFY(firstName != second.objectName());
    QCOMPARE(VyConfigDialog::exists(firstName), first.get());
    QCOMPARE(VyConfigDialog::exists(second.objectName()), &second);

    first.reset();
    QCOMPARE(VyConfigDialog::exists(firstName), nullptr);
    QCOMPARE(VyConfigDialog::exists(second.objectName()), &second);
}

void tst_VyConfigDialog::sameNameDialogsEachRemoveTheirOwnEntry_data()
{
    QTest::addColumn<bool>("destroyFirst");
    QTest::newRow("first destroyed") << true;
    QTest::newRow("second destroyed") << false;
}

// While both dialogs live, the shared name leads to the one created first. Destroying either must
// leave the name pointing to the other, and only the second destruction frees it.
void tst_VyConfigDialog::sameNameDialogsEachRemoveTheirOwnEntry()
{
    QFETCH(bool, destroyFirst);
    DialogTestSettings settings;
    const QString name = QStringLiteral("shared");
    auto first = std::make_unique<VyConfigDialog>(nullptr, name, settings.skeleton.get());
    auto second = std::make_unique<VyConfigDialog>(nullptr, name, settings.skeleton.get());
    QCOMPARE(VyConfigDialog::exists(name), first.get());

    // References let the same steps cover both orders. With destroyFirst true, the lookup has to
    // move from first to second; with false, it has to stay on first.
    std::unique_ptr<VyConfigDialog> &destroyed = destroyFirst ? first : second;
    std::unique_ptr<VyConfigDialog> &survivor = destroyFirst ? second : first;
    destroyed.reset();
    QCOMPARE(VyConfigDialog::exists(name), survivor.get());
    survivor.reset();
    QCOMPARE(VyConfigDialog::exists(name), nullptr);
}

// The entry to remove is the one made at construction, not the one matching the current object
// name. Removal by current name would leave "original" pointing to a destroyed dialog and could
// take away the entry of the other dialog, which owns "renamed".
void tst_VyConfigDialog::renamedDialogIsUnregisteredOnDestruction()
{
    DialogTestSettings settings;
    auto dialog = std::make_unique<VyConfigDialog>(nullptr, QStringLiteral("original"), settings.skeleton.get());
    VyConfigDialog other(nullptr, QStringLiteral("renamed"), settings.skeleton.get());
    dialog->setObjectName(QStringLiteral("renamed"));
    dialog.reset();
    QCOMPARE(VyConfigDialog::exists(QStringLiteral("original")), nullptr);
    QCOMPARE(VyConfigDialog::exists(QStringLiteral("renamed")), &other);
}

// The return value tells whether a dialog was found. A caller can thus try showDialog() first and
// build the dialog only when it returns false.
void tst_VyConfigDialog::showDialogShowsOnlyRegisteredDialogs()
{
    DialogTestSettings settings;
    VyConfigDialog dialog(nullptr, QStringLiteral("known"), settings.skeleton.get());
    QVERIFY(!VyConfigDialog::showDialog(QStringLiteral("unknown")));
    QVERIFY(!dialog.isVisible());
    QVERIFY(VyConfigDialog::showDialog(QStringLiteral("known")));
    QVERIFY(dialog.isVisible());
}

void tst_VyConfigDialog::dialogHasTitleListFaceAndExactlyFiveButtons()
{
    DialogTestSettings settings;
    VyConfigDialog dialog(nullptr, QStringLiteral("buttons"), settings.skeleton.get());
    QCOMPARE(dialog.windowTitle(), QStringLiteral("Configure"));
    QCOMPARE(dialog.faceType(), VyPageDialog::List);
    // Compares the whole set of standard buttons, so a missing one fails as well as an extra one.
    // The count below also includes buttons added to the box without a standard role.
    QCOMPARE(int(dialog.buttonBox()->standardButtons()), 0xb400400);
    QCOMPARE(dialog.buttonBox()->buttons().size(), 5);
    QVERIFY(!button(dialog, QDialogButtonBox::Apply)->isEnabled());
}

// In the second row the file says "Stored" while the member is set to "Loaded at show" before the
// dialog appears. The expected text is that of the member, and it differs from the default
// "Untitled", so Restore Defaults must be enabled.
void tst_VyConfigDialog::firstShowLoadsWidgetsAndSetsButtons_data()
{
    QTest::addColumn<QByteArray>("contents");
    QTest::addColumn<QString>("titleAtShow");
    QTest::addColumn<bool>("defaultsEnabled");
    QTest::newRow("all at default") << QByteArray() << QStringLiteral("Untitled") << false;
    QTest::newRow("value changed before show")
        << QByteArray("[General]\nTitle=Stored\n") << QStringLiteral("Loaded at show") << true;
}

void tst_VyConfigDialog::firstShowLoadsWidgetsAndSetsButtons()
{
    QFETCH(QByteArray, contents);
    QFETCH(QString, titleAtShow);
    QFETCH(bool, defaultsEnabled);
    DialogTestSettings settings(contents);
    VyConfigDialog dialog(nullptr, QStringLiteral("first-show"), settings.skeleton.get());
    QWidget *page = widthAndTitlePage();
    dialog.addPage(page, QStringLiteral("General"));
    auto *edit = page->findChild<QLineEdit *>(QStringLiteral("vycfg_Title"));

    // Set after addPage(), so the line edit can only get this text from the load that show()
    // triggers.
    settings.title = titleAtShow;
    dialog.show();
    QCOMPARE(edit->text(), titleAtShow);
    // Loading changes the widget too, but afterwards widget and member agree, so there is nothing
    // to apply.
    QVERIFY(!button(dialog, QDialogButtonBox::Apply)->isEnabled());
    QCOMPARE(button(dialog, QDialogButtonBox::RestoreDefaults)->isEnabled(), defaultsEnabled);

    // Later shows reload nothing.
    dialog.hide();
    settings.title = QStringLiteral("Not loaded");
    dialog.show();
    QCOMPARE(edit->text(), titleAtShow);
}

// Follows one value all the way: file 4, spin box 4, key press to 5, then Apply takes 5 to the
// member and to the file. The signal must carry the dialog's name, which lets one slot serve
// several dialogs.
void tst_VyConfigDialog::editThenApplySavesToDiskAndSignalsDialogName()
{
    DialogTestSettings settings("[General]\nWidth=4\n");
    VyConfigDialog dialog(nullptr, QStringLiteral("apply"), settings.skeleton.get());
    QWidget *page = widthAndTitlePage();
    dialog.addPage(page, QStringLiteral("General"), QStringLiteral("configure"), QStringLiteral("General settings"));
    dialog.show();
    auto *spin = page->findChild<QSpinBox *>(QStringLiteral("vycfg_Width"));
    QCOMPARE(spin->value(), 4);

    QSignalSpy modified(&dialog, &VyConfigDialog::widgetModified);
    QSignalSpy settingsChanged(&dialog, &VyConfigDialog::settingsChanged);
    spin->setFocus();
    // One step up turns 4 into 5, well inside the bounds of 1 to 10, so no clamping hides the
    // change.
    QTest::keyClick(spin, Qt::Key_Up);
    QCOMPARE(modified.count(), 1);
    QVERIFY(button(dialog, QDialogButtonBox::Apply)->isEnabled());

    click(dialog, QDialogButtonBox::Apply);
    QCOMPARE(settingsChanged.count(), 1);
    QCOMPARE(settingsChanged.at(0).at(0).toString(), QStringLiteral("apply"));
    QVERIFY(!button(dialog, QDialogButtonBox::Apply)->isEnabled());
    QCOMPARE(settings.width, 5);
    // A new config object reads the file again, so the check does not depend on anything the
    // skeleton keeps in memory. The fallback 0 differs from 5, so a missing entry fails.
    VyConfig fresh(settings.path, VyConfig::SimpleConfig);
    QCOMPARE(fresh.group(QStringLiteral("General")).readEntry("Width", 0), 5);
}

// Uses the same dialog twice, because a cancelled edit must not leak into the next round: after
// Cancel the text is "Stored" again, and typing " kept" gives "Stored kept" rather than "Stored
// draft kept".
void tst_VyConfigDialog::okSavesAndCancelRestoresStoredValues()
{
    DialogTestSettings settings("[General]\nTitle=Stored\n");
    VyConfigDialog dialog(nullptr, QStringLiteral("ok-cancel"), settings.skeleton.get());
    QWidget *page = widthAndTitlePage();
    dialog.addPage(page, QStringLiteral("General"));
    auto *edit = page->findChild<QLineEdit *>(QStringLiteral("vycfg_Title"));
    dialog.show();

    QTest::keyClicks(edit, QStringLiteral(" draft"));
    click(dialog, QDialogButtonBox::Cancel);
    // Checked before the next show. Later shows do not reload the widgets, so Cancel itself has to
    // put the stored text back.
    QCOMPARE(edit->text(), QStringLiteral("Stored"));
    QCOMPARE(settings.title, QStringLiteral("Stored"));
    QVERIFY(!dialog.isVisible());

    dialog.show();
    QTest::keyClicks(edit, QStringLiteral(" kept"));
    click(dialog, QDialogButtonBox::Ok);
    QVERIFY(!dialog.isVisible());
    QCOMPARE(settings.title, QStringLiteral("Stored kept"));
    VyConfig fresh(settings.path, VyConfig::SimpleConfig);
    QCOMPARE(fresh.group(QStringLiteral("General")).readEntry("Title", QString()), QStringLiteral("Stored kept"));
}

// Code connected to accepted() or finished() commonly rereads the configuration. Both the main
// skeleton and the page's own one must therefore be on disk before either signal is emitted.
void tst_VyConfigDialog::okSavesBeforeTheDialogReportsItsEnd()
{
    DialogTestSettings settings;
    // Needs a file name of its own; with the default name both skeletons would share one file and
    // the two results could not be told apart.
    DialogTestSettings pageSettings(QByteArray(), QStringLiteral("pagetestrc"));
    VyConfigDialog dialog(nullptr, QStringLiteral("ok-order"), settings.skeleton.get());
    QWidget *mainPage = widthAndTitlePage();
    dialog.addPage(mainPage, QStringLiteral("Main"));
    QWidget *ownPage = widthAndTitlePage();
    dialog.addPage(ownPage, pageSettings.skeleton.get(), QStringLiteral("Own"));
    dialog.show();
    QTest::keyClicks(mainPage->findChild<QLineEdit *>(QStringLiteral("vycfg_Title")), QStringLiteral(" main"));
    QTest::keyClicks(ownPage->findChild<QLineEdit *>(QStringLiteral("vycfg_Title")), QStringLiteral(" own"));

    // What an application reads in its slots once the user pressed OK.
    QStringList seen;
    // Opens both files anew for each signal, so every entry shows what was on disk at that moment
    // and not what was there at the end.
    const auto record = [&](const QString &signal) {
        const VyConfig main(settings.path, VyConfig::SimpleConfig);
        const VyConfig own(pageSettings.path, VyConfig::SimpleConfig);
        seen << signal + QLatin1String(": ") + main.group(QStringLiteral("General")).readEntry("Title", QString())
                + QLatin1String(", ") + own.group(QStringLiteral("General")).readEntry("Title", QString());
    };
    connect(&dialog, &QDialog::accepted, &dialog, [&] { record(QStringLiteral("accepted")); });
    connect(&dialog, &QDialog::finished, &dialog, [&] { record(QStringLiteral("finished")); });
    click(dialog, QDialogButtonBox::Ok);

    // Both defaults are "Untitled", with " main" or " own" typed behind them. The comparison also
    // fixes the order of the two signals and that each comes once.
    QCOMPARE(seen,
             (QStringList { QStringLiteral("accepted: Untitled main, Untitled own"),
                            QStringLiteral("finished: Untitled main, Untitled own") }));
    QCOMPARE(dialog.result(), int(QDialog::Accepted));
    QVERIFY(!dialog.isVisible());
}

// Restore Defaults is only a proposal to the user: the spin box goes from 7 to 2, while the member
// and the file keep 7 until Apply or OK.
void tst_VyConfigDialog::restoreDefaultsShowsDefaultsWithoutWriting()
{
    DialogTestSettings settings("[General]\nWidth=7\n");
    VyConfigDialog dialog(nullptr, QStringLiteral("defaults"), settings.skeleton.get());
    QWidget *page = widthAndTitlePage();
    dialog.addPage(page, QStringLiteral("General"));
    dialog.show();
    auto *spin = page->findChild<QSpinBox *>(QStringLiteral("vycfg_Width"));
    QVERIFY(button(dialog, QDialogButtonBox::RestoreDefaults)->isEnabled());

    click(dialog, QDialogButtonBox::RestoreDefaults);
    QCOMPARE(spin->value(), 2);
    QCOMPARE(settings.width, 7);
    // The buttons follow the manager's deferred widgetModified().
    QTRY_VERIFY(button(dialog, QDialogButtonBox::Apply)->isEnabled());
    // Checked after the wait above, because both buttons are brought up to date by the same
    // deferred signal.
    QVERIFY(!button(dialog, QDialogButtonBox::RestoreDefaults)->isEnabled());
    VyConfig fresh(settings.path, VyConfig::SimpleConfig);
    QCOMPARE(fresh.group(QStringLiteral("General")).readEntry("Width", 0), 7);
}

// Covers dialogs with settings that no bound widget represents. The hooks move those values, and
// hasChanged() and isDefault() add their answer to the state of the buttons.
void tst_VyConfigDialog::hooksRunOnButtonsAndDecideButtonStates()
{
    DialogTestSettings settings;
    HookedDialog dialog(nullptr, QStringLiteral("hooks"), settings.skeleton.get());
    dialog.addPage(widthAndTitlePage(), QStringLiteral("General"));
    dialog.changed = true;
    dialog.show();
    QCOMPARE(dialog.calls, QStringList { QStringLiteral("updateWidgets") });
    // No bound widget was edited, so only the hook's answer can have enabled Apply.
    QVERIFY(button(dialog, QDialogButtonBox::Apply)->isEnabled());
    QVERIFY(!button(dialog, QDialogButtonBox::RestoreDefaults)->isEnabled());

    // Assigning the field notifies nobody; the dialog asks the hook again when updateButtons()
    // runs. The value is also needed further down, since a disabled Restore Defaults would swallow
    // its click.
    dialog.defaulted = false;
    dialog.updateButtons();
    QVERIFY(button(dialog, QDialogButtonBox::RestoreDefaults)->isEnabled());

    dialog.calls.clear();
    click(dialog, QDialogButtonBox::Apply);
    click(dialog, QDialogButtonBox::RestoreDefaults);
    // Apply stays enabled: the hook says something unbound changed.
    QVERIFY(button(dialog, QDialogButtonBox::Apply)->isEnabled());
    click(dialog, QDialogButtonBox::Cancel);
    // Cancel runs the same hook as the first show, since both fill the widgets from the stored
    // values.
    QCOMPARE(dialog.calls,
             (QStringList { QStringLiteral("updateSettings"), QStringLiteral("updateWidgetsDefault"),
                            QStringLiteral("updateWidgets") }));
}

// Fixes the order a subclass can rely on: its hook runs first, the buttons are updated while the
// bound values are still unsaved, then the managers save, and settingsChanged() comes last, when
// the new values can be read.
void tst_VyConfigDialog::applyRunsHookThenButtonsThenManagers()
{
    DialogTestSettings settings;
    HookedDialog dialog(nullptr, QStringLiteral("apply-order"), settings.skeleton.get());
    QWidget *page = widthAndTitlePage();
    dialog.addPage(page, QStringLiteral("General"));
    dialog.show();
    QTest::keyClicks(page->findChild<QLineEdit *>(QStringLiteral("vycfg_Title")), QStringLiteral("!"));
    // The logged flag tells whether the member already holds the typed text, "Untitled!", at the
    // moment of the signal. It separates the button update before the save (0) from the one after
    // it (1).
    connect(&dialog, &VyConfigDialog::widgetModified, &dialog, [&] {
        dialog.calls << QStringLiteral("buttons, title saved: %1").arg(settings.title == QLatin1String("Untitled!"));
    });
    connect(&dialog, &VyConfigDialog::settingsChanged, &dialog,
            [&](const QString &name) { dialog.calls << QStringLiteral("settingsChanged(%1)").arg(name); });

    // Drops the updateWidgets entry left by the first show, so the log covers Apply alone.
    dialog.calls.clear();
    click(dialog, QDialogButtonBox::Apply);
    QCOMPARE(
        dialog.calls,
        (QStringList { QStringLiteral("updateSettings"), QStringLiteral("buttons, title saved: 0"),
                       QStringLiteral("buttons, title saved: 1"), QStringLiteral("settingsChanged(apply-order)") }));
}

// updateButtons() emits widgetModified(), and a slot may well call updateButtons() in turn.
// Without a guard that would recurse without end.
void tst_VyConfigDialog::buttonUpdateReachedAgainFromWidgetModifiedReturnsAtOnce()
{
    DialogTestSettings settings;
    HookedDialog dialog(nullptr, QStringLiteral("reentrant"), settings.skeleton.get());
    HookedDialog other(nullptr, QStringLiteral("other"), settings.skeleton.get());
    QSignalSpy modified(&dialog, &VyConfigDialog::widgetModified);
    QSignalSpy otherModified(&other, &VyConfigDialog::widgetModified);
    connect(&dialog, &VyConfigDialog::widgetModified, &dialog, [&] {
        dialog.updateButtons();
        other.updateButtons();
    });
    dialog.updateButtons();
    QCOMPARE(modified.count(), 1);
    // Zero shows that the guard spans dialogs: a flag kept per dialog would have let the other one
    // emit its signal from inside the slot.
    QCOMPARE(otherModified.count(), 0);
    // The flag is cleared afterwards.
    other.updateButtons();
    QCOMPARE(otherModified.count(), 1);
}

// A page higher than the dialog must scroll vertically without losing so much width to the scroll
// bar that a horizontal one appears as well.
void tst_VyConfigDialog::tallPageGetsVerticalScrollBarOnly()
{
    DialogTestSettings settings;
    VyConfigDialog dialog(nullptr, QStringLiteral("tall"), settings.skeleton.get());
    auto *page = new QWidget;
    auto *layout = new QFormLayout(page);
    for (int row = 0; row < 60; ++row) {
        layout->addRow(QStringLiteral("Row %1").arg(row), new QLineEdit(page));
    }
    dialog.addPage(page, QStringLiteral("Tall"), QString(), QString(), false);
    // A widget set on a scroll area is a child of the area's viewport, so the area itself is two
    // parents up.
    auto *area = qobject_cast<QScrollArea *>(page->parentWidget()->parentWidget());
    QVERIFY(area);
    QVERIFY(area->minimumWidth() > area->sizeHint().width());
    // Keeps the preferred width and makes only the height too small: 60 rows would have 5 pixels
    // each, so vertical scrolling is certain.
    dialog.resize(dialog.sizeHint().width(), 300);
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    QTRY_VERIFY(area->verticalScrollBar()->isVisible());
    QVERIFY(!area->horizontalScrollBar()->isVisible());
}

// A page added with its own skeleton gets its own manager. That manager must take part in Apply
// and in the button states, and must no longer count once the page is removed.
void tst_VyConfigDialog::pageWithOwnSkeletonIsBoundAndForgottenWhenRemoved()
{
    DialogTestSettings settings;
    DialogTestSettings pageSettings("[General]\nTitle=Own file\n", QStringLiteral("pagetestrc"));
    VyConfigDialog dialog(nullptr, QStringLiteral("own-skeleton"), settings.skeleton.get());
    dialog.addPage(widthAndTitlePage(), QStringLiteral("Main"));
    QWidget *page = widthAndTitlePage();
    VyPageWidgetItem *item = dialog.addPage(page, pageSettings.skeleton.get(), QStringLiteral("Own"));
    QVERIFY(item);
    auto *edit = page->findChild<QLineEdit *>(QStringLiteral("vycfg_Title"));
    // Checked before show(): the page is already filled from its own skeleton when addPage()
    // returns.
    QCOMPARE(edit->text(), QStringLiteral("Own file"));
    dialog.show();

    QSignalSpy settingsChanged(&dialog, &VyConfigDialog::settingsChanged);
    QTest::keyClicks(edit, QStringLiteral("!"));
    QVERIFY(button(dialog, QDialogButtonBox::Apply)->isEnabled());
    click(dialog, QDialogButtonBox::Apply);
    // Two managers belong to the dialog, but only the one with a changed value reports a save.
    QCOMPARE(settingsChanged.count(), 1);
    QCOMPARE(pageSettings.title, QStringLiteral("Own file!"));
    // Both pages have a widget named vycfg_Title. Each must be bound to its own skeleton, so the
    // edit must not reach the main settings.
    QCOMPARE(settings.title, QStringLiteral("Untitled"));

    // Leaves an unsaved edit behind on purpose. Apply is then enabled only because of this page,
    // and removing the page has to disable it.
    QTest::keyClicks(edit, QStringLiteral("?"));
    QVERIFY(button(dialog, QDialogButtonBox::Apply)->isEnabled());
    // The guarded pointer turns null when the manager is destroyed, so it can be tested after the
    // page is gone.
    QPointer<VyConfigDialogManager> pageManager = page->findChild<VyConfigDialogManager *>();
    QVERIFY(pageManager);
    dialog.removePage(item);
    QVERIFY(!pageManager);
    QVERIFY(!button(dialog, QDialogButtonBox::Apply)->isEnabled());
}

// The dialog has to remember both indicator settings: the second page is added after they were
// made and must still follow them.
void tst_VyConfigDialog::defaultsIndicatorsReachEveryPageAlsoLaterOnes()
{
    DialogTestSettings settings("[General]\nTitle=Changed\n");
    DialogTestSettings pageSettings("[General]\nTitle=Also changed\n", QStringLiteral("pagetestrc"));
    VyConfigDialog dialog(nullptr, QStringLiteral("indicators"), settings.skeleton.get());
    dialog.addPage(widthAndTitlePage(), QStringLiteral("Main"));
    dialog.setDefaultsIndicatorsVisible(true);
    dialog.setDefaultsIndicatorsStyled(true);
    QWidget *later = widthAndTitlePage();
    dialog.addPage(later, pageSettings.skeleton.get(), QStringLiteral("Own"));
    dialog.show();

    const QList<VyConfigDialogManager *> managers = dialog.findChildren<VyConfigDialogManager *>();
    // One manager for the dialog's main skeleton and one for the page with its own.
    QCOMPARE(managers.size(), 2);
    for (const VyConfigDialogManager *manager : managers) {
        QVERIFY(manager->defaultsIndicatorsStyled());
    }
    const auto *edit = later->findChild<QLineEdit *>(QStringLiteral("vycfg_Title"));
    // "Also changed" differs from the default "Untitled", so this line edit has to be highlighted.
    QCOMPARE(edit->property("_vyra_highlight_neutral"), QVariant(true));
    QVERIFY(edit->findChild<QWidget *>(QStringLiteral("_vy_defaults_indicator")));

    dialog.setDefaultsIndicatorsVisible(false);
    // The property must be present and false; an unset property would be an invalid QVariant and
    // fail the comparison.
    QCOMPARE(edit->property("_vyra_highlight_neutral"), QVariant(false));
    QVERIFY(!edit->findChild<QWidget *>(QStringLiteral("_vy_defaults_indicator")));
}

void tst_VyConfigDialog::pageRemovedBySettingsChangedSlotWhileSaving_data()
{
    QTest::addColumn<int>("pressed");
    QTest::addColumn<bool>("deletePage");

    QTest::newRow("Apply, page item removed") << int(QDialogButtonBox::Apply) << false;
    QTest::newRow("Apply, page widget deleted") << int(QDialogButtonBox::Apply) << true;
    QTest::newRow("OK, page item removed") << int(QDialogButtonBox::Ok) << false;
    QTest::newRow("OK, page widget deleted") << int(QDialogButtonBox::Ok) << true;
}

// settingsChanged() is emitted from within the save, so a slot can destroy the very manager that
// is emitting. The rest of the save, and with OK the closing of the dialog, must then go on
// without touching the page or its manager.
void tst_VyConfigDialog::pageRemovedBySettingsChangedSlotWhileSaving()
{
    QFETCH(int, pressed);
    QFETCH(bool, deletePage);

    DialogTestSettings settings;
    DialogTestSettings pageSettings(QByteArray(), QStringLiteral("pagetestrc"));
    VyConfigDialog dialog(nullptr, QStringLiteral("removed-while-saving"), settings.skeleton.get());
    // Becomes null whichever way the page is destroyed, which allows one check for both variants
    // and a delete that does nothing if the page is already gone.
    QPointer<QWidget> page = widthAndTitlePage();
    VyPageWidgetItem *item = dialog.addPage(page, pageSettings.skeleton.get(), QStringLiteral("Own"));
    dialog.show();
    QTest::keyClicks(page->findChild<QLineEdit *>(QStringLiteral("vycfg_Title")), QStringLiteral("!"));

    // The application drops the page as soon as its settings are saved, while the page's
    // manager is still inside its own save.
    connect(&dialog, &VyConfigDialog::settingsChanged, &dialog, [&] {
        if (deletePage) {
            delete page.data();
        } else {
            dialog.removePage(item);
        }
    });
    click(dialog, QDialogButtonBox::StandardButton(pressed));

    QVERIFY(!page);
    QCOMPARE(dialog.pages().isEmpty(), !deletePage); // a deleted page leaves its frame behind
    // The value was saved before the slot ran, so losing the page does not lose the edit.
    QCOMPARE(pageSettings.title, QStringLiteral("Untitled!"));
    // Apply leaves the dialog open and OK closes it, even though the page disappeared in between.
    QCOMPARE(dialog.isVisible(), pressed == QDialogButtonBox::Apply);
    QVERIFY(!button(dialog, QDialogButtonBox::Apply)->isEnabled());
}

// Adding a page to a visible dialog must refresh the buttons at once, as no further first show
// will do it. This is checked for a page with its own skeleton and for one using the main
// skeleton.
void tst_VyConfigDialog::pagesAddedAfterShowUpdateRestoreDefaults()
{
    DialogTestSettings settings("[General]\nWidth=6\n");
    DialogTestSettings pageSettings("[General]\nTitle=Not default\n", QStringLiteral("pagetestrc"));
    VyConfigDialog dialog(nullptr, QStringLiteral("late-pages"), settings.skeleton.get());
    dialog.show();
    QPushButton *defaults = button(dialog, QDialogButtonBox::RestoreDefaults);
    // Width is 6 and not the default 2, yet the button stays disabled: without pages no widget is
    // bound to that value.
    QVERIFY(!defaults->isEnabled());
    // A null page is refused with a null item and leaves no empty entry in the page list.
    QCOMPARE(dialog.addPage(nullptr, QStringLiteral("Null")), nullptr);
    QCOMPARE(dialog.addPage(nullptr, pageSettings.skeleton.get(), QStringLiteral("Null")), nullptr);
    QVERIFY(dialog.pages().isEmpty());

    auto *own = new QLineEdit;
    own->setObjectName(QStringLiteral("vycfg_Title"));
    auto *ownPage = new QWidget;
    own->setParent(ownPage);
    dialog.addPage(ownPage, pageSettings.skeleton.get(), QStringLiteral("Own"));
    QVERIFY(defaults->isEnabled());

    // A second dialog is needed because the first already has Restore Defaults enabled, which
    // would hide whether the main page has an effect.
    VyConfigDialog second(nullptr, QStringLiteral("late-main-page"), settings.skeleton.get());
    second.show();
    QPushButton *secondDefaults = button(second, QDialogButtonBox::RestoreDefaults);
    QVERIFY(!secondDefaults->isEnabled());
    second.addPage(widthAndTitlePage(), QStringLiteral("Main"));
    QVERIFY(secondDefaults->isEnabled());
}

// An application may delete a page widget without calling removePage(). The page's manager is a
// child of the page and goes with it, so the button handlers must not reach for it afterwards.
void tst_VyConfigDialog::deletedPageDoesNotBreakButtons()
{
    DialogTestSettings settings;
    DialogTestSettings pageSettings(QByteArray(), QStringLiteral("pagetestrc"));
    VyConfigDialog dialog(nullptr, QStringLiteral("deleted-page"), settings.skeleton.get());
    QWidget *page = widthAndTitlePage();
    dialog.addPage(page, pageSettings.skeleton.get(), QStringLiteral("Own"));
    dialog.show();
    delete page;
    click(dialog, QDialogButtonBox::RestoreDefaults);
    click(dialog, QDialogButtonBox::Apply);
    QVERIFY(!button(dialog, QDialogButtonBox::Apply)->isEnabled());
}

// The deletion falls into the middle of loading: setting the first page's text runs a slot that
// destroys the second page and its manager. The load must notice this instead of continuing with a
// stale pointer.
void tst_VyConfigDialog::pageDeletedWhileFirstShowLoadsIsSkipped()
{
    DialogTestSettings settings;
    DialogTestSettings firstSettings(QByteArray(), QStringLiteral("firstpagerc"));
    DialogTestSettings secondSettings(QByteArray(), QStringLiteral("secondpagerc"));
    VyConfigDialog dialog(nullptr, QStringLiteral("page-deleted-at-show"), settings.skeleton.get());
    QWidget *first = widthAndTitlePage();
    dialog.addPage(first, firstSettings.skeleton.get(), QStringLiteral("First"));
    QPointer<QWidget> second = widthAndTitlePage();
    dialog.addPage(second, secondSettings.skeleton.get(), QStringLiteral("Second"));
    // The application drops the second page as soon as the first one shows a new title.
    auto *edit = first->findChild<QLineEdit *>(QStringLiteral("vycfg_Title"));
    connect(edit, &QLineEdit::textChanged, &dialog, [&second] { delete second.data(); });

    // Makes the member differ from the "Untitled" already in the line edit. Without a difference
    // textChanged() would not be emitted during show() and nothing would be deleted.
    firstSettings.title = QStringLiteral("Renamed");
    dialog.show();
    QVERIFY(!second);
    QCOMPARE(edit->text(), QStringLiteral("Renamed"));
    QVERIFY(!button(dialog, QDialogButtonBox::Apply)->isEnabled());
}

// The second argument of setHelp() becomes the folder and the first the page name, so "config" and
// "foo" give help:/foo/config.html.
void tst_VyConfigDialog::helpButtonOpensStoredHelpPlace()
{
    DialogTestSettings settings;
    HookedDialog dialog(nullptr, QStringLiteral("help"), settings.skeleton.get());
    VyUrlRecorder catcher(QStringLiteral("help"));
    dialog.setHelp(QStringLiteral("config"), QStringLiteral("foo"));
    dialog.show();
    click(dialog, QDialogButtonBox::Help);
    QCOMPARE(catcher.urls, QList<QUrl> { QUrl(QStringLiteral("help:/foo/config.html")) });
}

// The same bold italic font of size 10 is the stored value in one row and the default in the
// other. Against the default Serif 14 it can be restored; when it is itself the default, it
// cannot.
void tst_VyConfigDialog::fontComboShowsStoredFontAndAPickKeepsItsSizeAndStyle_data()
{
    QTest::addColumn<QByteArray>("contents");
    QTest::addColumn<QFont>("defaultFont");
    QTest::addColumn<bool>("defaultsEnabled");

    // "Monospace" is an alias: the combo box lists the family it stands for.
    const QString boldItalicMono = QStringLiteral("Monospace,10,-1,5,75,1,0,0,0,0");
    QFont stored;
    stored.fromString(boldItalicMono);
    QTest::newRow("stored font") << QByteArray("[Appearance]\nEditorFont=" + boldItalicMono.toUtf8() + '\n')
                                 << QFont(QStringLiteral("Serif"), 14) << true;
    QTest::newRow("default font") << QByteArray() << stored << false;
}

void tst_VyConfigDialog::fontComboShowsStoredFontAndAPickKeepsItsSizeAndStyle()
{
    QFETCH(QByteArray, contents);
    QFETCH(QFont, defaultFont);
    QFETCH(bool, defaultsEnabled);

    const QString path =
        QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) + QStringLiteral("/fonttestrc");
    QVERIFY(VyTestEnvironment::writeFile(path, contents));
    // Declared before the skeleton, which works on this variable, so that it outlives it.
    QFont font;
    VyConfigSkeleton skeleton(path);
    skeleton.setCurrentGroup(QStringLiteral("Appearance"));
    skeleton.addItemFont(QStringLiteral("EditorFont"), font, defaultFont);
    skeleton.load();
    VyConfigDialog dialog(nullptr, QStringLiteral("font"), &skeleton);
    auto *page = new QWidget;
    auto *combo = new QFontComboBox(page);
    combo->setObjectName(QStringLiteral("vycfg_EditorFont"));
    dialog.addPage(page, QStringLiteral("Fonts"));
    dialog.show();

    // Compares with the family that "Monospace" resolves to, as the alias itself is not what the
    // combo box shows.
    QCOMPARE(combo->currentText(), QFontInfo(font).family());
    // The displayed family may differ from the stored name. That difference alone must not count
    // as an edit.
    QVERIFY(!button(dialog, QDialogButtonBox::Apply)->isEnabled());
    QCOMPARE(button(dialog, QDialogButtonBox::RestoreDefaults)->isEnabled(), defaultsEnabled);

    // The user picks the next family in the list.
    QVERIFY(combo->count() > 1);
    // Steps down unless the current entry is the last one, then up. With 4 entries, index 2 goes
    // down to 3 and index 3 goes up to 2, so the selection always changes.
    QTest::keyClick(combo, combo->currentIndex() + 1 < combo->count() ? Qt::Key_Down : Qt::Key_Up);
    const QString picked = combo->currentText();
    QVERIFY(picked != QFontInfo(font).family());
    QVERIFY(button(dialog, QDialogButtonBox::Apply)->isEnabled());
    click(dialog, QDialogButtonBox::Apply);

    // Read from the file again. A combo box entry supplies just a family, so size, bold and italic
    // must have been carried over from the previous font.
    const QFont saved =
        VyConfig(path, VyConfig::SimpleConfig).group(QStringLiteral("Appearance")).readEntry("EditorFont", QFont());
    QCOMPARE(saved.family(), picked);
    QCOMPARE(saved.pointSize(), 10);
    QVERIFY(saved.bold());
    QVERIFY(saved.italic());
}

// The moc output is included below because classes with Q_OBJECT are defined in this source file
// and not in a header.
QTEST_MAIN(tst_VyConfigDialog)
#include "tst_vyconfigdialog.moc"
