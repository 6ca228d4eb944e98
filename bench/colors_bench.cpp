// SPDX-FileCopyrightText: 2026 The VyPrefPanes developers
// SPDX-License-Identifier: MIT

// Color schemes: the application palette of a loaded scheme (budget: < 50 µs) and the
// scheme list over 1,000 installed scheme files (budget: < 100 ms, previews painted lazily),
// also with one hostile file of a million groups among them.
#include <vycolorscheme.h>
#include <vycolorschememanager.h>
#include <vysharedconfig.h>

#include <QAbstractItemModel>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

namespace
{
void BM_CreateApplicationPalette(benchmark::State &state)
{
    const auto config =
        VySharedConfig::openConfig(QStringLiteral(VY_BENCH_SCHEME_DIR "/HarbourDusk.colors"), VyConfig::SimpleConfig);
    for (auto _ : state) {
        benchmark::DoNotOptimize(VyColorScheme::createApplicationPalette(config));
    }
}

QByteArray generatedScheme(int number)
{
    const QByteArray n = QByteArray::number(number % 200);
    return "[General]\nName=Generated " + QByteArray::number(number) + "\n\n[Colors:View]\nBackgroundNormal=" + n
        + ",250,250\nForegroundNormal=20,20," + n + "\n\n[Colors:Window]\nBackgroundNormal=230,230," + n
        + "\nForegroundNormal=" + n + ",30,30\n\n[Colors:Button]\nBackgroundNormal=240," + n
        + ",240\n\n[Colors:Selection]\nBackgroundNormal=40,120," + n + "\nForegroundNormal=255,255,255\n";
}

bool writeFile(const QString &path, const QByteArray &contents)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(contents) == contents.size();
}

// 1,000 scheme files in a data folder of their own, which XDG_DATA_DIRS then names.
bool writeThousandSchemes(const QTemporaryDir &data)
{
    QDir(data.path()).mkpath(QStringLiteral("color-schemes"));
    for (int i = 0; i < 1000; ++i) {
        if (!writeFile(data.filePath(QStringLiteral("color-schemes/scheme%1.colors").arg(i, 4, 10, QLatin1Char('0'))),
                       generatedScheme(i))) {
            return false;
        }
    }
    qputenv("XDG_DATA_DIRS", QFile::encodeName(data.path()));
    return true;
}

// 25 MB: a million groups of one entry, with the "[General]" group first or last.
QByteArray hostileScheme(bool generalLast)
{
    QByteArray groups;
    groups.reserve(26 * 1000 * 1000);
    for (int i = 0; i < 1000 * 1000; ++i) {
        groups += "[Group" + QByteArray::number(i).rightJustified(7, '0') + "]\nKey=value\n";
    }
    const QByteArray general("[General]\nName=Hostile\n");
    return generalLast ? groups + general : general + groups;
}

// The manager builds the model (every file opened once for its name) and installs one palette.
void measureManager(benchmark::State &state)
{
    int rows = 0;
    for (auto _ : state) {
        VyColorSchemeManager manager;
        rows = manager.model()->rowCount();
        benchmark::DoNotOptimize(rows);
    }
    state.counters["rows"] = rows;
}

void BM_SchemeModelOverThousandFiles(benchmark::State &state)
{
    QTemporaryDir data;
    if (!writeThousandSchemes(data)) {
        state.SkipWithError("cannot write the scheme files");
        return;
    }
    measureManager(state);
}

// The same with one hostile file among them (argument 1: its "[General]" group comes last).
void BM_SchemeModelWithAMillionGroupFile(benchmark::State &state)
{
    QTemporaryDir data;
    if (!writeThousandSchemes(data)
        || !writeFile(data.filePath(QStringLiteral("color-schemes/hostile.colors")), hostileScheme(state.range(0)))) {
        state.SkipWithError("cannot write the scheme files");
        return;
    }
    measureManager(state);
}
} // namespace

BENCHMARK(BM_CreateApplicationPalette)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_SchemeModelOverThousandFiles)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SchemeModelWithAMillionGroupFile)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    // Test mode: the user's own schemes and settings stay out of the figures.
    QStandardPaths::setTestModeEnabled(true);
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
