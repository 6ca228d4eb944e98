// SPDX-FileCopyrightText: 2026 The VyPrefPanes developers
// SPDX-License-Identifier: MIT

#pragma once

#include <qpa/qplatformthemeplugin.h>

// A platform theme whose menu bars are native, so that the offscreen platform can show
// main windows with native menu bars. Loaded as a static plugin by the filter's test.
class NativeMenuBarThemePlugin : public QPlatformThemePlugin
{
    Q_OBJECT
    Q_PLUGIN_METADATA(IID QPlatformThemeFactoryInterface_iid FILE "nativemenubartheme.json")
public:
    QPlatformTheme *create(const QString &key, const QStringList &params) override;
};
