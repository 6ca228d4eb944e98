// SPDX-FileCopyrightText: 2026 The VyPrefPanes developers
// SPDX-License-Identifier: MIT

#pragma once

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QKeySequence>
#include <QLabel>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QTest>
#include <QToolBar>
#include <QTreeView>

// The columns of the shortcut editor's tree.
constexpr int ShortcutColumn = 1;
constexpr int AlternateColumn = 2;

inline QKeySequence keys(const char *text)
{
    return QKeySequence(QString::fromLatin1(text));
}

inline QList<QKeySequence> keyList(const char *text)
{
    return QKeySequence::listFromString(QString::fromLatin1(text));
}

inline QAction *named(QAction *action, const char *objectName, const QList<QKeySequence> &shortcuts)
{
    action->setObjectName(QLatin1String(objectName));
    action->setShortcuts(shortcuts);
    return action;
}

/**
 * \brief A window with the menus of a small editor: File (Open, Save with two shortcuts,
 * a separator, a disabled submenu), Edit (Copy, an action without object name, one
 * without text), a tool bar with an action of its own, and an action of the window itself.
 */
class EditorWindow : public QMainWindow
{
public:
    EditorWindow()
    {
        menuBar()->setNativeMenuBar(false);
        QMenu *file = menuBar()->addMenu(QStringLiteral("&File"));
        open =
            named(file->addAction(QStringLiteral("&Open...")), "file_open", { QKeySequence(QStringLiteral("Ctrl+O")) });
        save = named(file->addAction(QStringLiteral("&Save")), "file_save",
                     { QKeySequence(QStringLiteral("Ctrl+S")), QKeySequence(QStringLiteral("Ctrl+Shift+F12")) });
        file->addSeparator();
        QMenu *recent = file->addMenu(QStringLiteral("Open &Recent"));
        recent->setEnabled(false);
        recentEntry = named(recent->addAction(QStringLiteral("notes.txt")), "recent_notes", {});
        QMenu *edit = menuBar()->addMenu(QStringLiteral("&Edit"));
        copy = named(edit->addAction(QStringLiteral("&Copy")), "edit_copy", { QKeySequence(QStringLiteral("Ctrl+C")) });
        unnamed = edit->addAction(QStringLiteral("Unnamed"));
        unnamed->setShortcut(QKeySequence(QStringLiteral("Ctrl+U")));
        edit->addAction(QString());
        QToolBar *toolBar = addToolBar(QStringLiteral("Main"));
        toolBar->addAction(save);
        zoom = named(toolBar->addAction(QStringLiteral("Zoom")), "view_zoom", {});
        quickSearch = named(new QAction(QStringLiteral("Quick Search"), this), "quick_search",
                            { QKeySequence(QStringLiteral("Ctrl+K")) });
        addAction(quickSearch);
    }

    QAction *open;
    QAction *save;
    QAction *recentEntry;
    QAction *copy;
    QAction *unnamed;
    QAction *zoom;
    QAction *quickSearch;
};

inline QTreeView *treeOf(const QWidget *editor)
{
    return editor->findChild<QTreeView *>(QStringLiteral("vy_shortcuts_tree"));
}

inline QModelIndex cellOf(const QWidget *editor, const QAction *action, int column)
{
    const QAbstractItemModel *model = treeOf(editor)->model();
    for (int group = 0; group < model->rowCount(); ++group) {
        const QModelIndex groupIndex = model->index(group, 0);
        for (int row = 0; row < model->rowCount(groupIndex); ++row) {
            if (model->index(row, 0, groupIndex).data(Qt::UserRole).value<QAction *>() == action) {
                return model->index(row, column, groupIndex);
            }
        }
    }
    return QModelIndex();
}

/** What the tree shows in \a column for \a action; empty when the action is not shown. */
inline QString shown(const QWidget *editor, const QAction *action, int column)
{
    return cellOf(editor, action, column).data().toString();
}

/** The texts of the action rows the tree shows, in order. */
inline QStringList shownActions(const QWidget *editor)
{
    QStringList texts;
    const QAbstractItemModel *model = treeOf(editor)->model();
    for (int group = 0; group < model->rowCount(); ++group) {
        const QModelIndex groupIndex = model->index(group, 0);
        for (int row = 0; row < model->rowCount(groupIndex); ++row) {
            texts.append(model->index(row, 0, groupIndex).data().toString());
        }
    }
    return texts;
}

inline QLabel *messageOf(const QWidget *editor)
{
    return editor->findChild<QLabel *>(QStringLiteral("vy_shortcuts_message"));
}

inline QMessageBox *conflictQuestion(const QWidget *editor)
{
    return editor->findChild<QMessageBox *>(QStringLiteral("vy_shortcuts_conflict"));
}

/**
 * Edits the \a column cell of \a action as a user does: Return on the cell, then the key
 * combinations of \a keys; returns once the recording ended and was handed over.
 */
inline void record(QWidget *editor, const QAction *action, int column, const QKeySequence &keys)
{
    QTreeView *tree = treeOf(editor);
    const QModelIndex cell = cellOf(editor, action, column);
    QVERIFY(cell.isValid());
    tree->setFocus();
    tree->setCurrentIndex(cell);
    QTest::keyClick(tree, Qt::Key_Return);
    QTRY_VERIFY(tree->indexWidget(cell));
    QWidget *capture = tree->indexWidget(cell);
    QCOMPARE(QApplication::focusWidget(), capture);
    QTest::keySequence(capture, keys);
    QTRY_VERIFY(!tree->indexWidget(cell));
    QCoreApplication::processEvents(); // the recording is handed over from the event loop
}

/** Answers the open conflict question with its Reassign button, or with Cancel. */
inline void answer(QWidget *editor, bool reassign)
{
    QTRY_VERIFY(conflictQuestion(editor));
    QMessageBox *box = conflictQuestion(editor);
    QAbstractButton *button = nullptr;
    for (QAbstractButton *candidate : box->buttons()) {
        if (box->buttonRole(candidate) == (reassign ? QMessageBox::AcceptRole : QMessageBox::RejectRole)) {
            button = candidate;
        }
    }
    QVERIFY(button);
    QTest::mouseClick(button, Qt::LeftButton);
    QTRY_VERIFY(!conflictQuestion(editor));
    QCoreApplication::processEvents();
    // A window manager gives the editor's window back the focus; the offscreen platform does not.
    editor->window()->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(editor->window()));
}
