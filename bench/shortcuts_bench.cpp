// SPDX-FileCopyrightText: 2026 The VyPrefPanes developers
// SPDX-License-Identifier: MIT

// The shortcut dialog over 2,000 actions: opening it (construction to first paint), one
// keystroke in its search (the key to the repainted tree), and its actions destroyed under
// it. Each budget is printed beside its figure.
#include <vyshortcutsdialog.h>

#include <QAction>
#include <QApplication>
#include <QLineEdit>
#include <QStandardPaths>
#include <QTest>
#include <QTreeView>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <memory>
#include <vector>

namespace
{
// The count follows the table, so words can be added or removed freely, but that changes every
// generated name and with it what the search patterns below match.
const char *const words[] = { "Open",   "File",  "Save",   "Recent", "Project",  "Window", "Toggle",  "Show",
                              "Panel",  "Find",  "Next",   "Line",   "Symbol",   "Close",  "Tab",     "Split",
                              "Editor", "Build", "Format", "Select", "Copy",     "Paste",  "Zoom",    "Reset",
                              "Insert", "Move",  "Export", "Print",  "Bookmark", "Fold",   "Comment", "Sort" };
constexpr int wordCount = int(sizeof(words) / sizeof(words[0]));

/** \a count actions with command-like names in groups of 25, every fifth with a shortcut. */
class ManyActions
{
public:
    explicit ManyActions(int count)
    {
        for (int i = 0; i < count; ++i) {
            // True for i = 0 as well, so a group exists before the first groups.last() call below.
            if (i % 25 == 0) {
                groups.append({ QStringLiteral("Menu %1").arg(i / 25), {} });
            }
            // The first word changes with each action, the second after every 32: i = 35 gives
            // "Recent File 35". The number keeps texts distinct once the word pairs repeat after
            // 1,024 actions.
            const QString text = QStringLiteral("%1 %2 %3")
                                     .arg(QLatin1String(words[i % wordCount]),
                                          QLatin1String(words[(i / wordCount) % wordCount]), QString::number(i));
            auto *action = new QAction(text, &m_owner);
            action->setObjectName(QStringLiteral("action_%1").arg(i));
            if (i % 5 == 0) {
                // A sequence of two key presses: i = 30 gives Ctrl+Alt+E, then 0. The sequences
                // repeat every 130 actions.
                action->setShortcut(QKeySequence(int(Qt::CTRL | Qt::ALT) | (Qt::Key_A + i % 26), Qt::Key_0 + i % 10));
            }
            groups.last().second.append(action);
        }
    }

    // Plain pointers for the dialogs to take; m_owner deletes the actions.
    QList<QPair<QString, QList<QAction *>>> groups;

private:
    // Parent of every action. Declared last, it is destroyed first, taking the actions with it
    // while groups still holds their pointers, which must not be followed from then on.
    QObject m_owner;
};

// Takes a copy, so sorting leaves the caller's samples in order. An even count gives the upper of
// the two middle values: 1, 2, 3, 4 gives 3.
double median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    return values.empty() ? 0 : values[values.size() / 2];
}

void report(benchmark::State &state, const std::vector<double> &times, const char *budget)
{
    state.counters["median_ms"] = median(times);
    state.counters["max_ms"] = times.empty() ? 0 : *std::max_element(times.cbegin(), times.cend());
    state.SetLabel(budget);
}

// From nothing to a dialog on the screen with its tree painted.
void BM_OpenShortcutsDialog(benchmark::State &state)
{
    // Built once, outside the loop, so the figure covers the dialog alone and not the creation of
    // the actions.
    const ManyActions actions(int(state.range(0)));
    std::vector<double> openings;
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        auto dialog = std::make_unique<VyShortcutsDialog>();
        for (const auto &group : actions.groups) {
            dialog->addActions(group.first, group.second);
        }
        dialog->show();
        QApplication::processEvents();
        // repaint() paints before it returns, so the painting falls inside the measured span.
        dialog->findChild<QTreeView *>()->viewport()->repaint();
        const auto end = std::chrono::steady_clock::now();
        const double ms = std::chrono::duration<double, std::milli>(end - start).count();
        openings.push_back(ms);
        // The library expects seconds, while the samples are kept in milliseconds.
        state.SetIterationTime(ms / 1000.0);
        state.PauseTiming();
        dialog.reset();
        QApplication::processEvents();
        state.ResumeTiming();
    }
    report(state, openings, "budget: <= 50 ms");
}

