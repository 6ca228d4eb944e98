// SPDX-FileCopyrightText: 2026 The VyPrefPanes developers
// SPDX-License-Identifier: MIT

#include <vyconfig.h>
#include <vyconfiggroup.h>
#include <vysharedconfig.h>

#include "vytestenvironment.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

#include <atomic>
#include <thread>

#include <fcntl.h>
#include <signal.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace
{
// Matches any path and any reason after the dash, for tests in which the reason differs from row
// to row.
const QRegularExpression notWritten(QStringLiteral("^Could not write the configuration file \".*\" - "));

QString writerProgram()
{
    return QStringLiteral(VY_TEST_BINARY_DIR "/configwriter");
}

/**
 * Starts configwriter with \a arguments; it waits for locks as long as applications do,
 * or \a lockTimeoutMs when given.
 */
void startWriter(QProcess &writer, const QStringList &arguments, int lockTimeoutMs = 0)
{
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // initTestCase() sets this variable for the test process, and the child would inherit it.
    // Without the removal, writers meant to wait as long as applications do would give up after
    // one second.
    environment.remove(QStringLiteral("VY_CONFIG_LOCK_TIMEOUT_MS"));
    // Zero stands for no value given, so the variable then stays unset in the child.
    if (lockTimeoutMs > 0) {
        environment.insert(QStringLiteral("VY_CONFIG_LOCK_TIMEOUT_MS"), QString::number(lockTimeoutMs));
    }
    writer.setProcessEnvironment(environment);
    writer.start(writerProgram(), arguments);
}

QString folder()
{
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation);
}

QStringList temporaryFiles(const QString &path)
{
    const QFileInfo info(path);
    // Gives bare names such as "orphanrc.vytmp-Ab12Cd", without the folder. QDir::Hidden is needed
    // for configuration files whose name starts with a dot.
    return QDir(info.absolutePath())
        .entryList({ info.fileName() + QStringLiteral(".vytmp-*") }, QDir::Files | QDir::Hidden);
}

/** Takes the lock of \a path through a file description of its own, as another writer would. */
int lockAsAnotherWriter(const QString &path)
{
    // A flock() lock belongs to the open file description, so this separate open() conflicts with
    // the library's lock even within one process. The caller owns the returned descriptor, and
    // closing it releases the lock.
    const int fd =
        ::open(QFile::encodeName(path + QStringLiteral(".lock")).constData(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
    // LOCK_NB makes a lock that is already held fail at once instead of blocking the test; the
    // result is then -1.
    if (fd >= 0 && ::flock(fd, LOCK_EX | LOCK_NB) != 0) {
        ::close(fd);
        return -1;
    }
    return fd;
}

/** True when nobody holds the lock of \a path. */
bool lockIsFree(const QString &path)
{
    const int fd = ::open(QFile::encodeName(path + QStringLiteral(".lock")).constData(), O_RDWR | O_CLOEXEC);
    // There is no O_CREAT here, so asking does not create the lock file, and a lock file that is
    // not there is held by nobody.
    if (fd < 0) {
        return true;
    }
    // The question is answered by taking the lock for a moment; closing the descriptor gives it
    // back.
    const bool free = ::flock(fd, LOCK_EX | LOCK_NB) == 0;
    ::close(fd);
    return free;
}

/** Every "Rounds" key holds the same round: the file is one complete version. */
int completeRound(const QString &path, int keys)
{
    VyConfig config(path, VyConfig::SimpleConfig);
    const VyConfigGroup group(&config, QStringLiteral("Rounds"));
    // Stays -1 until the first key is read, so the first key sets the round and the later ones are
    // compared with it.
    int round = -1;
    for (int i = 0; i < keys; ++i) {
        const QString value = group.readEntry(QStringLiteral("Key%1").arg(i), QString());
        // The round is the first word of the value. If Key0 starts with 5 and Key1 with 6, two
        // versions are mixed and the result is -1, as it is for a missing key. A word that is no
        // number gives 0, which is why the callers ask for more than 0.
        const int keyRound = value.section(QLatin1Char(' '), 0, 0).toInt();
        if (value.isEmpty() || (round >= 0 && keyRound != round)) {
            return -1;
        }
        round = keyRound;
    }
    return round;
}
} // namespace

class tst_VyConfigSync : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Tests that wait for a held lock wait one second instead of five.
    void initTestCase() { qputenv("VY_CONFIG_LOCK_TIMEOUT_MS", "1000"); }
    // Each test and each data row gets an environment of its own; cleanup() drops it first, so two
    // never exist at the same time.
    void init() { m_environment.reset(new VyTestEnvironment); }
    void cleanup() { m_environment.reset(); }

    void competingProcessesLoseNoWrite();
    void killedWriterLeavesACompleteFileAndNoStaleLock();
    void orphanedTemporaryFilesAreRemovedOnSync();
    void externalChangesAreMergedWithOurs();
    void editInPlaceThatKeepsSizeAndModificationTimeIsReloaded();
    void writeAndDeleteWinOverAnotherProcessesChange_data();
    void writeAndDeleteWinOverAnotherProcessesChange();
    void rewriteByAnotherUserKeepsTheOwnerAndTheLock();
    void chainOfSymbolicLinksWritesTheRealFile();
    void symbolicLinkAtTheLockPathIsRefused();
    void fifoInPlaceOfTheFileIsNotWaitedOn();
    void failedSyncKeepsTheOldFileAndReportsIt_data();
    void failedSyncKeepsTheOldFileAndReportsIt();
    void fullDiskKeepsTheOldFileAndReportsIt();
    void lockHeldTooLongFailsTheSyncAndKeepsTheChange();
    void syncsGivingUpOnTheLockLeaveNothingBehind();
    void readOnlyFileIsNeitherReplacedNorCalledWritable();
    void openingWhileTheLastHandleSyncsSeesItsWrites();

private:
    QScopedPointer<VyTestEnvironment> m_environment;
};

