// SPDX-FileCopyrightText: 2026 The VyPrefPanes developers
// SPDX-License-Identifier: MIT

#pragma once

//
//  W A R N I N G
//  -------------
//
// This file is not part of the VyPrefPanes API. It exists purely as an
// implementation detail and may change from version to version without notice.
//

#include <vycmodule.h>
#include <vyconfigdialogmanager.h>

#include <QList>
#include <QPointer>
#include <QString>

class VyCModulePrivate
{
public:
    explicit VyCModulePrivate(VyCModule *q)
        : q_ptr(q)
    { }

    /**
     * Runs \a call on every manager in list order. The list is taken first: a manager
     * destroyed meanwhile (its widget deleted by a slot of the application) is skipped.
     */
    template<typename Call>
    void forEachManager(Call call) const
    {
        const QList<QPointer<VyConfigDialogManager>> snapshot(managers.cbegin(), managers.cend());
        for (const QPointer<VyConfigDialogManager> &manager : snapshot) {
            if (manager) {
                call(manager.data());
            }
        }
    }

    VyCModule *const q_ptr;
    VyCModule::Buttons buttons = VyCModule::Help | VyCModule::Default | VyCModule::Apply;
    const VyAboutData *aboutData = nullptr;
    QString rootOnlyMessage;
    QList<VyConfigDialogManager *> managers;
    QString quickHelp;
    QString exportText;
    bool useRootOnlyMessage = false;
    bool loadPending = true;
    bool needsAuthorization = false;
    bool unmanagedChangeState = false;
    bool unmanagedDefaultState = false;
    bool unmanagedDefaultReported = false;
    bool defaultsIndicatorsVisible = false;
    bool defaultsIndicatorsStyled = false;

    Q_DECLARE_PUBLIC(VyCModule)
};
