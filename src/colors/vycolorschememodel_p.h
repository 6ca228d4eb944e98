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

#include <QAbstractListModel>
#include <QIcon>
#include <QStringList>
#include <QVector>

/** One row of the scheme list. */
struct ColorSchemeEntry
{
    QString id; ///< the file name without ".colors"; "Default" for the default row
    QString name; ///< the display name
    QString path; ///< the scheme file; empty for the default row
    QIcon preview; ///< painted on first request
};

/**
 * \brief The installed color schemes: the default colors, then one row per scheme file.
 *
 * Roles: display name, decoration (a preview of the four main backgrounds, painted on
 * first request and cached), Qt::UserRole the path, Qt::UserRole + 1 the id. Files of
 * the same name in several folders: the first folder wins. The rows never change.
 */
class VyColorSchemeModel : public QAbstractListModel
{
    Q_OBJECT
public:
    /** Lists the schemes of schemeDirectories(). */
    explicit VyColorSchemeModel(QObject *parent = nullptr);
    ~VyColorSchemeModel() override;

    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;

    /** The folders searched for "*.colors" files, the user's first. */
    static QStringList schemeDirectories();

private:
    void discover();

    // Mutable: previews are painted and cached by data(), a const function.
    mutable QVector<ColorSchemeEntry> m_entries;
};
