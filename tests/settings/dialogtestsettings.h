// SPDX-FileCopyrightText: 2026 The VyPrefPanes developers
// SPDX-License-Identifier: MIT

#pragma once

#include <vycoreconfigskeleton.h>
#include <vytestenvironment.h>

#include <QStandardPaths>

#include <memory>

/**
 * \brief A settings skeleton over a fresh file in the test's config folder, for the
 * dialog manager, settings dialog and settings module tests.
 *
 * Group "General": Width (int, default 2, bounds 1 to 10), Mode (int, default 0),
 * Title (string, default "Untitled"), Enabled (bool, default true).
 */
struct DialogTestSettings
{
    explicit DialogTestSettings(const QByteArray &contents = QByteArray(),
                                const QString &fileName = QStringLiteral("dialogtestrc"))
        : path(QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) + QLatin1Char('/') + fileName)
    {
        VyTestEnvironment::writeFile(path, contents);
        skeleton = std::make_unique<VyCoreConfigSkeleton>(path);
        skeleton->setCurrentGroup(QStringLiteral("General"));
        auto *widthItem = skeleton->addItemInt(QStringLiteral("Width"), width, 2);
        widthItem->setMinValue(1);
        widthItem->setMaxValue(10);
        widthItem->setToolTip(QStringLiteral("Width of the frame"));
        skeleton->addItemInt(QStringLiteral("Mode"), mode, 0);
        skeleton->addItemString(QStringLiteral("Title"), title, QStringLiteral("Untitled"));
        skeleton->addItemBool(QStringLiteral("Enabled"), enabled, true);
    }

    const QString path;
    int width = 0;
    int mode = 0;
    QString title;
    bool enabled = false;
    std::unique_ptr<VyCoreConfigSkeleton> skeleton;
};
