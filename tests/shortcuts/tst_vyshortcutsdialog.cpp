// SPDX-FileCopyrightText: 2026 The VyPrefPanes developers
// SPDX-License-Identifier: MIT

#include "shortcutstesthelpers.h"

#include <vyconfigdialog.h>
#include <vyconfiggroup.h>
#include <vycoreconfigskeleton.h>
#include <vymnemonics.h>
#include <vysharedconfig.h>
#include <vyshortcutsdialog.h>
#include <vyshortcutseditor.h>
#include <vystandardguiitem.h>
#include <vytestenvironment.h>

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QSignalSpy>

// Drives VyShortcutsDialog as a user would, with clicks and key presses, and compares what its
// buttons, the actions and the configuration hold afterwards. QTest calls init() and cleanup()
// around each test function and each data row, so every run has its own VyTestEnvironment. A
// typical test builds an EditorWindow, passes it to addCollection(), shows the dialog and then
// records keys. Edits stay inside the dialog until Apply, OK or save() puts them on the actions,
// and Cancel has to drop them without a trace.
class tst_VyShortcutsDialog : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init();
    void cleanup();

    void buttonsAreThoseOfTheSettingsDialog();
    void applyAndRestoreDefaultsWorkWhenTheyCanDoSomething();
    void okAppliesAndStoresInTheConfigGroup();
    void shortcutsThatCannotBeStoredKeepTheDialogOpen();
    // QTest pairs a slot ending in _data with the test of the same name and runs that test once
    // per row, so the two names have to change together.
    void cancelLeavesEveryActionAsItWas_data();
    void cancelLeavesEveryActionAsItWas();
    void showDialogOpensADialogThatDeletesItselfWhenClosed();
    void keyboardReachesEveryPartWithoutClashingMnemonics_data();
    void keyboardReachesEveryPartWithoutClashingMnemonics();

private:
    // Owned by hand: it points to an object only between init() and cleanup().
    VyTestEnvironment *m_environment = nullptr;
};

namespace
{
// Takes the first button box found below the dialog and uses it unchecked, so the dialog must
// contain one. The result is null for a standard button the box does not have.
QPushButton *button(const VyShortcutsDialog &dialog, QDialogButtonBox::StandardButton which)
{
    return dialog.findChild<QDialogButtonBox *>()->button(which);
}

// Waits for activation because the focus checks and key presses that follow depend on an active
// window.
void show(VyShortcutsDialog &dialog)
{
    dialog.show();
    QVERIFY(QTest::qWaitForWindowActive(&dialog));
}

// Builds one entry per dynamic property, such as "file_open.defaultShortcuts". Only names are
// listed, so comparing two lists finds added or removed properties but not changed values.
QStringList dynamicProperties(const QList<QAction *> &actions)
{
    QStringList names;
    for (const QAction *action : actions) {
        for (const QByteArray &name : action->dynamicPropertyNames()) {
            names.append(action->objectName() + QLatin1Char('.') + QString::fromLatin1(name));
        }
    }
    return names;
}
} // namespace

void tst_VyShortcutsDialog::init()
{
    m_environment = new VyTestEnvironment;
}

void tst_VyShortcutsDialog::cleanup()
{
    delete m_environment;
    m_environment = nullptr;
}

void tst_VyShortcutsDialog::buttonsAreThoseOfTheSettingsDialog()
{
    VyCoreConfigSkeleton skeleton;
    VyConfigDialog settings(nullptr, QStringLiteral("settings"), &skeleton);
    VyShortcutsDialog dialog;
    const QDialogButtonBox *ours = dialog.findChild<QDialogButtonBox *>();
    const QDialogButtonBox *theirs = settings.buttonBox();
    QCOMPARE(ours->standardButtons(), theirs->standardButtons());
    for (QAbstractButton *button : theirs->buttons()) {
        // The counterpart is looked up by its standard button value and not by position, so the
        // two boxes may order their buttons differently.
        const QDialogButtonBox::StandardButton which = theirs->standardButton(button);
        QCOMPARE(ours->button(which)->text(), button->text());
    }
    QCOMPARE(dialog.windowTitle(), QStringLiteral("Configure Keyboard Shortcuts"));
}

