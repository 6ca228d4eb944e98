// SPDX-FileCopyrightText: 2026 The VyPrefPanes developers
// SPDX-License-Identifier: MIT

// Connections that must not compile. Built once as it is, which must compile, and once per
// misuse with VY_SLOT_MISUSE set to its number, which must fail with the library's message.

#include <vystandardaction.h>

#include <QString>

class Window : public QObject
{
    Q_OBJECT
public:
    void rename(const QString &) { }
    void resize(int, int) { }
    void setVisibleFlag(bool) { }
    void openUrl(const QUrl &) { }
};

void connectSlots(Window *window)
{
    // The forms that fit, so the misuses below fail for their slot alone.
    VyStandardAction::quit(window, &Window::setVisibleFlag, window);
    VyStandardAction::openRecent(window, &Window::openUrl, window);
    VyStandardAction::create(
        VyStandardAction::Save, window, [] {}, window);
#if VY_SLOT_MISUSE == 1
    // A member slot taking an argument that triggered(bool) does not pass.
    VyStandardAction::quit(window, &Window::rename, window);
#elif VY_SLOT_MISUSE == 2
    // Open Recent passes a QUrl, not a bool.
    VyStandardAction::openRecent(
        window, [](bool) {}, window);
#elif VY_SLOT_MISUSE == 3
    // create() takes slots for some command's signal only: one argument at most.
    VyStandardAction::create(VyStandardAction::Save, window, &Window::resize, window);
#endif
}

#include "slotmisuse.moc"
