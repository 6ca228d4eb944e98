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

#include <QStringList>
#include <QStyledItemDelegate>

/**
 * \brief Paints a shortcut as a row of key boxes with the separators between them.
 *
 * Key names and separators keep 3:1 against what lies behind them, and a box that does not
 * stand out from the row by as much gets a frame that does.
 */
class ShortcutStyleDelegate : public QStyledItemDelegate
{
public:
    explicit ShortcutStyleDelegate(QObject *parent = nullptr);

    void paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const override;
    QSize sizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const override;

    /**
     * The keys and separators of a shortcut's portable text, alternating, keys first:
     * "Ctrl+K, Ctrl+D" -> Ctrl, "+", K, ", ", Ctrl, "+", D. Empty (with a warning) when
     * nothing comes out of a non-empty text.
     */
    static QStringList splitShortcut(const QString &text);
    /** The width of the boxes of \a parts, each with \a margin on both sides. */
    static int totalWidth(const QStyleOptionViewItem &option, const QStringList &parts, int margin);
};
