// SPDX-FileCopyrightText: 2026 The VyPrefPanes developers
// SPDX-License-Identifier: MIT

// The command bar: keystrokes through the real widget, the fuzzy matcher per row, and the
// vyfuzzyfilter program against fzf --filter on a million lines. Each budget is printed
// beside its figure.
#include <vycommandbar.h>
#include <vyfuzzymatcher.h>

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QLineEdit>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QTreeView>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <memory>
#include <random>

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

/** A bar over \a count actions in groups of 25, opened, ready for typing. */
class OpenBar
{
public:
    // The names depend only on count, so two bars of the same size hold the same rows. 2,000
    // actions give 80 groups of 25.
    explicit OpenBar(int count)
    {
        const QStringList names = commandNames(count, 2024);
        QVector<VyCommandBar::ActionGroup> groups;
        for (int i = 0; i < count; ++i) {
            // Index 0 satisfies this test, so a group exists before groups.last() is first used.
            // Action 60 lands in "Menu 2", since 60 / 25 = 2.
            if (i % 25 == 0) {
                groups.append({ QStringLiteral("Menu %1").arg(i / 25), {} });
            }
            // The actions belong to m_owner and not to the bar, which is only handed pointers to
            // them.
            auto *action = new QAction(names.at(i), &m_owner);
            // Every seventh action gets a shortcut, so the rows are a mix of both kinds. Action 28
            // gets Ctrl+Shift+C, as 28 % 26 = 2; with 26 letters the shortcuts repeat across a
            // large bar.
            if (i % 7 == 0) {
                action->setShortcut(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key(Qt::Key_A + i % 26)));
            }
            groups.last().actions.append(action);
        }
        bar.setActions(groups);
        // The bar's inner widgets are found by type, so this relies on the bar having a line edit
        // and a tree view among its children. typeMilliseconds() and clear() use the pointers
        // without a check.
        lineEdit = bar.findChild<QLineEdit *>();
        view = bar.findChild<QTreeView *>();
    }

    // One keystroke: the line edit changes, the proxy filters and sorts before it returns.
    double typeMilliseconds(QChar c)
    {
        // The clock is read around the synthetic key event and a row count of the view's model, so
        // the sample covers handling the key and having a result to show. Painting that waits in
        // the event queue is not part of it.
        const auto start = std::chrono::steady_clock::now();
        // The key is sent as a Latin-1 character, so patterns must stay within that range; those
        // in this program are plain ASCII.
        QTest::keyClick(lineEdit, c.toLatin1());
        benchmark::DoNotOptimize(view->model()->rowCount());
        const auto end = std::chrono::steady_clock::now();
        return std::chrono::duration<double, std::milli>(end - start).count();
    }
    void clear()
    {
        lineEdit->clear();
        // Handles whatever clearing the line has queued, so that it is not charged to the first
        // letter of the next pattern.
        QCoreApplication::processEvents();
    }

private:
    // Declared before the bar, and so destroyed after it: the actions outlive the widget that
    // refers to them.
    QObject m_owner;

public:
    VyCommandBar bar;
    QLineEdit *lineEdit = nullptr;
    QTreeView *view = nullptr;
};

// Takes its argument by value because it sorts it, which leaves the caller's samples in typing
// order. With an even count it returns the upper of the two middle values: 1, 2, 3, 4 gives 3. No
// samples give 0.
double median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    return values.empty() ? 0 : values[values.size() / 2];
}

// Puts the spread of single keystrokes beside the benchmark's own time, which only shows a
// combined figure. The budgets are stated for the median or the maximum, so these counters are
// what to compare with the label.
void reportBudget(benchmark::State &state, const std::vector<double> &keystrokes, const char *budget)
{
    state.counters["median_ms"] = median(keystrokes);
    // max_element() returns the end iterator for an empty vector, which must not be dereferenced,
    // hence the test.
    state.counters["max_ms"] = keystrokes.empty() ? 0 : *std::max_element(keystrokes.cbegin(), keystrokes.cend());
    state.counters["keystrokes"] = double(keystrokes.size());
    state.SetLabel(budget);
}

