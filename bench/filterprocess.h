// SPDX-FileCopyrightText: 2026 The VyPrefPanes developers
// SPDX-License-Identifier: MIT

#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

/** What one run of a line filter program gave. */
struct FilterRun
{
    bool ok = false; ///< the program started and ended normally (any exit code)
    double seconds = 0; ///< wall time of the whole process
    QByteArray output;
};

/**
 * Runs `program arguments < input` and collects its output; with a \a core (0 and up), the
 * program runs on that core only, as the speed comparisons require.
 */
FilterRun runFilter(const QString &program, const QStringList &arguments, const QString &input, int core = -1);

/** The path of \a name on PATH, or an empty string (then a comparison says it is skipped). */
QString findProgram(const char *name);
