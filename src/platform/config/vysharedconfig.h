// SPDX-FileCopyrightText: 2026 The VyPrefPanes developers
// SPDX-License-Identifier: MIT

#pragma once

#include "vyconfig.h"

#include <QExplicitlySharedDataPointer>
#include <QSharedData>

/**
 * \brief A configuration shared by everyone who opens the same file with the same flags.
 *
 * openConfig() returns the one live object for a (resolved file, flags) pair, so every
 * handle sees the others' writes. Releasing the last handle of a changed configuration
 * syncs it; an openConfig() meanwhile waits for that sync, so it reads what was written.
 * openConfig() may be called from any thread.
 */
class VYPLATFORM_EXPORT VySharedConfig : public VyConfig, public QSharedData
{
public:
    typedef QExplicitlySharedDataPointer<VySharedConfig> Ptr;

    /**
     * The shared configuration for \a fileName; see VyConfig::VyConfig() for the arguments.
     * With the default FullConfig the application's file is read over its system-wide
     * copies and over the session's "vyglobals" file (see VyConfig).
     */
    static Ptr openConfig(const QString &fileName = QString(), OpenFlags mode = FullConfig,
                          QStandardPaths::StandardLocation type = QStandardPaths::GenericConfigLocation);
    /**
     * The application's state file ("<applicationName>staterc" in the user's state folder,
     * or \a fileName there): window sizes, histories and other data that are no settings.
     * The state folder is $XDG_STATE_HOME, else ~/.local/state; in QStandardPaths' test
     * mode it is the "state" folder beside the test data folder.
     */
    static Ptr openStateConfig(const QString &fileName = QString());

    ~VySharedConfig() override;

private:
    VySharedConfig(const QString &fileName, OpenFlags mode, QStandardPaths::StandardLocation type,
                   const QString &registryKey);
    Q_DISABLE_COPY(VySharedConfig)
    friend class VySharedConfigRegistry;
};
