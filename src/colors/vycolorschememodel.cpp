// SPDX-FileCopyrightText: 2026 The VyPrefPanes developers
// SPDX-License-Identifier: MIT

#include "vycolorschememodel_p.h"

#include "vycolorscheme_p.h"

#include <vycolorscheme.h>
#include <vyconfig.h>
#include <vydatapaths.h>
#include <vylocalizedstring.h>
#include <vysharedconfig.h>

#include <QDir>
#include <QFileInfo>
#include <QMap>
#include <QPainter>
#include <QPixmap>
#include <QStandardPaths>

namespace
{
// Window, Button, View, Selection: the sets a preview shows, in this order.
constexpr VyColorScheme::ColorSet previewSets[4] = { VyColorScheme::Window, VyColorScheme::Button, VyColorScheme::View,
                                                     VyColorScheme::Selection };

// Whether the configuration store can read \a path. A folder of that name or a file this
// process may not read would cost a warning at every look, and reads as empty anyway.
bool isReadableFile(const QString &path)
{
    const QFileInfo info(path);
    return info.isFile() && info.isReadable();
}

// A preview of \a side by \a side device-independent pixels for screens of \a ratio.
QPixmap paintPreview(int side, qreal ratio, const QBrush (&backgrounds)[4])
{
    QPixmap pixmap(qRound(side * ratio), qRound(side * ratio));
    pixmap.setDevicePixelRatio(ratio);
    pixmap.fill(Qt::black);
    const int half = side / 2;
    // Window, Button, View, Selection: top left, top right, bottom left, bottom right.
    const QRect squares[4] = {
        QRect(QPoint(1, 1), QPoint(half - 1, half - 1)),
        QRect(QPoint(half, 1), QPoint(2 * half - 2, half - 1)),
        QRect(QPoint(1, half), QPoint(half - 1, 2 * half - 2)),
        QRect(QPoint(half, half), QPoint(2 * half - 2, 2 * half - 2)),
    };
    // The painter ends before the pixmap is handed on.
    QPainter painter(&pixmap);
    for (int i = 0; i < 4; ++i) {
        painter.fillRect(squares[i], backgrounds[i]);
    }
    painter.end();
    return pixmap;
}

QIcon createPreview(const QString &path)
{
    QBrush backgrounds[4];
    if (isReadableFile(path)) {
        const auto config =
            VySharedConfig::openConfig(path, VyConfig::SimpleConfig, QStandardPaths::GenericConfigLocation);
        for (int i = 0; i < 4; ++i) {
            backgrounds[i] =
                VyColorScheme(QPalette::Active, previewSets[i], config).background(VyColorScheme::BackgroundNormal);
        }
    } else {
        for (int i = 0; i < 4; ++i) {
            backgrounds[i] = builtInBackground(previewSets[i]);
        }
    }
    // Painted for screens of twice the density as well, so that those are not shown a blurry enlargement.
    QIcon icon;
    for (qreal ratio : { 1.0, 2.0 }) {
        for (int side : { 16, 24 }) {
            icon.addPixmap(paintPreview(side, ratio, backgrounds), QIcon::Normal, QIcon::Off);
        }
    }
    return icon;
}

} // namespace

VyColorSchemeModel::VyColorSchemeModel(QObject *parent)
    : QAbstractListModel(parent)
{
    beginResetModel();
    discover();
    endResetModel();
}

VyColorSchemeModel::~VyColorSchemeModel() = default;

QStringList VyColorSchemeModel::schemeDirectories()
{
#ifdef Q_OS_ANDROID
    return { QStringLiteral("assets:/share/color-schemes") };
#else
    // The session's data folders first, then the library's own prefix.
    QStringList directories = VyDataPaths::dataFolders();
    for (QString &directory : directories) {
        directory += QStringLiteral("/color-schemes");
    }
    return directories;
#endif
}

void VyColorSchemeModel::discover()
{
    m_entries.clear();
    // Keyed by file name: the first folder holding a name wins, and rows sort by code unit.
    QMap<QString, QString> files;
    const QStringList directories = schemeDirectories();
    for (const QString &directory : directories) {
        const QDir dir(directory);
        const QStringList names = dir.entryList({ QStringLiteral("*.colors") });
        for (const QString &name : names) {
            if (!files.contains(name)) {
                files.insert(name, dir.filePath(name));
            }
        }
    }
    m_entries.reserve(files.size() + 1);
    m_entries.append({ QStringLiteral("Default"), vyi18nd("vyprefpanes5", "Default").toString(), QString(),
                       QIcon::fromTheme(QStringLiteral("edit-undo")) });
    for (auto it = files.cbegin(); it != files.cend(); ++it) {
        // Only the first "[General]" section is read: a scheme file may be huge.
        const QString name = VyConfig::readGroupEntry(it.value(), QStringLiteral("General"), QStringLiteral("Name"),
                                                      QFileInfo(it.value()).baseName());
        m_entries.append({ it.key().chopped(7), name, it.value(), QIcon() });
    }
}

int VyColorSchemeModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : m_entries.size();
}

QVariant VyColorSchemeModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid() || index.row() >= m_entries.size()) {
        return QVariant();
    }
    ColorSchemeEntry &entry = m_entries[index.row()];
    switch (role) {
    case Qt::DisplayRole:
        return entry.name;
    case Qt::DecorationRole:
        if (entry.preview.isNull()) {
            entry.preview = createPreview(entry.path);
        }
        return entry.preview;
    case Qt::UserRole:
        return entry.path;
    case Qt::UserRole + 1:
        return entry.id;
    default:
        return QVariant();
    }
}
