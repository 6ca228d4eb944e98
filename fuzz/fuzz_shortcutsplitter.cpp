// SPDX-FileCopyrightText: 2026 The VyPrefPanes developers
// SPDX-License-Identifier: MIT

// Splits arbitrary text as a stored shortcut list: never crashes, and what it reads
// survives being written and read again unchanged.
#include <vystandardshortcut_p.h>

#include <QString>

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QString text = QString::fromUtf8(reinterpret_cast<const char *>(data), int(size));
    const QList<QKeySequence> shortcuts = StandardShortcutText::split(text);
    if (StandardShortcutText::split(StandardShortcutText::join(shortcuts)) != shortcuts) {
        __builtin_trap();
    }
    return 0;
}