// Typing the session's patterns letter by letter; every keystroke is timed.
void BM_KeystrokeThroughCommandBar(benchmark::State &state)
{
    // Built once before the loop, so creating thousands of actions is not part of any sample.
    OpenBar bar(int(state.range(0)));
    std::vector<double> keystrokes;
    // The patterns have 47 characters together, so the three registered iterations collect 141
    // samples.
    for (auto _ : state) {
        for (const QString &pattern : session) {
            double total = 0;
            for (const QChar c : pattern) {
                const double ms = bar.typeMilliseconds(c);
                keystrokes.push_back(ms);
                total += ms;
            }
            // Reports the mean keystroke of the pattern in seconds: four letters taking 2 ms
            // together give 0.0005.
            state.SetIterationTime(total / 1000.0 / pattern.size());
            state.PauseTiming();
            // The next pattern must start from an empty line, or its letters would extend this
            // one. Pausing keeps the clearing out of the CPU time; the manual time leaves it out
            // anyway.
            bar.clear();
            state.ResumeTiming();
        }
    }
    reportBudget(state, keystrokes, state.range(0) <= 2000 ? "budget: median <= 1 ms" : "budget: median <= 4 ms");
}

// The first keystroke, from nothing typed to one letter: most rows match.
void BM_FirstLetterThroughCommandBar(benchmark::State &state)
{
    OpenBar bar(int(state.range(0)));
    std::vector<double> keystrokes;
    // Seven letters over three iterations make 21 samples, each typed into a bar that has just
    // been cleared.
    const QString letters = QStringLiteral("soazptr");
    for (auto _ : state) {
        for (const QChar c : letters) {
            const double ms = bar.typeMilliseconds(c);
            keystrokes.push_back(ms);
            state.SetIterationTime(ms / 1000.0);
            state.PauseTiming();
            bar.clear();
            state.ResumeTiming();
        }
    }
    reportBudget(state, keystrokes, "budget: <= 8 ms (max)");
}

// The matcher over 20,000 command texts, against a plain subsequence test of the same rows.
const QStringList &rows20k()
{
    // Built on the first call and shared from then on. The benchmarks fetch it before their loops,
    // so generating the names is never timed.
    static const QStringList rows = commandNames(20000, 7);
    return rows;
}

// Tries each pattern on each row, the way a filter without an index has to.
void BM_MatchPerRow(benchmark::State &state)
{
    const QStringList &rows = rows20k();
    int matched = 0;
    for (auto _ : state) {
        for (const QString &pattern : session) {
            for (const QString &row : rows) {
                matched += VyFuzzyMatcher::match(pattern, row).matched;
            }
        }
    }
    // The sum is used after the loop so that the compiler cannot drop the match calls as having no
    // effect.
    benchmark::DoNotOptimize(matched);
    // One iteration is 20,000 rows times 12 patterns, or 240,000 items.
    state.SetItemsProcessed(state.iterations() * rows.size() * session.size());
    state.SetLabel("time per row = 1/items_per_second; see BM_MatchAgainstMatchSimple for the budget");
}

