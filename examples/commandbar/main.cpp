// SPDX-FileCopyrightText: 2026 The VyPrefPanes developers
// SPDX-License-Identifier: MIT

// The command bar: Ctrl+Alt+I opens a searchable list of every command of the menus, and
// of every setting of the settings dialog. Type part of a name, initials ("sa" for Save As)
// or words in any order ("tab width"), then Enter.
#include <vycommandbar.h>
#include <vyconfigdialog.h>
#include <vyconfigskeleton.h>
#include <vystandardaction.h>

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QFormLayout>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QSpinBox>
#include <QTimer>

// Two settings of the editor, in "vyexample-commandbarrc".
class EditorSettings : public VyConfigSkeleton
{
public:
    EditorSettings()
    {
        setCurrentGroup(QStringLiteral("Editor"));
        addItemInt(QStringLiteral("TabWidth"), tabWidth, 4)->setToolTip(QStringLiteral("Columns per tab stop"));
        addItemBool(QStringLiteral("Autosave"), autosave, false);
    }

    int tabWidth = 4;
    bool autosave = false;
};

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("vyexample-commandbar"));
    QApplication::setApplicationDisplayName(QStringLiteral("Command Bar Example"));

    EditorSettings settings; // outlives the window and its settings dialog
    QMainWindow window;
    auto *editor = new QPlainTextEdit(QStringLiteral("Press Ctrl+Alt+I and type \"zoom\" or \"tab width\"."), &window);
    window.setCentralWidget(editor);

    QMenu *file = window.menuBar()->addMenu(QStringLiteral("&File"));
    file->addActions(
        { VyStandardAction::openNew(nullptr, nullptr, &window), VyStandardAction::open(nullptr, nullptr, &window),
          VyStandardAction::save(nullptr, nullptr, &window), VyStandardAction::saveAs(nullptr, nullptr, &window) });
    QMenu *exportMenu = file->addMenu(QStringLiteral("E&xport")); // submenus open inside the bar
    exportMenu->addActions(
        { new QAction(QStringLiteral("As &PDF..."), &window), new QAction(QStringLiteral("As &Image..."), &window) });
    file->addAction(VyStandardAction::quit(&app, SLOT(quit()), &window));
    QMenu *view = window.menuBar()->addMenu(QStringLiteral("&View"));
    view->addActions({ VyStandardAction::zoomIn(editor, SLOT(zoomIn()), &window),
                       VyStandardAction::zoomOut(editor, SLOT(zoomOut()), &window),
                       VyStandardAction::fullScreen(nullptr, nullptr, &window, &window) });

    // The settings dialog, not shown yet: each of its settings is a command that opens it there.
    auto *dialog = new VyConfigDialog(&window, QStringLiteral("settings"), &settings);
    auto *page = new QWidget;
    auto *form = new QFormLayout(page);
    auto *tabWidth = new QSpinBox(page);
    tabWidth->setObjectName(QStringLiteral("vycfg_TabWidth"));
    form->addRow(QStringLiteral("Tab &width:"), tabWidth);
    auto *autosave = new QCheckBox(QStringLiteral("Save documents &automatically"), page);
    autosave->setObjectName(QStringLiteral("vycfg_Autosave"));
    form->addRow(autosave);
    dialog->addPage(page, QStringLiteral("Editor"), QStringLiteral("accessories-text-editor"));
    dialog->setSearchEnabled(true);
    QAction *preferences = VyStandardAction::preferences(dialog, &QWidget::show, &window);
    window.menuBar()->addMenu(QStringLiteral("&Settings"))->addAction(preferences);

    // The bar borrows the actions: they belong to the window or the dialog and outlive the bar.
    auto *bar = new VyCommandBar(&window);
    auto *findAction = new QAction(QStringLiteral("&Find Action..."), &window);
    findAction->setShortcut(QKeySequence(Qt::CTRL | Qt::ALT | Qt::Key_I));
    QObject::connect(findAction, &QAction::triggered, bar, [&window, bar, dialog] {
        QVector<VyCommandBar::ActionGroup> groups;
        for (QAction *entry : window.menuBar()->actions()) {
            if (QMenu *menu = entry->menu()) {
                groups.append({ menu->title(), menu->actions() });
            }
        }
        groups.append({ QStringLiteral("Settings"), dialog->settingActions() }); // up to date at every opening
        bar->setActions(groups); // fills the bar and opens it over the central widget
    });
    window.menuBar()->addMenu(QStringLiteral("&Help"))->addAction(findAction);
    window.resize(760, 480);
    window.show();

    if (QCoreApplication::arguments().contains(QStringLiteral("--quit-after-show"))) {
        QTimer::singleShot(0, &app, &QCoreApplication::quit);
    }
    return app.exec();
}
