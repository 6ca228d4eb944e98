// SPDX-FileCopyrightText: 2026 The VyPrefPanes developers
// SPDX-License-Identifier: MIT

// Ranking quality on the menus of real applications (data/menus.tsv), for the queries a
// person types (data/queries.tsv): how often the command meant is first, and among the
// first three, for the command bar, fzf and fzy. Once on the command texts (the bar matches
// the text after the menu name; fzf and fzy get the command texts), once on whole
// "Menu: Command" lines (vyfuzzyfilter, fzf and fzy get the lines). Budget: on the command
// texts at least the better of fzf and fzy on top-1, on whole lines at least fzf.
#include "filterprocess.h"

#include <vycommandbar.h>

#include <QAction>
#include <QApplication>
#include <QFile>
#include <QLineEdit>
#include <QMap>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTreeView>

#include <benchmark/benchmark.h>

#include <cstdio>
#include <memory>

namespace
{
struct Command
{
    QString menu;
    QString text;
};

struct Query
{
    QString application;
    bool linesOnly = false;
    QString text;
    Command meant;
};

// Tab-separated rows without comments and blank lines.
QVector<QStringList> readTable(const QString &path)
{
    QVector<QStringList> rows;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text)) {
        std::printf("cannot read %s\n", qPrintable(path));
        return rows;
    }
    while (!file.atEnd()) {
        const QString line = QString::fromUtf8(file.readLine()).chopped(1);
        if (!line.isEmpty() && !line.startsWith(QLatin1Char('#'))) {
            rows.append(line.split(QLatin1Char('\t')));
        }
    }
    return rows;
}

QString lineOf(const Command &command)
{
    return command.menu + QStringLiteral(": ") + command.text;
}

// How a ranking did: the place of the command meant, counted over the queries.
struct Tally
{
    int queries = 0;
    int first = 0;
    int firstThree = 0;

    void add(int place)
    {
        ++queries;
        first += place == 0;
        firstThree += place >= 0 && place < 3;
    }
    Tally &operator+=(const Tally &other)
    {
        queries += other.queries;
        first += other.first;
        firstThree += other.firstThree;
        return *this;
    }
};

// The place of \a wanted among the first lines of a ranking, -1 if it is not among them.
int placeIn(const QStringList &ranking, const QString &wanted)
{
    return int(ranking.indexOf(wanted));
}

QStringList outputLines(const FilterRun &run)
{
    QStringList lines = QString::fromUtf8(run.output).split(QLatin1Char('\n'));
    if (!lines.isEmpty() && lines.constLast().isEmpty()) {
        lines.removeLast();
    }
    return lines;
}

/** One application's commands, as the bar lists them and as files for the other filters. */
class Application
{
public:
    Application(const QString &name, const QVector<Command> &commands, const QString &folder)
        : m_commands(commands)
        , m_textsFile(folder + QLatin1Char('/') + name + QStringLiteral(".texts"))
        , m_linesFile(folder + QLatin1Char('/') + name + QStringLiteral(".lines"))
    {
        QFile texts(m_textsFile);
        QFile lines(m_linesFile);
        if (texts.open(QIODevice::WriteOnly) && lines.open(QIODevice::WriteOnly)) {
            for (const Command &command : commands) {
                texts.write(command.text.toUtf8() + '\n');
                lines.write(lineOf(command).toUtf8() + '\n');
            }
        }
        // One group per menu, in the order the menus first appear.
        QMap<QString, int> groupOf;
        for (const Command &command : commands) {
            if (!groupOf.contains(command.menu)) {
                groupOf.insert(command.menu, m_groups.size());
                m_groups.append({ command.menu, {} });
            }
            auto *action = new QAction(QString(command.text).replace(QLatin1Char('&'), QStringLiteral("&&")), &m_owner);
            m_groups[groupOf.value(command.menu)].actions.append(action);
        }
        m_bar.setActions(m_groups);
        m_lineEdit = m_bar.findChild<QLineEdit *>();
        m_view = m_bar.findChild<QTreeView *>();
    }

    // The command texts of the bar's rows for \a query, best first.
    QStringList barRanking(const QString &query)
    {
        m_lineEdit->setText(query);
        QStringList ranking;
        const QAbstractItemModel *model = m_view->model();
        for (int row = 0; row < model->rowCount(); ++row) {
            const QString text = model->index(row, 0).data().toString();
            ranking.append(text.mid(text.indexOf(QStringLiteral(": ")) + 2));
        }
        return ranking;
    }
    const QString &textsFile() const { return m_textsFile; }
    const QString &linesFile() const { return m_linesFile; }

private:
    QVector<Command> m_commands;
    QString m_textsFile;
    QString m_linesFile;
    QObject m_owner;
    QVector<VyCommandBar::ActionGroup> m_groups;
    VyCommandBar m_bar;
    QLineEdit *m_lineEdit = nullptr;
    QTreeView *m_view = nullptr;
};

