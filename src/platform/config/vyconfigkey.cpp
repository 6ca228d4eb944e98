// SPDX-FileCopyrightText: 2026 The VyPrefPanes developers
// SPDX-License-Identifier: MIT

#include "vyconfigkey_p.h"

VyConfigKey::VyConfigKey(const QString &text)
    : d(new Data)
{
    Q_ASSERT(!text.isNull());
    d->text = text;
}

const QString &VyConfigKey::nullText()
{
    static const QString null;
    return null;
}
