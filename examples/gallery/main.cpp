// SPDX-FileCopyrightText: 2026 The VyPrefPanes developers
// SPDX-License-Identifier: MIT

#include "languagescope.h"
#include "showcaserecorder.h"
#include "showcases.h"

#include <QApplication>
#include <QIcon>
#include <QProcess>
#include <QScreen>
#include <QTextStream>

#ifdef VY_GALLERY_HAVE_PLATFORM_HEADERS
#include <qpa/qwindowsysteminterface.h>
#endif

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

// Offscreen the gallery renders three times, each in a process of its own (the device
// pixel ratio is fixed when the application starts): as it is, at twice the pixels into
// <name>@2x.png, and right to left with the German texts into <name>-rtl.png.
enum class Rendering { Plain, DoubleDensity, RightToLeft };

const char renderingOption[] = "--rendering";

Rendering renderingOf(const QStringList &arguments)
{
    const int at = arguments.indexOf(QLatin1String(renderingOption));
    const QString value = at >= 0 ? arguments.value(at + 1) : QString();
    if (value == QLatin1String("2x")) {
        return Rendering::DoubleDensity;
    }
    return value == QLatin1String("rtl") ? Rendering::RightToLeft : Rendering::Plain;
}

// Runs the gallery again for \a rendering, its output passed on; returns its exit code.
int renderAgain(const QString &rendering, const QProcessEnvironment &environment)
{
    QProcess child;
    child.setProcessChannelMode(QProcess::ForwardedChannels);
    child.setProcessEnvironment(environment);
    child.start(QCoreApplication::applicationFilePath(), { QLatin1String(renderingOption), rendering });
    if (!child.waitForFinished(-1) || child.exitStatus() != QProcess::NormalExit) {
        QTextStream(stderr) << "gallery: the " << rendering << " rendering did not finish\n";
        return 1;
    }
    return child.exitCode();
}

int renderDoubleDensityAndRightToLeft()
{
    QProcessEnvironment doubled = QProcessEnvironment::systemEnvironment();
    doubled.insert(QStringLiteral("QT_SCALE_FACTOR"), QStringLiteral("2"));
    const int doubledStatus = renderAgain(QStringLiteral("2x"), doubled);
    const int mirroredStatus = renderAgain(QStringLiteral("rtl"), QProcessEnvironment::systemEnvironment());
    return doubledStatus != 0 ? doubledStatus : mirroredStatus;
}

// Offscreen the screen has 800 by 600 device pixels at any scale, and windows open at its
// left edge. At twice the density it would offer half the room, and tall menus would break
// into columns; right to left, menus and submenus open leftwards, where there is no room.
// The screen takes the logical geometry \a room instead (Qt's platform interface is the
// only way to resize it).
void setScreenRoom(const QRect &room)
{
#ifdef VY_GALLERY_HAVE_PLATFORM_HEADERS
    QScreen *screen = QGuiApplication::primaryScreen();
    const qreal ratio = screen->devicePixelRatio();
    const QRect devicePixels(room.topLeft() * ratio, room.size() * ratio);
    QWindowSystemInterface::handleScreenGeometryChange(screen, devicePixels, devicePixels);
    QWindowSystemInterface::flushWindowSystemEvents();
#else
    Q_UNUSED(room)
#endif
}

// The room of the plain rendering: 800 by 600.
const QRect plainRoom(0, 0, 800, 600);

void showEverything(ShowcaseRecorder &recorder)
{
    showFoundation(recorder);
    showStandardActions(recorder);
    showColorSchemes(recorder);
    showSettings(recorder);
    showMenus(recorder);
    showEncodings(recorder);
    showLanguagesAndTips(recorder);
    showCommandBar(recorder);
    showDialogs(recorder);
}

// The showcases whose layout a right-to-left language turns around.
void showMirrored(ShowcaseRecorder &recorder)
{
    setScreenRoom(plainRoom.adjusted(-2 * plainRoom.width(), 0, 0, 0));
    QGuiApplication::setLayoutDirection(Qt::RightToLeft);
    const LanguageScope german({ QStringLiteral("de") });
    showSettings(recorder);
    showMenus(recorder);
    showLanguagesAndTips(recorder);
    showCommandBar(recorder);
}
} // namespace

int main(int argc, char **argv)
{
    const bool interactive = hasDisplay() && qEnvironmentVariable("QT_QPA_PLATFORM") != QLatin1String("offscreen");
    if (!interactive) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
        previousHandler = qInstallMessageHandler(dropOffscreenPluginNoise);
    }
#if QT_VERSION < QT_VERSION_CHECK(6, 0, 0)
    // Icons as sharp as the screen (always so with Qt 6).
    QCoreApplication::setAttribute(Qt::AA_UseHighDpiPixmaps);
#endif
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("vygallery"));
    QApplication::setApplicationDisplayName(QStringLiteral("VyPrefPanes Gallery"));
    useGenericIconThemeWhereTheSessionHasNone();

    const Rendering rendering = interactive ? Rendering::Plain : renderingOf(QCoreApplication::arguments());
    const QString suffixes[] = { QString(), QStringLiteral("@2x"), QStringLiteral("-rtl") };
    ShowcaseRecorder recorder(interactive, QStringLiteral(VY_GALLERY_OUTPUT_DIR), suffixes[int(rendering)]);
    if (rendering == Rendering::RightToLeft) {
        showMirrored(recorder);
    } else {
        if (rendering == Rendering::DoubleDensity) {
            setScreenRoom(plainRoom);
        }
        showEverything(recorder);
    }

    if (interactive) {
        return app.exec();
    }
    QTextStream out(stdout);
    for (const QString &path : recorder.writtenFiles()) {
        out << path << '\n';
    }
    out.flush();
    return rendering == Rendering::Plain ? renderDoubleDensityAndRightToLeft() : 0;
}
