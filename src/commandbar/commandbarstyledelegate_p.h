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

#include <QStyledItemDelegate>

/**
 * \brief Paints a command row's text: the group part dimmed, the characters matching the
 * pattern in the link colour.
 *
 * Each colour keeps 3:1 against the row it lands on, selected or not, or gives way to the
 * row's own text colour; matches that no colour sets apart from the text around them are
 * bold, so they never rest on colour alone.
 */
class CommandBarStyleDelegate : public QStyledItemDelegate
{
public:
    explicit CommandBarStyleDelegate(QObject *parent = nullptr);

    /** The pattern whose matches are highlighted; the view repaints itself. */
    void setPattern(const QString &text);

    void paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const override;

private:
    QString m_pattern;
};
