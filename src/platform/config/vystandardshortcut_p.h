#pragma once

//
//  W A R N I N G
//  -------------
//
// This file is not part of the VyPlatform API. It exists for the implementation
// (and the tests) and may change without notice.
//

#include <QKeySequence>
#include <QList>
#include <QString>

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