void tst_VyConfigSync::competingProcessesLoseNoWrite()
{
    const QString path = folder() + QStringLiteral("/competingrc");
    // The comment and the existing entry belong to none of the writers and must survive all their
    // rewrites.
    VyTestEnvironment::writeFile(path, "# shared by twenty writers\n[Writers]\nExisting=kept\n");
    const int processes = 20;
    const int keys = 50;
    // QProcess can be neither copied nor moved, so the vector holds pointers.
    std::vector<std::unique_ptr<QProcess>> writers;
    // All writers are started before the first is waited for, so that their syncs overlap.
    for (int p = 0; p < processes; ++p) {
        writers.emplace_back(new QProcess);
        writers.back()->setProcessChannelMode(QProcess::ForwardedErrorChannel);
        // The prefix gives each process keys of its own, such as P3_7. No writer overwrites
        // another's key, so a missing one is a lost write.
        startWriter(*writers.back(),
                    { QStringLiteral("write"), path, QStringLiteral("P%1_").arg(p), QString::number(keys) });
    }
    for (const auto &writer : writers) {
        QVERIFY(writer->waitForFinished(120000));
        QCOMPARE(writer->exitStatus(), QProcess::NormalExit);
        QCOMPARE(writer->exitCode(), 0);
    }
    VyConfig config(path, VyConfig::SimpleConfig);
    const VyConfigGroup group(&config, QStringLiteral("Writers"));
    QStringList lost;
    for (int p = 0; p < processes; ++p) {
        for (int i = 0; i < keys; ++i) {
            const QString key = QStringLiteral("P%1_%2").arg(p).arg(i);
            if (group.readEntry(key, QString()) != QStringLiteral("value %1").arg(i)) {
                lost.append(key);
            }
        }
    }
    QCOMPARE(lost, QStringList());
    // Twenty writers with 50 keys each make 1000 entries, plus the existing one: 1001. This also
    // catches keys that nobody meant to write.
    QCOMPARE(group.keyList().size(), processes * keys + 1);
    QVERIFY(VyTestEnvironment::readFile(path).startsWith("# shared by twenty writers\n[Writers]\nExisting=kept\n"));
    QCOMPARE(temporaryFiles(path), QStringList());
}

