// SPDX-FileCopyrightText: 2026 The VyPrefPanes developers
// SPDX-License-Identifier: MIT

#pragma once

#include <vysharedconfig.h>
#include <vytestenvironment.h>

#include <QApplication>
#include <QDir>
#include <QPalette>
#include <QStandardPaths>
#include <QVariant>

/** A scheme file with \a contents in the test data folder, opened on its own. */
inline QExplicitlySharedDataPointer<VySharedConfig> schemeConfig(const QByteArray &contents)
{
    static int counter = 0;
    const QString path = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation)
        + QStringLiteral("/scheme-configs/%1.colors").arg(++counter);
    if (!VyTestEnvironment::writeFile(path, contents)) {
        qFatal("cannot write a scheme file");
    }
    return VySharedConfig::openConfig(path, VyConfig::SimpleConfig);
}

/** A shipped fixture below tests/data/colors, opened on its own. */
inline QExplicitlySharedDataPointer<VySharedConfig> fixtureConfig(const QString &name)
{
    return VySharedConfig::openConfig(VyTestEnvironment::dataFile(QStringLiteral("colors/") + name),
                                      VyConfig::SimpleConfig);
}

/** Restores the application palette and the active scheme property when it goes out of scope. */
class ApplicationSchemeGuard
{
public:
    ApplicationSchemeGuard()
        : m_palette(QApplication::palette())
        , m_path(qApp->property("VYRA_COLOR_SCHEME_PATH"))
    { }
    ~ApplicationSchemeGuard()
    {
        qApp->setProperty("VYRA_COLOR_SCHEME_PATH", m_path);
        QApplication::setPalette(m_palette);
    }
    ApplicationSchemeGuard(const ApplicationSchemeGuard &) = delete;
    ApplicationSchemeGuard &operator=(const ApplicationSchemeGuard &) = delete;

private:
    QPalette m_palette;
    QVariant m_path;
};
