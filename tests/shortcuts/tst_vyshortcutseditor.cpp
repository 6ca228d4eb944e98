// SPDX-FileCopyrightText: 2026 The VyPrefPanes developers
// SPDX-License-Identifier: MIT

#include "shortcutstesthelpers.h"

#include <vyconfiggroup.h>
#include <vysharedconfig.h>
#include <vyshortcutseditor.h>
#include <vystandardaction.h>
#include <vystandardshortcut.h>
#include <vytestenvironment.h>

#include <QCheckBox>
#include <QLineEdit>
#include <QPointer>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTimer>

// Tests VyShortcutsEditor without a dialog around it: how it collects actions, records keys,
// settles conflicts, restores defaults, stores, searches and survives deletions. In the usual flow
// open() collects the actions of an EditorWindow and activates the editor, record() types into a
// cell, and commit() or save() moves the pending edit to the action. Checks therefore read two
// places, shown() for what the editor displays and shortcuts() for what the action really has.
// Expected warnings are announced before the call that causes them. The metatype declaration lets
// a Qt::ShortcutContext be a column of a data table.
Q_DECLARE_METATYPE(Qt::ShortcutContext)

class tst_VyShortcutsEditor : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Runs before each row of a data table as well, so rows do not share an environment.
    void init();
    void cleanup();

    void collectionGroupsEveryReachableActionByMenu();
    void editsStayPendingUntilCommitted();
    void recordingKeys_data();
    void recordingKeys();
    void cancelledRecordingKeepsTheOtherEdits();
    void keysThatTypeTextAreRefused_data();
    void keysThatTypeTextAreRefused();
    void takenKeySequenceMovesOnlyWhenTheUserAgrees();
    void conflictsFollowTheShortcutContext_data();
    void conflictsFollowTheShortcutContext();
    void actionWithoutObjectNameCannotBeChanged();
    void restoreDefaultsForOneActionOrAll();
    void saveStoresWhatDiffersAndASecondStartLoadsIt();
    void loadShortcutsReadsWhatItCan_data();
    void loadShortcutsReadsWhatItCan();
    void searchFindsActionsByTextAndByKey();
    void standardActionsFollowTheStandardShortcutsUnlessTheUserChose();
    void destroyedActionLeavesTheTree();
    void slotsDeletingTheEditorMidwayAreSafe();
    void misuseIsRefusedWithAWarning();

private:
    // Created in init() and deleted in cleanup(); a test function may rely on it being set.
    VyTestEnvironment *m_environment = nullptr;
};

namespace
{
// An editor over the actions of \a window, shown and active.
void open(VyShortcutsEditor &editor, QWidget *window)
{
    editor.addCollection(window);
    editor.resize(640, 480);
    editor.show();
    // Recording keys needs keyboard focus, which a widget gets only in an active window.
    QVERIFY(QTest::qWaitForWindowActive(&editor));
}

// Path of the file the default configuration is stored in: the application name with "rc"
// appended, so an application named demo has demorc. The storage test reads this file directly, to
// check the text on disk and not what the configuration classes report.
QString configFile()
{
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) + QLatin1Char('/')
        + QCoreApplication::applicationName() + QStringLiteral("rc");
}
} // namespace

void tst_VyShortcutsEditor::init()
{
    m_environment = new VyTestEnvironment;
}

void tst_VyShortcutsEditor::cleanup()
{
    delete m_environment;
    m_environment = nullptr;
}

// Flattens the two-level model into one string per group, such as "Edit: Copy", so a single
// comparison covers the groups, their order and their rows.
void tst_VyShortcutsEditor::collectionGroupsEveryReachableActionByMenu()
{
    EditorWindow window;
    // A menu that fills itself when it is about to show, as the command bar expects of it too.
    QMenu *view = window.menuBar()->addMenu(QStringLiteral("&View"));
    // The menu is empty until this signal, so the "View: Zoom In" row appears only if collecting
    // makes the menu fill itself. The isEmpty() check keeps a second signal from adding the action
    // twice.
    connect(view, &QMenu::aboutToShow, view, [view] {
        if (view->isEmpty()) {
            named(view->addAction(QStringLiteral("Zoom &In")), "view_zoom_in", {});
        }
    });
    // One whose slot deletes it, and an action collected already.
    QMenu *vanishing = window.menuBar()->addMenu(QStringLiteral("&Window"));
    connect(vanishing, &QMenu::aboutToShow, vanishing, [vanishing, &window] {
        delete window.unnamed;
        // Has to come last: the menu is the context object of this very connection, and nothing
        // captured may be used once it is gone. The expected groups contain no "Window".
        delete vanishing;
    });
    VyShortcutsEditor editor;
    editor.addCollection(&window);

    QStringList groups;
    // Top-level rows are the groups and their children the actions; column 0 holds the text.
    const QAbstractItemModel *model = treeOf(&editor)->model();
    for (int group = 0; group < model->rowCount(); ++group) {
        QStringList texts;
        for (int row = 0; row < model->rowCount(model->index(group, 0)); ++row) {
            texts.append(model->index(row, 0, model->index(group, 0)).data().toString());
        }
        groups.append(model->index(group, 0).data().toString() + QStringLiteral(": ")
                      + texts.join(QStringLiteral(", ")));
    }
    // Save, also on the tool bar, stays in File; the disabled submenu is there; no separator, no text-less action.
    QCOMPARE(groups,
             (QStringList { QStringLiteral("File: Open..., Save"), QStringLiteral("Open Recent: notes.txt"),
                            QStringLiteral("Edit: Copy"), QStringLiteral("View: Zoom In"), QStringLiteral("Main: Zoom"),
                            QStringLiteral("Other: Quick Search") }));
    QCOMPARE(shown(&editor, window.save, ShortcutColumn), QStringLiteral("Ctrl+S"));
    QCOMPARE(shown(&editor, window.save, AlternateColumn), QStringLiteral("Ctrl+Shift+F12"));
    QCOMPARE(shown(&editor, window.open, AlternateColumn), QString());
    // Open, Save, notes.txt, Copy, Zoom In, Zoom and Quick Search. Save counts once although it is
    // in a menu and on the tool bar, and the deleted action is not counted.
    QCOMPARE(editor.actions().size(), 7);
}

