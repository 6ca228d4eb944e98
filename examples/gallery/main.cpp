// SPDX-FileCopyrightText: 2026 The VyPrefPanes developers
// SPDX-License-Identifier: MIT

#include "showcaserecorder.h"
#include "showcases.h"

#include <QApplication>
#include <QIcon>
#include <QTextStream>

namespace
{
QtMessageHandler previousHandler = nullptr;

// The offscreen platform warns about every window feature it lacks (raise, keyboard
// grabs...); those lines say nothing about the library, so the gallery drops them.
void dropOffscreenPluginNoise(QtMsgType type, const QMessageLogContext &context, const QString &message)
{
    if (message.startsWith(QLatin1String("This plugin does not support"))) {
        return;
    }
    previousHandler(type, context, message);
}

// Icons come from the session's icon theme. Offscreen Qt reads no desktop settings at
// all, and a bare X server without a desktop names no theme but the plain "hicolor", which
// holds hardly any action icons: then an installed generic theme fills the gaps. An
// application does the same; the library itself never changes the icon theme.
void useGenericIconThemeWhereTheSessionHasNone()
{
    const QString generic = QStringLiteral("Adwaita");
    if (QIcon::themeName().isEmpty()) {
        QIcon::setThemeSearchPaths(QIcon::themeSearchPaths() << QStringLiteral("/usr/share/icons"));
        QIcon::setThemeName(generic);
    } else if (QIcon::themeName() == QLatin1String("hicolor")) {
        QIcon::setFallbackThemeName(generic);
    }
}

bool hasDisplay()
{
    return !qEnvironmentVariableIsEmpty("DISPLAY") || !qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY");
}
} // namespace

int main(int argc, char **argv)
{
    const bool interactive = hasDisplay() && qEnvironmentVariable("QT_QPA_PLATFORM") != QLatin1String("offscreen");
    if (!interactive) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
        previousHandler = qInstallMessageHandler(dropOffscreenPluginNoise);
    }
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("vygallery"));
    QApplication::setApplicationDisplayName(QStringLiteral("VyPrefPanes Gallery"));
    useGenericIconThemeWhereTheSessionHasNone();

    ShowcaseRecorder recorder(interactive, QStringLiteral(VY_GALLERY_OUTPUT_DIR));
    showFoundation(recorder);
    showStandardActions(recorder);
    showColorSchemes(recorder);
    showSettings(recorder);
    showMenus(recorder);
    showEncodings(recorder);
    showLanguagesAndTips(recorder);
    showCommandBar(recorder);
    showDialogs(recorder);

    if (interactive) {
        return app.exec();
    }
    QTextStream out(stdout);
    for (const QString &path : recorder.writtenFiles()) {
        out << path << '\n';
    }
    return 0;
}
