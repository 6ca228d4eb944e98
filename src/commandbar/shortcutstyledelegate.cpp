// SPDX-FileCopyrightText: 2026 The VyPrefPanes developers
// SPDX-License-Identifier: MIT

#include "shortcutstyledelegate_p.h"

#include "rowcolors_p.h"

#include <vylogging.h>

#include <QApplication>
#include <QPainter>
#include <QPainterPath>

namespace
{
// Draws a shortcut as key boxes with separators between them, lined up at the trailing edge of the
// row, and tells the view how wide that is. Painting and the size hint both split the text into
// alternating parts and add up their widths with the same margin, so a change to the margin or the
// splitting has to reach both. The colours are worked out once per row, before the first box is
// drawn.
int partWidth(const QFontMetrics &metrics, const QString &part, int margin)
{
    return metrics.horizontalAdvance(part) + 2 * margin;
}

void fillRoundedRect(QPainter *painter, const QRect &rect, const QBrush &brush)
{
    QPainterPath path;
    path.addRoundedRect(rect, 3.0, 3.0);
    painter->fillPath(path, brush);
}

// The colours of the key boxes and the separators, each legible on what lies behind it.
struct KeyColours
{
    explicit KeyColours(const QStyleOptionViewItem &option)
    {
        const QPalette &palette = option.palette;
        const QColor background = RowColors::background(option);
        const QColor buttonText = palette.color(QPalette::Current, QPalette::ButtonText);
        fill = palette.brush(QPalette::Current, QPalette::Window);
        shadow = palette.brush(QPalette::Current, QPalette::Shadow);
        // The separators lie directly on the row, so they are measured against its background,
        // while the key names below are measured against the fill of their box.
        separator = RowColors::firstLegible(background, { buttonText, RowColors::text(option) });
        key = RowColors::firstLegible(fill.color(),
                                      { buttonText, palette.color(QPalette::Current, QPalette::WindowText) });
        // A box the row's colour swallows gets a frame that shows where the key is.
        if (!RowColors::standsOut(fill.color(), background)) {
            // This has to come after separator and key are set, as both serve as fallbacks when
            // the shadow colour is too faint on the row.
            frame = RowColors::firstLegible(background, { shadow.color(), key, separator });
        }
    }

    QBrush fill;
    QBrush shadow;
    QColor frame; // invalid: no frame
    QColor separator;
    QColor key;
};
} // namespace

ShortcutStyleDelegate::ShortcutStyleDelegate(QObject *parent)
    : QStyledItemDelegate(parent)
{ }

QStringList ShortcutStyleDelegate::splitShortcut(const QString &text)
{
    QStringList parts;
    if (text.isEmpty()) {
        return parts;
    }
    int start = 0;
    int i = 0;
    while (i < text.size()) {
        const QChar c = text.at(i);
        if (c == QLatin1Char('+')) {
            // Nothing is added when no text stands before the separator, which keeps the
            // alternation when the key is itself a plus: "Ctrl++" gives Ctrl, "+", "+", and the
            // last part, at index 2, is painted as a key.
            if (i > start) {
                parts.append(text.mid(start, i - start));
            }
            parts.append(QStringLiteral("+"));
            start = ++i;
        } else if (c == QLatin1Char(',')) {
            if (i > start) {
                parts.append(text.mid(start, i - start));
            }
            // A comma followed by a blank parts two key combinations and takes the blank with it.
            // Any other comma stands alone: "Ctrl+," gives Ctrl, "+", ",", with the comma as the
            // key.
            if (i + 1 < text.size() && text.at(i + 1) == QLatin1Char(' ')) {
                parts.append(QStringLiteral(", "));
                i += 2;
            } else {
                parts.append(QStringLiteral(","));
                i += 1;
            }
            start = i;
        } else {
            ++i;
        }
    }
    if (start < text.size()) {
        parts.append(text.mid(start));
    }
    if (parts.isEmpty()) {
        qCWarning(VYPREFPANES_LOG) << "Splitting shortcut failed" << text;
    }
    return parts;
}

int ShortcutStyleDelegate::totalWidth(const QStyleOptionViewItem &option, const QStringList &parts, int margin)
{
    if (parts.isEmpty()) {
        return 0;
    }
    // Every part brings two margins, separators too: three parts with a margin of 4 add 24 pixels
    // to the text's width.
    return option.fontMetrics.horizontalAdvance(parts.join(QString())) + parts.size() * 2 * margin;
}

void ShortcutStyleDelegate::paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const
{
    const QStyle *style = option.widget ? option.widget->style() : QApplication::style();
    // The panel comes before the early returns, so a row without a shortcut still shows its
    // selection and background in this column.
    style->drawPrimitive(QStyle::PE_PanelItemViewItem, &option, painter);

    const QString shortcut = index.data(Qt::DisplayRole).toString();
    if (shortcut.isEmpty()) {
        return;
    }
    const QStringList parts = splitShortcut(shortcut);
    if (parts.isEmpty()) {
        return;
    }
    const int margin = style->pixelMetric(QStyle::PM_FocusFrameHMargin, &option) + 2;
    const QFontMetrics &metrics = option.fontMetrics;
    int height = metrics.lineSpacing();
    if (height == option.rect.height()) {
        // Boxes as tall as the row would touch those of the rows above and below. With a row and
        // line spacing of 20 the box becomes 16 high and y leaves 2 pixels on both sides.
        height -= 4;
    }
    // Left to right, the boxes end one margin before the right edge: with right at 199, a margin
    // of 4 and a total of 60, x starts at 135.
    int x = option.direction == Qt::RightToLeft ? option.rect.left() + margin
                                                : option.rect.right() - margin - totalWidth(option, parts, margin);
    const int y = option.rect.top() + (option.rect.height() - height) / 2;

    const KeyColours colours(option);
    painter->save();
    painter->setRenderHint(QPainter::Antialiasing);
    for (int i = 0; i < parts.size(); ++i) {
        const QRect box(x, y, partWidth(metrics, parts.at(i), margin), height);
        // splitShortcut() puts keys at even indexes and separators at odd ones.
        const bool isKey = i % 2 == 0;
        if (isKey) {
            // Each layer covers the one before: the shadow shows one pixel below the box, the
            // frame one pixel around it.
            fillRoundedRect(painter, box.translated(0, 1), colours.shadow);
            if (colours.frame.isValid()) {
                fillRoundedRect(painter, box.adjusted(-1, -1, 1, 1), colours.frame);
            }
            fillRoundedRect(painter, box, colours.fill);
        }
        painter->setPen(isKey ? colours.key : colours.separator);
        painter->drawText(box, Qt::AlignCenter, parts.at(i));
        x += box.width();
    }
    painter->restore();
}

QSize ShortcutStyleDelegate::sizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const
{
    if (index.isValid() && index.column() == 1) {
        const QString shortcut = index.data(Qt::DisplayRole).toString();
        if (!shortcut.isEmpty()) {
            const QStringList parts = splitShortcut(shortcut);
            if (!parts.isEmpty()) {
                const QStyle *style = option.widget ? option.widget->style() : QApplication::style();
                const int margin = style->pixelMetric(QStyle::PM_FocusFrameHMargin, &option) + 2;
                // The extra margins are the gaps at both ends. A height of 0 leaves the row's
                // height to the other column.
                return QSize(totalWidth(option, parts, margin) + 2 * margin, 0);
            }
        }
    }
    return QStyledItemDelegate::sizeHint(option, index);
}
