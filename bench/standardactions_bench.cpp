// SPDX-FileCopyrightText: 2026 The VyPrefPanes developers
// SPDX-License-Identifier: MIT

// Building every standard action, as an application does at start-up (budget: < 5 ms for all
// 70); and Open Recent adding addresses one by one and loading a stored list, each of n
// entries (the cost grows linearly with n).
#include <vyconfig.h>
#include <vyconfiggroup.h>
#include <vyrecentfilesaction.h>
#include <vystandardaction.h>

#include <QAction>
#include <QApplication>
#include <QIcon>
#include <QTemporaryDir>
#include <QUrl>

#include <benchmark/benchmark.h>

namespace
{
void buildAllStandardActions(benchmark::State &state)
{
    const QList<VyStandardAction::StandardAction> ids = VyStandardAction::actionIds();
    for (auto _ : state) {
        QObject parent;
        for (VyStandardAction::StandardAction id : ids) {
            benchmark::DoNotOptimize(VyStandardAction::create(id, nullptr, nullptr, &parent));
        }
    }
    state.counters["actions"] = ids.size();
}

void BM_CreateAllStandardActions(benchmark::State &state)
{
    QIcon::setThemeName(QString());
    buildAllStandardActions(state);
}

// With an installed icon theme, so that every icon name is looked up for real.
void BM_CreateAllStandardActionsWithIconTheme(benchmark::State &state)
{
    QIcon::setThemeSearchPaths({ QStringLiteral("/usr/share/icons") });
    QIcon::setThemeName(QStringLiteral("Adwaita"));
    buildAllStandardActions(state);
}

// Open Recent of n entries: the lists are as long as maxItems allows.
QString documentPath(int number)
{
    return QStringLiteral("/srv/documents/project%1/notes%2.txt").arg(number % 97).arg(number);
}

void BM_RecentFilesAddUrl(benchmark::State &state)
{
    const int count = int(state.range(0));
    QList<QUrl> urls;
    for (int i = 0; i < count; ++i) {
        urls.append(QUrl::fromLocalFile(documentPath(i)));
    }
    for (auto _ : state) {
        VyRecentFilesAction action(nullptr);
        action.setMaxItems(count);
        for (const QUrl &url : qAsConst(urls)) {
            action.addUrl(url);
        }
        benchmark::DoNotOptimize(action.urls());
    }
    state.counters["entries"] = count;
}

void BM_RecentFilesLoadEntries(benchmark::State &state)
{
    const int count = int(state.range(0));
    QTemporaryDir folder;
    VyConfig config(folder.filePath(QStringLiteral("recentrc")), VyConfig::SimpleConfig);
    VyConfigGroup group = config.group(QStringLiteral("RecentFiles"));
    for (int i = 1; i <= count; ++i) {
        group.writePathEntry(QStringLiteral("File%1").arg(i), documentPath(i));
        group.writePathEntry(QStringLiteral("Name%1").arg(i), QStringLiteral("Notes %1").arg(i));
    }
    for (auto _ : state) {
        VyRecentFilesAction action(nullptr);
        action.setMaxItems(count);
        action.loadEntries(group);
        benchmark::DoNotOptimize(action.urls());
    }
    state.counters["entries"] = count;
}
} // namespace

BENCHMARK(BM_CreateAllStandardActions)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_CreateAllStandardActionsWithIconTheme)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_RecentFilesAddUrl)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RecentFilesLoadEntries)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond);

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
