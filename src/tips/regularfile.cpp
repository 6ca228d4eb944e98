// SPDX-FileCopyrightText: 2026 The VyPrefPanes developers
// SPDX-License-Identifier: MIT

#include "regularfile_p.h"

#include <QFile>

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace RegularFile
{
Result read(const QString &path, qint64 maximumSize, QByteArray *bytes)
{
    bytes->clear();
    // Non-blocking, so that opening a FIFO does not wait for a writer (regular files ignore it).
    const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOCTTY);
    if (fd < 0) {
        return errno == ENOENT || errno == ENOTDIR ? Missing : Failed;
    }
    QFile file;
    if (!file.open(fd, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) {
        ::close(fd);
        return Failed;
    }
    // The descriptor's own type and size: the name may have been replaced since the open.
    struct stat info;
    if (::fstat(fd, &info) != 0) {
        return Failed;
    }
    if (!S_ISREG(info.st_mode)) {
        return NotRegular;
    }
    if (info.st_size > maximumSize) {
        return TooLarge;
    }
    // One byte more than the size tells a file that grew (or one of the kernel's, which
    // report no size); it may then grow up to the limit.
    QByteArray data = file.read(info.st_size + 1);
    if (data.size() > info.st_size) {
        data += file.read(maximumSize + 1 - data.size());
    }
    if (file.error() != QFileDevice::NoError) {
        return Failed;
    }
    if (data.size() > maximumSize) {
        return TooLarge;
    }
    *bytes = data;
    return Read;
}
} // namespace RegularFile