// Follows one action through edit, undo, second edit and commit, comparing the text in the cell
// with the shortcuts of the action at each stage.
void tst_VyShortcutsEditor::editsStayPendingUntilCommitted()
{
    EditorWindow window;
    VyShortcutsEditor editor;
    open(editor, &window);
    QSignalSpy modified(&editor, &VyShortcutsEditor::modifiedChanged);

    record(&editor, window.save, ShortcutColumn, keys("Ctrl+Alt+S"));
    QCOMPARE(shown(&editor, window.save, ShortcutColumn), QStringLiteral("Ctrl+Alt+S"));
    // The cell already shows the new keys, but the action must keep its old ones until commit().
    QCOMPARE(window.save->shortcuts(), keyList("Ctrl+S; Ctrl+Shift+F12"));
    QVERIFY(editor.isModified());
    QCOMPARE(modified.count(), 1);

    editor.undo();
    QCOMPARE(shown(&editor, window.save, ShortcutColumn), QStringLiteral("Ctrl+S"));
    QVERIFY(!editor.isModified());

    record(&editor, window.save, AlternateColumn, keys("Ctrl+Alt+S"));
    editor.commit();
    // Only the alternate was edited after the undo, so the first shortcut is Ctrl+S again and not
    // the undone Ctrl+Alt+S.
    QCOMPARE(window.save->shortcuts(), keyList("Ctrl+S; Ctrl+Alt+S"));
    // The default is what the action had before the editor touched it.
    QCOMPARE(window.save->property("defaultShortcuts").value<QList<QKeySequence>>(), keyList("Ctrl+S; Ctrl+Shift+F12"));
    QVERIFY(!editor.isModified());
    // One signal for each change of state: first edit, undo, second edit, commit.
    QCOMPARE(modified.count(), 4);
}

// Each row records into one of the two cells of Save, which starts with Ctrl+S and the alternate
// Ctrl+Shift+F12. In the expected text a comma joins the key combinations of one sequence and a
// semicolon separates the two shortcuts.
void tst_VyShortcutsEditor::recordingKeys_data()
{
    QTest::addColumn<int>("column");
    QTest::addColumn<QKeySequence>("pressed");
    QTest::addColumn<QString>("shortcuts"); // of Save, afterwards

    QTest::newRow("two key combinations")
        << ShortcutColumn << keys("Ctrl+E, Ctrl+D") << QStringLiteral("Ctrl+E, Ctrl+D; Ctrl+Shift+F12");
    // A QKeySequence holds at most four key combinations, so after the fourth there is nothing
    // left to wait for.
    QTest::newRow("four end the recording at once") << AlternateColumn << keys("Ctrl+1, Ctrl+2, Ctrl+3, Ctrl+4")
                                                    << QStringLiteral("Ctrl+S; Ctrl+1, Ctrl+2, Ctrl+3, Ctrl+4");
    // Tab and Shift+Tab usually move the focus, so the capture has to take them before that
    // happens.
    QTest::newRow("Tab is a key") << ShortcutColumn << keys("Ctrl+Tab") << QStringLiteral("Ctrl+Tab; Ctrl+Shift+F12");
    QTest::newRow("Shift+Tab is a key") << ShortcutColumn << keys("Shift+Tab")
                                        << QStringLiteral("Shift+Tab; Ctrl+Shift+F12");
    QTest::newRow("Escape cancels") << ShortcutColumn << QKeySequence(Qt::Key_Escape)
                                    << QStringLiteral("Ctrl+S; Ctrl+Shift+F12");
    // An action has a plain list of shortcuts without empty places. Clearing the first therefore
    // leaves a list of one, in which the former alternate comes first.
    QTest::newRow("Backspace clears, the alternate moves up")
        << ShortcutColumn << QKeySequence(Qt::Key_Backspace) << QStringLiteral("Ctrl+Shift+F12");
    QTest::newRow("Backspace in the alternate")
        << AlternateColumn << QKeySequence(Qt::Key_Backspace) << QStringLiteral("Ctrl+S");
    // The sequence already is the alternate of the same action. It has to end up in the list once,
    // not in both columns.
    QTest::newRow("the other column's sequence moves over")
        << ShortcutColumn << keys("Ctrl+Shift+F12") << QStringLiteral("Ctrl+Shift+F12");
}

