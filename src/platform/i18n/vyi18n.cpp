// SPDX-FileCopyrightText: 2026 The VyPrefPanes developers
// SPDX-License-Identifier: MIT

#include "vyi18n.h"

QString vyi18nui(const char *text, const char *context)
{
    return context && *context ? vyi18nc(context, text) : vyi18n(text);
}