// The same loops as BM_MatchPerRow with the simpler test, so the two item rates can be compared
// directly.
void BM_MatchSimplePerRow(benchmark::State &state)
{
    const QStringList &rows = rows20k();
    int matched = 0;
    for (auto _ : state) {
        for (const QString &pattern : session) {
            for (const QString &row : rows) {
                matched += VyFuzzyMatcher::matchSimple(pattern, row);
            }
        }
    }
    benchmark::DoNotOptimize(matched);
    state.SetItemsProcessed(state.iterations() * rows.size() * session.size());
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
            // Three clock readings per pattern split it into two adjacent stretches of 20,000 rows
            // each. That is long enough for the cost of reading the clock not to matter.
            auto start = std::chrono::steady_clock::now();
            for (const QString &row : rows) {
                matched += VyFuzzyMatcher::matchSimple(pattern, row);
            }
            auto middle = std::chrono::steady_clock::now();
            for (const QString &row : rows) {
                matched += VyFuzzyMatcher::match(pattern, row).matched;
            }
            auto end = std::chrono::steady_clock::now();
            simpleSeconds += std::chrono::duration<double>(middle - start).count();
            matchSeconds += std::chrono::duration<double>(end - middle).count();
        }
    }
    benchmark::DoNotOptimize(matched);
    const double rowsDone = double(state.iterations()) * rows.size() * session.size();
    // Seconds per row scaled to nanoseconds: 0.024 s over 240,000 rows is 100 ns.
    state.counters["match_ns"] = matchSeconds / rowsDone * 1e9;
    state.counters["simple_ns"] = simpleSeconds / rowsDone * 1e9;
    state.counters["ratio"] = matchSeconds / simpleSeconds;
    state.SetLabel("budget: ratio <= 2");
}

// The prepared rows the filter model keeps.
void BM_MatchPreparedPerRow(benchmark::State &state)
{
    // The rows are converted before the loop, so only matching against the prepared form is timed.
    std::vector<VyFuzzyMatcher::FoldedText> rows;
    for (const QString &row : rows20k()) {
        rows.emplace_back(row);
    }
    int matched = 0;
    for (auto _ : state) {
        for (const QString &pattern : session) {
            for (const VyFuzzyMatcher::FoldedText &row : rows) {
                matched += VyFuzzyMatcher::match(pattern, row).matched;
            }
        }
    }
    benchmark::DoNotOptimize(matched);
    state.SetItemsProcessed(state.iterations() * int64_t(rows.size()) * session.size());
}

// --- vyfuzzyfilter against fzf --filter ---------------------------------------------------

// One million lines of 30 to 40 characters.
bool writeLines(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly)) {
        return false;
    }
    // A fixed seed gives the same file on every run, so the figures of different runs refer to the
    // same input.
    std::mt19937 random(1234);
    QByteArray chunk;
    for (int i = 0; i < 1000000; ++i) {
        const int wanted = 30 + int(random() % 11);
        QByteArray line;
        while (line.size() < wanted) {
            if (!line.isEmpty()) {
                // One separator in five is a slash on average and the others are spaces, which
                // gives lines that look partly like paths.
                line += random() % 5 == 0 ? "/" : " ";
            }
            line += words[random() % wordCount];
        }
        // The last word may overshoot, so the line is cut to exactly the wanted 30 to 40 bytes.
        // The words are ASCII, so a cut cannot split a character.
        line.truncate(wanted);
        chunk += line;
        chunk += '\n';
        // Writes in blocks of about 1 MiB instead of a million small writes; the rest goes out
        // after the loop.
        if (chunk.size() > (1 << 20)) {
            file.write(chunk);
            chunk.clear();
        }
    }
    file.write(chunk);
    return true;
}

struct RunResult
{
    // A negative time means that no run has succeeded. compareWithFzf() tests for it before it
    // divides.
    double seconds = -1;
    qint64 lines = 0;
};

// Best wall time of three runs of `taskset -c 0 program args < input`, and its output lines.
RunResult timeFilter(const QString &program, const QStringList &arguments, const QString &input, const QString &output)
{
    RunResult result;
    for (int run = 0; run < 3; ++run) {
        QProcess process;
        process.setStandardInputFile(input);
        process.setStandardOutputFile(output);
        QElapsedTimer timer;
        // The clock starts before the process does, so the figure includes starting taskset and
        // the program, for both sides alike.
        timer.start();
        process.start(QStringLiteral("taskset"),
                      QStringList { QStringLiteral("-c"), QStringLiteral("0"), program } + arguments);
        // Gives up after five minutes, or if the process did not start or crashed. The exit code
        // is left out of the test because fzf reports "no match" with a non-zero code.
        if (!process.waitForFinished(300000) || process.exitStatus() != QProcess::NormalExit) {
            return RunResult();
        }
        const double seconds = double(timer.nsecsElapsed()) / 1e9;
        // Keeps the smallest time, as the run least disturbed by other work: 0.21, 0.19 and 0.20 s
        // give 0.19.
        if (result.seconds < 0 || seconds < result.seconds) {
            result.seconds = seconds;
        }
    }
    // Each run overwrites the output file, so this counts the lines of the last run.
    QFile file(output);
    if (file.open(QIODevice::ReadOnly)) {
        result.lines = file.readAll().count('\n');
    }
    return result;
}