// Typing patterns letter by letter into the search field; each key until the tree is repainted.
void BM_KeystrokeInShortcutSearch(benchmark::State &state)
{
    const ManyActions actions(int(state.range(0)));
    // Declared after the actions, so it is destroyed before them.
    VyShortcutsDialog dialog;
    for (const auto &group : actions.groups) {
        dialog.addActions(group.first, group.second);
    }
    dialog.show();
    QApplication::processEvents();
    auto *search = dialog.findChild<QLineEdit *>(QStringLiteral("vy_shortcuts_search"));
    QWidget *viewport = dialog.findChild<QTreeView *>()->viewport();
    const QStringList session { QStringLiteral("save"),   QStringLiteral("opfi"), QStringLiteral("zoom"),
                                QStringLiteral("tab cl"), QStringLiteral("prnt"), QStringLiteral("fmt") };
    // Collects samples over all iterations for the median and maximum; total and typed start
    // afresh in each one.
    std::vector<double> keystrokes;
    for (auto _ : state) {
        double total = 0;
        int typed = 0;
        for (const QString &pattern : session) {
            for (const QChar c : pattern) {
                const auto start = std::chrono::steady_clock::now();
                // The key event is delivered before keyClick() returns, so the field's direct
                // reactions are timed too.
                QTest::keyClick(search, c.toLatin1());
                viewport->repaint();
                const auto end = std::chrono::steady_clock::now();
                const double ms = std::chrono::duration<double, std::milli>(end - start).count();
                keystrokes.push_back(ms);
                total += ms;
                ++typed;
            }
            // Each pattern starts from an empty field, and the cost of clearing it stays out of
            // the samples.
            state.PauseTiming();
            search->clear();
            QApplication::processEvents();
            state.ResumeTiming();
        }
        // The patterns have 25 characters together, so a total of 50 ms is reported as 2 ms.
        state.SetIterationTime(total / 1000.0 / typed); // one keystroke on average
    }
    report(state, keystrokes, "budget: <= 4 ms");
}
// The actions' window closes while the dialog is open: every action goes, one by one.
void BM_DestroyActionsUnderOpenDialog(benchmark::State &state)
{
    for (auto _ : state) {
        state.PauseTiming();
        // Made anew in each iteration, because the measured step destroys them.
        auto actions = std::make_unique<ManyActions>(int(state.range(0)));
        VyShortcutsDialog dialog;
        for (const auto &group : actions->groups) {
            dialog.addActions(group.first, group.second);
        }
        dialog.show();
        QApplication::processEvents();
        state.ResumeTiming();
        const auto start = std::chrono::steady_clock::now();
        // Deletes the actions through their parent while the dialog is still showing them; the
        // event loop run that follows counts any work this has queued.
        actions.reset();
        QApplication::processEvents();
        const auto end = std::chrono::steady_clock::now();
        // Already in seconds, so there is no division by 1,000 here.
        state.SetIterationTime(std::chrono::duration<double>(end - start).count());
    }
    // With four times the actions, the second row should take about four times as long: 10 ms
    // would become 40 ms. Clearly more means the cost per action grows with their number.
    state.SetLabel("compare the rows: the cost per action stays about the same");
}
} // namespace

BENCHMARK(BM_DestroyActionsUnderOpenDialog)
    ->Arg(2000)
    ->Arg(8000)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(3);
BENCHMARK(BM_OpenShortcutsDialog)->Arg(2000)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(10);
BENCHMARK(BM_KeystrokeInShortcutSearch)->Arg(2000)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(3);

int main(int argc, char **argv)
{
    // Must come before the QApplication, which picks its platform plugin when constructed.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    // Set before any benchmark creates a dialog, so that standard paths resolve to test locations
    // and not the user's own.
    QStandardPaths::setTestModeEnabled(true);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
