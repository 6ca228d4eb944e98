// SPDX-FileCopyrightText: 2026 The VyPrefPanes developers
// SPDX-License-Identifier: MIT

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

/**
 * What identifies one version of a file: a change of any field means someone wrote it. The
 * change time catches an edit in place that keeps the size and sets the modification time
 * back, which no process can do to the change time.
 */
struct VyFileStamp
{
    bool exists = false;
    quint64 device = 0;
    quint64 inode = 0;
    qint64 size = 0;
    qint64 mtimeSeconds = 0;
    qint64 mtimeNanoseconds = 0;
    qint64 ctimeSeconds = 0;
    qint64 ctimeNanoseconds = 0;

    bool operator==(const VyFileStamp &other) const;
    bool operator!=(const VyFileStamp &other) const { return !(*this == other); }
};

/** File operations of the configuration store; errors come back as text for the log. */
namespace VyConfigFile
{
/**
 * How long sync() waits for another writer of the same file: 5000 ms, or the value of the
 * environment variable VY_CONFIG_LOCK_TIMEOUT_MS (read once, on the first call), which
 * lets tests shorten the wait.
 */
int lockTimeoutMs();

/**
 * Reads \a path whole into a buffer of the file's size. A missing file is empty and
 * succeeds; a file that is not a regular one (a FIFO, a device) is an error and is
 * never waited on; anything else that fails is an error.
 */
bool read(const QString &path, QByteArray *bytes, VyFileStamp *stamp, QString *error);
/**
 * Reads of \a path only what a configuration of the top-level group \a group needs (see
 * VyConfigSectionScanner): a chunk at a time, up to the end of the group's first section.
 * \a lineOffset is what to add to the number of a line of \a bytes for its number in the
 * file. Missing files and errors are as for read(), but the file's size is no limit.
 */
bool readSection(const QString &path, const QString &group, QByteArray *bytes, qint64 *lineOffset, VyFileStamp *stamp,
                 QString *error);
/** The stamp of \a path now (exists = false when missing). */
VyFileStamp stamp(const QString &path);
/**
 * The file that is really replaced: the end of a chain of symbolic links (which may not
 * exist yet), else \a path; empty for a chain that loops or is too long.
 */
QString resolvedTarget(const QString &path);

/**
 * Replaces \a path by \a bytes: a temporary file in the same folder, written in full,
 * flushed with fdatasync, renamed over \a path, then the folder synced. The new file
 * keeps the old one's mode and, where this process may set them, its owner and group.
 * An existing file that this process may not write is refused. On failure the old file
 * is untouched and the temporary file removed.
 */
bool writeAtomically(const QString &path, const QByteArray &bytes, VyFileStamp *stamp, QString *error);
/** Removes temporary files of writeAtomically() for \a path; call only while holding the lock. */
void removeOrphanedTemporaryFiles(const QString &path);
/**
 * True when sync() could replace \a path: it is a writable file or missing, its lock opens
 * and a temporary file can be made beside it. A full disk is not foreseen: sync() reports it.
 */
bool canWrite(const QString &path);

/**
 * An exclusive kernel lock (flock) on "<file>.lock", released when the object goes.
 * The lock file is never deleted: a holder that dies loses its lock with it. A lock file
 * made by another user is opened read-only (flock works on it all the same); a symbolic
 * link in its place is refused, so the lock never creates a file elsewhere.
 */
class Lock
{
public:
    Lock() = default;
    ~Lock();
    Lock(const Lock &) = delete;
    Lock &operator=(const Lock &) = delete;

    /**
     * Waits at most \a timeoutMs for the lock of \a path, trying again after pauses of at
     * most a few milliseconds; false with \a error on failure, and then nothing stays open.
     */
    bool acquire(const QString &path, int timeoutMs, QString *error);

private:
    int m_fd = -1;
};
} // namespace VyConfigFile