void tst_VyShortcutsEditor::recordingKeys()
{
    QFETCH(int, column);
    QFETCH(QKeySequence, pressed);
    QFETCH(QString, shortcuts);

    EditorWindow window;
    VyShortcutsEditor editor;
    open(editor, &window);
    // The capture loses the focus while the view closes it: that must not end it twice.
    QSignalSpy closed(treeOf(&editor)->itemDelegateForColumn(column), &QAbstractItemDelegate::closeEditor);
    record(&editor, window.save, column, pressed);
    QCOMPARE(closed.count(), 1);
    // None of the rows takes keys from another action, and moving a sequence between the two cells
    // of one action needs no question.
    QVERIFY(!conflictQuestion(&editor));
    editor.commit();
    QCOMPARE(QKeySequence::listToString(window.save->shortcuts()), shortcuts);
}

// Escape discards only the recording it is pressed in: the earlier pending edit of another action
// has to survive it.
void tst_VyShortcutsEditor::cancelledRecordingKeepsTheOtherEdits()
{
    EditorWindow window;
    VyShortcutsEditor editor;
    open(editor, &window);
    record(&editor, window.save, ShortcutColumn, keys("Ctrl+Alt+S"));
    record(&editor, window.open, ShortcutColumn, QKeySequence(Qt::Key_Escape));
    QCOMPARE(shown(&editor, window.save, ShortcutColumn), QStringLiteral("Ctrl+Alt+S"));
    QVERIFY(editor.isModified());
}

// A key that types text is refused alone or with Shift, since Shift+A still types a letter. Ctrl
// or Alt makes it acceptable, and keys such as F5 and Delete are accepted as they are.
void tst_VyShortcutsEditor::keysThatTypeTextAreRefused_data()
{
    QTest::addColumn<QKeySequence>("pressed");
    QTest::addColumn<bool>("refused");

    QTest::newRow("a letter") << keys("A") << true;
    QTest::newRow("a capital letter") << keys("Shift+A") << true;
    QTest::newRow("a digit") << keys("7") << true;
    QTest::newRow("the space bar") << QKeySequence(Qt::Key_Space) << true;
    QTest::newRow("a letter with Ctrl") << keys("Ctrl+A") << false;
    QTest::newRow("a letter with Alt") << keys("Alt+A") << false;
    QTest::newRow("a function key") << keys("F5") << false;
    QTest::newRow("Delete") << QKeySequence(Qt::Key_Delete) << false;
    // Only the first key combination is judged: once Ctrl+G has started the sequence, a plain A
    // may follow.
    QTest::newRow("a letter after another key") << keys("Ctrl+G, A") << false;
}

void tst_VyShortcutsEditor::keysThatTypeTextAreRefused()
{
    QFETCH(QKeySequence, pressed);
    QFETCH(bool, refused);

    EditorWindow window;
    VyShortcutsEditor editor;
    open(editor, &window);
    record(&editor, window.open, ShortcutColumn, pressed);

    QCOMPARE(messageOf(&editor)->isVisible(), refused);
    // A refused key leaves the cell at Ctrl+O, the shortcut Open had before; an accepted one shows
    // as pressed.
    QCOMPARE(shown(&editor, window.open, ShortcutColumn), (refused ? keys("Ctrl+O") : pressed).toString());
    if (refused) {
        QCOMPARE(messageOf(&editor)->text(),
                 QStringLiteral("The key \"%1\" types text, so it cannot be a shortcut on its own. Press it together "
                                "with Ctrl, Alt or Meta.")
                     .arg(pressed.toString()));
        QVERIFY(!editor.isModified());
    }
}

// Goes through the same conflict twice, declined and then accepted. Declining must leave both
// actions alone and the editor unmodified; accepting must change both.
void tst_VyShortcutsEditor::takenKeySequenceMovesOnlyWhenTheUserAgrees()
{
    EditorWindow window;
    VyShortcutsEditor editor;
    open(editor, &window);

    record(&editor, window.save, ShortcutColumn, keys("Ctrl+O"));
    // The question may open only after control returns to the event loop, hence the retry.
    QTRY_VERIFY(conflictQuestion(&editor));
    QCOMPARE(conflictQuestion(&editor)->text(),
             QStringLiteral("The key sequence \"Ctrl+O\" is already assigned to the \"Open...\" action. Do you want "
                            "to reassign it?"));
    answer(&editor, false);
    QCOMPARE(shown(&editor, window.save, ShortcutColumn), QStringLiteral("Ctrl+S"));
    QCOMPARE(shown(&editor, window.open, ShortcutColumn), QStringLiteral("Ctrl+O"));
    QVERIFY(!editor.isModified());

    record(&editor, window.save, ShortcutColumn, keys("Ctrl+O"));
    answer(&editor, true);
    QTRY_COMPARE(shown(&editor, window.save, ShortcutColumn), QStringLiteral("Ctrl+O"));
    // Open had no alternate to move up, so giving away Ctrl+O leaves it without any shortcut.
    QCOMPARE(shown(&editor, window.open, ShortcutColumn), QString());
    editor.commit();
    QCOMPARE(window.open->shortcuts(), QList<QKeySequence>());
    // Only the recorded column of Save is replaced; its alternate stays.
    QCOMPARE(window.save->shortcuts(), keyList("Ctrl+O; Ctrl+Shift+F12"));
}

