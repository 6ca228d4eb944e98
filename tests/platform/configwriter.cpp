// SPDX-FileCopyrightText: 2026 The VyPrefPanes developers
// SPDX-License-Identifier: MIT

// Helper process of tst_vyconfigsync: writes to one configuration file the way a
// competing application would.
//
//   configwriter write <file> <prefix> <count>    <count> keys, a sync after each
//   configwriter loop <file> <keys>               rewrites <keys> keys and syncs, forever;
//                                                 prints the round number after each sync
//   configwriter limited <file> <limit> <size>    file size limit <limit> bytes, then one
//                                                 <size>-byte value; prints "synced" or "failed"
//   configwriter unprivileged <file>              as a user without rights (root gives them up):
//                                                 one change; prints "writable" or "not writable",
//                                                 then "synced" or "failed"
//   configwriter stalled <file> <count>           <count> syncs while another process holds the
//                                                 lock; prints the failed syncs and the descriptors
//                                                 and threads they left behind: "<failed> <fds> <threads>"

#include <vyconfig.h>
#include <vyconfiggroup.h>

#include <QCoreApplication>
#include <QDir>
#include <QStringList>

#include <csignal>
#include <cstdio>
#include <sys/resource.h>
#include <unistd.h>

namespace
{
int writeKeys(const QString &file, const QString &prefix, int count)
{
    VyConfig config(file, VyConfig::SimpleConfig);
    VyConfigGroup group(&config, QStringLiteral("Writers"));
    int failures = 0;
    for (int i = 0; i < count; ++i) {
        group.writeEntry(prefix + QString::number(i), QStringLiteral("value %1").arg(i));
        failures += config.sync() ? 0 : 1;
    }
    return failures == 0 ? 0 : 1;
}

int loop(const QString &file, int keys)
{
    VyConfig config(file, VyConfig::SimpleConfig);
    VyConfigGroup group(&config, QStringLiteral("Rounds"));
    const QString padding(200, QLatin1Char('x'));
    for (int round = 1;; ++round) {
        for (int i = 0; i < keys; ++i) {
            group.writeEntry(QStringLiteral("Key%1").arg(i), QString::number(round) + QLatin1Char(' ') + padding);
        }
        if (!config.sync()) {
            return 1;
        }
        std::printf("%d\n", round);
        std::fflush(stdout);
    }
}

int limited(const QString &file, qint64 limit, int size)
{
    std::signal(SIGXFSZ, SIG_IGN);
    const rlimit fileSize { rlim_t(limit), rlim_t(limit) };
    setrlimit(RLIMIT_FSIZE, &fileSize);
    VyConfig config(file, VyConfig::SimpleConfig);
    VyConfigGroup(&config, QStringLiteral("Big")).writeEntry(QStringLiteral("Value"), QString(size, QLatin1Char('y')));
    const bool synced = config.sync();
    std::printf(synced ? "synced\n" : "failed\n");
    std::fflush(stdout);
    config.markAsClean();
    return 0;
}

int unprivileged(const QString &file)
{
    const uid_t nobody = 65534;
    if (::geteuid() == 0 && (::setgid(nobody) != 0 || ::setuid(nobody) != 0)) {
        return 3;
    }
    VyConfig config(file, VyConfig::SimpleConfig);
    VyConfigGroup(&config, QStringLiteral("G")).writeEntry(QStringLiteral("Key"), QStringLiteral("changed"));
    std::printf(config.isWritable() ? "writable\n" : "not writable\n");
    std::printf(config.sync() ? "synced\n" : "failed\n");
    std::fflush(stdout);
    config.markAsClean();
    return 0;
}
int entriesOf(const char *folder)
{
    return int(QDir(QString::fromLatin1(folder)).entryList(QDir::AllEntries | QDir::NoDotAndDotDot).size());
}

int stalled(const QString &file, int count)
{
    VyConfig config(file, VyConfig::SimpleConfig);
    VyConfigGroup group(&config, QStringLiteral("G"));
    group.writeEntry(QStringLiteral("Key"), QStringLiteral("waiting"));
    const int descriptors = entriesOf("/proc/self/fd");
    const int threads = entriesOf("/proc/self/task");
    int failed = 0;
    for (int i = 0; i < count; ++i) {
        failed += config.sync() ? 0 : 1;
    }
    std::printf("%d %d %d\n", failed, entriesOf("/proc/self/fd") - descriptors, entriesOf("/proc/self/task") - threads);
    std::fflush(stdout);
    config.markAsClean();
    return 0;
}
} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.size() == 5 && args.at(1) == QLatin1String("write")) {
        return writeKeys(args.at(2), args.at(3), args.at(4).toInt());
    }
    if (args.size() == 4 && args.at(1) == QLatin1String("loop")) {
        return loop(args.at(2), args.at(3).toInt());
    }
    if (args.size() == 5 && args.at(1) == QLatin1String("limited")) {
        return limited(args.at(2), args.at(3).toLongLong(), args.at(4).toInt());
    }
    if (args.size() == 3 && args.at(1) == QLatin1String("unprivileged")) {
        return unprivileged(args.at(2));
    }
    if (args.size() == 4 && args.at(1) == QLatin1String("stalled")) {
        return stalled(args.at(2), args.at(3).toInt());
    }
    std::fprintf(stderr, "usage: configwriter write|loop|limited|unprivileged|stalled <file> ...\n");
    return 2;
}
