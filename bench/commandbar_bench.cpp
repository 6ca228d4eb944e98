// SPDX-FileCopyrightText: 2026 The VyPrefPanes developers
// SPDX-License-Identifier: MIT

// The command bar at scale, the fuzzy matcher per row, and the vyfuzzyfilter program
// against fzf and fzy on a million real paths. The bar is timed as a user sees it: from the
// call or key press to the end of the frame that shows its result (offscreen, real key
// events). Each budget is printed beside its figure.
#include "filterprocess.h"

#include <vycommandbar.h>
#include <vyfuzzymatcher.h>

#include <QAction>
#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QLineEdit>
#include <QLocale>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QTreeView>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <memory>
#include <random>

#include <sched.h>

namespace
{
// Measures a command bar at three depths: whole keystrokes sent through the widget, bare matcher
// calls over a fixed list of rows, and complete runs of a filter program next to fzf. The word
// table feeds all three, since commandNames() turns it into action texts and matcher rows and
// writeLines() turns it into the filter's input file. The widget benchmarks time themselves and
// hand their samples to reportBudget(), while the fzf comparison prints its own table. Benchmarks
// are registered by static objects before main() runs, and main() must create the QApplication
// before any of them builds a widget.
const char *const words[] = {
    "Open",     "File",        "Save",     "As",        "Recent",    "Project", "Window",    "Toggle",     "Show",
    "Hide",     "Panel",       "Search",   "Replace",   "Find",      "Next",    "Previous",  "Go",         "To",
    "Line",     "Symbol",      "Close",    "Tab",       "All",       "Other",   "Tabs",      "Split",      "Pane",
    "Editor",   "Terminal",    "Run",      "Debug",     "Build",     "Clean",   "Rebuild",   "Format",     "Document",
    "Select",   "Copy",        "Paste",    "Cut",       "Undo",      "Redo",    "Zoom",      "In",         "Out",
    "Reset",    "Insert",      "Delete",   "Rename",    "Move",      "Export",  "Import",    "Print",      "Preview",
    "Settings", "Preferences", "Keyboard", "Shortcuts", "Color",     "Scheme",  "Theme",     "Font",       "Size",
    "Bookmark", "Add",         "Remove",   "Fold",      "Unfold",    "Comment", "Selection", "Word",       "Wrap",
    "Spelling", "Check",       "Sort",     "Lines",     "Duplicate", "Join",    "Trim",      "Whitespace",
};
// The count follows the table (80 words now), so words can be added without touching the code
// below; doing so changes every generated name and line, and figures taken before and after are
// then not comparable.
constexpr int wordCount = int(sizeof(words) / sizeof(words[0]));

// Deterministic command-like names: the generator's sequence is fixed by the standard.
QStringList commandNames(int count, unsigned seed)
{
    // The raw generator output is reduced with % instead of a standard distribution, because only
    // the engine's sequence is the same on every library. The same count and seed therefore give
    // the same names everywhere.
    std::mt19937 random(seed);
    QStringList names;
    names.reserve(count);
    for (int i = 0; i < count; ++i) {
        // Gives 2, 3 or 4 words. Names are not checked for duplicates, so two rows may carry the
        // same text.
        const int length = 2 + int(random() % 3);
        QStringList parts;
        for (int w = 0; w < length; ++w) {
            parts.append(QString::fromLatin1(words[random() % wordCount]));
        }
        names.append(parts.join(QLatin1Char(' ')));
    }
    return names;
}

// Patterns a user types, 2 to 6 letters, some of two terms.
const QStringList session { QStringLiteral("save"), QStringLiteral("opfi"),   QStringLiteral("zoom"),
                            QStringLiteral("gtl"),  QStringLiteral("tab cl"), QStringLiteral("prnt"),
                            QStringLiteral("kbsh"), QStringLiteral("split"),  QStringLiteral("fmt"),
                            QStringLiteral("rep"),  QStringLiteral("tw"),     QStringLiteral("debug") };

// Takes its argument by value because it sorts it, which leaves the caller's samples in typing
// order. With an even count it returns the upper of the two middle values: 1, 2, 3, 4 gives 3. No
// samples give 0.
double median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    return values.empty() ? 0 : values[values.size() / 2];
}

double maximum(const std::vector<double> &values)
{
    return values.empty() ? 0 : *std::max_element(values.cbegin(), values.cend());
}