// Save of the first window is always given Ctrl+J. The rows vary where the action holding the keys
// lives, its context and its sequence, to show when both could answer the same key press.
void tst_VyShortcutsEditor::conflictsFollowTheShortcutContext_data()
{
    QTest::addColumn<QString>("where"); // of the action holding Ctrl+J: "same window", "other window", "nowhere"
    QTest::addColumn<Qt::ShortcutContext>("context");
    QTest::addColumn<QKeySequence>("taken");
    QTest::addColumn<QString>("question"); // empty: Ctrl+J is given without a question

    const QString sameKeys = QStringLiteral(
        "The key sequence \"Ctrl+J\" is already assigned to the \"Holder\" action. Do you want to reassign it?");
    // A window shortcut works only while its own window is active, so two windows can use the same
    // keys without meeting.
    QTest::newRow("window shortcuts of two windows")
        << "other window" << Qt::WindowShortcut << keys("Ctrl+J") << QString();
    QTest::newRow("window shortcut of the same window")
        << "same window" << Qt::WindowShortcut << keys("Ctrl+J") << sameKeys;
    // An application shortcut works in every window of the application, so being in another window
    // does not keep it apart.
    QTest::newRow("application shortcut of another window")
        << "other window" << Qt::ApplicationShortcut << keys("Ctrl+J") << sameKeys;
    // The widget lies in the window where the other shortcut works, so with focus inside it both
    // would match.
    QTest::newRow("widget shortcut of the same window")
        << "same window" << Qt::WidgetWithChildrenShortcut << keys("Ctrl+J") << sameKeys;
    QTest::newRow("widget shortcut of another window")
        << "other window" << Qt::WidgetShortcut << keys("Ctrl+J") << QString();
    // Without a widget there is no window to tell it apart by, and it may still be added to this
    // one, so it counts as a conflict.
    QTest::newRow("an action added nowhere may go anywhere")
        << "nowhere" << Qt::WindowShortcut << keys("Ctrl+J") << sameKeys;
    // Sequences clash without being equal: after Ctrl+J it would be unclear whether to run Save or
    // to wait for Ctrl+X. The question names both sequences in this case.
    QTest::newRow("the beginning of a longer sequence")
        << "same window" << Qt::WindowShortcut << keys("Ctrl+J, Ctrl+X")
        << QStringLiteral("The key sequence \"Ctrl+J\" overlaps with \"Ctrl+J, Ctrl+X\", which is assigned to the "
                          "\"Holder\" action: one is the beginning of the other. Do you want to reassign it?");
}

void tst_VyShortcutsEditor::conflictsFollowTheShortcutContext()
{
    QFETCH(QString, where);
    QFETCH(Qt::ShortcutContext, context);
    QFETCH(QKeySequence, taken);
    QFETCH(QString, question);

    EditorWindow first;
    EditorWindow second;
    // Parented to the test object, which outlives the row, so it is deleted explicitly at the end.
    auto *holder = named(new QAction(QStringLiteral("Holder"), this), "holder", { taken });
    holder->setShortcutContext(context);
    if (where == QLatin1String("same window")) {
        // Adding the action to a menu of the window is what ties it to that window. In the
        // "nowhere" rows neither branch runs.
        first.menuBar()->actions().constFirst()->menu()->addAction(holder);
    } else if (where == QLatin1String("other window")) {
        second.menuBar()->actions().constFirst()->menu()->addAction(holder);
    }
    VyShortcutsEditor editor;
    // Both actions are added by hand because open() below collects only the first window and would
    // miss a holder that lives elsewhere.
    editor.addActions(QStringLiteral("First"), { first.save });
    editor.addActions(QStringLiteral("Second"), { holder });
    open(editor, &first);

    record(&editor, first.save, ShortcutColumn, keys("Ctrl+J"));
    if (question.isEmpty()) {
        QVERIFY(!conflictQuestion(&editor));
        QCOMPARE(shown(&editor, first.save, ShortcutColumn), QStringLiteral("Ctrl+J"));
    } else {
        QTRY_VERIFY(conflictQuestion(&editor));
        QCOMPARE(conflictQuestion(&editor)->text(), question);
        answer(&editor, false);
        QCOMPARE(shown(&editor, first.save, ShortcutColumn), QStringLiteral("Ctrl+S"));
    }
    // Holds for both outcomes: either there was no question, or it was declined, so the holder
    // never loses its keys.
    QCOMPARE(shown(&editor, holder, ShortcutColumn), taken.toString());
    delete holder;
}

// Shortcuts are stored under the object name of their action. Without one the cell shows the
// shortcut but refuses editing, and the reason appears in the tool tip and, on an attempt to edit,
// in the message.
void tst_VyShortcutsEditor::actionWithoutObjectNameCannotBeChanged()
{
    EditorWindow window;
    VyShortcutsEditor editor;
    open(editor, &window);
    const QString reason =
        QStringLiteral("This action has no object name: its shortcuts could not be stored, so they cannot be changed.");

    const QModelIndex cell = cellOf(&editor, window.unnamed, ShortcutColumn);
    QCOMPARE(cell.data().toString(), QStringLiteral("Ctrl+U"));
    QCOMPARE(cell.data(Qt::ToolTipRole).toString(), reason);
    QVERIFY(!(cell.flags() & Qt::ItemIsEditable));

    QTreeView *tree = treeOf(&editor);
    tree->setFocus();
    tree->setCurrentIndex(cell);
    // Return starts recording in an editable cell. Here no capture widget may open, and the
    // message has to explain why.
    QTest::keyClick(tree, Qt::Key_Return);
    QVERIFY(!tree->indexWidget(cell));
    QVERIFY(messageOf(&editor)->isVisible());
    QCOMPARE(messageOf(&editor)->text(), reason);

    editor.restoreDefaults();
    QVERIFY(editor.isDefault()); // its Ctrl+U is no default, and cannot become one
}

