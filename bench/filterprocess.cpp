// SPDX-FileCopyrightText: 2026 The VyPrefPanes developers
// SPDX-License-Identifier: MIT

#include "filterprocess.h"

#include <QElapsedTimer>
#include <QFile>
#include <QStandardPaths>

#include <cerrno>
#include <vector>

#include <fcntl.h>
#include <sched.h>
#include <spawn.h>
#include <sys/wait.h>

extern char **environ;

namespace
{
// Runs \a program with \a arguments, its input read from \a input and its output written to
// \a output. posix_spawn() starts it without copying this process's pages (a fork of a
// benchmark holding large bars takes milliseconds); a program to pin is started from this
// thread while it runs on that core only, so that it inherits the core without a wrapper.
bool spawnAndWait(const QString &program, const QStringList &arguments, const QString &input, const QString &output,
                  int core)
{
    const QByteArray path = QFile::encodeName(program);
    std::vector<QByteArray> words { path };
    for (const QString &argument : arguments) {
        words.push_back(argument.toLocal8Bit());
    }
    std::vector<char *> argv;
    for (QByteArray &word : words) {
        argv.push_back(word.data());
    }
    argv.push_back(nullptr);
    const QByteArray inputPath = QFile::encodeName(input);
    const QByteArray outputPath = QFile::encodeName(output);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 0, inputPath.constData(), O_RDONLY, 0);
    posix_spawn_file_actions_addopen(&actions, 1, outputPath.constData(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    cpu_set_t before;
    const bool pin = core >= 0 && sched_getaffinity(0, sizeof before, &before) == 0;
    if (pin) {
        cpu_set_t one;
        CPU_ZERO(&one);
        CPU_SET(core, &one);
        sched_setaffinity(0, sizeof one, &one);
    }
    pid_t child = 0;
    const int spawned = posix_spawn(&child, path.constData(), &actions, nullptr, argv.data(), environ);
    if (pin) {
        sched_setaffinity(0, sizeof before, &before);
    }
    posix_spawn_file_actions_destroy(&actions);
    if (spawned != 0) {
        return false;
    }
    int status = 0;
    while (waitpid(child, &status, 0) < 0) {
        if (errno != EINTR) {
            return false;
        }
    }
    return WIFEXITED(status);
}
} // namespace

FilterRun runFilter(const QString &program, const QStringList &arguments, const QString &input, int core)
{
    // The output goes to a file, so that reading a pipe here does not slow the program down.
    const QString outputPath = input + QStringLiteral(".out");
    FilterRun run;
    QElapsedTimer timer;
    timer.start();
    run.ok = spawnAndWait(program, arguments, input, outputPath, core);
    run.seconds = double(timer.nsecsElapsed()) / 1e9;
    QFile output(outputPath);
    if (output.open(QIODevice::ReadOnly)) {
        run.output = output.readAll();
    }
    output.remove();
    return run;
}

QString findProgram(const char *name)
{
    return QStandardPaths::findExecutable(QString::fromLatin1(name));
}
