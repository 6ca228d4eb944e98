#include "vystandardshortcutwatcher.h"

VyStandardShortcutWatcher::VyStandardShortcutWatcher(QObject *parent)
    : QObject(parent)
{
    // Queued connections and QSignalSpy need the argument types by name.
    qRegisterMetaType<VyStandardShortcut::StandardShortcut>();
    qRegisterMetaType<QList<QKeySequence>>();
}

VyStandardShortcutWatcher::~VyStandardShortcutWatcher() = default;