enum Ranker { Ours, Fzf, Fzy, RankerCount };
enum Subject { Texts, Lines, SubjectCount };

struct Results
{
    Tally tally[SubjectCount][RankerCount];
};

QStringList rankingOf(Ranker ranker, Subject subject, Application &application, const QString &query)
{
    static const QString fzf = findProgram("fzf");
    static const QString fzy = findProgram("fzy");
    const QString &input = subject == Texts ? application.textsFile() : application.linesFile();
    switch (ranker) {
    case Ours:
        if (subject == Texts) {
            return application.barRanking(query);
        }
        return outputLines(runFilter(QStringLiteral(VY_FUZZYFILTER_PATH), { query }, input));
    case Fzf:
        return outputLines(runFilter(fzf, { QStringLiteral("--filter"), query }, input));
    case Fzy:
        return outputLines(runFilter(fzy, { QStringLiteral("-e"), query }, input));
    case RankerCount:
        break;
    }
    return {};
}

void printRow(const char *name, const Results &results)
{
    std::printf("%-10s", name);
    for (int subject = 0; subject < SubjectCount; ++subject) {
        for (int ranker = 0; ranker < RankerCount; ++ranker) {
            const Tally &tally = results.tally[subject][ranker];
            std::printf(" %3d/%-3d %3d/%-3d", tally.first, tally.queries, tally.firstThree, tally.queries);
        }
        std::printf(" |");
    }
    std::printf("\n");
}

void printQualityTable()
{
    const QString dataDir = QStringLiteral(VY_BENCH_DATA_DIR);
    QMap<QString, QVector<Command>> commands;
    for (const QStringList &row : readTable(dataDir + QStringLiteral("/menus.tsv"))) {
        if (row.size() == 3) {
            commands[row[0]].append({ row[1], row[2] });
        }
    }
    QVector<Query> queries;
    for (const QStringList &row : readTable(dataDir + QStringLiteral("/queries.tsv"))) {
        if (row.size() == 5) {
            queries.append({ row[0], row[1] == QLatin1String("line"), row[2], { row[3], row[4] } });
        }
    }
    std::printf("\n== Ranking quality: %lld queries over the menus of %lld applications\n", qint64(queries.size()),
                qint64(commands.size()));
    if (findProgram("fzf").isEmpty() || findProgram("fzy").isEmpty()) {
        std::printf("fzf or fzy is not installed: their columns stay empty (apt-get install fzf fzy)\n");
    }
    QTemporaryDir folder;
    QMap<QString, Results> byApplication;
    for (auto it = commands.cbegin(); it != commands.cend(); ++it) {
        Application application(it.key(), it.value(), folder.path());
        Results &results = byApplication[it.key()];
        for (const Query &query : qAsConst(queries)) {
            if (query.application != it.key()) {
                continue;
            }
            for (int ranker = 0; ranker < RankerCount; ++ranker) {
                if (!query.linesOnly) {
                    const QStringList ranking = rankingOf(Ranker(ranker), Texts, application, query.text);
                    results.tally[Texts][ranker].add(placeIn(ranking, query.meant.text));
                }
                const QStringList ranking = rankingOf(Ranker(ranker), Lines, application, query.text);
                results.tally[Lines][ranker].add(placeIn(ranking, lineOf(query.meant)));
            }
        }
    }
    std::printf("%-10s %-47s | %-47s |\n", "", "command texts: top-1 and top-3", "whole lines: top-1 and top-3");
    std::printf("%-10s %-15s %-15s %-15s | %-15s %-15s %-15s |\n", "", "ours", "fzf", "fzy", "ours", "fzf", "fzy");
    Results total;
    for (auto it = byApplication.cbegin(); it != byApplication.cend(); ++it) {
        printRow(qPrintable(it.key()), it.value());
        for (int subject = 0; subject < SubjectCount; ++subject) {
            for (int ranker = 0; ranker < RankerCount; ++ranker) {
                total.tally[subject][ranker] += it.value().tally[subject][ranker];
            }
        }
    }
    printRow("all", total);
    const int ours = total.tally[Texts][Ours].first;
    const int peers = std::max(total.tally[Texts][Fzf].first, total.tally[Texts][Fzy].first);
    std::printf("command texts, top-1: ours %d, better peer %d: %s\n", ours, peers,
                ours >= peers ? "within budget" : "OVER BUDGET");
    const int oursLines = total.tally[Lines][Ours].first;
    const int fzfLines = total.tally[Lines][Fzf].first;
    std::printf("whole lines, top-1: ours %d, fzf %d: %s\n", oursLines, fzfLines,
                oursLines >= fzfLines ? "within budget" : "OVER BUDGET");
}

void BM_RankingQuality(benchmark::State &state)
{
    for (auto _ : state) {
        printQualityTable();
    }
}
} // namespace

BENCHMARK(BM_RankingQuality)->Iterations(1)->Unit(benchmark::kSecond);

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QStandardPaths::setTestModeEnabled(true); // the bar's history goes to a throw-away state file
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
