// SPDX-FileCopyrightText: 2026 The VyPrefPanes developers
// SPDX-License-Identifier: MIT

#include "showcaserecorder.h"
#include "showcases.h"

#include <vyactionmenu.h>
#include <vycolorschememanager.h>

#include <QAbstractItemModel>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QListWidget>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QSlider>
#include <QStatusBar>
#include <QVBoxLayout>

namespace
{
// The schemes the library ships, as the build tree lays them out for the library to find.
const QString shippedSchemes = QStringLiteral(VY_BUILD_DATADIR "/color-schemes/");

// Builds a central widget whose controls sit in different states, so that one picture shows how a
// scheme colors each of them: alternating rows, a selected row, placeholder text, a default button
// and disabled controls. The widgets hang below the returned one, which belongs to the parent.
QWidget *createSampleWidgets(QWidget *parent)
{
    auto *central = new QWidget(parent);
    auto *layout = new QHBoxLayout(central);

    auto *list = new QListWidget(central);
    list->addItems({ QStringLiteral("Inbox"), QStringLiteral("Drafts"), QStringLiteral("Sent"),
                     QStringLiteral("Archive"), QStringLiteral("Trash") });
    list->setAlternatingRowColors(true);
    // Row 1, "Drafts", is selected so that the highlight colors appear in the list.
    list->setCurrentRow(1);
    layout->addWidget(list);

    auto *form = new QGroupBox(QStringLiteral("Message"), central);
    auto *formLayout = new QFormLayout(form);
    formLayout->addRow(QStringLiteral("To:"), new QLineEdit(QStringLiteral("crew@harbour.example"), form));
    auto *subject = new QLineEdit(form);
    // The field is left empty because Qt paints placeholder text in an empty line edit and hides
    // it once there is text.
    subject->setPlaceholderText(QStringLiteral("Subject"));
    formLayout->addRow(QStringLiteral("Subject:"), subject);
    auto *priority = new QComboBox(form);
    priority->addItems({ QStringLiteral("Normal"), QStringLiteral("High") });
    formLayout->addRow(QStringLiteral("Priority:"), priority);
    auto *volume = new QSlider(Qt::Horizontal, form);
    volume->setValue(60);
    formLayout->addRow(QStringLiteral("Volume:"), volume);
    auto *encrypt = new QCheckBox(QStringLiteral("Encrypt (no key available)"), form);
    encrypt->setEnabled(false);
    formLayout->addRow(encrypt);

    // Created without a parent; formLayout takes it over in addRow() below.
    auto *buttons = new QHBoxLayout;
    buttons->addStretch();
    auto *send = new QPushButton(QStringLiteral("Send"), form);
    send->setDefault(true);
    buttons->addWidget(send);
    buttons->addWidget(new QPushButton(QStringLiteral("Cancel"), form));
    auto *schedule = new QPushButton(QStringLiteral("Schedule"), form);
    schedule->setEnabled(false);
    buttons->addWidget(schedule);
    formLayout->addRow(buttons);
    // The stretch factor of 1, against 0 for the list, gives spare width to the form.
    layout->addWidget(form, 1);
    return central;
}

// One screenshot of the window per scheme shipped with the library.
void snapshotEachShippedScheme(ShowcaseRecorder &recorder, VyColorSchemeManager *manager, QMainWindow *window)
{
    const QAbstractItemModel *model = manager->model();
    // Row 0 is the entry for the default colors, not an installed scheme, so the loop starts at 1.
    for (int row = 1; row < model->rowCount(); ++row) {
        const QModelIndex index = model->index(row, 0);
        // Schemes found outside the build tree are skipped, so the set of pictures doesn't depend
        // on what the machine has installed. The prefix ends in a slash, which keeps a sibling
        // folder such as "color-schemes-extra" from matching.
        if (!index.data(Qt::UserRole).toString().startsWith(shippedSchemes)) {
            continue;
        }
        // Activation must precede the snapshot, and it stays in force afterwards: the last scheme
        // handled here is still active when the loop ends.
        manager->activateScheme(index);
        window->statusBar()->showMessage(QStringLiteral("Color scheme: %1").arg(index.data().toString()));
        // The lower-cased value becomes part of the picture's name: "Dark" would give
        // "colorschemes-dark".
        recorder.snapshot(window, QStringLiteral("colorschemes-") + index.data(Qt::UserRole + 1).toString().toLower());
    }
}
} // namespace

// Sets up a window with sample controls and a scheme menu, then either leaves it to the user or
// takes one picture per shipped scheme and one of the menu. Schemes change application-wide state,
// so the non-interactive path ends by putting back the palette and the scheme property.
void showColorSchemes(ShowcaseRecorder &recorder)
{
    // Both values are saved before the manager exists, because constructing it already restores
    // the scheme from the settings.
    const QPalette originalPalette = QApplication::palette();
    // If the property isn't set this is an invalid QVariant, and writing that back at the end
    // removes the dynamic property again.
    const QVariant originalScheme = qApp->property("VYRA_COLOR_SCHEME_PATH");

    auto *window = new QMainWindow;
    recorder.keep(window);
    window->setWindowTitle(QStringLiteral("Color schemes"));
    // Keeps the menu bar inside the window on platforms that would otherwise move it to a global
    // bar.
    window->menuBar()->setNativeMenuBar(false);
    auto *manager = new VyColorSchemeManager(window);
    // A showcase must not change the user's choice.
    manager->setAutosaveChanges(false);
    VyActionMenu *schemeMenu = manager->createSchemeSelectionMenu(window);
    QMenu *settings = window->menuBar()->addMenu(QStringLiteral("&Settings"));
    settings->addAction(schemeMenu);
    window->setCentralWidget(createSampleWidgets(window));
    window->resize(640, 300);

    // In interactive use the function returns before the clean-up at the end, so a scheme picked
    // by the user stays in effect and the window stays open.
    if (recorder.interactive()) {
        window->statusBar()->showMessage(QStringLiteral("Pick a scheme in Settings > Color Scheme"));
        recorder.snapshot(window, QStringLiteral("colorschemes"));
        return;
    }
    snapshotEachShippedScheme(recorder, manager, window);
    // popup() announces aboutToShow(), which paints the previews; show() alone would not.
    schemeMenu->menu()->popup(window->mapToGlobal(QPoint(0, 0)));
    recorder.snapshot(schemeMenu->menu(), QStringLiteral("colorschemes-menu"));
    schemeMenu->menu()->hide();
    window->hide();

    // The following showcases keep their usual look.
    qApp->setProperty("VYRA_COLOR_SCHEME_PATH", originalScheme);
    // Comes after the property is restored: setPalette() notifies widgets of the change, and code
    // reacting to it then finds the original scheme path.
    QApplication::setPalette(originalPalette);
}
