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

#include <QColor>

#include <initializer_list>

class QStyleOptionViewItem;

/**
 * \brief The colors behind and on a command row, as the style paints it.
 *
 * The delegates paint what they add (matched letters, key caps) in palette colors that may
 * not suit the row they land on, the selection above all: each choice falls back to a color
 * that keeps the contrast of marks and large text (3:1) against what lies behind it.
 */
namespace RowColors
{
/** The contrast every letter and mark of a row keeps against what lies behind it. */
constexpr qreal minimumContrast = 3.0;

/** The row's background: the selection, the item's own brush, the alternate or the base color. */
QColor background(const QStyleOptionViewItem &option);
/** The row's own text color: the selected or the normal text. */
QColor text(const QStyleOptionViewItem &option);
/** The first of \a candidates that keeps minimumContrast on \a background, else the one with most. */
QColor firstLegible(const QColor &background, std::initializer_list<QColor> candidates);
/** Whether \a color keeps minimumContrast against \a other. */
bool standsOut(const QColor &color, const QColor &other);
} // namespace RowColors