void tst_VyShortcutsEditor::restoreDefaultsForOneActionOrAll()
{
    EditorWindow window;
    window.open->setProperty("defaultShortcuts", QVariant::fromValue(keyList("Ctrl+Shift+O")));
    // An empty list is a default in its own right, meaning no shortcut; it is not the same as
    // having no default. Copy, which has Ctrl+C, is therefore away from its default.
    window.copy->setProperty("defaultShortcuts", QVariant::fromValue(QList<QKeySequence>()));
    VyShortcutsEditor editor;
    open(editor, &window);
    QVERIFY(!editor.isDefault());
    const QModelIndex openCell = cellOf(&editor, window.open, ShortcutColumn);
    QVERIFY(openCell.data(Qt::FontRole).value<QFont>().bold()); // not the default: stands out
    QVERIFY(!cellOf(&editor, window.save, ShortcutColumn).data(Qt::FontRole).value<QFont>().bold());

    // The context menu, from the keyboard, restores the current row only.
    QTreeView *tree = treeOf(&editor);
    tree->setFocus();
    tree->setCurrentIndex(openCell);
    // Queued before the event is sent, because a menu that runs its own event loop would block
    // sendEvent() until it closes. The timer then fires inside that loop and finds the open menu.
    QTimer::singleShot(0, this, [] {
        QMenu *menu = qobject_cast<QMenu *>(QApplication::activePopupWidget());
        QVERIFY(menu);
        // D is pressed as the mnemonic of the menu entry, so a changed entry text can break this
        // step.
        QTest::keyClick(menu, Qt::Key_D);
    });
    const QPoint cell = tree->visualRect(openCell).center();
    // Sent to the viewport, with the position in viewport coordinates, since that is where an item
    // view receives its context menu events.
    QContextMenuEvent menuKey(QContextMenuEvent::Keyboard, cell, tree->viewport()->mapToGlobal(cell));
    QCoreApplication::sendEvent(tree->viewport(), &menuKey);
    QTRY_COMPARE(shown(&editor, window.open, ShortcutColumn), QStringLiteral("Ctrl+Shift+O"));
    // Copy is not at its default either, but only the current row may be restored here.
    QCOMPARE(shown(&editor, window.copy, ShortcutColumn), QStringLiteral("Ctrl+C"));

    editor.restoreDefaults();
    QCOMPARE(shown(&editor, window.copy, ShortcutColumn), QString());
    QVERIFY(editor.isDefault());
    QCOMPARE(window.copy->shortcuts(), keyList("Ctrl+C")); // until committed
    editor.commit();
    QCOMPARE(window.copy->shortcuts(), QList<QKeySequence>());
    QCOMPARE(window.open->shortcuts(), keyList("Ctrl+Shift+O"));
}

// Plays two runs of a program: the first edits and saves, the second loads with new actions. Then
// it restores the defaults and checks that the stored entries disappear.
void tst_VyShortcutsEditor::saveStoresWhatDiffersAndASecondStartLoadsIt()
{
    {
        // The inner scope is the first run: its window and editor are destroyed before the file is
        // read and the second window is created.
        EditorWindow window;
        // Not at its default, but without an object name to store it under.
        window.unnamed->setProperty("defaultShortcuts", QVariant::fromValue(QList<QKeySequence>()));
        VyShortcutsEditor editor;
        open(editor, &window);
        record(&editor, window.save, ShortcutColumn, keys("Ctrl+Alt+S"));
        record(&editor, window.copy, ShortcutColumn, QKeySequence(Qt::Key_Backspace));
        QVERIFY(editor.save());
        QCOMPARE(window.save->shortcuts(), keyList("Ctrl+Alt+S; Ctrl+Shift+F12"));
    }
    const QByteArray stored = VyTestEnvironment::readFile(configFile());
    QVERIFY2(stored.contains("[Shortcuts]\n"), stored.constData());
    QVERIFY2(stored.contains("\nfile_save=Ctrl+Alt+S; Ctrl+Shift+F12\n"), stored.constData());
    // A cleared action needs a written value. Without an entry the next start would keep the
    // program's Ctrl+C, so the empty list is stored as "none".
    QVERIFY2(stored.contains("\nedit_copy=none\n"), stored.constData());
    // Open is at its default and the unnamed action has no key to be stored under, so neither may
    // appear in the file.
    QVERIFY2(!stored.contains("file_open") && !stored.contains("Ctrl+U"), stored.constData());

    // The next start: new actions with the program's own shortcuts, then the stored ones.
    EditorWindow window;
    // Works without an editor, so a program can load its shortcuts at start.
    VyShortcutsEditor::loadShortcuts(window.findChildren<QAction *>());
    QCOMPARE(window.save->shortcuts(), keyList("Ctrl+Alt+S; Ctrl+Shift+F12"));
    // Loading keeps the program's own shortcuts as the default before replacing them; otherwise
    // the stored ones could not be told from the defaults later.
    QCOMPARE(window.save->property("defaultShortcuts").value<QList<QKeySequence>>(), keyList("Ctrl+S; Ctrl+Shift+F12"));
    QCOMPARE(window.copy->shortcuts(), QList<QKeySequence>());
    QCOMPARE(window.open->shortcuts(), keyList("Ctrl+O"));

    // Back at the defaults, nothing is stored.
    VyShortcutsEditor editor;
    editor.addCollection(&window);
    editor.restoreDefaults();
    // Names the default group explicitly, the one the first save() wrote to, so the old entries
    // have to be removed from it.
    QVERIFY(editor.save(VyConfigGroup(VySharedConfig::openConfig(), QStringLiteral("Shortcuts"))));
    QCOMPARE(window.copy->shortcuts(), keyList("Ctrl+C"));
    const QByteArray restored = VyTestEnvironment::readFile(configFile());
    QVERIFY2(!restored.contains("file_save") && !restored.contains("edit_copy"), restored.constData());

    QTest::ignoreMessage(QtWarningMsg, "Not saving shortcuts to an invalid configuration group");
    // An invalid group makes save() return false, with the warning announced above.
    QVERIFY(!editor.save(VyConfigGroup()));
}