void tst_VyConfigSync::killedWriterLeavesACompleteFileAndNoStaleLock()
{
    const QString path = folder() + QStringLiteral("/killedrc");
    const int keys = 300;
    // VY_KILL_ROUNDS raises the number of kills for a longer soak run.
    const int kills = qMax(20, qEnvironmentVariableIntValue("VY_KILL_ROUNDS"));
    for (int attempt = 0; attempt < kills; ++attempt) {
        QProcess writer;
        startWriter(writer, { QStringLiteral("loop"), path, QString::number(keys) });
        // Let it finish a few rounds (a different number each time), then kill it mid-flight.
        int rounds = 0;
        // The writer gets through at least 1, 2, 3 or 4 rounds in turn before the kill, counted by
        // the line breaks in its output, so the kill falls at varying points.
        while (rounds < 1 + attempt % 4) {
            QVERIFY2(writer.waitForReadyRead(30000), "the writer made no progress");
            rounds += writer.readAll().count('\n');
        }
        ::kill(pid_t(writer.processId()), SIGKILL);
        // The process must be gone before the checks: the kernel drops its lock when its
        // descriptors are closed. SIGKILL cannot be caught, so the writer has no chance to tidy
        // up.
        QVERIFY(writer.waitForFinished(30000));

        // Checked before this process writes anything, so it is the killed writer's own file that
        // has to be whole.
        QVERIFY2(completeRound(path, keys) > 0, qPrintable(QStringLiteral("damaged after kill %1").arg(attempt)));
        VyConfig config(path, VyConfig::SimpleConfig);
        VyConfigGroup(&config, QStringLiteral("After")).writeEntry("Attempt", attempt);
        // This sync has to get the lock the dead writer may have held, and remove the temporary
        // file it may have left.
        QVERIFY(config.sync());
        QCOMPARE(temporaryFiles(path), QStringList());
        QVERIFY(lockIsFree(path));
        // Adding the "After" group must not have disturbed the rounds.
        QVERIFY(completeRound(path, keys) > 0);
    }
}

void tst_VyConfigSync::orphanedTemporaryFilesAreRemovedOnSync()
{
    const QString path = folder() + QStringLiteral("/orphanrc");
    VyTestEnvironment::writeFile(path, "[G]\nKey=old\n");
    // Stands for a write cut off halfway. Its suffix of six letters and digits marks it as a
    // leftover to remove, while "other-name" in the next file does not fit and must stay.
    VyTestEnvironment::writeFile(path + QStringLiteral(".vytmp-Ab12Cd"), "[G]\nKey=half");
    VyTestEnvironment::writeFile(path + QStringLiteral(".vytmp-other-name"), "not ours");
    VyTestEnvironment::writeFile(path + QStringLiteral(".backup"), "not ours");
    VyConfig config(path, VyConfig::SimpleConfig);
    config.group(QStringLiteral("G")).writeEntry("Key", "new");
    QVERIFY(config.sync());
    QCOMPARE(VyTestEnvironment::readFile(path), QByteArray("[G]\nKey=new\n"));
    QCOMPARE(temporaryFiles(path), QStringList { QStringLiteral("orphanrc.vytmp-other-name") });
    QVERIFY(QFile::exists(path + QStringLiteral(".backup")));
}

void tst_VyConfigSync::externalChangesAreMergedWithOurs()
{
    const QString path = folder() + QStringLiteral("/mergedrc");
    VyTestEnvironment::writeFile(path, "[G]\nMine=1\nTheirs=1\nGone=1\n");
    // Both objects are opened before either changes anything, so each starts from the same version
    // of the file.
    VyConfig mine(path, VyConfig::SimpleConfig);
    VyConfig theirs(path, VyConfig::SimpleConfig);
    mine.group(QStringLiteral("G")).writeEntry("Mine", 2);
    mine.group(QStringLiteral("G")).deleteEntry(QStringLiteral("Gone"));
    theirs.group(QStringLiteral("G")).writeEntry("Theirs", 2);
    theirs.group(QStringLiteral("New")).writeEntry("Key", "theirs");
    QVERIFY(theirs.sync());
    QVERIFY(mine.sync());
    // The second sync applies just its own changes to the newer file: Mine becomes 2 and Gone
    // disappears, while Theirs=2 and the new group stay. Writing out its whole old state would
    // have put Theirs back to 1.
    QCOMPARE(VyTestEnvironment::readFile(path), QByteArray("[G]\nMine=2\nTheirs=2\n\n[New]\nKey=theirs\n"));
    // After merging, reads see the other writer's changes too.
    QCOMPARE(mine.group(QStringLiteral("G")).readEntry("Theirs", 0), 2);
    QCOMPARE(mine.group(QStringLiteral("New")).readEntry("Key", QString()), QStringLiteral("theirs"));
}

