// SPDX-FileCopyrightText: 2026 The VyPrefPanes developers
// SPDX-License-Identifier: MIT

// An application in a few lines: prints the current tip of the tips file named by its
// argument, or of its own default file ("<executable name>/tips").
#include <vytipdatabase.h>

#include <QCoreApplication>
#include <QTextStream>

int main(int argc, char **argv)
{
    QCoreApplication application(argc, argv);
    const QStringList arguments = QCoreApplication::arguments();
    const VyTipDatabase database(arguments.value(1));
    QTextStream(stdout) << database.tip();
    return 0;
}