// Covers the text form of stored shortcuts. Entries that cannot be read are skipped, and only when
// nothing usable remains does the action keep its own shortcuts, with a warning.
void tst_VyShortcutsEditor::loadShortcutsReadsWhatItCan_data()
{
    QTest::addColumn<QString>("stored");
    QTest::addColumn<QString>("loaded"); // the shortcuts of Save afterwards
    QTest::addColumn<bool>("warns");

    QTest::newRow("two sequences") << QStringLiteral("Ctrl+1; Ctrl+2, Ctrl+3")
                                   << QStringLiteral("Ctrl+1; Ctrl+2, Ctrl+3") << false;
    QTest::newRow("none") << QStringLiteral("none") << QString() << false;
    // The semicolon is both a key and the separator. In "Ctrl+;; Alt+;" the first belongs to
    // Ctrl+;, the second separates, and the last belongs to Alt+;.
    QTest::newRow("a semicolon key") << QStringLiteral("Ctrl+;; Alt+;") << QStringLiteral("Ctrl+;; Alt+;") << false;
    // The second entry is unreadable and the third repeats the first, which leaves Ctrl+1. One
    // usable sequence is enough to avoid the warning.
    QTest::newRow("unreadable and repeated ones are left out")
        << QStringLiteral("Ctrl+1; Ctrl+Nonsense; Ctrl+1") << QStringLiteral("Ctrl+1") << false;
    QTest::newRow("nothing readable") << QStringLiteral("Ctrl+Nonsense; Shift+Bogus")
                                      << QStringLiteral("Ctrl+S; Ctrl+Shift+F12") << true;
    QTest::newRow("empty") << QString() << QStringLiteral("Ctrl+S; Ctrl+Shift+F12") << true;
    // A hand-edited or hostile value is read as far as a real one could go, no further.
    QTest::newRow("huge: the start only") << QStringLiteral("Ctrl+1; Ctrl+2; ")
            + QStringLiteral("Ctrl+Nonsense; ").repeated(100000) + QStringLiteral("Ctrl+3")
                                          << QStringLiteral("Ctrl+1; Ctrl+2") << false;
}

void tst_VyShortcutsEditor::loadShortcutsReadsWhatItCan()
{
    QFETCH(QString, stored);
    QFETCH(QString, loaded);
    QFETCH(bool, warns);

    // A group other than the default one, so the test also shows that the group argument is
    // respected.
    VyConfigGroup group(VySharedConfig::openConfig(), QStringLiteral("MyShortcuts"));
    group.writeEntry(QStringLiteral("file_save"), stored);
    EditorWindow window;
    if (warns) {
        QTest::ignoreMessage(QtWarningMsg,
                             qPrintable(QStringLiteral("Ignoring the stored shortcuts of \"file_save\" "
                                                       "- no key sequence in \"%1\"")
                                            .arg(stored)));
    }
    VyShortcutsEditor::loadShortcuts({ window.save, window.open }, group);
    QCOMPARE(QKeySequence::listToString(window.save->shortcuts()), loaded);
    // Open is passed in too but has no entry in the group, so it has to keep its own shortcut.
    QCOMPARE(window.open->shortcuts(), keyList("Ctrl+O"));
    group.deleteGroup();
}

