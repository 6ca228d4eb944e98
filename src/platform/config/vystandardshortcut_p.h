// SPDX-FileCopyrightText: 2026 The VyPrefPanes developers
// SPDX-License-Identifier: MIT

#pragma once

//
//  W A R N I N G
//  -------------
//
// This file is not part of the VyPlatform API. It exists purely as an
// implementation detail and may change from version to version without notice.
//

#include <QKeySequence>
#include <QList>
#include <QString>
#include <QStringList>
#include <QVector>

/**
 * \brief The text form of a shortcut list in the configuration: each key sequence in
 * portable text ("Ctrl+Shift+Z"), joined with "; ".
 */
namespace StandardShortcutText
{
/** \a shortcuts in portable text joined with "; "; empty sequences are left out. */
QString join(const QList<QKeySequence> &shortcuts);
/**
 * The key sequences of \a text, tolerant of hand-edited values: ";" may be a key
 * ("Ctrl+;", a lone ";"), the blank after a separator may be missing, and unreadable
 * or repeated sequences are dropped.
 */
QList<QKeySequence> split(const QString &text);
} // namespace StandardShortcutText

/** \brief Where the standard shortcuts are stored, and what they are now. Any thread. */
namespace StandardShortcutFiles
{
/**
 * The globals file of every configuration folder, lowest priority first and the user's
 * last: the files a cascaded read merges, those that do not exist (yet) included.
 */
QStringList globalsFiles();
/** The current key sequences of every identifier, indexed by identifier (AccelNone: empty). */
QVector<QList<QKeySequence>> currentShortcuts();
} // namespace StandardShortcutFiles
