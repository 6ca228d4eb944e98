// SPDX-FileCopyrightText: 2026 The VyPrefPanes developers
// SPDX-License-Identifier: MIT

#include "vylogging.h"

Q_LOGGING_CATEGORY(VYPREFPANES_LOG, "vykit.prefpanes", QtInfoMsg)
