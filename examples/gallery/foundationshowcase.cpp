// SPDX-FileCopyrightText: 2026 The VyPrefPanes developers
// SPDX-License-Identifier: MIT

#include "languagescope.h"
#include "showcaserecorder.h"
#include "showcases.h"

#include <vyconfiggroup.h>
#include <vylocalizedstring.h>
#include <vyprefpanesversion.h>
#include <vysharedconfig.h>

#include <QDateTime>
#include <QFormLayout>
#include <QLabel>
#include <QMainWindow>

namespace
{
// Translates \a text of the library's domain into \a language, then restores the
// process's own language.
QString translatedInto(const char *language, const char *text)
{
    // The scope needs a name: an unnamed temporary would be destroyed at the end of this
    // statement, before the lookup. The text is resolved by toString() while the scope is alive,
    // and the language is restored once the result has been built.
    const LanguageScope scope({ QString::fromLatin1(language) });
    return vyi18nd("vyprefpanes5", text).toString();
}

// Counts the gallery's runs in its own settings file: a value read, then written back.
int countRun()
{
    VyConfigGroup group(VySharedConfig::openConfig(), QStringLiteral("Gallery"));
    // A missing entry counts as 0, so the first run gives 1.
    const int runs = group.readEntry(QStringLiteral("Runs"), 0) + 1;
    group.writeEntry(QStringLiteral("Runs"), runs);
    group.writeEntry(QStringLiteral("LastRun"), QDateTime::currentDateTime().toString(Qt::ISODate));
    // Writes the changed entries out now instead of leaving them pending.
    group.sync();
    return runs;
}
} // namespace

// Puts one result of each basic service into a form: version, settings, translation and
// accelerator removal. The values are computed while the form is built, so the page is a record of
// that moment and doesn't update.
void showFoundation(ShowcaseRecorder &recorder)
{
    auto *window = new QMainWindow;
    recorder.keep(window);
    window->setWindowTitle(QStringLiteral("VyPrefPanes %1").arg(VyPrefPanes::versionString()));

    auto *central = new QWidget(window);
    auto *form = new QFormLayout(central);
    form->addRow(QStringLiteral("Library version:"), new QLabel(VyPrefPanes::versionString(), central));
    // Opened with the same default arguments as in countRun(), so the path shown is that of the
    // file holding the counter.
    const QString settingsFile = VySharedConfig::openConfig()->filePath();
    form->addRow(QStringLiteral("Settings file:"), new QLabel(settingsFile, central));
    // The counter goes up as a side effect of building this row, once per call of
    // showFoundation().
    form->addRow(QStringLiteral("Gallery runs (read, incremented, written back):"),
                 new QLabel(QString::number(countRun()), central));
    form->addRow(QStringLiteral("\"Quit application\" in German:"),
                 new QLabel(translatedInto("de", "Quit application"), central));
    // The doubled ampersand makes the row label show a literal "&", whereas the value beside it
    // has its marker removed: "&Open..." becomes "Open...".
    form->addRow(QStringLiteral("\"&&Open...\" without its accelerator:"),
                 new QLabel(VyLocalizedString::removeAcceleratorMarker(vyi18nd("vyprefpanes5", "&Open...").toString()),
                            central));
    window->setCentralWidget(central);
    window->resize(640, 200);
    recorder.snapshot(window, QStringLiteral("foundation"));
}
