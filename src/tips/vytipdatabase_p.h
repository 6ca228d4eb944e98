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
    /** Appends the tips of the file \a name, found in the generic data folders. */
    void addTips(const QString &name);
    /** Loads \a files in order (the default file for none) and picks a random start. */
    void load(const QStringList &files);

    /**
     * The cleaned tips of the text of a tips file, in order. A tip opened inside another
     * one starts a further tip, so nested tags could hold far more text than the file;
     * once the tips hold twice the file's text, the rest is dropped with a warning.
     */
    static QStringList splitTips(const QString &text);

    QStringList tips;
    int currentTip = 0;
};
