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

#include "vyconfigdata_p.h"

#include <QByteArray>
#include <QString>

/**
 * Parses \a bytes on top of \a data as file number \a layer; \a data keeps \a bytes, which
 * the values point into. Entries locked by a lower file stay; \a isDefault marks the values
 * as defaults (files below the user's copy). Malformed lines are reported at debug level
 * with their number and skipped; the entries under a header that does not parse belong to
 * no group. A UTF-8 byte-order mark at the start of the file is skipped; a U+FEFF anywhere
 * else is text.
 */
void vyParseConfig(const QByteArray &bytes, VyConfigData &data, int layer, bool isDefault, const QString &origin);

/**
 * Parses \a bytes, the lines of one section of \a origin as VyConfigSectionScanner picks
 * them, into \a group as the only file read: headers are passed over, malformed lines are
 * reported as vyParseConfig() reports them, their numbers plus \a lineOffset. The values
 * point into \a bytes, which must outlive them.
 */
void vyParseConfigSection(const QByteArray &bytes, VyConfigGroupData &group, const QString &origin, qint64 lineOffset);
