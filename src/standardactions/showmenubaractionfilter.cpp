// SPDX-FileCopyrightText: 2026 The VyPrefPanes developers
// SPDX-License-Identifier: MIT

#include "showmenubaractionfilter_p.h"

#include <QAction>
#include <QApplication>
#include <QEvent>
#include <QLayout>
#include <QMainWindow>
#include <QMenuBar>

namespace VyStandardAction
{
// Checks and hides the action it is attached to while the main windows' menu bars are native, and
// restores it once one is not. Construction runs the first update, which also installs the event
// filter on the main windows; their show events then trigger further updates.
ShowMenubarActionFilter::ShowMenubarActionFilter(QAction *action)
    : QObject(action)
{
    updateAction();
}

ShowMenubarActionFilter::~ShowMenubarActionFilter() = default;

QAction *ShowMenubarActionFilter::action() const
{
    return static_cast<QAction *>(parent());
}

void ShowMenubarActionFilter::updateAction()
{
    bool foundMenuBar = false;
    // Holds until one bar disagrees: a native and a non-native bar together give false.
    bool allNative = true;
    const QWidgetList topLevels = QApplication::topLevelWidgets();
    for (QWidget *widget : topLevels) {
        auto *window = qobject_cast<QMainWindow *>(widget);
        if (!window) {
            continue;
        }
        // Installing again moves the filter to the front; it is never installed twice.
        window->installEventFilter(this);
        // Read from the layout because QMainWindow::menuBar() would create a missing menu bar.
        if (const QLayout *layout = window->layout()) {
            if (const auto *menuBar = qobject_cast<QMenuBar *>(layout->menuBar())) {
                foundMenuBar = true;
                allNative = allNative && menuBar->isNativeMenuBar();
            }
        }
    }
    // With no menu bar found, allNative is still true and would hide the action for no reason.
    if (!foundMenuBar) {
        return;
    }
    QAction *showMenubar = action();
    // The states are saved only on entering the override; saving on every update would overwrite
    // them with the forced ones.
    if (allNative && !m_nativeOverride) {
        m_nativeOverride = true;
        m_savedChecked = showMenubar->isChecked();
        m_savedVisible = showMenubar->isVisible();
        showMenubar->setChecked(true);
        showMenubar->setVisible(false);
    } else if (!allNative && m_nativeOverride) {
        showMenubar->setChecked(m_savedChecked);
        showMenubar->setVisible(m_savedVisible);
        m_nativeOverride = false;
    }
}

bool ShowMenubarActionFilter::eventFilter(QObject *watched, QEvent *event)
{
    Q_UNUSED(watched)
    if (event->type() == QEvent::Show) {
        updateAction();
    }
    return false;
}
} // namespace VyStandardAction
