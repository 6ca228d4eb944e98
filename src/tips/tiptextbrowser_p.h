// SPDX-FileCopyrightText: 2026 The VyPrefPanes developers
// SPDX-License-Identifier: MIT

#pragma once

//
//  W A R N I N G
//  -------------
//
// This file is not part of the VyPrefPanes API. It exists purely as an
// implementation detail and may change from version to version without notice.
//

#include <QTextBrowser>

/**
 * \brief The view of the tip dialog: resources come from small local files and Qt resources only.
 *
 * Tips are HTML from installed files, which anyone who can write a data folder may change.
 * A resource with a remote address is never fetched; a local one is read only from a
 * regular file of at most maximumFileSize bytes (never from a FIFO or a device, which
 * could block the dialog or stream without end), and a picture of more than
 * maximumPixels pixels is not decoded. A relative name is looked up in the search paths.
 */
class TipTextBrowser : public QTextBrowser
{
    Q_OBJECT
public:
    static constexpr qint64 maximumFileSize = 16 << 20;
    static constexpr qint64 maximumPixels = 4096 * 4096;

    explicit TipTextBrowser(QWidget *parent = nullptr);
    ~TipTextBrowser() override;

    /**
     * Loads \a name as described above. A picture that is refused, missing or unreadable
     * gives refusedPicture(): the document loads a file itself when its view gives no
     * picture.
     */
    QVariant loadResource(int type, const QUrl &name) override;

    /** What a picture that is not shown is replaced with: Qt's sign of a missing picture. */
    static QImage refusedPicture();

private:
    QString localPath(const QUrl &name) const;
    QVariant loadLocalFile(int type, const QString &path) const;
};