void tst_VyConfigSync::editInPlaceThatKeepsSizeAndModificationTimeIsReloaded()
{
    const QString path = folder() + QStringLiteral("/inplacerc");
    const QByteArray name = QFile::encodeName(path);
    VyTestEnvironment::writeFile(path, "[G]\nKey=old\n");
    VyConfig mine(path, VyConfig::SimpleConfig);
    QCOMPARE(mine.group(QStringLiteral("G")).readEntry("Key", QString()), QStringLiteral("old"));

    // Another program writes the file in place, keeps its size and sets the modification
    // time back; the change time moves on with the clock's next tick.
    struct stat before;
    QCOMPARE(::stat(name.constData(), &before), 0);
    {
        QFile file(path);
        // Opening for reading and writing does not truncate or replace the file, so it keeps its
        // inode.
        QVERIFY(file.open(QIODevice::ReadWrite));
        // The new text is as long as the old, and comparing with the size from before proves it.
        QCOMPARE(file.write("[G]\nKey=new\n"), qint64(before.st_size));
    }
    const struct timespec times[2] = { before.st_atim, before.st_mtim };
    struct stat after;
    // The change time has a limited resolution, so a change within the same clock tick can leave
    // it equal. The loop sets the times again until it has moved; each call to utimensat() updates
    // it.
    do {
        QCOMPARE(::utimensat(AT_FDCWD, name.constData(), times, 0), 0);
        QCOMPARE(::stat(name.constData(), &after), 0);
    } while (after.st_ctim.tv_sec == before.st_ctim.tv_sec && after.st_ctim.tv_nsec == before.st_ctim.tv_nsec);
    // With inode, size and modification time all as before, the change time is what is left among
    // them to tell that the file was edited.
    QCOMPARE(after.st_ino, before.st_ino);

    mine.group(QStringLiteral("G")).writeEntry("Other", 1);
    QVERIFY(mine.sync());
    // Had the edit gone unnoticed, the sync would have written the old value of Key back.
    QCOMPARE(VyTestEnvironment::readFile(path), QByteArray("[G]\nKey=new\nOther=1\n"));
    QCOMPARE(mine.group(QStringLiteral("G")).readEntry("Key", QString()), QStringLiteral("new"));
}

void tst_VyConfigSync::writeAndDeleteWinOverAnotherProcessesChange_data()
{
    QTest::addColumn<QString>("change");
    QTest::addColumn<QByteArray>("expected");

    // Key is 1 in the loaded copy and 2 in the file by the time of the sync. Writing the 1 again
    // must count as a change, or the 2 would win. The blank line is what remains before the
    // deleted group.
    QTest::newRow("write of the value loaded") << QStringLiteral("write") << QByteArray("[G]\nKey=1\n\n");
    // Deleting the one key of a group leaves its header in the file; deleting the group, as in the
    // next row, takes the header too.
    QTest::newRow("delete of a key added since") << QStringLiteral("delete") << QByteArray("[G]\nKey=2\n\n[Other]\n");
    QTest::newRow("delete of a group added since") << QStringLiteral("delete group") << QByteArray("[G]\nKey=2\n\n");
}

void tst_VyConfigSync::writeAndDeleteWinOverAnotherProcessesChange()
{
    QFETCH(QString, change);
    QFETCH(QByteArray, expected);
    const QString path = folder() + QStringLiteral("/racedrc");
    VyTestEnvironment::writeFile(path, "[G]\nKey=1\n");
    VyConfig mine(path, VyConfig::SimpleConfig);
    {
        // Another process changes the file after we loaded it.
        VyConfig theirs(path, VyConfig::SimpleConfig);
        theirs.group(QStringLiteral("G")).writeEntry("Key", 2);
        theirs.group(QStringLiteral("G")).writeEntry("Added", "theirs");
        theirs.group(QStringLiteral("Other")).writeEntry("Key", "theirs");
        QVERIFY(theirs.sync());
    }
    if (change == QLatin1String("write")) {
        mine.group(QStringLiteral("G")).writeEntry("Key", 1);
        mine.group(QStringLiteral("G")).deleteEntry(QStringLiteral("Added"));
        mine.deleteGroup(QStringLiteral("Other"));
    } else if (change == QLatin1String("delete")) {
        // This object has not seen Added or the Other group when it deletes them. The deletions
        // still have to be remembered and applied to what the sync finds in the file.
        mine.group(QStringLiteral("G")).deleteEntry(QStringLiteral("Added"));
        mine.group(QStringLiteral("Other")).deleteEntry(QStringLiteral("Key"));
    } else {
        mine.group(QStringLiteral("G")).deleteEntry(QStringLiteral("Added"));
        mine.deleteGroup(QStringLiteral("Other"));
    }
    QVERIFY(mine.isDirty());
    QVERIFY(mine.sync());
    QCOMPARE(VyTestEnvironment::readFile(path), expected);
}

