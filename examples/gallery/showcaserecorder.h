// SPDX-FileCopyrightText: 2026 The VyPrefPanes developers
// SPDX-License-Identifier: MIT

#pragma once

#include <QDir>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <QWidget>

/**
 * \brief Collects the gallery's showcases.
 *
 * With a display, snapshot() shows the widget and keeps it open; without one, it renders
 * the widget to <outputDir>/<name><suffix>.png at the screen's device pixel ratio and
 * remembers the path. A showcase owns its widgets through parents or hands them to keep(),
 * which deletes them at exit.
 */
class ShowcaseRecorder
{
public:
    ShowcaseRecorder(bool interactive, const QString &outputDir, const QString &fileSuffix = QString());
    ~ShowcaseRecorder();
    ShowcaseRecorder(const ShowcaseRecorder &) = delete;
    ShowcaseRecorder &operator=(const ShowcaseRecorder &) = delete;

    /** True when the gallery runs on a display: windows stay open for the user. */
    bool interactive() const;
    /** Shows \a widget (and, offscreen, writes it to <name>.png). */
    void snapshot(QWidget *widget, const QString &name);
    /** Takes ownership of a top-level widget of a showcase. */
    void keep(QWidget *widget);
    /** The PNG files written so far. */
    QStringList writtenFiles() const;

private:
    bool m_interactive;
    QDir m_outputDir;
    QString m_fileSuffix;
    QStringList m_written;
    QList<QPointer<QWidget>> m_kept;
};