// Counts the paints of a widget.
class PaintCounter : public QObject
{
public:
    bool eventFilter(QObject *, QEvent *event) override
    {
        paints += event->type() == QEvent::Paint;
        return false;
    }
    int paints = 0;
};

/** A bar over \a count actions in groups of 25, with what a frame is timed by. */
class Bench
{
public:
    explicit Bench(int count)
    {
        const QStringList names = commandNames(count, 2024);
        for (int i = 0; i < count; ++i) {
            if (i % 25 == 0) {
                m_groups.append({ QStringLiteral("Menu %1").arg(i / 25), {} });
            }
            auto *action = new QAction(names.at(i), &m_owner);
            if (i % 7 == 0) {
                action->setShortcut(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key(Qt::Key_A + i % 26)));
            }
            m_groups.last().actions.append(action);
        }
        lineEdit = bar.findChild<QLineEdit *>();
        view = bar.findChild<QTreeView *>();
        view->viewport()->installEventFilter(&m_paints);
    }

    // Milliseconds from \a act to the end of the frame painted after it.
    double frameAfter(const std::function<void()> &act)
    {
        const int before = m_paints.paints;
        QElapsedTimer timer;
        timer.start();
        act();
        while (m_paints.paints == before && timer.elapsed() < 5000) {
            QCoreApplication::processEvents();
        }
        return double(timer.nsecsElapsed()) / 1e6;
    }
    double open()
    {
        return frameAfter([this]() { bar.setActions(m_groups); });
    }
    // Types \a pattern, a frame per key, into \a typed, then erases it, a frame per key,
    // into \a erased.
    void typeAndErase(const QString &pattern, std::vector<double> &typed, std::vector<double> &erased)
    {
        for (const QChar c : pattern) {
            typed.push_back(frameAfter([this, c]() { QTest::keyClick(lineEdit, c.toLatin1()); }));
        }
        for (int i = 0; i < pattern.size(); ++i) {
            erased.push_back(frameAfter([this]() { QTest::keyClick(lineEdit, Qt::Key_Backspace); }));
        }
    }

private:
    QObject m_owner;
    QVector<VyCommandBar::ActionGroup> m_groups;
    PaintCounter m_paints;

public:
    VyCommandBar bar;
    QLineEdit *lineEdit = nullptr;
    QTreeView *view = nullptr;
};

// Opening over 20,000 actions, and opening again after the bar was closed. An application
// has painted text before its user opens the bar: a small bar opens first, so that fonts and
// the painting code are loaded before the figures.
void BM_OpenCommandBar(benchmark::State &state)
{
    Bench(25).open();
    std::vector<double> openings;
    std::vector<double> reopenings;
    for (auto _ : state) {
        Bench bench(int(state.range(0)));
        openings.push_back(bench.open());
        for (int i = 0; i < 5; ++i) {
            bench.bar.hide();
            QCoreApplication::processEvents();
            reopenings.push_back(bench.open());
        }
        state.SetIterationTime(openings.back() / 1000);
    }
    state.counters["open_ms"] = median(openings);
    state.counters["open_max_ms"] = maximum(openings);
    state.counters["reopen_ms"] = median(reopenings);
    state.counters["reopen_max_ms"] = maximum(reopenings);
    const bool within = maximum(openings) <= 16 && maximum(reopenings) <= 16;
    state.SetLabel(within ? "budget: open and reopen <= 16 ms: within" : "budget: open and reopen <= 16 ms: OVER");
}

// Typing the session's patterns, a frame per keystroke, and erasing them again letter by
// letter: the budget is for the typing, the erasing (back to the whole list) is shown too.
void BM_KeystrokeThroughCommandBar(benchmark::State &state)
{
    const int count = int(state.range(0));
    Bench bench(count);
    bench.open();
    // A person's first keystroke comes long after the bar has shown and done its idle work.
    QCoreApplication::processEvents();
    std::vector<double> typed;
    std::vector<double> erased;
    for (auto _ : state) {
        const size_t before = typed.size();
        for (const QString &pattern : session) {
            bench.typeAndErase(pattern, typed, erased);
        }
        double total = 0;
        for (size_t i = before; i < typed.size(); ++i) {
            total += typed[i];
        }
        state.SetIterationTime(total / 1000 / double(typed.size() - before));
    }
    const double typical = median(typed);
    const double worst = maximum(typed);
    state.counters["median_ms"] = typical;
    state.counters["max_ms"] = worst;
    state.counters["keystrokes"] = double(typed.size());
    state.counters["erase_median_ms"] = median(erased);
    state.counters["erase_max_ms"] = maximum(erased);
    const char *label = "";
    if (count <= 2000) {
        label = typical <= 1 ? "budget: median <= 1 ms: within" : "budget: median <= 1 ms: OVER";
    } else if (count <= 20000) {
        label = typical <= 2 && worst <= 8 ? "budget: median <= 2 ms, max <= 8 ms: within"
                                           : "budget: median <= 2 ms, max <= 8 ms: OVER";
    } else {
        label = typical <= 8 ? "budget: median <= 8 ms: within" : "budget: median <= 8 ms: OVER";
    }
    state.SetLabel(label);
}