void tst_VyConfigSync::rewriteByAnotherUserKeepsTheOwnerAndTheLock()
{
    if (::geteuid() != 0) {
        QSKIP("needs root to hand the file to another user");
    }
    QTemporaryDir shared;
    // QTemporaryDir makes a folder for its owner alone; the other user has to enter it and create
    // files there.
    QVERIFY(QFile::setPermissions(shared.path(),
                                  QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner
                                      | QFileDevice::ReadOther | QFileDevice::WriteOther | QFileDevice::ExeOther));
    const QString path = shared.filePath(QStringLiteral("ownedrc"));
    VyTestEnvironment::writeFile(path, "[G]\nKey=old\n");
    const uid_t nobody = 65534;
    QCOMPARE(::chown(QFile::encodeName(path).constData(), nobody, nobody), 0);

    // Root changes the user's file: it stays the user's, and root's lock file does not
    // keep the user out.
    VyConfig config(path, VyConfig::SimpleConfig);
    config.group(QStringLiteral("G")).writeEntry("Key", "root");
    QVERIFY(config.sync());
    struct stat info;
    QCOMPARE(::stat(QFile::encodeName(path).constData(), &info), 0);
    // A replacement file made by root would belong to root, so the sync has to pass on the owner
    // and the group of the old one.
    QCOMPARE(info.st_uid, nobody);
    QCOMPARE(info.st_gid, gid_t(nobody));

    QProcess writer;
    startWriter(writer, { QStringLiteral("unprivileged"), path });
    QVERIFY(writer.waitForFinished(60000));
    // The second user must be able to use the lock file that root's sync left behind, or this
    // would not report a success.
    QCOMPARE(writer.readAllStandardOutput(), QByteArray("writable\nsynced\n"));
    QCOMPARE(VyTestEnvironment::readFile(path), QByteArray("[G]\nKey=changed\n"));
}

void tst_VyConfigSync::chainOfSymbolicLinksWritesTheRealFile()
{
    const QString real = folder() + QStringLiteral("/real/chainedrc");
    VyTestEnvironment::writeFile(real, "[G]\nKey=old\n");
    const QString middle = folder() + QStringLiteral("/middle/link2");
    QDir().mkpath(QFileInfo(middle).absolutePath());
    // A relative target counts from the folder of the link: from "middle", this leads to
    // "real/chainedrc". The next link is absolute, so the chain has one of each kind.
    QVERIFY(QFile::link(QStringLiteral("../real/chainedrc"), middle));
    const QString first = folder() + QStringLiteral("/link1");
    QVERIFY(QFile::link(middle, first));

    VyConfig config(first, VyConfig::SimpleConfig);
    QCOMPARE(config.group(QStringLiteral("G")).readEntry("Key", QString()), QStringLiteral("old"));
    QVERIFY(config.isWritable());
    config.group(QStringLiteral("G")).writeEntry("Key", "new");
    QVERIFY(config.sync());
    QCOMPARE(VyTestEnvironment::readFile(real), QByteArray("[G]\nKey=new\n"));
    // Renaming a new file onto the path that was opened would have put a regular file in the place
    // of the link.
    QVERIFY(QFileInfo(middle).isSymLink());
    QVERIFY(QFileInfo(first).isSymLink());
}

