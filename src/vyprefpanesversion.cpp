// SPDX-FileCopyrightText: 2026 The VyPrefPanes developers
// SPDX-License-Identifier: MIT

#include "vyprefpanesversion.h"

QString VyPrefPanes::versionString()
{
    return QStringLiteral(VYPREFPANES_VERSION_STRING);
}