void tst_VyShortcutsDialog::applyAndRestoreDefaultsWorkWhenTheyCanDoSomething()
{
    EditorWindow window;
    // The action still has Ctrl+O, so it starts away from its default. That is why Restore
    // Defaults is enabled before anything was edited.
    window.open->setProperty("defaultShortcuts", QVariant::fromValue(QList<QKeySequence> { keys("Ctrl+Shift+O") }));
    VyShortcutsDialog dialog;
    dialog.addCollection(&window);
    show(dialog);
    QSignalSpy saved(&dialog, &VyShortcutsDialog::saved);
    QVERIFY(!button(dialog, QDialogButtonBox::Apply)->isEnabled());
    QVERIFY(button(dialog, QDialogButtonBox::RestoreDefaults)->isEnabled());

    // Restoring is itself a pending edit: it enables Apply and leaves nothing more to restore,
    // while the action keeps Ctrl+O until Apply is clicked.
    QTest::mouseClick(button(dialog, QDialogButtonBox::RestoreDefaults), Qt::LeftButton);
    QVERIFY(button(dialog, QDialogButtonBox::Apply)->isEnabled());
    QVERIFY(!button(dialog, QDialogButtonBox::RestoreDefaults)->isEnabled());
    QCOMPARE(window.open->shortcut(), keys("Ctrl+O"));

    QTest::mouseClick(button(dialog, QDialogButtonBox::Apply), Qt::LeftButton);
    QCOMPARE(window.open->shortcut(), keys("Ctrl+Shift+O"));
    QVERIFY(!button(dialog, QDialogButtonBox::Apply)->isEnabled());
    QCOMPARE(saved.count(), 1);
    QVERIFY(dialog.isVisible());
    // At its default now: nothing of it is stored.
    QVERIFY(
        !VyConfigGroup(VySharedConfig::openConfig(), QStringLiteral("Shortcuts")).hasKey(QStringLiteral("file_open")));
}

void tst_VyShortcutsDialog::okAppliesAndStoresInTheConfigGroup()
{
    EditorWindow window;
    VyShortcutsDialog dialog;
    // A file and group other than the default ones, so that a dialog ignoring setConfigGroup()
    // would be noticed.
    const VyConfigGroup group(VySharedConfig::openConfig(QStringLiteral("keysrc")), QStringLiteral("Keys"));
    dialog.setConfigGroup(group);
    QCOMPARE(dialog.configGroup().name(), QStringLiteral("Keys"));
    dialog.addCollection(&window);
    show(dialog);

    // save() as the editor's: the edits applied and stored in the group given.
    record(dialog.editor(), window.open, AlternateColumn, keys("Ctrl+Alt+O"));
    QVERIFY(button(dialog, QDialogButtonBox::Apply)->isEnabled());
    // The same group name in another file: save() has to write to the group it is given and leave
    // the dialog's own group untouched.
    const VyConfigGroup other(VySharedConfig::openConfig(QStringLiteral("otherrc")), QStringLiteral("Keys"));
    QVERIFY(dialog.save(other));
    QCOMPARE(window.open->shortcuts(), (QList<QKeySequence> { keys("Ctrl+O"), keys("Ctrl+Alt+O") }));
    QCOMPARE(other.readEntry(QStringLiteral("file_open"), QString()), QStringLiteral("Ctrl+O; Ctrl+Alt+O"));
    QVERIFY(!group.hasKey(QStringLiteral("file_open")));
    QVERIFY(!button(dialog, QDialogButtonBox::Apply)->isEnabled());

    record(dialog.editor(), window.copy, AlternateColumn, keys("Ctrl+Insert"));
    QTest::mouseClick(button(dialog, QDialogButtonBox::Ok), Qt::LeftButton);
    QVERIFY(!dialog.isVisible());
    QCOMPARE(dialog.result(), int(QDialog::Accepted));
    QCOMPARE(window.copy->shortcuts(), (QList<QKeySequence> { keys("Ctrl+C"), keys("Ctrl+Insert") }));
    // Qt's portable text for the Insert key is "Ins", so the recorded Ctrl+Insert is stored as
    // Ctrl+Ins.
    QCOMPARE(group.readEntry(QStringLiteral("edit_copy"), QString()), QStringLiteral("Ctrl+C; Ctrl+Ins"));
}

void tst_VyShortcutsDialog::shortcutsThatCannotBeStoredKeepTheDialogOpen()
{
    EditorWindow window;
    VyShortcutsDialog dialog;
    // A default-constructed group is invalid, which makes storing fail while applying still works.
    // OK therefore changes the action, but neither closes the dialog nor emits saved().
    dialog.setConfigGroup(VyConfigGroup());
    dialog.addCollection(&window);
    show(dialog);
    QSignalSpy saved(&dialog, &VyShortcutsDialog::saved);

    record(dialog.editor(), window.copy, AlternateColumn, keys("Ctrl+Insert"));
    // Has to be announced before the click that causes it. QTest also fails the test if the
    // announced message never comes.
    QTest::ignoreMessage(QtWarningMsg, "Not saving shortcuts to an invalid configuration group");
    QTest::mouseClick(button(dialog, QDialogButtonBox::Ok), Qt::LeftButton);
    QVERIFY(dialog.isVisible());
    QTRY_VERIFY(dialog.findChild<QMessageBox *>(QStringLiteral("vy_shortcuts_not_stored")));
    QCOMPARE(saved.count(), 0);
    QCOMPARE(window.copy->shortcuts(), (QList<QKeySequence> { keys("Ctrl+C"), keys("Ctrl+Insert") })); // in effect
}

void tst_VyShortcutsDialog::cancelLeavesEveryActionAsItWas_data()
{
    QTest::addColumn<bool>("byEscape");
    QTest::newRow("Cancel") << false;
    QTest::newRow("Escape") << true;
}

