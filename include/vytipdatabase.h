// SPDX-FileCopyrightText: 2026 The VyPrefPanes developers
// SPDX-License-Identifier: MIT

#pragma once

#include "vyprefpanes_export.h"

#include <QScopedPointer>
#include <QStringList>

class VyTipDatabasePrivate;

/**
 * \brief The tips of the day of an application, walked through in a ring.
 *
 * A tips file is named by an absolute path or by a path relative to the data folders
 * ("editor/tips"), looked up like the library's other data (VyDataPaths: the session's
 * folders, then the application's own `<prefix>/share`, then the library's); the first
 * existing file wins. Each tip is an HTML fragment between "<html>" and "</html>" (in any
 * letter case). The ring starts at a random tip. A file that is not found leaves no tips
 * and a warning naming the folders searched; an unreadable file (or one that is no regular
 * file) and empty tips leave debug messages, and a file of more than 16 MiB is skipped
 * with a warning.
 */
class VYPREFPANES_EXPORT VyTipDatabase
{
public:
    /** Loads \a tipFile; an empty name means "<applicationName>/tips". */
    explicit VyTipDatabase(const QString &tipFile = QString());
    /** Loads every file of \a tipFiles in order; an empty list (or one empty name) means the default file. */
    explicit VyTipDatabase(const QStringList &tipFiles);
    ~VyTipDatabase();

    /** The current tip; empty when there are none. */
    QString tip() const;
    /** Moves to the next tip; after the last comes the first. */
    void nextTip();
    /** Moves to the previous tip; before the first comes the last. */
    void prevTip();

private:
    Q_DISABLE_COPY(VyTipDatabase)
    QScopedPointer<VyTipDatabasePrivate> d_ptr;
    Q_DECLARE_PRIVATE(VyTipDatabase)
};
