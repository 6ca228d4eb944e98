// SPDX-FileCopyrightText: 2026 The VyPrefPanes developers
// SPDX-License-Identifier: MIT

#pragma once

#include "vyplatform_export.h"

#include <QStringList>

/**
 * \brief The process-wide list of texts that keyboard-accelerator assignment treats as standard.
 *
 * Standard texts keep their accelerator ("&New", "&Quit") when accelerators are assigned,
 * so the same command has the same key in every application. GUI thread only.
 */
class VYPLATFORM_EXPORT VyAcceleratorManager
{
public:
    /** Adds \a names to the standard texts; texts already known are not added twice. */
    static void addStandardActionNames(const QStringList &names);
    /** The standard texts, in the order they were first added. */
    static QStringList standardActionNames();
    /** Whether \a text is a standard text, compared without accelerator markers. */
    static bool isStandardActionName(const QString &text);

    VyAcceleratorManager() = delete;
};
