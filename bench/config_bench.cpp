// SPDX-FileCopyrightText: 2026 The VyPrefPanes developers
// SPDX-License-Identifier: MIT

// The configuration store against QSettings (IniFormat) on the same generated files.
//
//   config_bench [benchmark options]            everything but the slow QSettings run
//   config_bench --with-slow [options]          also 20 QSettings processes (about 90 s)
//
// Counters: "allocs" = heap allocations per lookup, "heap_KiB" = heap growth while a
// parsed 20,000-entry file is held, "lost" = keys missing after the concurrent writers,
// "x_random" = time of the colliding-key file over the random-key one, "peak_x_file" =
// peak resident memory over the file size. Each row's label names its budget.

#include <vyconfig.h>
#include <vyconfiggroup.h>

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QRandomGenerator>
#include <QSettings>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <atomic>
#include <cstdio>
#include <cstring>
#include <malloc.h>
#include <memory>
#include <sys/time.h>
#include <vector>

// Times a configuration store from parsing and single lookups up to many processes writing one
// file, with QSettings doing the same work in several of the benchmarks. Replacing malloc for the
// whole process feeds one counter, and lookups report its change per iteration. Test data is
// generated: files() writes the shared files on first use, with separate copies for the benchmarks
// that write, and TextFile holds the special shapes. The program is also its own helper, since
// concurrentWriters() starts it again with "--writer" and main() must recognise that before it
// sets up any benchmark.
extern "C" void *__libc_malloc(size_t size);

namespace
{
// Counts for the whole process and is never reset, so users take the difference of two readings.
// It has a constant initial value, so it is ready for allocations made before main().
std::atomic<long> g_allocations { 0 };
} // namespace

// Counts every heap allocation of the process (Qt's containers allocate with malloc).
extern "C" void *malloc(size_t size)
{
    // Nothing in here may allocate, or the function would call itself. Relaxed order is enough, as
    // only the total matters.
    g_allocations.fetch_add(1, std::memory_order_relaxed);
    // Passes the request to glibc's own allocator under its other name; calling malloc() here
    // would recurse without end. The block comes from glibc's heap, so the ordinary free() can
    // release it.
    return __libc_malloc(size);
}

namespace
{
// The benchmarks ask for group 123 with key 45 and group 77 with key 7. Both counts must stay
// above these numbers, or the lookups would time missing keys.
const int groupCount = 200;
const int keysPerGroup = 100; // 20,000 entries

QString groupName(int g)
{
    return QStringLiteral("Group%1").arg(g);
}

QString keyName(int k)
{
    return QStringLiteral("SomeSettingKey%1").arg(k);
}

// Owns the temporary directory and the files that several benchmarks share. Four files hold the
// same bytes, so both stores parse equal input, and the sync benchmarks change only their own
// copies.
struct Files
{
    QTemporaryDir dir;
    QString path(const char *name) const { return dir.filePath(QString::fromLatin1(name)); }

