// SPDX-FileCopyrightText: 2026 The VyPrefPanes developers
// SPDX-License-Identifier: MIT

#include "nativemenubartheme.h"

#include <qpa/qplatformmenu.h>
#include <qpa/qplatformtheme.h>

namespace
{
// Accepts every request and draws nothing: all that matters is that it exists.
class NativeMenuBar : public QPlatformMenuBar
{
public:
    void insertMenu(QPlatformMenu *, QPlatformMenu *) override { }
    void removeMenu(QPlatformMenu *) override { }
    void syncMenu(QPlatformMenu *) override { }
    void handleReparent(QWindow *) override { }
    QPlatformMenu *menuForTag(quintptr) const override { return nullptr; }
};

class NativeMenuBarTheme : public QPlatformTheme
{
public:
    QPlatformMenuBar *createPlatformMenuBar() const override { return new NativeMenuBar; }
};
} // namespace

QPlatformTheme *NativeMenuBarThemePlugin::create(const QString &key, const QStringList &params)
{
    Q_UNUSED(params)
    return key.compare(QLatin1String("vynativemenubar"), Qt::CaseInsensitive) == 0 ? new NativeMenuBarTheme : nullptr;
}
