#pragma once

#include "vyplatform_export.h"
#include "vystandardshortcut.h"

#include <QKeySequence>
#include <QList>
#include <QObject>

/**
 * \brief Announces changes of the standard shortcuts.
 *
 * The process-wide instance is VyStandardShortcut::shortcutWatcher(); it emits
 * shortcutChanged() from VyStandardShortcut::saveShortcut() whenever the current key
 * sequences of an identifier change.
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
};
