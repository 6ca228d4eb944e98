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

#include <QStringList>

class VyTipDatabasePrivate
{
public:
    /** The largest tips file read, in bytes: a larger one is skipped with a warning. */
    static constexpr qint64 maximumFileSize = 16 << 20;
    /**
     * The most text the tips of one file hold, in characters. Only nested tips come near
     * it: a tips file of the largest size holds at most as many characters as bytes.
     */
    static constexpr qint64 maximumTipText = 16 << 20;

    /**
     * Appends the tips of the file \a name: an absolute path, or a path relative to the
     * data folders (VyDataPaths), where the first existing file wins.
     */
    void addTips(const QString &name);
    /** Loads \a files in order (the default file for none) and picks a random start. */
    void load(const QStringList &files);

    /**
     * The cleaned tips of the text of a tips file, in order. A tip opened inside another
     * one starts a further tip, so nested tags could hold the square of the file's text;
     * once the tips hold maximumTipText characters, the rest is dropped with a warning.
     */
    static QStringList splitTips(const QString &text);

    QStringList tips;
    int currentTip = 0;
};
