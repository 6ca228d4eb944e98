// SPDX-FileCopyrightText: 2026 The VyPrefPanes developers
// SPDX-License-Identifier: MIT

#include "popupcomposer.h"
#include "showcaserecorder.h"
#include "showcases.h"

#include <vycodecaction.h>
#include <vyencodingprober.h>

#include <QFormLayout>
#include <QLabel>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QTemporaryDir>
#include <QTextCodec>
#include <QVBoxLayout>

namespace
{
// The sample text is stored in windows-1251 in a temporary file, read back as raw bytes and fed to
// a prober; the codec found is set on the encoding menu and used to decode the text again. The
// literal itself is UTF-8, which writeLetter() relies on when it converts it. Keep to characters
// that windows-1251 contains, since others would be replaced during the conversion, and keep
// enough prose for the prober to judge by.
const char letter[] = "Дорогая Марина!\n\n"
                      "Пишу тебе из деревни. Утром шёл дождь, а после обеда выглянуло солнце, "
                      "и мы с детьми пошли в лес за грибами. Вечером бабушка испекла пирог с "
                      "капустой, и все соседи пришли на чай.\n\n"
                      "Обнимаю, твоя сестра Оля.\n";

// The script submenu that offers \a encoding: found by its entries, so the showcase works
// in every language of the menu's titles.
QAction *scriptOffering(VyCodecAction *action, const QString &encoding)
{
    const QList<QAction *> actions = action->actions();
    for (QAction *candidate : actions) {
        if (!candidate->menu()) {
            continue;
        }
        const QList<QAction *> entries = candidate->menu()->actions();
        for (const QAction *entry : entries) {
            if (entry->text() == encoding) {
                return candidate;
            }
        }
    }
    return nullptr;
}

// The encoding menu open on its Cyrillic submenu, Autodetect at the top.
void snapshotCyrillicSubmenu(ShowcaseRecorder &recorder, QMainWindow *window, VyCodecAction *encoding)
{
    QMenu *menu = encoding->menu();
    menu->popup(window->mapToGlobal(QPoint(0, window->menuBar()->height())));
    QAction *cyrillic = scriptOffering(encoding, QStringLiteral("KOI8-R"));
    menu->setActiveAction(cyrillic);
    QMenu *submenu = cyrillic->menu();
    const QRect entry = menu->actionGeometry(cyrillic);
    submenu->popup(menu->mapToGlobal(QPoint(entry.right(), entry.top())));
    submenu->setActiveAction(submenu->actions().constFirst());

    QWidget *picture = composeWithPopups(window, { menu, submenu });
    recorder.keep(picture);
    recorder.snapshot(picture, QStringLiteral("encodings-menu-cyrillic"));
    picture->hide();
    submenu->hide();
    menu->hide();
}

// Writes a letter in windows-1251, as an old mail program would have saved it.
QByteArray writeLetter(const QString &path)
{
    // Each Cyrillic letter takes one byte in windows-1251, against two in UTF-8.
    const QByteArray bytes = QTextCodec::codecForName("windows-1251")->fromUnicode(QString::fromUtf8(letter));
    // The file is closed when this object goes out of scope, so the data is flushed before the
    // caller opens the same path for reading.
    QFile file(path);
    if (file.open(QIODevice::WriteOnly)) {
        file.write(bytes);
    }
    return bytes;
}

// Read-only, as the views compare two decodings of the same bytes and aren't meant for editing.
QPlainTextEdit *textView(const QString &text, QWidget *parent)
{
    auto *view = new QPlainTextEdit(text, parent);
    view->setReadOnly(true);
    return view;
}

// A file in windows-1251 read back: as Latin-1 it is noise, detected it reads right.
void snapshotDetectedFile(ShowcaseRecorder &recorder, QMainWindow *window, VyCodecAction *encoding)
{
    // The folder and the letter are deleted when this function returns; what is shown afterwards
    // comes from the bytes already in memory.
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("letter.txt"));
    writeLetter(path);

    QFile file(path);
    // If the file can't be opened the array is empty and the page reports 0 bytes.
    const QByteArray bytes = file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    VyEncodingProber prober(VyEncodingProber::Universal);
    prober.feed(bytes);
    // codecForName() returns null for a name Qt doesn't know; the second text view then stays
    // empty.
    QTextCodec *detected = QTextCodec::codecForName(prober.encoding());
    encoding->setCurrentCodec(detected);

    auto *central = new QWidget(window);
    auto *layout = new QVBoxLayout(central);
    auto *facts = new QFormLayout;
    facts->addRow(QStringLiteral("File:"),
                  new QLabel(QStringLiteral("letter.txt (%1 bytes)").arg(bytes.size()), central));
    // The confidence is printed with two decimals, so 0.987 reads "0.99".
    facts->addRow(QStringLiteral("Detected:"),
                  new QLabel(QStringLiteral("%1, confidence %2")
                                 .arg(QString::fromLatin1(prober.encoding()))
                                 .arg(double(prober.confidence()), 0, 'f', 2),
                             central));
    // Read after setCurrentCodec(), so the row shows what the menu itself now reports as its
    // codec.
    facts->addRow(QStringLiteral("Encoding menu:"), new QLabel(encoding->currentCodecName(), central));
    layout->addLayout(facts);
    layout->addWidget(new QLabel(QStringLiteral("Read as ISO-8859-1:"), central));
    // ISO-8859-1 has a character for each byte value, so the wrong decoding yields odd text, not
    // an error: byte 0xC4, "Д" in windows-1251, comes out as "Ä".
    layout->addWidget(textView(QTextCodec::codecForName("ISO-8859-1")->toUnicode(bytes), central));
    layout->addWidget(new QLabel(QStringLiteral("Read as detected:"), central));
    layout->addWidget(textView(detected ? detected->toUnicode(bytes) : QString(), central));
    // Replaces the previous central widget, which QMainWindow deletes.
    window->setCentralWidget(central);
    window->resize(620, 460);
    recorder.snapshot(window, QStringLiteral("encodings-detected"));
}
} // namespace

// Shows the detection page first and then, unless the gallery is interactive, opens the menu over
// it for a second picture. In interactive use the window stays open and the menu is left to the
// user.
void showEncodings(ShowcaseRecorder &recorder)
{
    auto *window = new QMainWindow;
    recorder.keep(window);
    window->setWindowTitle(QStringLiteral("Encodings"));
    window->menuBar()->setNativeMenuBar(false);
    auto *encoding = new VyCodecAction(QStringLiteral("&Encoding"), window, true);
    window->menuBar()->addMenu(QStringLiteral("&File"));
    window->menuBar()->addAction(encoding);
    window->setCentralWidget(new QWidget(window));
    window->resize(620, 460);
    // Shown before any menu opens, since the popup positions are computed from the window's place
    // on the screen.
    window->show();

    snapshotDetectedFile(recorder, window, encoding);
    if (!recorder.interactive()) {
        snapshotCyrillicSubmenu(recorder, window, encoding);
        window->hide();
    }
}