// The matcher over 20,000 command texts, against a plain subsequence test of the same rows.
const QStringList &rows20k()
{
    // Built on the first call and shared from then on. The benchmarks fetch it before their loops,
    // so generating the names is never timed.
    static const QStringList rows = commandNames(20000, 7);
    return rows;
}

// Both over the same rows, alternately, so that the machine's load weighs on both alike.
void BM_MatchAgainstMatchSimple(benchmark::State &state)
{
    const QStringList &rows = rows20k();
    double matchSeconds = 0;
    double simpleSeconds = 0;
    int matched = 0;
    for (auto _ : state) {
        for (const QString &pattern : session) {
            QElapsedTimer timer;
            timer.start();
            for (const QString &row : rows) {
                matched += VyFuzzyMatcher::matchSimple(pattern, row);
            }
            const qint64 middle = timer.nsecsElapsed();
            for (const QString &row : rows) {
                matched += VyFuzzyMatcher::match(pattern, row).matched;
            }
            simpleSeconds += double(middle) / 1e9;
            matchSeconds += double(timer.nsecsElapsed() - middle) / 1e9;
        }
    }
    benchmark::DoNotOptimize(matched);
    const double rowsDone = double(state.iterations()) * rows.size() * session.size();
    state.counters["match_ns"] = matchSeconds / rowsDone * 1e9;
    state.counters["simple_ns"] = simpleSeconds / rowsDone * 1e9;
    state.counters["ratio"] = matchSeconds / simpleSeconds;
    state.SetLabel(matchSeconds / simpleSeconds <= 2 ? "budget: ratio <= 2: within" : "budget: ratio <= 2: OVER");
}

// The prepared rows the filter model keeps.
void BM_MatchPreparedPerRow(benchmark::State &state)
{
    std::vector<VyFuzzyMatcher::FoldedText> rows;
    for (const QString &row : rows20k()) {
        rows.emplace_back(row);
    }
    int matched = 0;
    for (auto _ : state) {
        for (const QString &pattern : session) {
            const VyFuzzyMatcher::Pattern prepared(pattern);
            for (const VyFuzzyMatcher::FoldedText &row : rows) {
                matched += VyFuzzyMatcher::match(prepared, row).matched;
            }
        }
    }
    benchmark::DoNotOptimize(matched);
    state.SetItemsProcessed(state.iterations() * int64_t(rows.size()) * session.size());
}

// --- vyfuzzyfilter against fzf --filter and fzy -e -j 1 -----------------------------------

// A million real paths: those under /usr, repeated until there are enough.
bool writePaths(const QString &path, qint64 &distinct)
{
    QProcess find;
    find.start(QStringLiteral("find"), { QStringLiteral("/usr") });
    find.waitForFinished(120000);
    QList<QByteArray> paths = find.readAllStandardOutput().split('\n');
    paths.removeAll(QByteArray());
    distinct = paths.size();
    QFile file(path);
    if (paths.isEmpty() || !file.open(QIODevice::WriteOnly)) {
        return false;
    }
    QByteArray chunk;
    for (int i = 0; i < 1000000; ++i) {
        chunk += paths.at(i % paths.size());
        chunk += '\n';
        if (chunk.size() > (1 << 20)) {
            file.write(chunk);
            chunk.clear();
        }
    }
    file.write(chunk);
    return true;
}

// Best wall time of the runs of a program, pinned to one core, and the lines output.
struct Timing
{
    double seconds = -1;
    qint64 lines = 0;
    bool failed = false;

