// SPDX-FileCopyrightText: 2026 The VyPrefPanes developers
// SPDX-License-Identifier: MIT

#include "regularfile_p.h"
#include "tiptextbrowser_p.h"

#include <vylogging.h>

#include <QBuffer>
#include <QDir>
#include <QFileInfo>
#include <QImageReader>
#include <QUrl>

namespace
{
// Nothing for a picture: the document would then read the file itself.
QVariant nothing(int type)
{
    // Both results are valid variants, so a refusal is an answer in itself.
    return type == QTextDocument::ImageResource ? QVariant(TipTextBrowser::refusedPicture())
                                                : QVariant(QByteArray("", 0));
}

// The picture in \a bytes, decoded only when its size is within the limit.
QImage decoded(const QByteArray &bytes, const QString &path)
{
    QBuffer buffer;
    buffer.setData(bytes);
    QImageReader reader(&buffer);
    const QSize size = reader.size();
    // size() usually comes from the picture's header, before any pixels are decoded. The limit is
    // 16777216 pixels: 5000 by 4000 is refused, 4096 by 4096 still passes. Widening to 64 bits
    // first keeps the product from overflowing int.
    if (size.isValid() && qint64(size.width()) * size.height() > TipTextBrowser::maximumPixels) {
        qCWarning(VYPREFPANES_LOG) << "Tip picture not loaded: more than" << TipTextBrowser::maximumPixels
                                   << "pixels:" << path;
        return QImage();
    }
    return reader.read();
}
} // namespace

TipTextBrowser::TipTextBrowser(QWidget *parent)
    : QTextBrowser(parent)
{ }

TipTextBrowser::~TipTextBrowser() = default;

QImage TipTextBrowser::refusedPicture()
{
    // Built on the first call and shared afterwards. The one-pixel fallback keeps the result from
    // being null, which nothing() depends on.
    static const QImage picture = [] {
        QImage missing(QStringLiteral(":/qt-project.org/styles/commonstyle/images/file-16.png"));
        if (missing.isNull()) {
            missing = QImage(1, 1, QImage::Format_ARGB32);
            missing.fill(Qt::transparent);
        }
        return missing;
    }();
    return picture;
}

QVariant TipTextBrowser::loadResource(int type, const QUrl &name)
{
    const QString scheme = name.scheme();
    // Qt resources are in memory, and inline data is part of the tip: the base class and
    // the document read those.
    if (scheme == QLatin1String("qrc") || (scheme.isEmpty() && name.path().startsWith(QLatin1Char(':')))) {
        return QTextBrowser::loadResource(type, name);
    }
    if (scheme == QLatin1String("data")) {
        return QVariant();
    }
    // A name without a scheme passes as a local path, just like a file address.
    if (!scheme.isEmpty() && scheme != QLatin1String("file")) {
        qCWarning(VYPREFPANES_LOG) << "Tip resource not loaded: only local files are read:" << name;
        return nothing(type);
    }
    return loadLocalFile(type, localPath(name));
}

QString TipTextBrowser::localPath(const QUrl &name) const
{
    // Both branches drop a query or fragment: "a.png?x=1" is looked up as "a.png".
    const QString path = name.isLocalFile() ? name.toLocalFile() : name.path();
    if (path.isEmpty() || QDir::isAbsolutePath(path)) {
        return path;
    }
    const QStringList folders = searchPaths();
    // The first folder that has the name wins, so the order of the search paths matters.
    for (const QString &folder : folders) {
        const QString candidate = folder + QLatin1Char('/') + path;
        if (QFileInfo::exists(candidate)) {
            return candidate;
        }
    }
    // Empty stands for not found; loadLocalFile() treats it as a missing file.
    return QString();
}

QVariant TipTextBrowser::loadLocalFile(int type, const QString &path) const
{
    QByteArray bytes;
    // An empty path is not passed to read(). Missing and unreadable files end in the default case
    // without a message, while the two refusals by type and size are logged.
    switch (path.isEmpty() ? RegularFile::Missing : RegularFile::read(path, maximumFileSize, &bytes)) {
    case RegularFile::Read:
        break;
    case RegularFile::NotRegular:
        qCWarning(VYPREFPANES_LOG) << "Tip resource not loaded: not a regular file:" << path;
        return nothing(type);
    case RegularFile::TooLarge:
        qCWarning(VYPREFPANES_LOG) << "Tip resource not loaded: larger than" << maximumFileSize << "bytes:" << path;
        return nothing(type);
    default:
        return nothing(type);
    }
    // Style sheets and other text go back as raw bytes; only pictures are decoded here.
    if (type != QTextDocument::ImageResource) {
        return bytes;
    }
    const QImage picture = decoded(bytes, path);
    // A null picture means too many pixels or undecodable data. It is replaced, because the
    // document would otherwise load the file itself, past the limits checked here.
    return picture.isNull() ? nothing(type) : QVariant(picture);
}
