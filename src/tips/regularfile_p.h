// SPDX-FileCopyrightText: 2026 The VyPrefPanes developers
// SPDX-License-Identifier: MIT

#pragma once

//
//  W A R N I N G
//  -------------
//
// This file is not part of the VyPrefPanes API. It exists purely as an
// implementation detail and may change from version to version without notice.
//

#include <QByteArray>
#include <QString>

/**
 * \brief Reads the files that tips name (tips files, pictures) without trusting them.
 *
 * Only a regular file is read (a symbolic link to one counts): a FIFO, a device or a
 * socket is refused before anything is read, so it can neither block nor stream without
 * end. A file larger than the caller's limit is refused from its size, and one that grows
 * while it is read stops at one byte past the limit.
 */
namespace RegularFile
{
/** What read() found. */
enum Result {
    Read, ///< the bytes are the file's
    Missing, ///< no such file
    NotRegular, ///< a folder, FIFO, device or socket
    TooLarge, ///< more than the limit
    Failed ///< the system refused to open or read it
};

/** Reads \a path into \a bytes when it is a regular file of at most \a maximumSize bytes; \a bytes stays empty
 * otherwise. */
Result read(const QString &path, qint64 maximumSize, QByteArray *bytes);
} // namespace RegularFile