void tst_VyConfigSync::symbolicLinkAtTheLockPathIsRefused()
{
    const QString path = folder() + QStringLiteral("/plantedrc");
    VyTestEnvironment::writeFile(path, "[G]\nKey=old\n");
    QTemporaryDir elsewhere;
    const QString target = elsewhere.filePath(QStringLiteral("created-by-the-lock"));
    // The link points to a file that does not exist. Opening the lock through it with O_CREAT
    // would create that file in another folder, which the check on the target below rules out.
    QVERIFY(QFile::link(target, path + QStringLiteral(".lock")));

    VyConfig config(path, VyConfig::SimpleConfig);
    QVERIFY(!config.isWritable());
    config.group(QStringLiteral("G")).writeEntry("Key", "new");
    QTest::ignoreMessage(
        QtWarningMsg,
        QRegularExpression(QStringLiteral("^Could not write the configuration file \".*\" - cannot open the lock "
                                          "file: it is a symbolic link$")));
    QVERIFY(!config.sync());
    QVERIFY(!QFileInfo::exists(target));
    QCOMPARE(VyTestEnvironment::readFile(path), QByteArray("[G]\nKey=old\n"));
    // Drops the refused change, so that nothing is left to write when the object is destroyed
    // while the link is still there.
    config.markAsClean();
}

void tst_VyConfigSync::fifoInPlaceOfTheFileIsNotWaitedOn()
{
    const QString path = folder() + QStringLiteral("/fiforc");
    QDir().mkpath(folder());
    // A plain open for reading blocks on a FIFO until someone opens it for writing, and nobody
    // does so here.
    QCOMPARE(::mkfifo(QFile::encodeName(path).constData(), 0644), 0);
    QTest::ignoreMessage(
        QtWarningMsg,
        qPrintable(QStringLiteral("Could not read the configuration file \"%1\" - not a regular file").arg(path)));
    std::atomic<bool> opened { false };
    // The configuration is opened on a thread of its own, so that a blocked open does not hang the
    // whole test.
    std::thread reader([&] {
        VyConfig config(path, VyConfig::SimpleConfig);
        opened = config.groupList().isEmpty();
    });
    const bool returned = QTest::qWaitFor([&] { return opened.load(); }, 10000);
    if (!returned) {
        // Free the reader that waits for a writer, so that the test can end.
        const int fd = ::open(QFile::encodeName(path).constData(), O_WRONLY | O_NONBLOCK);
        ::close(fd);
    }
    // The thread is joined before the check, because a failing QVERIFY leaves the function, and
    // destroying a thread that was not joined ends the program.
    reader.join();
    QVERIFY(returned);
}

void tst_VyConfigSync::failedSyncKeepsTheOldFileAndReportsIt_data()
{
    // The text both selects the setup and gives the path below the test folder at which the
    // obstacle sits.
    QTest::addColumn<QString>("obstacle");

    QTest::newRow("folder is a regular file") << QStringLiteral("blocker/app.rc");
    QTest::newRow("lock file is a folder") << QStringLiteral("app.rc.lock");
    QTest::newRow("configuration file is a folder") << QStringLiteral("app.rc");
}

void tst_VyConfigSync::failedSyncKeepsTheOldFileAndReportsIt()
{
    QFETCH(QString, obstacle);
    const QString base = folder() + QStringLiteral("/failing");
    QDir().mkpath(base);
    QString path = base + QStringLiteral("/app.rc");
    const QByteArray old = "# old content\n[G]\nKey=old\n";
    if (obstacle == QLatin1String("blocker/app.rc")) {
        VyTestEnvironment::writeFile(base + QStringLiteral("/blocker"), old);
        // The configuration file is moved below a regular file, so neither it nor its lock file
        // can be created.
        path = base + QLatin1Char('/') + obstacle;
    } else if (obstacle == QLatin1String("app.rc.lock")) {
        VyTestEnvironment::writeFile(path, old);
        QDir().mkpath(base + QLatin1Char('/') + obstacle);
    } else {
        QDir().mkpath(path + QStringLiteral("/inside"));
    }
    // The file whose contents must survive. In the row where a folder takes its place there is no
    // such file, and the comparison further down is skipped.
    const QString oldFile = obstacle == QLatin1String("blocker/app.rc") ? base + QStringLiteral("/blocker") : path;

    // Only this row has something unreadable at the path itself, so only it warns when the
    // configuration is opened.
    if (obstacle == QLatin1String("app.rc")) {
        QTest::ignoreMessage(QtWarningMsg,
                             QRegularExpression(QStringLiteral("^Could not read the configuration file")));
    }
    VyConfig config(path, VyConfig::SimpleConfig);
    QVERIFY(!config.isWritable());
    config.group(QStringLiteral("G")).writeEntry("Key", "new");
    QTest::ignoreMessage(QtWarningMsg, notWritten);
    QVERIFY(!config.sync());
    // The failed change stays pending, and the later sync of the same object depends on that.
    QVERIFY(config.isDirty());
    if (QFileInfo(oldFile).isFile()) {
        QCOMPARE(VyTestEnvironment::readFile(oldFile), old);
    }
    QCOMPARE(temporaryFiles(path), QStringList());

    // Once the obstacle is gone, the kept change is written.
    QVERIFY(QFileInfo(base + QLatin1Char('/') + obstacle.section(QLatin1Char('/'), 0, 0)).isDir()
                ? QDir(base + QLatin1Char('/') + obstacle.section(QLatin1Char('/'), 0, 0)).removeRecursively()
                : QFile::remove(base + QStringLiteral("/blocker")));
    // The same object has to notice that the way is clear, without being opened again.
    QVERIFY(config.isWritable());
    QVERIFY(config.sync());
    QCOMPARE(config.group(QStringLiteral("G")).readEntry("Key", QString()), QStringLiteral("new"));
    QVERIFY(VyTestEnvironment::readFile(path).contains("Key=new\n"));
}

