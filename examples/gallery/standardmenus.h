// SPDX-FileCopyrightText: 2026 The VyPrefPanes developers
// SPDX-License-Identifier: MIT

#pragma once

#include <vystandardaction.h>

#include <QAction>
#include <QMap>
#include <QMenu>
#include <QMenuBar>
#include <QPair>
#include <QString>
#include <QStringList>
#include <QWidgetAction>

/** The menus the gallery lays the standard actions out in, in menu bar order. */
inline QStringList standardMenuTitles()
{
    return { QStringLiteral("&File"),     QStringLiteral("&Edit"),      QStringLiteral("&View"),
             QStringLiteral("&Go"),       QStringLiteral("&Bookmarks"), QStringLiteral("&Tools"),
             QStringLiteral("&Settings"), QStringLiteral("&Help") };
}

/** The menu a standard action belongs in, by the start of its object name. */
inline QString standardMenuTitleFor(const QString &objectName)
{
    static const QPair<const char *, const char *> prefixes[] = {
        { "file_", "&File" },       { "edit_", "&Edit" },          { "view_", "&View" },   { "zoom", "&View" },
        { "go_", "&Go" },           { "bookmark_", "&Bookmarks" }, { "tools_", "&Tools" }, { "deletefile", "&Tools" },
        { "renamefile", "&Tools" }, { "movetotrash", "&Tools" },   { "help", "&Help" },    { "vyra", "&Help" },
    };
    for (const auto &prefix : prefixes) {
        if (objectName.startsWith(QLatin1String(prefix.first))) {
            return QString::fromLatin1(prefix.second);
        }
    }
    return QStringLiteral("&Settings");
}

/**
 * Adds the standard menus to \a menuBar, holding every standard action (made with \a parent)
 * but those with a submenu and the widget actions, each command once (Paste Text is Paste
 * under another identifier); returns the menus by title.
 */
inline QMap<QString, QMenu *> addStandardMenus(QMenuBar *menuBar, QObject *parent)
{
    QMap<QString, QMenu *> menus;
    for (const QString &title : standardMenuTitles()) {
        menus.insert(title, menuBar->addMenu(title));
    }
    QStringList placed;
    for (VyStandardAction::StandardAction id : VyStandardAction::actionIds()) {
        QAction *action = VyStandardAction::create(id, nullptr, nullptr, parent);
        if (action && !action->menu() && !qobject_cast<QWidgetAction *>(action)
            && !placed.contains(action->objectName())) {
            placed.append(action->objectName());
            menus.value(standardMenuTitleFor(action->objectName()))->addAction(action);
        } else {
            delete action;
        }
    }
    return menus;
}
