// SPDX-FileCopyrightText: 2026 The VyPrefPanes developers
// SPDX-License-Identifier: MIT

#pragma once

#include "vyplatform_export.h"

#include <QLoggingCategory>

/**
 * \brief The logging category "vykit.prefpanes" of the library.
 *
 * Created on first use with the threshold QtInfoMsg: debug messages are off unless
 * the application's logging rules switch them on.
 */
VYPLATFORM_EXPORT const QLoggingCategory &VYPREFPANES_LOG();
