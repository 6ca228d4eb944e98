// SPDX-FileCopyrightText: 2026 The VyPrefPanes developers
// SPDX-License-Identifier: MIT

#pragma once

#include <QDesktopServices>
#include <QList>
#include <QObject>
#include <QUrl>

/**
 * \brief Stands in for the browser, the mail program or the help viewer: while it lives,
 * the addresses of its scheme that QDesktopServices is asked to open land in urls.
 */
class VyUrlRecorder : public QObject
{
    Q_OBJECT
public:
    explicit VyUrlRecorder(const QString &scheme)
        : m_scheme(scheme)
    {
        QDesktopServices::setUrlHandler(m_scheme, this, "open");
    }
    ~VyUrlRecorder() override { QDesktopServices::unsetUrlHandler(m_scheme); }
    VyUrlRecorder(const VyUrlRecorder &) = delete;
    VyUrlRecorder &operator=(const VyUrlRecorder &) = delete;

    QList<QUrl> urls;

public Q_SLOTS:
    void open(const QUrl &url) { urls.append(url); }

private:
    const QString m_scheme;
};
