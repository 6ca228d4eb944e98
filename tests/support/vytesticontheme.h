// SPDX-FileCopyrightText: 2026 The VyPrefPanes developers
// SPDX-License-Identifier: MIT

#pragma once

#include <vytestenvironment.h>

#include <QDir>
#include <QIcon>
#include <QImage>
#include <QStringList>
#include <QTemporaryDir>

/**
 * \brief A tiny icon theme of the test's own, made current for the guard's lifetime.
 *
 * Each named icon is a 16x16 PNG, so tests never depend on the icon themes installed.
 * The previous theme name and search paths come back when the guard goes.
 */
class VyTestIconTheme
{
public:
    explicit VyTestIconTheme(const QStringList &iconNames)
        : m_previousName(QIcon::themeName())
        , m_previousPaths(QIcon::themeSearchPaths())
    {
        const QString themeDir = m_root.path() + QStringLiteral("/vytest");
        QDir().mkpath(themeDir + QStringLiteral("/16x16/actions"));
        m_valid = m_root.isValid()
            && VyTestEnvironment::writeFile(themeDir + QStringLiteral("/index.theme"),
                                            "[Icon Theme]\nName=vytest\nDirectories=16x16/actions\n\n"
                                            "[16x16/actions]\nSize=16\nType=Fixed\n");
        QImage image(16, 16, QImage::Format_ARGB32);
        image.fill(Qt::darkCyan);
        for (const QString &name : iconNames) {
            m_valid =
                m_valid && image.save(themeDir + QStringLiteral("/16x16/actions/") + name + QStringLiteral(".png"));
        }
        QIcon::setThemeSearchPaths({ m_root.path() });
        QIcon::setThemeName(QStringLiteral("vytest"));
    }
    ~VyTestIconTheme()
    {
        QIcon::setThemeSearchPaths(m_previousPaths);
        QIcon::setThemeName(m_previousName);
    }
    VyTestIconTheme(const VyTestIconTheme &) = delete;
    VyTestIconTheme &operator=(const VyTestIconTheme &) = delete;

    /** False when the theme could not be written. */
    bool isValid() const { return m_valid; }

private:
    QTemporaryDir m_root;
    QString m_previousName;
    QStringList m_previousPaths;
    bool m_valid = false;
};
