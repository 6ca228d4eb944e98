// SPDX-FileCopyrightText: 2026 The VyPrefPanes developers
// SPDX-License-Identifier: MIT

#pragma once

#include <QList>
#include <QWidget>

/**
 * \brief Renders a window together with the popup menus open over it.
 *
 * Offscreen, every popup is a window of its own, so grabbing the window alone leaves
 * its open menus out. The picture placed in the returned widget shows each widget at
 * its place on the screen, later ones on top. The caller owns the returned widget.
 */
QWidget *composeWithPopups(QWidget *window, const QList<QWidget *> &popups);
