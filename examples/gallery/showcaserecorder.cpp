// SPDX-FileCopyrightText: 2026 The VyPrefPanes developers
// SPDX-License-Identifier: MIT

#include "showcaserecorder.h"

#include <QApplication>
#include <QPixmap>
#include <QTextStream>

// Shows each showcase widget and, when not interactive, grabs it into a PNG and remembers the
// path. The output folder is created up front because saving a pixmap does not create missing
// folders.
ShowcaseRecorder::ShowcaseRecorder(bool interactive, const QString &outputDir, const QString &fileSuffix)
    : m_interactive(interactive)
    , m_outputDir(outputDir)
    , m_fileSuffix(fileSuffix)
{
    if (!m_interactive) {
        m_outputDir.mkpath(QStringLiteral("."));
    }
}

ShowcaseRecorder::~ShowcaseRecorder()
{
    // An entry turns null once its widget is destroyed elsewhere, for example by a parent, so
    // nothing is deleted twice. QApplication must still exist at this point, as widgets may not
    // outlive it.
    for (const QPointer<QWidget> &widget : qAsConst(m_kept)) {
        delete widget.data();
    }
}

bool ShowcaseRecorder::interactive() const
{
    return m_interactive;
}

void ShowcaseRecorder::snapshot(QWidget *widget, const QString &name)
{
    if (!widget->isVisible()) {
        widget->show();
    }
    QApplication::processEvents();
    if (m_interactive) {
        return;
    }
    const QString path = m_outputDir.absoluteFilePath(name + m_fileSuffix + QStringLiteral(".png"));
    if (widget->grab().save(path)) {
        m_written.append(path);
    } else {
        QTextStream(stderr) << "gallery: cannot write " << path << '\n';
    }
}

void ShowcaseRecorder::keep(QWidget *widget)
{
    m_kept.append(widget);
}

QStringList ShowcaseRecorder::writtenFiles() const
{
    return m_written;
}
