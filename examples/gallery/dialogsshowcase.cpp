// SPDX-FileCopyrightText: 2026 The VyPrefPanes developers
// SPDX-License-Identifier: MIT

#include "popupcomposer.h"
#include "showcaserecorder.h"
#include "showcases.h"

#include <vyaboutdata.h>
#include <vyaboutdialog.h>
#include <vyaboutvyradialog.h>
#include <vylanguagebutton.h>
#include <vylanguagedialog.h>
#include <vyreportbugdialog.h>
#include <vyshortcutsdialog.h>
#include <vyshortcutseditor.h>
#include <vystandardaction.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMainWindow>
#include <QMenuBar>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QToolBar>
#include <QTreeView>

#include <functional>

namespace VSA = VyStandardAction;

namespace
{
// An editor's window made of standard actions, with the dialogs' own commands in its menus.
QMainWindow *editorWindow()
{
    auto *window = new QMainWindow;
    window->setWindowTitle(QStringLiteral("Notes"));
    window->setCentralWidget(new QPlainTextEdit(window));
    window->menuBar()->setNativeMenuBar(false);
    QMenu *file = window->menuBar()->addMenu(QStringLiteral("&File"));
    file->addActions({ VSA::openNew(nullptr, nullptr, window), VSA::open(nullptr, nullptr, window),
                       VSA::save(nullptr, nullptr, window), VSA::saveAs(nullptr, nullptr, window),
                       VSA::print(nullptr, nullptr, window), VSA::close(nullptr, nullptr, window),
                       VSA::quit(nullptr, nullptr, window) });
    QMenu *edit = window->menuBar()->addMenu(QStringLiteral("&Edit"));
    edit->addActions({ VSA::undo(nullptr, nullptr, window), VSA::redo(nullptr, nullptr, window), VSA::cut(window),
                       VSA::copy(window), VSA::paste(window), VSA::selectAll(window),
                       VSA::find(nullptr, nullptr, window), VSA::replace(nullptr, nullptr, window) });
    QMenu *view = window->menuBar()->addMenu(QStringLiteral("&View"));
    view->addActions({ VSA::zoomIn(nullptr, nullptr, window), VSA::zoomOut(nullptr, nullptr, window),
                       VSA::fullScreen(nullptr, nullptr, window, window) });
    QMenu *settings = window->menuBar()->addMenu(QStringLiteral("&Settings"));
    settings->addActions({ VSA::keyBindings(window, window), VSA::switchApplicationLanguage(window) });
    QMenu *help = window->menuBar()->addMenu(QStringLiteral("&Help"));
    help->addActions({ VSA::reportBug(window), VSA::aboutApp(window), VSA::aboutVyra(window) });
    window->addToolBar(QStringLiteral("Main"))->addActions(file->actions().mid(0, 3));
    return window;
}

// Runs the event loop until \a done, for at most two seconds (a key sequence ends after one).
void waitUntil(const std::function<bool()> &done)
{
    QElapsedTimer clock;
    clock.start();
    while (!done() && clock.elapsed() < 2000) {
        QApplication::processEvents(QEventLoop::AllEvents, 20);
    }
}

// Presses and releases \a key with \a modifiers in \a widget.
void press(QWidget *widget, Qt::Key key, Qt::KeyboardModifiers modifiers)
{
    QKeyEvent down(QEvent::KeyPress, key, modifiers);
    QApplication::sendEvent(widget, &down);
    QKeyEvent up(QEvent::KeyRelease, key, modifiers);
    QApplication::sendEvent(widget, &up);
}

QModelIndex rowOf(QTreeView *tree, const QString &objectName, int column)
{
    const QAbstractItemModel *model = tree->model();
    for (int group = 0; group < model->rowCount(); ++group) {
        const QModelIndex groupIndex = model->index(group, 0);
        for (int row = 0; row < model->rowCount(groupIndex); ++row) {
            const auto *action = model->index(row, 0, groupIndex).data(Qt::UserRole).value<QAction *>();
            if (action && action->objectName() == objectName) {
                return model->index(row, column, groupIndex);
            }
        }
    }
    return QModelIndex();
}

// The shortcut dialog over the window: Ctrl+O pressed in the Shortcut cell of Save, and the
// question whether Open should give it up; then the search for the keys Ctrl+Z.
void snapshotShortcuts(ShowcaseRecorder &recorder, QMainWindow *window)
{
    auto *dialog = new VyShortcutsDialog(window);
    dialog->addCollection(window);
    dialog->resize(640, 520);
    if (recorder.interactive()) {
        recorder.snapshot(dialog, QStringLiteral("shortcuts-conflict"));
        return;
    }
    dialog->show();
    auto *tree = dialog->findChild<QTreeView *>(QStringLiteral("vy_shortcuts_tree"));
    const QModelIndex save = rowOf(tree, QStringLiteral("file_save"), 1);
    tree->setCurrentIndex(save);
    tree->edit(save);
    press(tree->indexWidget(save), Qt::Key_O, Qt::ControlModifier);
    waitUntil([dialog] { return dialog->findChild<QMessageBox *>() != nullptr; });
    auto *question = dialog->findChild<QMessageBox *>();
    if (question) {
        QApplication::processEvents();
        question->move(dialog->mapToGlobal(QPoint(100, 250)));
        QWidget *picture = composeWithPopups(dialog, { question });
        recorder.keep(picture);
        recorder.snapshot(picture, QStringLiteral("shortcuts-conflict"));
        picture->hide();
        question->reject();
    }

    dialog->editor()->setSearchMode(VyShortcutsEditor::SearchByKey);
    auto *keySearch = dialog->findChild<QLineEdit *>(QStringLiteral("vy_shortcuts_key_search"));
    press(keySearch, Qt::Key_Z, Qt::ControlModifier);
    waitUntil([tree] { return tree->model()->rowCount() == 1; });
    recorder.snapshot(dialog, QStringLiteral("shortcuts-search-by-key"));
    dialog->reject();
}

void snapshotLanguageDialog(ShowcaseRecorder &recorder, QMainWindow *window)
{
    auto *dialog = new VyLanguageDialog(window);
    dialog->resize(460, 260);
    // What a user chooses: German, and English for what German lacks (nothing is stored).
    dialog->findChild<VyLanguageButton *>(QStringLiteral("vy_language_primary"))->setCurrentItem(QStringLiteral("de"));
    dialog->findChild<QPushButton *>(QStringLiteral("vy_language_add"))->click();
    recorder.snapshot(dialog, QStringLiteral("language-dialog"));
    if (!recorder.interactive()) {
        dialog->reject();
    }
}

VyAboutData notesAboutData()
{
    VyAboutData about(QStringLiteral("vygallery"), QStringLiteral("Notes"), QStringLiteral("2.4.1"));
    about.setShortDescription(QStringLiteral("Notes for the VyPrefPanes gallery"))
        .setCopyrightStatement(QStringLiteral("© 2026 The VyPrefPanes developers"))
        .setHomepage(QStringLiteral("https://notes.example.org"))
        .setBugAddress(QStringLiteral("bugs@notes.example.org"))
        .setProgramIconName(QStringLiteral("accessories-text-editor"))
        .setLicense(QStringLiteral("GPL-3.0-or-later"))
        .addAuthor(QStringLiteral("Ada Quill"), QStringLiteral("Maintainer"), QStringLiteral("ada@notes.example.org"))
        .addAuthor(QStringLiteral("Ben Ink"), QStringLiteral("Spell checking"), QString(),
                   QStringLiteral("https://ink.example.org"))
        .addCredit(QStringLiteral("Cleo Margin"), QStringLiteral("Icons and the first translations"));
    return about;
}

void snapshotAboutDialogs(ShowcaseRecorder &recorder, QMainWindow *window)
{
    auto *about = new VyAboutDialog(notesAboutData(), window);
    auto *tabs = about->findChild<QTabWidget *>(QStringLiteral("vy_about_tabs"));
    const char *const names[] = { "about-dialog", "about-dialog-authors", "about-dialog-credits",
                                  "about-dialog-license" };
    for (int tab = 0; tab < tabs->count() && tab < 4; ++tab) {
        tabs->setCurrentIndex(tab);
        recorder.snapshot(about, QString::fromLatin1(names[tab]));
        if (recorder.interactive()) {
            break;
        }
    }
    auto *bug = new VyReportBugDialog(notesAboutData(), window);
    recorder.snapshot(bug, QStringLiteral("report-bug"));
    auto *vyra = new VyAboutVyraDialog(window);
    recorder.snapshot(vyra, QStringLiteral("about-vyra"));
    if (!recorder.interactive()) {
        for (QDialog *dialog :
             { static_cast<QDialog *>(about), static_cast<QDialog *>(bug), static_cast<QDialog *>(vyra) }) {
            dialog->reject();
        }
    }
}
} // namespace

void showDialogs(ShowcaseRecorder &recorder)
{
    QMainWindow *window = editorWindow();
    recorder.keep(window);
    window->resize(640, 420);
    snapshotShortcuts(recorder, window);
    snapshotLanguageDialog(recorder, window);
    snapshotAboutDialogs(recorder, window);
}
