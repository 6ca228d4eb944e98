// SPDX-FileCopyrightText: 2026 The VyPrefPanes developers
// SPDX-License-Identifier: MIT

#include "vyconfigfile_p.h"

#include "vyconfigsectionscanner_p.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <climits>
#include <cstring>
#include <limits>
#include <thread>

#include <dirent.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace
{
const char temporarySuffix[] = ".vytmp-";

QString systemError(const char *what, int error)
{
    return QString::fromUtf8(what) + QStringLiteral(": ") + QString::fromLocal8Bit(std::strerror(error));
}

VyFileStamp stampOf(const struct stat &info)
{
    VyFileStamp stamp;
    stamp.exists = true;
    stamp.device = quint64(info.st_dev);
    stamp.inode = quint64(info.st_ino);
    stamp.size = qint64(info.st_size);
    stamp.mtimeSeconds = qint64(info.st_mtim.tv_sec);
    stamp.mtimeNanoseconds = qint64(info.st_mtim.tv_nsec);
    stamp.ctimeSeconds = qint64(info.st_ctim.tv_sec);
    stamp.ctimeNanoseconds = qint64(info.st_ctim.tv_nsec);
    return stamp;
}

/** Closes \a fd when going out of scope. */
class FileDescriptor
{
public:
    explicit FileDescriptor(int fd)
        : m_fd(fd)
    { }
    ~FileDescriptor()
    {
        if (m_fd >= 0) {
            ::close(m_fd);
        }
    }
    FileDescriptor(const FileDescriptor &) = delete;
    FileDescriptor &operator=(const FileDescriptor &) = delete;
    int get() const { return m_fd; }
    /** Gives the descriptor up without closing it. */
    int release()
    {
        const int fd = m_fd;
        m_fd = -1;
        return fd;
    }
    /** Closes now and reports the result (close can report a failed write). */
    int close()
    {
        const int result = ::close(m_fd);
        m_fd = -1;
        return result;
    }

private:
    int m_fd;
};

bool writeAll(int fd, const QByteArray &bytes, QString *error)
{
    const char *data = bytes.constData();
    qint64 left = bytes.size();
    while (left > 0) {
        const ssize_t written = ::write(fd, data, size_t(left));
        if (written < 0) {
            if (errno == EINTR) {
                continue;
            }
            *error = systemError("write", errno);
            return false;
        }
        if (written == 0) {
            *error = QStringLiteral("write: short write");
            return false;
        }
        data += written;
        left -= written;
    }
    return true;
}

/** The permission bits a new file gets from the process' umask. */
mode_t newFileMode()
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (status.open(QIODevice::ReadOnly)) {
        const QList<QByteArray> lines = status.readAll().split('\n');
        for (const QByteArray &line : lines) {
            if (line.startsWith("Umask:")) {
                bool ok = false;
                const uint mask = line.mid(6).trimmed().toUInt(&ok, 8);
                if (ok) {
                    return mode_t(0666 & ~mask);
                }
            }
        }
    }
    return 0644;
}

bool syncFolder(const QString &folder)
{
    const int fd = ::open(QFile::encodeName(folder).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) {
        return false;
    }
    const bool ok = ::fsync(fd) == 0;
    ::close(fd);
    return ok;
}

/**
 * Opens the lock file "<path>.lock", creating it when missing. Never through a symbolic
 * link (one planted there would make us create a file elsewhere); read-only when another
 * user made it, which flock() accepts.
 */
