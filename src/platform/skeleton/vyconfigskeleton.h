// SPDX-FileCopyrightText: 2026 The VyPrefPanes developers
// SPDX-License-Identifier: MIT

#pragma once

#include <vyconfigskeletoncoloritem.h>
#include <vyconfigskeletonfontitem.h>
#include <vycoreconfigskeleton.h>

/**
 * \brief A settings skeleton that also holds GUI values: colors and fonts.
 *
 * The core skeleton keeps to QtCore types; this one adds the items whose types come
 * from QtGui. Everything else is VyCoreConfigSkeleton's.
 */
class VYPLATFORM_EXPORT VyConfigSkeleton : public VyCoreConfigSkeleton
{
    Q_OBJECT
public:
    explicit VyConfigSkeleton(const QString &configName = QString(), QObject *parent = nullptr);
    explicit VyConfigSkeleton(VySharedConfig::Ptr config, QObject *parent = nullptr);
    ~VyConfigSkeleton() override;

    VyConfigSkeletonColorItem *addItemColor(const QString &name, QColor &reference,
                                            const QColor &defaultValue = QColor(), const QString &key = QString());
    VyConfigSkeletonFontItem *addItemFont(const QString &name, QFont &reference, const QFont &defaultValue = QFont(),
                                          const QString &key = QString());
};
