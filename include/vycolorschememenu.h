// SPDX-FileCopyrightText: 2026 The VyPrefPanes developers
// SPDX-License-Identifier: MIT

#pragma once

#include "vyprefpanes_export.h"

class QObject;
class VyActionMenu;
class VyColorSchemeManager;

/**
 * \brief The ready-made color scheme menu.
 */
namespace VyColorSchemeMenu
{
/**
 * A "Color Scheme" menu action with one checkable entry per row of \a manager's model,
 * the active scheme checked (else the default entry). Picking an entry activates it
 * through \a manager; the connection ends with the manager. Preview icons are painted
 * when the menu is first shown. \a parent owns the result. Without a manager: null and a warning.
 */
VYPREFPANES_EXPORT VyActionMenu *createMenu(VyColorSchemeManager *manager, QObject *parent);
} // namespace VyColorSchemeMenu
