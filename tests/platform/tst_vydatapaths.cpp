// SPDX-FileCopyrightText: 2026 The VyPrefPanes developers
// SPDX-License-Identifier: MIT

#include <vydatapaths.h>

#include <QDir>
#include <QFile>
#include <QScopeGuard>
#include <QTest>

// Runs with XDG_DATA_HOME unset, XDG_DATA_DIRS=<test home>/share and the library from the
// build tree, whose data lies in <build>/share.
class tst_VyDataPaths : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void dataFoldersEndWithTheLibrarysOwnShareFolder();
    void testModeLeavesTheLibrarysFolderOut();
    void locateAllFindsEveryCopyInLookupOrder();
};

void tst_VyDataPaths::dataFoldersEndWithTheLibrarysOwnShareFolder()
{
    const QStringList folders = VyDataPaths::dataFolders();
    QStringList expected;
    // Qt lists the user's data folder before the system's. Paths are cleaned, so a trailing slash
    // or doubled separator makes no difference to the comparison.
    for (const QString &folder : QStandardPaths::standardLocations(QStandardPaths::GenericDataLocation)) {
        expected.append(QDir::cleanPath(folder));
    }
    // Last place matters: a copy in a user or system folder is found ahead of the library's own.
    expected.append(QStringLiteral(VY_BUILD_DATADIR));
    QCOMPARE(folders, expected);
    // canonicalPath() resolves symbolic links, so the library's folder has to be reported in its
    // resolved form.
    QCOMPARE(VyDataPaths::libraryFolder(), QDir(QStringLiteral(VY_BUILD_LIBDIR)).canonicalPath());
}

void tst_VyDataPaths::testModeLeavesTheLibrarysFolderOut()
{
    QStandardPaths::setTestModeEnabled(true);
    // Test mode holds for the whole process. The guard ends it even when a QVERIFY below returns
    // early; otherwise later tests would look in the wrong folders.
    const auto restore = qScopeGuard([] { QStandardPaths::setTestModeEnabled(false); });
    QVERIFY(!VyDataPaths::dataFolders().contains(QStringLiteral(VY_BUILD_DATADIR)));
    QVERIFY(VyDataPaths::locateAll(QStringLiteral("color-schemes"), QStandardPaths::LocateDirectory).isEmpty());
}

void tst_VyDataPaths::locateAllFindsEveryCopyInLookupOrder()
{
    // The default when XDG_DATA_HOME is unset: a HOME of /tmp/h gives /tmp/h/.local/share.
    const QString home = QDir::cleanPath(qEnvironmentVariable("HOME") + QStringLiteral("/.local/share"));
    // The variable is used as one path, so it must name a single folder, not a list separated by
    // colons.
    const QString system = QDir::cleanPath(qEnvironmentVariable("XDG_DATA_DIRS"));
    for (const QString &folder : { home, system }) {
        QVERIFY(QDir().mkpath(folder + QStringLiteral("/vytest")));
        QFile file(folder + QStringLiteral("/vytest/data.txt"));
        QVERIFY(file.open(QIODevice::WriteOnly));
    }
    const auto cleanUp = qScopeGuard([&] {
        QDir(home + QStringLiteral("/vytest")).removeRecursively();
        QDir(system + QStringLiteral("/vytest")).removeRecursively();
    });

    QCOMPARE(VyDataPaths::locateAll(QStringLiteral("vytest/data.txt")),
             (QStringList { home + QStringLiteral("/vytest/data.txt"), system + QStringLiteral("/vytest/data.txt") }));
    // With a copy in both folders, locate() has to return the first one that locateAll() lists,
    // the user's.
    QCOMPARE(VyDataPaths::locate(QStringLiteral("vytest/data.txt")), home + QStringLiteral("/vytest/data.txt"));
    // A folder is not a file, and the other way round.
    QVERIFY(VyDataPaths::locate(QStringLiteral("vytest")).isEmpty());
    QVERIFY(VyDataPaths::locate(QStringLiteral("vytest/data.txt"), QStandardPaths::LocateDirectory).isEmpty());
    // The library's shipped data comes last.
    QCOMPARE(VyDataPaths::locateAll(QStringLiteral("color-schemes"), QStandardPaths::LocateDirectory),
             QStringList { QStringLiteral(VY_BUILD_DATADIR "/color-schemes") });
}

QTEST_GUILESS_MAIN(tst_VyDataPaths)
#include "tst_vydatapaths.moc"
