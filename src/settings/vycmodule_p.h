// This file is not part of the VyPrefPanes API. It may change without notice.
#pragma once

#include <vycmodule.h>

#include <QList>
#include <QString>

class VyCModulePrivate
{
public:
    virtual ~VyCModulePrivate();

    VyCModule *q_ptr = nullptr;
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

    Q_DECLARE_PUBLIC(VyCModule)
};
