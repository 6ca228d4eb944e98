// SPDX-FileCopyrightText: 2026 The VyPrefPanes developers
// SPDX-License-Identifier: MIT

#pragma once

#include <vyconfigskeletonstringitem.h>

/**
 * \brief A skeleton item bound to a path: stored as a path entry, so "$HOME" and
 * environment variables are expanded on read and the home folder is written as "$HOME".
 */
class VYPLATFORM_EXPORT VyConfigSkeletonPathItem : public VyConfigSkeletonStringItem
{
public:
    VyConfigSkeletonPathItem(const QString &group, const QString &key, QString &reference,
                             const QString &defaultValue = QString());
    ~VyConfigSkeletonPathItem() override;

protected:
    QString readValue(const VyConfigGroup &group) const override;
    void writeValue(VyConfigGroup &group) const override;
};
