// SPDX-FileCopyrightText: 2026 The VyPrefPanes developers
// SPDX-License-Identifier: MIT

#pragma once

#include "vyplatform_export.h"
#include <vystandardshortcut.h>

#include <QKeySequence>
#include <QList>
#include <QObject>
#include <QScopedPointer>

class VyStandardShortcutWatcherPrivate;

/**
 * \brief Announces changes of the standard shortcuts.
 *
 * The process-wide instance is VyStandardShortcut::shortcutWatcher(). It emits
 * shortcutChanged() from VyStandardShortcut::saveShortcut() whenever the current key
 * sequences of an identifier change, and, once control is back in the event loop, for
 * each identifier whose keys another program changed in the shortcut files (the user's
 * and the system-wide ones). A watcher made on a thread without an application object
 * does not watch the files.
 */
class VYPLATFORM_EXPORT VyStandardShortcutWatcher : public QObject
{
    Q_OBJECT
public:
    explicit VyStandardShortcutWatcher(QObject *parent = nullptr);
    ~VyStandardShortcutWatcher() override;

Q_SIGNALS:
    /** The current key sequences of \a id are now \a shortcut (empty: none). */
    void shortcutChanged(VyStandardShortcut::StandardShortcut id, const QList<QKeySequence> &shortcut);

private:
    Q_DISABLE_COPY(VyStandardShortcutWatcher)
    QScopedPointer<VyStandardShortcutWatcherPrivate> d_ptr;
    Q_DECLARE_PRIVATE(VyStandardShortcutWatcher)
};