// Searches by text and then by key, and checks that each mode has its own field and that the typed
// text survives the switch.
void tst_VyShortcutsEditor::searchFindsActionsByTextAndByKey()
{
    EditorWindow window;
    VyShortcutsEditor editor;
    open(editor, &window);
    auto *search = editor.findChild<QLineEdit *>(QStringLiteral("vy_shortcuts_search"));
    search->setFocus();
    QTest::keyClicks(search, QStringLiteral("sav"));
    QCOMPARE(shownActions(&editor), QStringList { QStringLiteral("Save") });
    QTest::keyClick(search, Qt::Key_Return); // on to the first match
    QCOMPARE(QApplication::focusWidget(), treeOf(&editor));
    QCOMPARE(treeOf(&editor)->currentIndex(), cellOf(&editor, window.save, 0));

    // Alt+K: "By Key"; the keys pressed then are looked for, not run.
    QSignalSpy modeChanged(&editor, &VyShortcutsEditor::searchModeChanged);
    // Sent to the editor and not to a field, so the mnemonic has to work wherever the focus is
    // inside it.
    QTest::keyClick(&editor, Qt::Key_K, Qt::AltModifier);
    QTRY_COMPARE(editor.searchMode(), VyShortcutsEditor::SearchByKey);
    QCOMPARE(modeChanged.count(), 1);
    auto *keySearch = editor.findChild<QLineEdit *>(QStringLiteral("vy_shortcuts_key_search"));
    QTRY_COMPARE(QApplication::focusWidget(), keySearch);
    // Ctrl+Shift+F12 is the alternate of Save, so a match shows that the second column is searched
    // as well.
    QTest::keySequence(keySearch, keys("Ctrl+Shift+F12"));
    QTRY_COMPARE(shownActions(&editor), QStringList { QStringLiteral("Save") });
    // The new keys replace the ones looked for before; they are not appended as a second key
    // combination.
    QTest::keySequence(keySearch, keys("Ctrl+K"));
    QTRY_COMPARE(shownActions(&editor), QStringList { QStringLiteral("Quick Search") });
    // Escape clears the searched keys instead of being looked for itself, so all seven actions of
    // the window show again.
    QTest::keyClick(keySearch, Qt::Key_Escape);
    QCOMPARE(shownActions(&editor).size(), 7);

    editor.setSearchMode(VyShortcutsEditor::SearchByText);
    QCOMPARE(shownActions(&editor), QStringList { QStringLiteral("Save") }); // the text is still typed
    QVERIFY(!editor.findChild<QCheckBox *>(QStringLiteral("vy_shortcuts_key_mode"))->isChecked());
}

// Open is left alone while Save gets a shortcut from the user. A change of the standard shortcuts
// must reach Open at once, but for Save it may change only the default.
void tst_VyShortcutsEditor::standardActionsFollowTheStandardShortcutsUnlessTheUserChose()
{
    QMainWindow window;
    QMenu *file = window.menuBar()->addMenu(QStringLiteral("&File"));
    QAction *openAction = VyStandardAction::open(nullptr, nullptr, &window);
    QAction *saveAction = VyStandardAction::save(nullptr, nullptr, &window);
    file->addActions({ openAction, saveAction });
    VyShortcutsEditor editor;
    open(editor, &window);
    // The standard shortcuts are shared by the whole process. The guard puts them back even when a
    // failing check returns from the test early.
    const auto restoreStandardShortcuts = qScopeGuard([] {
        for (auto id : { VyStandardShortcut::Open, VyStandardShortcut::Save }) {
            VyStandardShortcut::saveShortcut(id, VyStandardShortcut::hardcodedDefaultShortcut(id));
        }
    });

    record(&editor, saveAction, ShortcutColumn, keys("Ctrl+Alt+W"));
    editor.commit();
    VyStandardShortcut::saveShortcut(VyStandardShortcut::Open, keyList("Ctrl+Alt+O"));
    VyStandardShortcut::saveShortcut(VyStandardShortcut::Save, keyList("Ctrl+Alt+V"));
    QCOMPARE(openAction->shortcuts(), keyList("Ctrl+Alt+O"));
    QCOMPARE(shown(&editor, openAction, ShortcutColumn), QStringLiteral("Ctrl+Alt+O"));
    QCOMPARE(saveAction->shortcuts(), keyList("Ctrl+Alt+W"));
    // The user's Ctrl+Alt+W stays in effect while the recorded default moves on to the new
    // standard shortcut, which is what restoring brings back below.
    QCOMPARE(saveAction->property("defaultShortcuts").value<QList<QKeySequence>>(), keyList("Ctrl+Alt+V"));

    // Back at its default, it follows again.
    editor.restoreDefaults();
    editor.commit();
    QCOMPARE(saveAction->shortcuts(), keyList("Ctrl+Alt+V"));
    VyStandardShortcut::saveShortcut(VyStandardShortcut::Save, keyList("Ctrl+Alt+X"));
    // Once its shortcuts equal the default, Save no longer counts as chosen by the user and takes
    // the next change directly.
    QCOMPARE(saveAction->shortcuts(), keyList("Ctrl+Alt+X"));
}

void tst_VyShortcutsEditor::destroyedActionLeavesTheTree()
{
    EditorWindow window;
    VyShortcutsEditor editor;
    open(editor, &window);
    record(&editor, window.zoom, ShortcutColumn, keys("Ctrl+Alt+Z"));
    QVERIFY(editor.isModified());

    delete window.zoom;
    QTRY_VERIFY(!shownActions(&editor).contains(QStringLiteral("Zoom")));
    // The pending edit of Zoom was the only one, and it has to go together with its action.
    QVERIFY(!editor.isModified());
    // The window has seven actions, one of which was just deleted.
    QCOMPARE(editor.actions().size(), 6);
    // The address of the destroyed action may come back as a new one, which the editor does not know.
    editor.addActions(QStringLiteral("Later"), { named(new QAction(QStringLiteral("Zoom Again"), &window), "z", {}) });
    QVERIFY(shownActions(&editor).contains(QStringLiteral("Zoom Again")));
    // Storing goes through the remaining actions and must not touch the destroyed one.
    QVERIFY(editor.save());

    // The action whose cell records keys goes: the recording ends with it, the others still edit.
    QTreeView *tree = treeOf(&editor);
    const QModelIndex copyCell = cellOf(&editor, window.copy, ShortcutColumn);
    tree->setFocus();
    tree->setCurrentIndex(copyCell);
    QTest::keyClick(tree, Qt::Key_Return);
    QTRY_VERIFY(tree->indexWidget(copyCell));
    const QPointer<QWidget> capture = tree->indexWidget(copyCell);
    // One key combination of up to four, so the recording is still waiting for more when the
    // action is deleted.
    QTest::keyClick(capture, Qt::Key_J, Qt::ControlModifier);
    delete window.copy;
    QTRY_VERIFY(!capture);
    QVERIFY(!shownActions(&editor).contains(QStringLiteral("Copy")));
    // Recording in another cell shows that the editor is not left believing the interrupted
    // recording still runs.
    record(&editor, window.open, ShortcutColumn, keys("Ctrl+Alt+O"));
    QCOMPARE(shown(&editor, window.open, ShortcutColumn), QStringLiteral("Ctrl+Alt+O"));
}

