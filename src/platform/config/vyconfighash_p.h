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

#include <QHash>
#include <QString>

/**
 * A hash of \a text keyed with a secret drawn once per process (SipHash-1-3), so that a
 * file cannot be made of keys that all land in the same slot of our tables.
 */
uint vyConfigHash(QStringView text);
/** The same hash over Latin-1 bytes: equal to vyConfigHash() of the same text. */
uint vyConfigHash(QLatin1String text);

/** A QString key for QHash that hashes with vyConfigHash(). */
struct VyConfigHashKey
{
    QString text;
    bool operator==(const VyConfigHashKey &other) const { return text == other.text; }
};

inline uint qHash(const VyConfigHashKey &key, uint seed = 0)
{
    return vyConfigHash(key.text) ^ seed;
}