    Files()
    {
        // No comment line: QSettings reports '#' lines as a format error and then refuses to sync.
        QByteArray text;
        // Values are numbered through all groups: key 45 of group 123 holds "value number 12345".
        // Every value is therefore different.
        for (int g = 0; g < groupCount; ++g) {
            text += "[" + groupName(g).toUtf8() + "]\n";
            for (int k = 0; k < keysPerGroup; ++k) {
                text += keyName(k).toUtf8() + "=value number " + QByteArray::number(g * keysPerGroup + k) + "\n";
            }
            text += "\n";
        }
        for (const char *name : { "ours.rc", "qsettings.ini", "ours-sync.rc", "qsettings-sync.ini" }) {
            QFile file(path(name));
            file.open(QIODevice::WriteOnly);
            file.write(text);
        }
        // Holds one value for each kind of typed read: a color of three numbers, one of four, one
        // in hex, a boolean, an integer and a fraction. The group and key names must match the
        // BENCHMARK_CAPTURE lines.
        QFile scheme(path("scheme.colors"));
        scheme.open(QIODevice::WriteOnly);
        scheme.write("[Colors:View]\nBackgroundNormal=239,240,241\nForegroundLink=41,128,185,200\n"
                     "DecorationFocus=#3daee9\n[ColorEffects:Disabled]\nEnable=true\nIntensityEffect=2\n"
                     "ContrastAmount=0.65\n");
    }
};

Files &files()
{
    // Created on the first call and kept until the program exits. The library may call a benchmark
    // function several times to find its iteration count, and the files are not written again for
    // that.
    static Files instance;
    return instance;
}

/** Moves the file's modification time so caches (QSettings keeps one per file) must reparse. */
void touch(const QString &path)
{
    // Grows with each call, so no time is used twice in a process: 1000001 s, then 1000002 s and
    // so on. Whole seconds keep the steps visible to coarse time stamps too.
    static long tick = 0;
    // Braced initialisers are evaluated from left to right, so the access time increments the tick
    // and the modification time then uses the same value.
    const timeval times[2] = { { 1000000 + ++tick, 0 }, { 1000000 + tick, 0 } };
    utimes(QFile::encodeName(path).constData(), times);
}

/** Heap in use, large blocks that malloc maps on their own included. */
long heapInUse()
{
    const struct mallinfo2 info = mallinfo2();
    return long(info.uordblks + info.hblkhd);
}

void BM_OpenParseReadAll_Ours(benchmark::State &state)
{
    const QString path = files().path("ours.rc");
    const long before = heapInUse();
    // One object is held outside the loop just to measure how much the heap grows, and is dropped
    // again before anything is timed.
    auto held = std::make_unique<VyConfig>(path, VyConfig::SimpleConfig);
    state.counters["heap_KiB"] = double(heapInUse() - before) / 1024.0;
    held.reset();
    state.SetLabel("budget: <= 2.5 ms, >= 10x QSettings, heap <= 2048 KiB");
    for (auto _ : state) {
        // Opens the file anew in each iteration and reads every value, so the time covers parsing,
        // listing and lookup together.
        VyConfig config(path, VyConfig::SimpleConfig);
        // Adding up the lengths gives each read a visible use, so none of them can be optimised
        // away.
        qsizetype total = 0;
        const QStringList groups = config.groupList();
        for (const QString &name : groups) {
            const VyConfigGroup group = config.group(name);
            const QStringList keys = group.keyList();
            for (const QString &key : keys) {
                total += group.readEntry(key, QString()).size();
            }
        }
        benchmark::DoNotOptimize(total);
    }
}
BENCHMARK(BM_OpenParseReadAll_Ours)->Unit(benchmark::kMillisecond);

void BM_OpenParseReadAll_QSettings(benchmark::State &state)
{
    const QString path = files().path("qsettings.ini");
    const long before = heapInUse();
    {
        auto held = std::make_unique<QSettings>(path, QSettings::IniFormat);
        // The groups can only be listed from the parsed file, so its content is in memory when the
        // heap is read on the next line.
        held->childGroups();
        state.counters["heap_KiB"] = double(heapInUse() - before) / 1024.0;
    }
    for (auto _ : state) {
        state.PauseTiming();
        // Without a new time stamp QSettings would answer from its cached copy after the first
        // iteration, and the parse would be missing from the figure.
        touch(path);
        state.ResumeTiming();
        QSettings settings(path, QSettings::IniFormat);
        qsizetype total = 0;
        const QStringList groups = settings.childGroups();
        for (const QString &name : groups) {
            settings.beginGroup(name);
            const QStringList keys = settings.childKeys();
            for (const QString &key : keys) {
                total += settings.value(key).toString().size();
            }
            // Each beginGroup() needs its endGroup(): groups nest, and the next name would
            // otherwise be looked up inside this one.
            settings.endGroup();
        }
        benchmark::DoNotOptimize(total);
    }
}
BENCHMARK(BM_OpenParseReadAll_QSettings)->Unit(benchmark::kMillisecond);

void BM_OneLookup_Ours(benchmark::State &state)
{
    VyConfig config(files().path("ours.rc"), VyConfig::SimpleConfig);
    // The group handle and the key are made before the loop, so only the lookup itself is timed
    // and counted.
    const VyConfigGroup group = config.group(groupName(123));
    const QString key = keyName(45);
    state.SetLabel("budget: <= 60 ns, 0 allocs");
    // Read as the last step before the loop, so that the allocations of the setup are not counted.
    const long before = g_allocations.load();
    for (auto _ : state) {
        // A null QString as the default needs no heap memory, so the counted allocations are those
        // of the read.
        benchmark::DoNotOptimize(group.readEntry(key, QString()));
    }
    // kAvgIterations divides the difference by the number of iterations: 3,000 allocations over
    // 1,000 iterations show as 3.
    state.counters["allocs"] =
        benchmark::Counter(double(g_allocations.load() - before), benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_OneLookup_Ours);

/** One typed read from a loaded color scheme, as palettes do them by the hundred. */
template<typename T>
void BM_TypedRead_Ours(benchmark::State &state, const char *group, const char *key, T aDefault)
{
    VyConfig config(files().path("scheme.colors"), VyConfig::SimpleConfig);
    const VyConfigGroup scheme = config.group(QString::fromLatin1(group));
    const QString name = QString::fromLatin1(key);
    // Getting the default back means that the key is missing or did not convert, and the loop
    // would then time the wrong path. The default given at registration must therefore differ from
    // the stored value, such as false against "true" or 0 against 2. After SkipWithError() the
    // loop body does not run.
    if (scheme.readEntry(name, aDefault) == aDefault) {
        state.SkipWithError("the value did not read");
    }
    const long before = g_allocations.load();
    for (auto _ : state) {
        benchmark::DoNotOptimize(scheme.readEntry(name, aDefault));
    }
    state.counters["allocs"] =
        benchmark::Counter(double(g_allocations.load() - before), benchmark::Counter::kAvgIterations);
}
// The second argument names the variant in the output, and the type of the last one selects the
// readEntry() overload that is measured.
BENCHMARK_CAPTURE(BM_TypedRead_Ours, color_rgb, "Colors:View", "BackgroundNormal", QColor());
BENCHMARK_CAPTURE(BM_TypedRead_Ours, color_rgba, "Colors:View", "ForegroundLink", QColor());
BENCHMARK_CAPTURE(BM_TypedRead_Ours, color_hex, "Colors:View", "DecorationFocus", QColor());
BENCHMARK_CAPTURE(BM_TypedRead_Ours, bool, "ColorEffects:Disabled", "Enable", false);
BENCHMARK_CAPTURE(BM_TypedRead_Ours, int, "ColorEffects:Disabled", "IntensityEffect", 0);
BENCHMARK_CAPTURE(BM_TypedRead_Ours, double, "ColorEffects:Disabled", "ContrastAmount", 0.0);

void BM_OneLookup_QSettings(benchmark::State &state)
{
    QSettings settings(files().path("qsettings.ini"), QSettings::IniFormat);
    // QSettings takes group and key as one path, here "Group123/SomeSettingKey45". It is joined
    // once, outside the loop.
    const QString key = groupName(123) + QLatin1Char('/') + keyName(45);
    // One lookup ahead of the counter keeps any work of the first access out of the figures.
    settings.value(key);
    const long before = g_allocations.load();
    for (auto _ : state) {
        benchmark::DoNotOptimize(settings.value(key));
    }
    state.counters["allocs"] =
        benchmark::Counter(double(g_allocations.load() - before), benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_OneLookup_QSettings);

void BM_ChangeOneKeyAndSync_Ours(benchmark::State &state)
{
    VyConfig config(files().path("ours-sync.rc"), VyConfig::SimpleConfig);
    VyConfigGroup group = config.group(groupName(77));
    int round = 0;
    state.SetLabel("budget: <= 3 ms");
    for (auto _ : state) {
        // The growing number gives each iteration a value other than the one before, so every sync
        // has a change to write. The file has 20,000 entries, so this shows what one small edit
        // costs in a large file.
        group.writeEntry(keyName(7), ++round);
        if (!config.sync()) {
            state.SkipWithError("sync failed");
        }
    }
}
BENCHMARK(BM_ChangeOneKeyAndSync_Ours)->Unit(benchmark::kMillisecond);

void BM_ChangeOneKeyAndSync_QSettings(benchmark::State &state)
{
    QSettings settings(files().path("qsettings-sync.ini"), QSettings::IniFormat);
    const QString key = groupName(77) + QLatin1Char('/') + keyName(7);
    int round = 0;
    for (auto _ : state) {
        settings.setValue(key, ++round);
        settings.sync();
        // QSettings::sync() returns nothing, so a failure can only be seen in the status.
        if (settings.status() != QSettings::NoError) {
            state.SkipWithError("sync failed");
        }
    }
}
BENCHMARK(BM_ChangeOneKeyAndSync_QSettings)->Unit(benchmark::kMillisecond);

/** A temporary file with \a text, removed with the object. */
struct TextFile
{
    // Must stay declared before the path, whose initialiser already uses the directory.
    QTemporaryDir dir;
    QString path;

    explicit TextFile(const QByteArray &text)
        : path(dir.filePath(QStringLiteral("generated.rc")))
    {
        QFile file(path);
        file.open(QIODevice::WriteOnly);
        file.write(text);
    }
};

/** One group of 2^15 keys of 30 letters that all have the same unseeded qHash ("Aa" and "BB" blocks). */
QByteArray collidingKeysFile()
{
    QByteArray text = "[Flood]\n";
    for (int n = 0; n < 32768; ++n) {
        for (int block = 0; block < 15; ++block) {
            // In a hash that multiplies by 31, "Aa" is 65 * 31 + 97 = 2112 and "BB" is 66 * 31 +
            // 66 = 2112, so exchanging one for the other changes nothing. Each bit of n picks one
            // block: n = 5 starts with "BBAaBB". Fifteen bits cover all 32,768 numbers, so no key
            // occurs twice.
            text += (n >> block) & 1 ? "BB" : "Aa";
        }
        text += "=1\n";
    }
    return text;
}

// The counterpart of collidingKeysFile(), with the same number of keys, key length and values, so
// that only the choice of letters differs. The fixed seed gives the same file each time.
QByteArray randomKeysFile()
{
    QByteArray text = "[Flood]\n";
    QRandomGenerator random(42);
    for (int n = 0; n < 32768; ++n) {
        for (int i = 0; i < 30; ++i) {
            text += char('A' + random.bounded(26));
        }
        text += "=1\n";
    }
    return text;
}

/** Opens the colliding-key file; "x_random" compares with the random-key file opened alternately. */
void BM_OpenCollidingKeys_Ours(benchmark::State &state)
{
    const TextFile colliding(collidingKeysFile());
    const TextFile random(randomKeysFile());
    qint64 collidingNs = 0;
    qint64 randomNs = 0;
    state.SetLabel("budget: x_random <= 3");
    for (auto _ : state) {
        QElapsedTimer timer;
        timer.start();
        {
            // The inner scope ends before the clock is read, so destroying the parsed file is part
            // of the time. The key asked for has 4 letters where those in the files have 30, so it
            // is found in neither.
            VyConfig config(colliding.path, VyConfig::SimpleConfig);
            benchmark::DoNotOptimize(config.group(QStringLiteral("Flood")).hasKey(QStringLiteral("AaAa")));
        }
        const qint64 elapsed = timer.nsecsElapsed();
        collidingNs += elapsed;
        // Only the colliding file counts as the benchmark's time; the random one shows up in the
        // ratio alone.
        state.SetIterationTime(double(elapsed) / 1e9);
        timer.restart();
        {
            VyConfig config(random.path, VyConfig::SimpleConfig);
            benchmark::DoNotOptimize(config.group(QStringLiteral("Flood")).hasKey(QStringLiteral("AaAa")));
        }
        randomNs += timer.nsecsElapsed();
    }
    // The ratio is taken over the sums of all iterations: 30 ms against 15 ms gives 2. qMax()
    // keeps the divisor above zero.
    state.counters["x_random"] = double(collidingNs) / double(qMax<qint64>(1, randomNs));
}
BENCHMARK(BM_OpenCollidingKeys_Ours)->UseManualTime()->Unit(benchmark::kMillisecond);

// Also the number of keys in BM_DeleteEveryKey_20kKeys_Ours. The nested form splits it by
// hundreds, so it should stay a multiple of 100.
const int manyGroups = 20000;

/** 20,000 groups of one key each; with \a nested, 200 groups of 100 subgroups each. */
QByteArray manyGroupsFile(bool nested)
{
    QByteArray text;
    for (int g = 0; g < manyGroups; ++g) {
        if (nested) {
            // Quotient and remainder spread the groups evenly: number 12345 becomes
            // [Top123][Sub45].
            text += "[Top" + QByteArray::number(g / 100) + "][Sub" + QByteArray::number(g % 100) + "]\nKey=1\n";
        } else {
            text += "[" + groupName(g).toUtf8() + "]\nKey=1\n";
        }
    }
    return text;
}

TextFile &manyGroups20k()
{
    // Shared by the two benchmarks that only look groups up; those that change a file make their
    // own.
    static TextFile file(manyGroupsFile(false));
    return file;
}

void BM_HasGroup_20kGroups_Ours(benchmark::State &state)
{
    VyConfig config(manyGroups20k().path, VyConfig::SimpleConfig);
    // The last group in the file, which a search from the front would reach only after passing all
    // the others.
    const QString name = groupName(manyGroups - 1);
    state.SetLabel("budget: O(1) per call");
    for (auto _ : state) {
        benchmark::DoNotOptimize(config.hasGroup(name));
    }
}
BENCHMARK(BM_HasGroup_20kGroups_Ours);

void BM_GroupExists_20kGroups_Ours(benchmark::State &state)
{
    VyConfig config(manyGroups20k().path, VyConfig::SimpleConfig);
    // No group of this name is in the file, so the call has to establish an absence, the costly
    // case for a search through all groups.
    const VyConfigGroup group = config.group(QStringLiteral("Missing"));
    state.SetLabel("budget: O(1) per call");
    for (auto _ : state) {
        benchmark::DoNotOptimize(group.exists());
    }
}
BENCHMARK(BM_GroupExists_20kGroups_Ours);

/** groupList() of every group of a nested tree of 20,000 groups; time per call. */
void BM_GroupListNested_20kGroups_Ours(benchmark::State &state)
{
    const TextFile nested(manyGroupsFile(true));
    VyConfig config(nested.path, VyConfig::SimpleConfig);
    const QStringList tops = config.groupList();
    std::vector<VyConfigGroup> groups;
    for (const QString &top : tops) {
        groups.push_back(config.group(top));
        const QStringList subs = groups.back().groupList();
        for (const QString &sub : subs) {
            groups.push_back(groups.back().group(sub));
        }
    }
    state.SetLabel("budget: O(children) per call");
    for (auto _ : state) {
        for (const VyConfigGroup &group : groups) {
            benchmark::DoNotOptimize(group.groupList());
        }
    }
    // Counts one item per groupList() call, so the item rate can be read as calls per second.
    state.SetItemsProcessed(qint64(state.iterations()) * qint64(groups.size()));
}
BENCHMARK(BM_GroupListNested_20kGroups_Ours)->Unit(benchmark::kMillisecond);

/** Deletes every key of a group of 20,000 keys; time per key. */
void BM_DeleteEveryKey_20kKeys_Ours(benchmark::State &state)
{
    QByteArray text = "[Big]\n";
    for (int k = 0; k < manyGroups; ++k) {
        text += keyName(k).toUtf8() + "=1\n";
    }
    const TextFile file(text);
    state.SetLabel("budget: O(1) per key");
    for (auto _ : state) {
        state.PauseTiming();
        // The deletions empty the group, so each iteration needs a newly parsed config; loading it
        // is kept out of the time.
        VyConfig config(file.path, VyConfig::SimpleConfig);
        VyConfigGroup group = config.group(QStringLiteral("Big"));
        // The keys are copied into a list first, so the loop does not walk the structure it is
        // deleting from.
        const QStringList keys = group.keyList();
        state.ResumeTiming();
        for (const QString &key : keys) {
            group.deleteEntry(key);
        }
        state.PauseTiming();
        // The next iteration opens the same file and expects all 20,000 keys in it, so the
        // deletions must not be written back.
        config.markAsClean();
        state.ResumeTiming();
    }
    state.SetItemsProcessed(qint64(state.iterations()) * manyGroups);
}
BENCHMARK(BM_DeleteEveryKey_20kKeys_Ours)->Unit(benchmark::kMillisecond);

/** Deletes every one of 20,000 groups, then syncs; "sync_ms" is the sync alone. */
void BM_DeleteEveryGroupAndSync_20kGroups_Ours(benchmark::State &state)
{
    double syncMs = 0;
    state.SetLabel("budget: O(1) per group, linear sync");
    for (auto _ : state) {
        state.PauseTiming();
        // The sync below writes the deletions to disk, so unlike in the key benchmark each
        // iteration needs a new file.
        const TextFile file(manyGroupsFile(false));
        VyConfig config(file.path, VyConfig::SimpleConfig);
        const QStringList groups = config.groupList();
        state.ResumeTiming();
        QElapsedTimer timer;
        for (const QString &name : groups) {
            config.deleteGroup(name);
        }
        // Started only after the deletions, so "sync_ms" leaves them out, while the benchmark's
        // own time contains both.
        timer.start();
        if (!config.sync()) {
            state.SkipWithError("sync failed");
        }
        syncMs += double(timer.nsecsElapsed()) / 1e6;
    }
    // The sum becomes a mean per iteration, in milliseconds.
    state.counters["sync_ms"] = syncMs / double(qMax<qint64>(1, qint64(state.iterations())));
    state.SetItemsProcessed(qint64(state.iterations()) * manyGroups);
}
BENCHMARK(BM_DeleteEveryGroupAndSync_20kGroups_Ours)->Unit(benchmark::kMillisecond);

/** A field of /proc/self/status in KiB ("VmHWM", "VmRSS"). */
long statusKiB(const char *field)
{
    QFile status(QStringLiteral("/proc/self/status"));
    status.open(QIODevice::ReadOnly);
    const QList<QByteArray> lines = status.readAll().split('\n');
    for (const QByteArray &line : lines) {
        if (line.startsWith(field)) {
            // A line reads like "VmRSS:", a tab, padding, "12345 kB". Skipping the name and one
            // more character, trimming, and taking the part before the space leaves 12345. A field
            // that is not found gives 0.
            return line.mid(int(std::strlen(field)) + 1).trimmed().split(' ').first().toLong();
        }
    }
    return 0;
}

/** Resets the peak resident size of the process to the current one. */
void resetPeak()
{
    if (FILE *refs = std::fopen("/proc/self/clear_refs", "w")) {
        // Writing 5 to this file makes the Linux kernel set VmHWM back to the present resident
        // size. If the file cannot be opened, the peak of earlier work stays in place.
        std::fputs("5", refs);
        std::fclose(refs);
    }
}

/** Peak memory while opening a file of one 100 MiB line (and, separately, reading it as a string). */
void BM_PeakMemoryOpen100MiBLine_Ours(benchmark::State &state)
{
    const qint64 size = 100 * 1024 * 1024;
    // The line stands before any group header, so it is read back below through the unnamed group.
    const TextFile file("Huge=" + QByteArray(int(size), 'h') + "\n");
    double peakMiB = 0;
    double readPeakMiB = 0;
    state.SetLabel("budget: peak_x_file <= 2 (+ constant); a read adds its UTF-16 copy");
    for (auto _ : state) {
        resetPeak();
        // What is resident before the open, such as the data of earlier benchmarks, is subtracted
        // from both peaks.
        const long base = statusKiB("VmRSS:");
        VyConfig config(file.path, VyConfig::SimpleConfig);
        // The kernel reports KiB: a peak 204,800 KiB above the base is 200 MiB, which makes
        // "peak_x_file" 2.
        peakMiB = double(statusKiB("VmHWM:") - base) / 1024.0;
        if (config.group(QString()).readEntry("Huge", QString()).size() != size) {
            state.SkipWithError("the value did not read");
        }
        // The peak is not reset in between, so this figure includes that of the open and can only
        // be equal or larger.
        readPeakMiB = double(statusKiB("VmHWM:") - base) / 1024.0;
    }
    state.counters["peak_MiB"] = peakMiB;
    // The divisor is the file size in MiB and has to change together with the size above.
    state.counters["peak_x_file"] = peakMiB / 100.0;
    state.counters["read_peak_MiB"] = readPeakMiB;
}
BENCHMARK(BM_PeakMemoryOpen100MiBLine_Ours)->Iterations(3)->Unit(benchmark::kMillisecond);

const int writerProcesses = 20;
const int writesPerProcess = 50;

/** Child mode: 50 distinct keys, a sync after each write. */
int runWriter(const QString &kind, const QString &path, const QString &prefix)
{
    // Both branches write the same number of keys to a group named "Writers", where countWritten()
    // looks for them. The prefix differs per process, so no writer replaces another's key and each
    // one missing at the end is a lost write.
    if (kind == QLatin1String("ours")) {
        VyConfig config(path, VyConfig::SimpleConfig);
        VyConfigGroup group = config.group(QStringLiteral("Writers"));
        for (int i = 0; i < writesPerProcess; ++i) {
            group.writeEntry(prefix + QString::number(i), i);
            if (!config.sync()) {
                return 1;
            }
        }
        return 0;
    }
    QSettings settings(path, QSettings::IniFormat);
    for (int i = 0; i < writesPerProcess; ++i) {
        settings.setValue(QStringLiteral("Writers/") + prefix + QString::number(i), i);
        settings.sync();
    }
    // The result becomes the exit code of the child, which is how concurrentWriters() learns of a
    // failure.
    return settings.status() == QSettings::NoError ? 0 : 1;
}

// Opens the file again with the store that wrote it, so it counts what reached the disk.
int countWritten(const QString &kind, const QString &path)
{
    if (kind == QLatin1String("ours")) {
        VyConfig config(path, VyConfig::SimpleConfig);
        return config.group(QStringLiteral("Writers")).keyList().size();
    }
    QSettings settings(path, QSettings::IniFormat);
    settings.beginGroup(QStringLiteral("Writers"));
    return settings.childKeys().size();
}

void concurrentWriters(benchmark::State &state, const QString &kind)
{
    for (auto _ : state) {
        // A new directory per iteration means that the writers start without a file and no keys of
        // an earlier round are counted.
        QTemporaryDir dir;
        const QString path =
            dir.filePath(kind == QLatin1String("ours") ? QStringLiteral("shared.rc") : QStringLiteral("shared.ini"));
        QElapsedTimer timer;
        timer.start();
        std::vector<std::unique_ptr<QProcess>> writers;
        for (int p = 0; p < writerProcesses; ++p) {
            writers.emplace_back(new QProcess);
            // Starts this same program. With the program name this makes the five arguments that
            // main() tests for. All children are started before the first is waited for, so that
            // their writes overlap; the prefixes run from "P0_" to "P19_".
            writers.back()->start(QCoreApplication::applicationFilePath(),
                                  { QStringLiteral("--writer"), kind, path, QStringLiteral("P%1_").arg(p) });
        }
        bool failed = false;
        for (const auto &writer : writers) {
            // The |= evaluates its right side even after a failure, so every child is waited for
            // before the file is counted. The exit code is only looked at once the child has
            // finished.
            failed |= !writer->waitForFinished(600000) || writer->exitCode() != 0;
        }
        // Taken before counting, so reading the result back is not part of the time. Starting the
        // processes is.
        state.SetIterationTime(double(timer.nsecsElapsed()) / 1e9);
        // 20 writers with 50 keys each should leave 1,000; if 990 are found, 10 were lost.
        state.counters["lost"] = writerProcesses * writesPerProcess - countWritten(kind, path);
        if (failed) {
            state.SkipWithError("a writer failed");
        }
    }
}

void BM_TwentyProcessesFiftyWrites_Ours(benchmark::State &state)
{
    concurrentWriters(state, QStringLiteral("ours"));
}
BENCHMARK(BM_TwentyProcessesFiftyWrites_Ours)->UseManualTime()->Iterations(3)->Unit(benchmark::kMillisecond);

// Has no BENCHMARK line of its own: main() registers it only when the slow run is asked for.
void BM_TwentyProcessesFiftyWrites_QSettings(benchmark::State &state)
{
    concurrentWriters(state, QStringLiteral("qsettings"));
}
} // namespace

int main(int argc, char **argv)
{
    // Tested first, so that a child does its writes and exits without ever reaching the
    // benchmarks, which would start further children.
    if (argc == 5 && std::strcmp(argv[1], "--writer") == 0) {
        QCoreApplication app(argc, argv);
        return runWriter(app.arguments().at(2), app.arguments().at(3), app.arguments().at(4));
    }
    std::vector<char *> args;
    bool withSlow = false;
    for (int i = 0; i < argc; ++i) {
        // The switch is this program's own, so it is taken out before the benchmark library parses
        // the arguments.
        if (std::strcmp(argv[i], "--with-slow") == 0) {
            withSlow = true;
        } else {
            args.push_back(argv[i]);
        }
    }
    // QCoreApplication keeps a reference to the count, so the variable has to live as long as the
    // application object.
    int count = int(args.size());
    QCoreApplication app(count, args.data());
    if (withSlow) {
        // Has to be registered before the benchmarks are run below.
        benchmark::RegisterBenchmark("BM_TwentyProcessesFiftyWrites_QSettings", BM_TwentyProcessesFiftyWrites_QSettings)
            ->UseManualTime()
            ->Iterations(1)
            ->Unit(benchmark::kMillisecond);
    }
    benchmark::Initialize(&count, args.data());
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
