// SPDX-FileCopyrightText: 2026 The VyPrefPanes developers
// SPDX-License-Identifier: MIT

// Building every standard action, as an application does at start-up (budget: < 5 ms for all 70).
#include <vystandardaction.h>

#include <QAction>
#include <QApplication>
#include <QIcon>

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
} // namespace

BENCHMARK(BM_CreateAllStandardActions)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_CreateAllStandardActionsWithIconTheme)->Unit(benchmark::kMicrosecond);

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
