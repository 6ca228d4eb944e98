#pragma once

//
//  W A R N I N G
//  -------------
//
// This file is not part of the VyPlatform API. It exists for the implementation of
// the configuration classes and may change from version to version without notice.
//

#include <QByteArray>
#include <QString>

/** What identifies one version of a file: a change of any field means someone wrote it. */
struct VyFileStamp
{
    bool exists = false;
    quint64 device = 0;
    quint64 inode = 0;
    qint64 size = 0;
    qint64 mtimeSeconds = 0;
    qint64 mtimeNanoseconds = 0;

    bool operator==(const VyFileStamp &other) const;
    bool operator!=(const VyFileStamp &other) const { return !(*this == other); }
};

/** File operations of the configuration store; errors come back as text for the log. */
namespace VyConfigFile
{
/** How long sync() waits for another writer of the same file. */
constexpr int lockTimeoutMs = 5000;

/** Reads \a path whole. A missing file is empty and succeeds; anything else that fails is an error. */
bool read(const QString &path, QByteArray *bytes, VyFileStamp *stamp, QString *error);
/** The stamp of \a path now (exists = false when missing). */
VyFileStamp stamp(const QString &path);
/** The file that is really replaced: the target of a symbolic link, else \a path. */
QString resolvedTarget(const QString &path);

/**
 * Replaces \a path by \a bytes: a temporary file in the same folder, written in full,
 * flushed with fdatasync, renamed over \a path, then the folder synced. An existing file
 * that this process may not write is refused. On failure the old file is untouched and
 * the temporary file removed.
 */
bool writeAtomically(const QString &path, const QByteArray &bytes, VyFileStamp *stamp, QString *error);
/** Removes temporary files of writeAtomically() for \a path; call only while holding the lock. */
void removeOrphanedTemporaryFiles(const QString &path);
/**
 * True when sync() could replace \a path: it is a writable file or missing, its lock opens
 * and a temporary file can be made beside it.
 */
bool canWrite(const QString &path);

/**
 * An exclusive kernel lock (flock) on "<file>.lock", released when the object goes.
 * The lock file is never deleted: a holder that dies loses its lock with it.
 */
class Lock
{
public:
    Lock() = default;
    ~Lock();
    Lock(const Lock &) = delete;
    Lock &operator=(const Lock &) = delete;

    /** Waits at most \a timeoutMs for the lock of \a path; false with \a error on failure. */
    bool acquire(const QString &path, int timeoutMs, QString *error);

private:
    int m_fd = -1;
};
} // namespace VyConfigFile