void tst_VyShortcutsDialog::cancelLeavesEveryActionAsItWas()
{
    QFETCH(bool, byEscape);

    EditorWindow window;
    const QList<QAction *> actions { window.open, window.save, window.copy };
    for (QAction *action : actions) {
        // Gives each action the property up front, with its current shortcuts as the default, so
        // the snapshot below already contains it.
        action->setProperty("defaultShortcuts", QVariant::fromValue(action->shortcuts()));
    }
    const QStringList properties = dynamicProperties(actions);
    VyShortcutsDialog dialog;
    dialog.addCollection(&window);
    show(dialog);
    // Ctrl+O belongs to Open, so this raises the conflict question. Agreeing leaves two pending
    // changes: Save gains Ctrl+O and Open loses it.
    record(dialog.editor(), window.save, ShortcutColumn, keys("Ctrl+O"));
    answer(dialog.editor(), true);
    record(dialog.editor(), window.copy, ShortcutColumn, QKeySequence(Qt::Key_Backspace));
    QTRY_VERIFY(button(dialog, QDialogButtonBox::Apply)->isEnabled());

    if (byEscape) {
        // Sent to the tree and not to the dialog, so Escape has to work from the widget the user
        // was just editing in.
        QTest::keyClick(treeOf(dialog.editor()), Qt::Key_Escape);
    } else {
        QTest::mouseClick(button(dialog, QDialogButtonBox::Cancel), Qt::LeftButton);
    }
    QVERIFY(!dialog.isVisible());
    QCOMPARE(window.open->shortcuts(), QList<QKeySequence> { keys("Ctrl+O") });
    QCOMPARE(window.save->shortcuts(), (QList<QKeySequence> { keys("Ctrl+S"), keys("Ctrl+Shift+F12") }));
    QCOMPARE(window.copy->shortcuts(), QList<QKeySequence> { keys("Ctrl+C") });
    QCOMPARE(dynamicProperties(actions), properties);
    // The editor's own pending state is rolled back too: Open shows the key sequence that had
    // moved to Save.
    QCOMPARE(shown(dialog.editor(), window.open, ShortcutColumn), QStringLiteral("Ctrl+O"));
    QVERIFY(!VyConfigGroup(VySharedConfig::openConfig(), QStringLiteral("Shortcuts")).exists());
}

void tst_VyShortcutsDialog::showDialogOpensADialogThatDeletesItselfWhenClosed()
{
    EditorWindow window;
    window.show();
    // The QPointer turns null once the dialog is destroyed, which is how the end of the test sees
    // the deletion.
    const QPointer<VyShortcutsDialog> dialog = VyShortcutsDialog::showDialog(
        { { QStringLiteral("&File"), { window.open, window.save } }, { QStringLiteral("Edit"), { window.copy } } },
        &window);
    QVERIFY(dialog);
    QVERIFY(dialog->isVisible());
    QVERIFY(!dialog->isModal());
    QCOMPARE(dialog->parentWidget(), &window);
    QCOMPARE(dialog->editor()->actions(), (QList<QAction *> { window.open, window.save, window.copy }));
    QCOMPARE(treeOf(dialog->editor())->model()->index(0, 0).data().toString(), QStringLiteral("File"));
    dialog->close();
    // Retried because the deletion may need another turn of the event loop after close().
    QTRY_VERIFY(!dialog);
}

void tst_VyShortcutsDialog::keyboardReachesEveryPartWithoutClashingMnemonics_data()
{
    VyMnemonics::addLanguageRows();
}

void tst_VyShortcutsDialog::keyboardReachesEveryPartWithoutClashingMnemonics()
{
    QFETCH(QStringList, languages);
    // Declared before the window and the dialog, so it is destroyed after both.
    const VyMnemonics::Languages scope(languages);

    EditorWindow window;
    VyShortcutsDialog dialog;
    dialog.addCollection(&window);
    show(dialog);
    // Help shows only when the application has help to open; its letter counts all the same.
    VyMnemonics::verifyNoClashes(&dialog, { VyStandardGuiItem::help().text() });

    auto *search = dialog.findChild<QLineEdit *>(QStringLiteral("vy_shortcuts_search"));
    QTRY_COMPARE(QApplication::focusWidget(), search);
    // The expected Tab order after the search field. The casts give the braced list a single
    // element type.
    for (QWidget *next :
         { static_cast<QWidget *>(dialog.findChild<QCheckBox *>(QStringLiteral("vy_shortcuts_key_mode"))),
           static_cast<QWidget *>(treeOf(&dialog)) }) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), next);
    }
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    // Checks only that focus has reached the button box, not which of its buttons has it.
    QCOMPARE(QApplication::focusWidget()->parentWidget(), dialog.findChild<QDialogButtonBox *>());
}

// Generates main() with a QApplication. The moc file has to be included below because the Q_OBJECT
// class is defined in this source file.
QTEST_MAIN(tst_VyShortcutsDialog)
#include "tst_vyshortcutsdialog.moc"
