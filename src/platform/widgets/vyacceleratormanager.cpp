// SPDX-FileCopyrightText: 2026 The VyPrefPanes developers
// SPDX-License-Identifier: MIT

#include "vyacceleratormanager.h"

#include <vylocalizedstring.h>

#include <QSet>

namespace
{
// Both containers are filled together: the list keeps spelling and order, the set answers lookups
// that ignore accelerator markers.
struct StandardNames
{
    QStringList names; ///< as given, in order
    QSet<QString> plainNames; ///< without accelerator markers
};

// The function-local static is built on first use and shared by the three public functions.
StandardNames &standardNames()
{
    static StandardNames names;
    return names;
}
} // namespace

void VyAcceleratorManager::addStandardActionNames(const QStringList &names)
{
    StandardNames &known = standardNames();
    for (const QString &name : names) {
        // Duplicates are judged by exact text: "&New" and "New" are both listed but share one
        // plain entry.
        if (known.names.contains(name)) {
            continue;
        }
        known.names.append(name);
        known.plainNames.insert(VyLocalizedString::removeAcceleratorMarker(name));
    }
}

QStringList VyAcceleratorManager::standardActionNames()
{
    return standardNames().names;
}

bool VyAcceleratorManager::isStandardActionName(const QString &text)
{
    return standardNames().plainNames.contains(VyLocalizedString::removeAcceleratorMarker(text));
}