void tst_VyConfigSync::fullDiskKeepsTheOldFileAndReportsIt()
{
    const QString path = folder() + QStringLiteral("/fullrc");
    QByteArray old = "# old content\n[G]\n";
    for (int i = 0; i < 100; ++i) {
        old += "Key" + QByteArray::number(i) + "=value\n";
    }
    VyTestEnvironment::writeFile(path, old);
    QProcess writer;
    // The writer runs as a process of its own, so whatever restricts it does not touch the test.
    startWriter(writer, { QStringLiteral("limited"), path, QStringLiteral("65536"), QStringLiteral("200000") });
    QVERIFY(writer.waitForFinished(60000));
    QCOMPARE(writer.exitCode(), 0);
    // The failed write is reported by the writer as a result; with exit code 0 above, it did not
    // crash over it.
    QCOMPARE(writer.readAllStandardOutput(), QByteArray("failed\n"));
    // Warnings of another process cannot be announced with QTest::ignoreMessage(), so they are
    // read from its error output.
    const QByteArray warnings = writer.readAllStandardError();
    QVERIFY2(warnings.contains("Could not write the configuration file \"" + QFile::encodeName(path) + "\" - write: "),
             warnings.constData());
    QCOMPARE(VyTestEnvironment::readFile(path), old);
    QCOMPARE(temporaryFiles(path), QStringList());
    QVERIFY(lockIsFree(path));
}

void tst_VyConfigSync::lockHeldTooLongFailsTheSyncAndKeepsTheChange()
{
    const QString path = folder() + QStringLiteral("/busyrc");
    VyTestEnvironment::writeFile(path, "[G]\nKey=old\n");
    VyConfig config(path, VyConfig::SimpleConfig);
    config.group(QStringLiteral("G")).writeEntry("Key", "new");

    // Another writer that never lets go.
    const int holder = lockAsAnotherWriter(path);
    QVERIFY(holder >= 0);
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("timed out waiting for the lock")));
    // Gives up after the 1000 ms set in initTestCase().
    QVERIFY(!config.sync());
    QCOMPARE(VyTestEnvironment::readFile(path), QByteArray("[G]\nKey=old\n"));
    ::close(holder);

    // No new writeEntry() comes before this: the change from the failed sync is still there and is
    // written once the lock is free.
    QVERIFY(config.sync());
    QCOMPARE(VyTestEnvironment::readFile(path), QByteArray("[G]\nKey=new\n"));
}

