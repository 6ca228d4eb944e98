// SPDX-FileCopyrightText: 2026 The VyPrefPanes developers
// SPDX-License-Identifier: MIT

#pragma once

class VyConfigDialog;

/**
 * The gallery's settings dialog, not shown yet: pages General, Appearance and Network
 * (with a skeleton of its own), values not at their default marked, the search on. The
 * caller owns it. Shared by the settings showcase and the command bar's, which lists its
 * settings.
 */
VyConfigDialog *createGallerySettingsDialog();
