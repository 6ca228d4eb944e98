// SPDX-FileCopyrightText: 2026 The VyPrefPanes developers
// SPDX-License-Identifier: MIT

#include "filterprocess.h"

#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>

FilterRun runFilter(const QString &program, const QStringList &arguments, const QString &input, bool pinned)
{
    // The output goes to a file, so that reading a pipe here does not slow the program down.
    const QString outputPath = input + QStringLiteral(".out");
    QProcess process;
    process.setStandardInputFile(input);
    process.setStandardOutputFile(outputPath);
    QElapsedTimer timer;
    timer.start();
    if (pinned) {
        process.start(QStringLiteral("taskset"),
                      QStringList { QStringLiteral("-c"), QStringLiteral("0"), program } + arguments);
    } else {
        process.start(program, arguments);
    }
    FilterRun run;
    if (!process.waitForFinished(600000)) {
        return run;
    }
    run.seconds = double(timer.nsecsElapsed()) / 1e9;
    run.ok = process.exitStatus() == QProcess::NormalExit;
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
