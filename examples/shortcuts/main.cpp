// SPDX-FileCopyrightText: 2026 The VyPrefPanes developers
// SPDX-License-Identifier: MIT

// An editor whose standard commands bring their dialogs: Configure Keyboard Shortcuts
// (stored, and given back to the actions at the next start), Configure Language (applied at
// the next start), Report Bug, About and About Vyra, without a slot of the application's.
#include <vyaboutdata.h>
#include <vylanguagedialog.h>
#include <vyshortcutseditor.h>
#include <vystandardaction.h>

#include <QAction>
#include <QApplication>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QStatusBar>
#include <QTimer>
#include <QToolBar>

namespace VSA = VyStandardAction;

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    VyAboutData about(QStringLiteral("vyexample-shortcuts"), QStringLiteral("Shortcuts Example"),
                      QStringLiteral("1.0"));
    about.setShortDescription(QStringLiteral("A text editor whose commands bring their dialogs"))
        .setCopyrightStatement(QStringLiteral("© 2026 The VyPrefPanes developers"))
        .setLicense(QStringLiteral("MIT"))
        .setHomepage(QStringLiteral("https://example.org/shortcuts"))
        .setBugAddress(QStringLiteral("bugs@example.org"))
        .addAuthor(QStringLiteral("The VyPrefPanes developers"), QStringLiteral("Example"));
    VyAboutData::setApplicationData(about);
    // The language chosen in Configure Language, before the first text is translated.
    VyLanguageDialog::applyStoredLanguages();

    QMainWindow window;
    auto *editor = new QPlainTextEdit(&window);
    window.setCentralWidget(editor);

    QMenu *file = window.menuBar()->addMenu(QStringLiteral("&File"));
    file->addAction(VSA::openNew(editor, &QPlainTextEdit::clear, &window));
    file->addSeparator();
    file->addAction(VSA::quit(&app, &QApplication::quit, &window));
    QMenu *edit = window.menuBar()->addMenu(QStringLiteral("&Edit"));
    edit->addActions({ VSA::undo(editor, &QPlainTextEdit::undo, &window),
                       VSA::redo(editor, &QPlainTextEdit::redo, &window), VSA::cut(&window), VSA::copy(&window),
                       VSA::paste(&window), VSA::selectAll(&window) });
    // An action of the application's own: an object name is all it needs to be configurable.
    QMenu *tools = window.menuBar()->addMenu(QStringLiteral("&Tools"));
    QAction *wordCount = tools->addAction(QStringLiteral("&Count Words"));
    wordCount->setObjectName(QStringLiteral("tools_count_words"));
    wordCount->setShortcut(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_C));
    QObject::connect(wordCount, &QAction::triggered, &window, [&window, editor] {
        const int words = editor->toPlainText().split(QLatin1Char(' '), Qt::SkipEmptyParts).size();
        window.statusBar()->showMessage(QStringLiteral("%1 words").arg(words));
    });

    // The commands that open the library's dialogs take no slot.
    QMenu *settings = window.menuBar()->addMenu(QStringLiteral("&Settings"));
    settings->addActions({ VSA::keyBindings(&window, &window), VSA::switchApplicationLanguage(&window) });
    QMenu *help = window.menuBar()->addMenu(QStringLiteral("&Help"));
    help->addActions({ VSA::reportBug(&window), VSA::aboutApp(&window), VSA::aboutVyra(&window) });
    window.addToolBar(QStringLiteral("Main"))->addActions(file->actions().mid(0, 1) + edit->actions().mid(0, 2));

    // What the user chose in Configure Keyboard Shortcuts at an earlier start.
    VyShortcutsEditor::loadShortcuts(window.findChildren<QAction *>());

    window.resize(640, 400);
    window.show();
    if (QCoreApplication::arguments().contains(QStringLiteral("--quit-after-show"))) {
        QTimer::singleShot(0, &app, &QCoreApplication::quit);
    }
    return app.exec();
}