int openLockFile(const QString &path, QString *error)
{
    const QByteArray lockPath = QFile::encodeName(path) + ".lock";
    int fd = ::open(lockPath.constData(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0644);
    if (fd < 0 && errno == EACCES) {
        fd = ::open(lockPath.constData(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW);
    }
    if (fd < 0) {
        *error = errno == ELOOP ? QStringLiteral("cannot open the lock file: it is a symbolic link")
                                : systemError("cannot open the lock file", errno);
    }
    return fd;
}

/** Gives the file \a fd the owner and group of \a old, as far as this process may. */
void keepOwner(int fd, const struct stat &old)
{
    if (old.st_uid == ::geteuid() && old.st_gid == ::getegid()) {
        return;
    }
    if (::fchown(fd, old.st_uid, old.st_gid) != 0) {
        // Not allowed to give the file away: keep at least its group when we are in it.
        const int ignored = ::fchown(fd, uid_t(-1), old.st_gid);
        Q_UNUSED(ignored)
    }
}

/**
 * A descriptor for reading \a path when it is a regular file, with its \a stamp; never
 * waits on a FIFO. -1 for a missing file (\a stamp then says it does not exist), and on
 * failure, when \a ok is set to false and \a error says why.
 */
int openForReading(const QString &path, VyFileStamp *stamp, bool *ok, QString *error)
{
    *stamp = VyFileStamp();
    *ok = false;
    // Non-blocking, so that opening a FIFO does not wait for a writer; regular files ignore it.
    const int rawFd = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
    if (rawFd < 0) {
        *ok = errno == ENOENT || errno == ENOTDIR;
        if (!*ok) {
            *error = systemError("open", errno);
        }
        return -1;
    }
    FileDescriptor fd(rawFd);
    struct stat info;
    if (::fstat(fd.get(), &info) != 0) {
        *error = systemError("stat", errno);
        return -1;
    }
    if (!S_ISREG(info.st_mode)) {
        *error = QStringLiteral("not a regular file");
        return -1;
    }
    *stamp = stampOf(info);
    *ok = true;
    return fd.release();
}

/** Sleeps \a duration unless \a deadline comes first; false when the deadline has passed. */
bool sleepBefore(std::chrono::steady_clock::time_point deadline, std::chrono::microseconds duration)
{
    const auto now = std::chrono::steady_clock::now();
    if (now >= deadline) {
        return false;
    }
    std::this_thread::sleep_for(std::min<std::chrono::steady_clock::duration>(duration, deadline - now));
    return true;
}
} // namespace

bool VyFileStamp::operator==(const VyFileStamp &other) const
{
    return exists == other.exists && device == other.device && inode == other.inode && size == other.size
        && mtimeSeconds == other.mtimeSeconds && mtimeNanoseconds == other.mtimeNanoseconds
        && ctimeSeconds == other.ctimeSeconds && ctimeNanoseconds == other.ctimeNanoseconds;
}

namespace VyConfigFile
{
int lockTimeoutMs()
{
    static const int timeout = [] {
        bool ok = false;
        const int value = qEnvironmentVariableIntValue("VY_CONFIG_LOCK_TIMEOUT_MS", &ok);
        return ok && value > 0 ? value : 5000;
    }();
    return timeout;
}

bool read(const QString &path, QByteArray *bytes, VyFileStamp *stamp, QString *error)
{
    bytes->clear();
    bool ok = false;
    const FileDescriptor fd(openForReading(path, stamp, &ok, error));
    if (fd.get() < 0) {
        return ok;
    }
    if (stamp->size >= std::numeric_limits<int>::max()) {
        *stamp = VyFileStamp();
        *error = QStringLiteral("file too large");
        return false;
    }
    // A buffer of the file's size, which the configuration keeps as long as it is open: made
    // at that size (Qt 6 rounds a resize() up to a power of two), and grown only when the
    // file grew meanwhile.
    QByteArray data(int(stamp->size), Qt::Uninitialized);
    qint64 filled = 0;
    for (;;) {
        if (filled == data.size()) {
            char probe[4096];
            const ssize_t more = ::read(fd.get(), probe, sizeof probe);
            if (more < 0 && errno == EINTR) {
                continue;
            }
            if (more <= 0) {
                if (more < 0) {
                    *error = systemError("read", errno);
                    return false;
                }
                break;
            }
            if (data.size() > std::numeric_limits<int>::max() / 2 - int(sizeof probe)) {
                *error = QStringLiteral("file too large");
                return false;
            }
            data.resize(qMax(data.size() * 2, data.size() + int(sizeof probe)));
            std::memcpy(data.data() + filled, probe, size_t(more));
            filled += more;
            continue;
        }
        const ssize_t got = ::read(fd.get(), data.data() + filled, size_t(data.size() - filled));
        if (got < 0) {
            if (errno == EINTR) {
                continue;
            }
            *error = systemError("read", errno);
            return false;
        }
        if (got == 0) {
            break;
        }
        filled += got;
    }
    data.resize(int(filled));
    if (data.capacity() > data.size()) {
        data.squeeze();
    }
    *bytes = data;
    return true;
}

bool readSection(const QString &path, const QString &group, QByteArray *bytes, qint64 *lineOffset, VyFileStamp *stamp,
                 QString *error)
{
    bytes->clear();
    *lineOffset = 0;
    bool ok = false;
    const FileDescriptor fd(openForReading(path, stamp, &ok, error));
    if (fd.get() < 0) {
        return ok;
    }
    VyConfigSectionScanner scanner(group);
    char chunk[16 * 1024];
    for (;;) {
        const ssize_t got = ::read(fd.get(), chunk, sizeof chunk);
        if (got < 0 && errno == EINTR) {
            continue;
        }
        if (got < 0) {
            *error = systemError("read", errno);
            return false;
        }
        if (got == 0) {
            scanner.finish();
            break;
        }
        if (!scanner.take(chunk, got)) {
            break;
        }
    }
    if (scanner.failed()) {
        *error = QStringLiteral("the section of the group is too large");
        return false;
    }
    *bytes = scanner.bytes();
    *lineOffset = scanner.lineOffset();
    return true;
}

VyFileStamp stamp(const QString &path)
{
    struct stat info;
    if (::stat(QFile::encodeName(path).constData(), &info) != 0) {
        return VyFileStamp();
    }
    return stampOf(info);
}

QString resolvedTarget(const QString &path)
{
    // As many levels as the kernel follows before it reports a loop.
    QString current = path;
    QByteArray target(PATH_MAX, Qt::Uninitialized);
    for (int level = 0; level <= 40; ++level) {
        const ssize_t size = ::readlink(QFile::encodeName(current).constData(), target.data(), size_t(target.size()));
        if (size < 0) {
            return current;
        }
        const QString next = QFile::decodeName(QByteArray(target.constData(), int(size)));
        current = QDir::cleanPath(
            QDir::isAbsolutePath(next) ? next : QFileInfo(current).absolutePath() + QLatin1Char('/') + next);
    }
    return QString();
}

bool writeAtomically(const QString &path, const QByteArray &bytes, VyFileStamp *stamp, QString *error)
{
    const QByteArray target = QFile::encodeName(path);
    if (::access(target.constData(), F_OK) == 0 && ::access(target.constData(), W_OK) != 0) {
        // Renaming over it would work, but would replace a file its owner made read-only.
        *error = systemError("the file is not writable", errno);
        return false;
    }
    QByteArray name = target + temporarySuffix + "XXXXXX";
    const int rawFd = ::mkostemp(name.data(), O_CLOEXEC);
    if (rawFd < 0) {
        *error = systemError("cannot create a temporary file", errno);
        return false;
    }
    FileDescriptor fd(rawFd);
    const auto fail = [&](const QString &message) {
        *error = message;
        ::unlink(name.constData());
        return false;
    };
    struct stat old;
    const bool replacing = ::stat(target.constData(), &old) == 0;
    if (replacing) {
        // Before the mode: a change of owner clears the set-id bits.
        keepOwner(fd.get(), old);
    }
    const mode_t mode = replacing ? (old.st_mode & 07777) : newFileMode();
    if (::fchmod(fd.get(), mode) != 0) {
        return fail(systemError("chmod", errno));
    }
    if (!writeAll(fd.get(), bytes, error)) {
        return fail(*error);
    }
    if (::fdatasync(fd.get()) != 0) {
        return fail(systemError("fdatasync", errno));
    }
    // The stamp is taken after the rename, which sets the change time, through a second
    // descriptor: the close of the first one still reports a failed write.
    const FileDescriptor written(::fcntl(fd.get(), F_DUPFD_CLOEXEC, 0));
    if (written.get() < 0) {
        return fail(systemError("fcntl", errno));
    }
    if (fd.close() != 0) {
        return fail(systemError("close", errno));
    }
    if (::rename(name.constData(), target.constData()) != 0) {
        return fail(systemError("rename", errno));
    }
    // Without a stamp the next sync reads the file again, which is only slower.
    struct stat info;
    *stamp = ::fstat(written.get(), &info) == 0 ? stampOf(info) : VyFileStamp();
    // The data is in place; a folder that cannot be synced only weakens crash safety.
    syncFolder(QFileInfo(path).absolutePath());
    return true;
}

void removeOrphanedTemporaryFiles(const QString &path)
{
    const QFileInfo info(path);
    const QByteArray folder = QFile::encodeName(info.absolutePath());
    const QByteArray prefix = QFile::encodeName(info.fileName()) + temporarySuffix;
    DIR *dir = ::opendir(folder.constData());
    if (!dir) {
        return;
    }
    while (const dirent *entry = ::readdir(dir)) {
        const size_t length = std::strlen(entry->d_name);
        if (length == size_t(prefix.size()) + 6
            && std::strncmp(entry->d_name, prefix.constData(), size_t(prefix.size())) == 0) {
            ::unlinkat(::dirfd(dir), entry->d_name, 0);
        }
    }
    ::closedir(dir);
}

bool canWrite(const QString &path)
{
    const QFileInfo info(path);
    if (info.exists() && (!info.isFile() || !info.isWritable())) {
        return false;
    }
    if (!QDir().mkpath(info.absolutePath())) {
        return false;
    }
    QString error;
    const int lockFd = openLockFile(path, &error);
    if (lockFd < 0) {
        return false;
    }
    ::close(lockFd);
    QByteArray name = QFile::encodeName(path) + temporarySuffix + "XXXXXX";
    const int fd = ::mkostemp(name.data(), O_CLOEXEC);
    if (fd < 0) {
        return false;
    }
    ::close(fd);
    ::unlink(name.constData());
    return true;
}

Lock::~Lock()
{
    if (m_fd >= 0) {
        ::close(m_fd);
    }
}

bool Lock::acquire(const QString &path, int timeoutMs, QString *error)
{
    m_fd = openLockFile(path, error);
    if (m_fd < 0) {
        return false;
    }
    // A blocking flock() cannot be given up, so a held lock is tried again and again, the
    // pauses doubling from a tenth of a millisecond up to a few milliseconds: a writer
    // holds the lock for about a millisecond, and the wait leaves nothing behind.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeoutMs);
    constexpr std::chrono::microseconds longestPause(4000);
    std::chrono::microseconds pause(100);
    for (;;) {
        if (::flock(m_fd, LOCK_EX | LOCK_NB) == 0) {
            return true;
        }
        if (errno == EINTR) {
            continue;
        }
        if (errno != EWOULDBLOCK) {
            *error = systemError("cannot lock", errno);
            break;
        }
        if (!sleepBefore(deadline, pause)) {
            *error = QStringLiteral("timed out waiting for the lock held by another writer");
            break;
        }
        pause = std::min(pause * 2, longestPause);
    }
    ::close(m_fd);
    m_fd = -1;
    return false;
}
} // namespace VyConfigFile
