#include "showcaserecorder.h"
#include "showcases.h"

#include <QApplication>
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

    ShowcaseRecorder recorder(interactive, QStringLiteral(VY_GALLERY_OUTPUT_DIR));
    showFoundation(recorder);
    showStandardActions(recorder);
    showColorSchemes(recorder);
    showSettings(recorder);
    showMenus(recorder);

    if (interactive) {
        return app.exec();
    }
    QTextStream out(stdout);
    for (const QString &path : recorder.writtenFiles()) {
        out << path << '\n';
    }
    return 0;
}