void tst_VyConfigSync::syncsGivingUpOnTheLockLeaveNothingBehind()
{
    const QString path = folder() + QStringLiteral("/stalledrc");
    VyTestEnvironment::writeFile(path, "[G]\nKey=old\n");
    const int holder = lockAsAnotherWriter(path);
    QVERIFY(holder >= 0);
    // Each sync of the writer gives up after 5 ms; none may keep a descriptor or a thread.
    QProcess writer;
    // With the lock held throughout, 300 syncs that wait 5 ms each need about one and a half
    // seconds, far below the limit of the next line.
    startWriter(writer, { QStringLiteral("stalled"), path, QStringLiteral("300") }, 5);
    QVERIFY(writer.waitForFinished(60000));
    ::close(holder);
    // The lock was given up only after the writer had ended, so none of its syncs can have
    // succeeded by chance.
    QCOMPARE(writer.exitStatus(), QProcess::NormalExit);
    QCOMPARE(writer.exitCode(), 0);
    QCOMPARE(writer.readAllStandardOutput(), QByteArray("300 0 0\n"));
    QCOMPARE(VyTestEnvironment::readFile(path), QByteArray("[G]\nKey=old\n"));
}

void tst_VyConfigSync::readOnlyFileIsNeitherReplacedNorCalledWritable()
{
    // A folder everyone may write, so that only the file's own mode protects it.
    QTemporaryDir shared;
    QVERIFY(QFile::setPermissions(shared.path(),
                                  QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner
                                      | QFileDevice::ReadOther | QFileDevice::WriteOther | QFileDevice::ExeOther));
    const QString path = shared.filePath(QStringLiteral("readonlyrc"));
    const QByteArray old = "[G]\nKey=old\n";
    VyTestEnvironment::writeFile(path, old);
    // Renaming a file into place needs write access to the folder alone, which everyone has here.
    // The sync therefore has to look at the mode of the old file itself.
    QVERIFY(QFile::setPermissions(path, QFileDevice::ReadOwner | QFileDevice::ReadOther));

    QProcess writer;
    // Root passes the mode check of a file, so the attempt is left to the writer's unprivileged
    // mode.
    startWriter(writer, { QStringLiteral("unprivileged"), path });
    QVERIFY(writer.waitForFinished(60000));
    QCOMPARE(writer.exitCode(), 0);
    // isWritable() and sync() have to agree: a file called read-only must also fail to sync.
    QCOMPARE(writer.readAllStandardOutput(), QByteArray("not writable\nfailed\n"));
    const QByteArray warnings = writer.readAllStandardError();
    QVERIFY2(warnings.contains("Could not write the configuration file \"" + QFile::encodeName(path)
                               + "\" - the file is not writable: "),
             warnings.constData());
    QCOMPARE(VyTestEnvironment::readFile(path), old);
    QCOMPARE(temporaryFiles(path), QStringList());
}

void tst_VyConfigSync::openingWhileTheLastHandleSyncsSeesItsWrites()
{
    const QString path = folder() + QStringLiteral("/releasedrc");
    VyTestEnvironment::writeFile(path, "[G]\nKey=old\n");
    VySharedConfig::Ptr last = VySharedConfig::openConfig(path, VyConfig::SimpleConfig);
    last->group(QStringLiteral("G")).writeEntry("Key", "new");
    // A plain pointer, so that it adds no reference. It may be used only while the sync of the
    // release is waiting, since the object is gone after that.
    const VySharedConfig *released = last.data();

    // Another writer holds the lock, so the sync of the release waits halfway.
    const int holder = lockAsAnotherWriter(path);
    QVERIFY(holder >= 0);
    // Dropping the last reference starts a sync that blocks on the held lock, so it needs a thread
    // of its own.
    std::thread release([&] { last.reset(); });
    // A count of zero shows that the release has begun while its write is still to come.
    QTRY_VERIFY(released->ref.loadAcquire() == 0);
    std::atomic<bool> opening { false };
    VySharedConfig::Ptr reopened;
    // Opening may have to wait for the release to finish, and on this thread it would keep the
    // lock below from being let go.
    std::thread reopen([&] {
        opening = true;
        reopened = VySharedConfig::openConfig(path, VyConfig::SimpleConfig);
    });
    // Shows that the second thread has started, not that it is already waiting inside
    // openConfig(). The result must be the same either way.
    QTRY_VERIFY(opening.load());
    ::close(holder);
    // Both threads must be done before the new handle is read, as the second one assigns it.
    release.join();
    reopen.join();
    // An "old" here would mean that the file was loaded before the released handle had written its
    // change.
    QCOMPARE(reopened->group(QStringLiteral("G")).readEntry("Key", QString()), QStringLiteral("new"));
}

QTEST_GUILESS_MAIN(tst_VyConfigSync)
#include "tst_vyconfigsync.moc"