// Every missing requirement prints why and returns, so the other benchmarks still run on a machine
// without fzf.
void compareWithFzf()
{
    std::printf("\n== vyfuzzyfilter vs fzf --filter, 1,000,000 lines, both pinned to core 0 (budget: >= 5x faster)\n");
    const QString fzf = QStandardPaths::findExecutable(QStringLiteral("fzf"));
    if (fzf.isEmpty()) {
        std::printf("skipped: fzf is not installed (apt-get install fzf)\n");
        return;
    }
    if (QStandardPaths::findExecutable(QStringLiteral("taskset")).isEmpty()) {
        std::printf("skipped: taskset is not installed\n");
        return;
    }
    QTemporaryDir dir;
    const QString input = dir.filePath(QStringLiteral("lines.txt"));
    if (!writeLines(input)) {
        std::printf("skipped: cannot write %s\n", qPrintable(input));
        return;
    }
    const QString ours = QStringLiteral(VY_FUZZYFILTER_PATH);
    for (const QString &pattern : { QStringLiteral("opfi"), QStringLiteral("save as"), QStringLiteral("tgwrp") }) {
        const RunResult mine = timeFilter(ours, { pattern }, input, dir.filePath(QStringLiteral("ours.txt")));
        const RunResult theirs =
            timeFilter(fzf, { QStringLiteral("--filter"), pattern }, input, dir.filePath(QStringLiteral("fzf.txt")));
        // Also keeps the ratio below from dividing by zero or by the -1 of a failed run.
        if (mine.seconds <= 0 || theirs.seconds <= 0) {
            std::printf("pattern %-10s failed to run\n", qPrintable(pattern));
            continue;
        }
        // The ratio is their time over ours: 260 ms against 40 ms prints 6.5x and is within
        // budget.
        std::printf("pattern %-10s vyfuzzyfilter %7.1f ms (%lld lines)  fzf %7.1f ms (%lld lines)  %.1fx  %s\n",
                    qPrintable(QLatin1Char('"') + pattern + QLatin1Char('"')), mine.seconds * 1000, mine.lines,
                    theirs.seconds * 1000, theirs.lines, theirs.seconds / mine.seconds,
                    theirs.seconds / mine.seconds >= 5 ? "within budget" : "OVER BUDGET");
    }
}
// Runs each program three times per pattern and prints the figures beside the budget.
void BM_FilterAgainstFzf(benchmark::State &state)
{
    for (auto _ : state) {
        compareWithFzf();
    }
}
} // namespace

// Manual time makes the library report what SetIterationTime() was given, not the wall time of the
// loop with its clearing. The fixed iteration count also fixes the number of samples.
BENCHMARK(BM_KeystrokeThroughCommandBar)
    ->Arg(2000)
    ->Arg(20000)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(3);
BENCHMARK(BM_FirstLetterThroughCommandBar)->Arg(20000)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_MatchSimplePerRow)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_MatchPerRow)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_MatchAgainstMatchSimple)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_MatchPreparedPerRow)->Unit(benchmark::kMillisecond);
// One iteration already starts 18 processes: three patterns, two programs, three runs each. More
// would only print the table again.
BENCHMARK(BM_FilterAgainstFzf)->Iterations(1)->Unit(benchmark::kSecond);

int main(int argc, char **argv)
{
    // Must be set before the QApplication is constructed, which is when Qt picks its platform
    // plugin; with "offscreen" no display is needed.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QStandardPaths::setTestModeEnabled(true); // the bar's history goes to a throw-away state file
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
