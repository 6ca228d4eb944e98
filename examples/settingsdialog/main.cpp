// SPDX-FileCopyrightText: 2026 The VyPrefPanes developers
// SPDX-License-Identifier: MIT

// A settings dialog whose page comes from a Designer form (editorpage.ui): the widgets
// named "vycfg_<Setting>" are bound to the settings of a skeleton by their names alone.
// Its texts, those of the form included, are translated in the application's own gettext
// domain (see CMakeLists.txt and po/de.po): start it with LANGUAGE=de.
#include "ui_editorpage.h"

#include <vyconfigdialog.h>
#include <vyconfigskeleton.h>
#include <vyi18n.h>
#include <vystandardaction.h>

#include <QApplication>
#include <QLabel>
#include <QMainWindow>
#include <QMenuBar>
#include <QTimer>

// The editor's settings, stored in group "Editor" of the application's settings file
// ("vyexample-settingsdialogrc" in the user's configuration folder).
class EditorSettings : public VyConfigSkeleton
{
public:
    EditorSettings()
    {
        setCurrentGroup(QStringLiteral("Editor"));
        addItemBool(QStringLiteral("Autosave"), autosave, false);
        VyConfigSkeletonIntItem *interval = addItemInt(QStringLiteral("AutosaveInterval"), autosaveInterval, 5);
        interval->setMinValue(1); // the spin box gets the bounds
        interval->setMaxValue(60);
        interval->setToolTip(vyi18n("Minutes between two automatic saves"));
        // A choice is stored by its name ("Spaces"); the page shows it as radio buttons.
        QList<VyConfigSkeletonChoiceItem::Choice> indentations;
        for (const QString &name : { QStringLiteral("Tabs"), QStringLiteral("Spaces") }) {
            VyConfigSkeletonChoiceItem::Choice choice;
            choice.name = name;
            indentations.append(choice);
        }
        addItemChoice(QStringLiteral("Indentation"), indentation, indentations, 1);
        VyConfigSkeletonIntItem *width = addItemInt(QStringLiteral("TabWidth"), tabWidth, 4);
        width->setMinValue(1);
        width->setMaxValue(16);
        addItemInt(QStringLiteral("Encoding"), encoding, 0); // the combo box's index
        addItemString(QStringLiteral("Author"), author);
    }

    bool autosave = false;
    int autosaveInterval = 5;
    int indentation = 1;
    int tabWidth = 4;
    int encoding = 0;
    QString author;
};

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("vyexample-settingsdialog"));
    QApplication::setApplicationDisplayName(vyi18n("Settings Dialog Example"));

    EditorSettings settings;
    QMainWindow window;
    auto *summary = new QLabel(&window);
    summary->setMargin(12);
    window.setCentralWidget(summary);
    const auto showSettings = [&settings, summary] {
        const QString autosave = settings.autosave
            ? vyi18np("Autosave every minute", "Autosave every %1 minutes", settings.autosaveInterval)
            : vyi18n("No autosave");
        // i18n: %1 is the autosave sentence, %2 "Tabs" or "Spaces", %3 the tab width, %4 the
        // number of the encoding, %5 the name of the author
        summary->setText(
            vyi18n("%1. Indentation: %2, tab width %3, encoding %4, author \"%5\".", autosave,
                   settings.indentation == 0 ? vyi18nc("indent with", "Tabs") : vyi18nc("indent with", "Spaces"),
                   settings.tabWidth, settings.encoding, settings.author));
    };
    showSettings();

    // One dialog at a time: showDialog() raises the open one, if any.
    const auto configure = [&window, &settings, summary, showSettings] {
        if (VyConfigDialog::showDialog(QStringLiteral("settings"))) {
            return;
        }
        auto *dialog = new VyConfigDialog(&window, QStringLiteral("settings"), &settings);
        auto *page = new QWidget;
        Ui::EditorPage form;
        form.setupUi(page);
        dialog->addPage(page, vyi18nc("@title:tab", "Editor"), QStringLiteral("accessories-text-editor"));
        dialog->setSearchEnabled(true); // type "tab" or "auto" to find a setting
        dialog->setAttribute(Qt::WA_DeleteOnClose);
        QObject::connect(dialog, &VyConfigDialog::settingsChanged, summary, showSettings);
        dialog->show();
    };
    QAction *preferences = VyStandardAction::preferences(nullptr, nullptr, &window);
    QObject::connect(preferences, &QAction::triggered, &window, configure);
    window.menuBar()
        ->addMenu(vyi18nc("@title:menu", "&File"))
        ->addAction(VyStandardAction::quit(&app, SLOT(quit()), &window));
    window.menuBar()->addMenu(vyi18nc("@title:menu", "&Settings"))->addAction(preferences);
    window.resize(640, 200);
    window.show();
    configure();

    if (QCoreApplication::arguments().contains(QStringLiteral("--quit-after-show"))) {
        QTimer::singleShot(0, &app, &QCoreApplication::quit);
    }
    return app.exec();
}
