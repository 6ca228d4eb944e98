// SPDX-FileCopyrightText: 2026 The VyPrefPanes developers
// SPDX-License-Identifier: MIT

// A Color Scheme menu: every installed "*.colors" file with a preview; the scheme picked
// becomes the application palette, is saved and comes back at the next start.
#include <vyactionmenu.h>
#include <vycolorscheme.h>
#include <vycolorschememanager.h>
#include <vystandardaction.h>

#include <QAbstractItemModel>
#include <QApplication>
#include <QCheckBox>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QStatusBar>
#include <QTimer>

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("vyexample-colorschememenu"));
    QApplication::setApplicationDisplayName(QStringLiteral("Color Scheme Example"));

    QMainWindow window;
    auto *form = new QWidget(&window);
    auto *layout = new QFormLayout(form);
    layout->addRow(QStringLiteral("&Name:"), new QLineEdit(QStringLiteral("Text in a view"), form));
    layout->addRow(QString(), new QCheckBox(QStringLiteral("A check box"), form));
    auto *warning = new QLabel(QStringLiteral("A warning in the scheme's neutral text color"), form);
    layout->addRow(warning);
    window.setCentralWidget(form);

    // Restores the scheme saved in the settings ("UiSettings"/"ColorScheme") at once.
    auto *manager = new VyColorSchemeManager(&window);
    const auto showActiveScheme = [&window, manager, warning] {
        const QString id = manager->activeSchemeId();
        window.statusBar()->showMessage(QStringLiteral("%1 schemes installed; active: %2")
                                            .arg(manager->model()->rowCount() - 1)
                                            .arg(id.isEmpty() ? QStringLiteral("the default colors") : id));
        // Colors of the active scheme, for what the palette has no role for.
        QPalette palette = warning->palette();
        VyColorScheme::adjustForeground(palette, VyColorScheme::ForegroundNeutral, QPalette::WindowText,
                                        VyColorScheme::Window);
        warning->setPalette(palette);
    };
    showActiveScheme();

    VyActionMenu *schemes = manager->createSchemeSelectionMenu(&window);
    QObject::connect(schemes->menu(), &QMenu::triggered, &window, showActiveScheme);
    window.menuBar()->addMenu(QStringLiteral("&File"))->addAction(VyStandardAction::quit(&app, SLOT(quit()), &window));
    window.menuBar()->addMenu(QStringLiteral("&Settings"))->addAction(schemes);
    window.resize(520, 240);
    window.show();

    if (QCoreApplication::arguments().contains(QStringLiteral("--quit-after-show"))) {
        QTimer::singleShot(0, &app, &QCoreApplication::quit);
    }
    return app.exec();
}