// Slots connected to signals of the editor or of an action may delete the editor while it is still
// working. The QPointer shows when it is gone, and each part starts with a change that has more
// than one step.
void tst_VyShortcutsEditor::slotsDeletingTheEditorMidwayAreSafe()
{
    EditorWindow window;
    QPointer<VyShortcutsEditor> editor = new VyShortcutsEditor;
    open(*editor, &window);

    // A reassignment changes two rows: the editor goes at the first change.
    record(editor, window.save, ShortcutColumn, keys("Ctrl+O"));
    // Connected only after the keys were recorded, so the change that triggers the deletion is the
    // reassignment the user agrees to.
    connect(editor, &VyShortcutsEditor::shortcutsChanged, this, [&editor] { delete editor.data(); });
    QTRY_VERIFY(conflictQuestion(editor));
    QMessageBox *question = conflictQuestion(editor);
    QTest::mouseClick(question->buttons().constFirst(), Qt::LeftButton);
    // Confirms that the first button is the one that agrees. Without this a changed button order
    // would decline the question and the deletion would never be triggered.
    QCOMPARE(question->buttonRole(question->clickedButton()), QMessageBox::AcceptRole);
    QTRY_VERIFY(!editor);

    // Committing changes actions one by one: the editor goes at the first.
    editor = new VyShortcutsEditor;
    open(*editor, &window);
    record(editor, window.save, ShortcutColumn, keys("Ctrl+Alt+1"));
    record(editor, window.open, ShortcutColumn, keys("Ctrl+Alt+2"));
    // Both actions are connected, so the test does not depend on which one commit() changes first.
    // Should the second slot run as well, it deletes a null pointer, which does nothing.
    connect(window.save, &QAction::changed, this, [&editor] { delete editor.data(); });
    connect(window.open, &QAction::changed, this, [&editor] { delete editor.data(); });
    editor->commit();
    // Checked without a retry: the deletion happens inside commit(), which has to return without
    // using its members again.
    QVERIFY(!editor);
}

// Passes arguments the editor cannot use and expects a warning and an unchanged state each time.
void tst_VyShortcutsEditor::misuseIsRefusedWithAWarning()
{
    VyShortcutsEditor editor;
    QTest::ignoreMessage(QtWarningMsg, "VyShortcutsEditor::addCollection: no window");
    editor.addCollection(nullptr);
    QTest::ignoreMessage(QtWarningMsg, "VyShortcutsEditor::setSearchMode: no search mode 7");
    // The cast makes a value the enumeration does not name; the mode has to stay at SearchByText.
    editor.setSearchMode(VyShortcutsEditor::SearchMode(7));
    QCOMPARE(editor.searchMode(), VyShortcutsEditor::SearchByText);

    QAction textless;
    textless.setObjectName(QStringLiteral("tools_textless"));
    // A pattern, because the printed form of the action varies between runs.
    QTest::ignoreMessage(QtWarningMsg,
                         QRegularExpression(QStringLiteral("^Action QAction.* in group \"Tools\" has no text$")));
    editor.addActions(QStringLiteral("Tools"), { &textless, nullptr });
    QVERIFY(editor.actions().isEmpty());
    QCOMPARE(treeOf(&editor)->model()->rowCount(), 0); // no group without rows

    // An object name that cannot be a key of the configuration: the shortcuts are not stored, and save() says so.
    QAction odd(QStringLiteral("Odd"));
    odd.setObjectName(QStringLiteral("view=odd"));
    // An empty default makes Ctrl+Alt+D differ from it. Without that difference save() would have
    // nothing to write, and the unusable name would go unnoticed.
    odd.setProperty("defaultShortcuts", QVariant::fromValue(QList<QKeySequence>()));
    odd.setShortcut(keys("Ctrl+Alt+D"));
    editor.addActions(QStringLiteral("View"), { &odd });
    // Two warnings are expected: the first names the entry and the group that could not be
    // written, the second the action whose shortcuts are affected.
    QTest::ignoreMessage(QtWarningMsg,
                         "Not writing the entry \"view=odd\" of the group \"Shortcuts\" - the name cannot be stored");
    QTest::ignoreMessage(QtWarningMsg, "The shortcuts of \"view=odd\" cannot be stored under its object name");
    QVERIFY(!editor.save());
}

// Supplies main() with a QApplication, which the widgets in these tests need.
QTEST_MAIN(tst_VyShortcutsEditor)
#include "tst_vyshortcutseditor.moc"
