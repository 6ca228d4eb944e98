// SPDX-FileCopyrightText: 2026 The VyPrefPanes developers
// SPDX-License-Identifier: MIT

#include <VyPrefPanes/vystandardaction.h> // also reachable by library folder
#include <vyconfiggroup.h>
#include <vyi18n.h>
#include <vylocalizedstring.h>
#include <vyprefpanesversion.h>
#include <vysharedconfig.h>

#include <QAction>
#include <QApplication>
#include <QTextStream>

// Links both libraries, builds standard actions, reads back a value through the
// configuration store and prints the version: proof that headers, libraries and
// package files fit together.
int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    VyConfigGroup group(VySharedConfig::openConfig(QStringLiteral("consumerrc")), QStringLiteral("General"));
    group.writeEntry(QStringLiteral("Answer"), 42);
    const int answer = group.readEntry(QStringLiteral("Answer"), 0);
    const QString text = vyi18nd("vyprefpanes5", "Default").toString();
    const QAction *quit = VyStandardAction::quit(&app, SLOT(quit()), &app);
    // The template forms, whose run-time check calls into the library.
    const QAction *close =
        VyStandardAction::create(VyStandardAction::Close, &app, &QApplication::closeAllWindows, &app);
    const QAction *open = VyStandardAction::openRecent(
        &app, [](const QUrl &) {}, &app);
    if (!quit || quit->objectName() != QLatin1String("file_quit") || !close || !open) {
        return 1;
    }
    QTextStream(stdout) << "VyPrefPanes " << VyPrefPanes::versionString() << ' ' << answer << ' ' << text << '\n'
                        << vyi18n("Hello from the consumer") << '\n'
                        << vyi18np("One file", "%1 files", 1) << ' ' << vyi18np("One file", "%1 files", 3) << '\n';
    return answer == 42 && !text.isEmpty() ? 0 : 1;
}
