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

#include "vyconfigjournal_p.h"

#include <QByteArray>
#include <QString>

/**
 * The file \a original with \a journal applied: groups without changes are copied byte
 * for byte, changed entries replaced in place, new ones appended to their group, new
 * groups appended at the end; comments, lines that do not parse and whatever stands under
 * a header that does not parse are kept, and so is a byte-order mark at the start. New
 * lines take the file's line ending.
 */
QByteArray vyRewriteConfig(const QByteArray &original, const VyConfigJournal &journal);

/** The header line "[Outer][Inner]" of a group path (no newline). */
QByteArray vyConfigGroupHeader(const QString &path);
/** The entry line "Key[locale][$e]=value" (no newline). */
QByteArray vyConfigEntryLine(const VyConfigChange &change);