    void add(const FilterRun &run)
    {
        failed = failed || !run.ok;
        if (seconds < 0 || run.seconds < seconds) {
            seconds = run.seconds;
        }
        lines = run.output.count('\n');
    }
    bool ok() const { return !failed && seconds > 0; }
};

void compareFilters()
{
    std::printf("\n== vyfuzzyfilter vs fzf --filter and fzy -e -j 1 on 1,000,000 paths, one core each"
                " (budget: >= 5x fzf, >= 2x fzy; the two orders of two terms within 1.3x)\n");
    const QString fzf = findProgram("fzf");
    const QString fzy = findProgram("fzy");
    if (fzf.isEmpty() || fzy.isEmpty()) {
        std::printf("skipped: fzf or fzy is not installed\n");
        return;
    }
    QTemporaryDir dir;
    const QString input = dir.filePath(QStringLiteral("paths.txt"));
    qint64 distinct = 0;
    if (!writePaths(input, distinct)) {
        std::printf("skipped: cannot list /usr into %s\n", qPrintable(input));
        return;
    }
    // The core this benchmark runs on: the scheduler found it free, and the benchmark waits
    // while a filter runs.
    const int core = std::max(0, sched_getcpu());
    std::printf("(%lld distinct paths under /usr, repeated; on core %d)\n", distinct, core);
    const QString ours = QStringLiteral(VY_FUZZYFILTER_PATH);
    const QStringList patterns { QStringLiteral("g"), QStringLiteral("gtk"), QStringLiteral("qtwidget"),
                                 QStringLiteral("doc changelog"), QStringLiteral("changelog doc") };
    QVector<double> oursSeconds;
    for (const QString &pattern : patterns) {
        // Five rounds of one run each, so that the machine's load weighs on all alike.
        Timing mine;
        Timing byFzf;
        Timing byFzy;
        for (int round = 0; round < 5; ++round) {
            mine.add(runFilter(ours, { pattern }, input, core));
            byFzf.add(runFilter(fzf, { QStringLiteral("--filter"), pattern }, input, core));
            byFzy.add(runFilter(fzy, { QStringLiteral("-e"), pattern, QStringLiteral("-j"), QStringLiteral("1") },
                                input, core));
        }
        oursSeconds.append(mine.ok() ? mine.seconds : -1);
        if (!mine.ok() || !byFzf.ok() || !byFzy.ok()) {
            std::printf("%-16s failed to run\n", qPrintable(pattern));
            continue;
        }
        const double overFzf = byFzf.seconds / mine.seconds;
        const double overFzy = byFzy.seconds / mine.seconds;
        std::printf(
            "%-16s ours %6.1f ms (%7lld lines)  fzf %7.1f ms (%7lld)  fzy %6.1f ms (%7lld)  %5.1fx fzf  %4.2fx fzy"
            "  %s\n",
            qPrintable(QLatin1Char('"') + pattern + QLatin1Char('"')), mine.seconds * 1000, mine.lines,
            byFzf.seconds * 1000, byFzf.lines, byFzy.seconds * 1000, byFzy.lines, overFzf, overFzy,
            overFzf >= 5 && overFzy >= 2 ? "within budget" : "OVER BUDGET");
    }
    if (oursSeconds.size() == 5 && oursSeconds[3] > 0 && oursSeconds[4] > 0) {
        const double orders = std::max(oursSeconds[3], oursSeconds[4]) / std::min(oursSeconds[3], oursSeconds[4]);
        std::printf("the two orders of \"doc changelog\": %.2fx  %s\n", orders,
                    orders <= 1.3 ? "within budget" : "OVER BUDGET");
    }
}

void BM_FilterAgainstFzfAndFzy(benchmark::State &state)
{
    for (auto _ : state) {
        compareFilters();
    }
}
} // namespace

BENCHMARK(BM_OpenCommandBar)->Arg(20000)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_KeystrokeThroughCommandBar)
    ->Arg(2000)
    ->Arg(20000)
    ->Arg(100000)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(2);
BENCHMARK(BM_MatchAgainstMatchSimple)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_MatchPreparedPerRow)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FilterAgainstFzfAndFzy)->Iterations(1)->Unit(benchmark::kSecond);

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QStandardPaths::setTestModeEnabled(true); // the bar's history goes to a throw-away state file
    // Ties are ordered by a real locale's collation, as on users' machines, not by the C locale.
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
