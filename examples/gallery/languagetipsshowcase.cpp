// SPDX-FileCopyrightText: 2026 The VyPrefPanes developers
// SPDX-License-Identifier: MIT

#include "languagescope.h"
#include "menuhelpers.h"
#include "popupcomposer.h"
#include "showcaserecorder.h"
#include "showcases.h"

#include <vylanguagebutton.h>
#include <vytipdatabase.h>
#include <vytipdialog.h>

#include <QHBoxLayout>
#include <QLabel>
#include <QLocale>
#include <QMainWindow>
#include <QMenu>
#include <QPushButton>
#include <QTextBrowser>

namespace
{
// The gallery's own tips file is found like an installed application's: through the data
// folders (the library's language entries are found in its own prefix).
void addDataFolders()
{
    QByteArray folders = qgetenv("XDG_DATA_DIRS");
    if (folders.isEmpty()) {
        folders = "/usr/local/share:/usr/share";
    }
    qputenv("XDG_DATA_DIRS", QByteArray(VY_GALLERY_TIPS_DATA_DIR ":") + folders);
}

// The language button open, with the names of the shipped languages in German.
void snapshotLanguageButton(ShowcaseRecorder &recorder)
{
    // The names come from the entry files in the user's languages, as desktop entries do.
    auto *window = new QWidget;
    recorder.keep(window);
    window->setWindowTitle(QStringLiteral("Sprache"));
    auto *layout = new QHBoxLayout(window);
    layout->addWidget(new QLabel(QStringLiteral("Sprache der Oberfläche:"), window));
    VyLanguageButton *button;
    {
        const QLocale previous;
        const LanguageScope german({ QStringLiteral("de") });
        QLocale::setDefault(QLocale(QStringLiteral("de_DE")));
        button = new VyLanguageButton(window);
        button->setLocale(QStringLiteral("de"));
        button->loadAllLanguages();
        QLocale::setDefault(previous);
    }
    layout->addWidget(button);
    window->resize(360, 60);
    if (recorder.interactive()) {
        recorder.snapshot(window, QStringLiteral("language-button"));
        return;
    }
    window->show();
    QMenu *menu = button->findChild<QPushButton *>()->menu();
    menu->popup(menuPositionBelow(button, button->rect(), menu));
    QWidget *picture = composeWithPopups(window, { menu });
    recorder.keep(picture);
    recorder.snapshot(picture, QStringLiteral("language-button"));
    picture->hide();
    menu->hide();
    window->hide();
}

// Moves the dialog on to the tip starting with \a text: the first tip shown is random.
void showTipStartingWith(VyTipDialog *dialog, const QString &text)
{
    QPushButton *next = nullptr;
    const QList<QPushButton *> buttons = dialog->findChildren<QPushButton *>();
    for (QPushButton *candidate : buttons) {
        if (candidate->text() == QLatin1String("&Next")) {
            next = candidate;
        }
    }
    const QTextBrowser *view = dialog->findChild<QTextBrowser *>();
    for (int i = 0; next && i < 8 && !view->toPlainText().trimmed().startsWith(text); ++i) {
        next->click();
    }
}

void snapshotTipDialogs(ShowcaseRecorder &recorder)
{
    // Built directly: the static functions would consult the gallery's start-up setting.
    auto *alone = new VyTipDialog(new VyTipDatabase(QStringLiteral("vygallery/tips")), nullptr);
    recorder.keep(alone);
    showTipStartingWith(alone, QStringLiteral("The Encoding menu"));
    recorder.snapshot(alone, QStringLiteral("tips-dialog"));

    auto *window = new QMainWindow;
    recorder.keep(window);
    window->setWindowTitle(QStringLiteral("Gallery"));
    window->resize(640, 420);
    auto *dialog = new VyTipDialog(new VyTipDatabase(QStringLiteral("vygallery/tips")), window);
    showTipStartingWith(dialog, QStringLiteral("Color schemes"));
    recorder.snapshot(dialog, QStringLiteral("tips-dialog-parent"));
    if (!recorder.interactive()) {
        alone->hide();
        dialog->hide();
    }
}
} // namespace

void showLanguagesAndTips(ShowcaseRecorder &recorder)
{
    addDataFolders();
    snapshotLanguageButton(recorder);
    snapshotTipDialogs(recorder);
}
