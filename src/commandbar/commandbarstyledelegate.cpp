// SPDX-FileCopyrightText: 2026 The VyPrefPanes developers
// SPDX-License-Identifier: MIT

#include "commandbarstyledelegate_p.h"

#include "commandbarfiltermodel_p.h"
#include "rowcolors_p.h"

#include <vyfuzzymatcher.h>

#include <QApplication>
#include <QPainter>
#include <QTextLayout>

namespace
{
QTextLayout::FormatRange colouredRange(int start, int length, const QColor &colour, bool bold = false)
{
    QTextLayout::FormatRange range;
    range.start = start;
    range.length = length;
    range.format.setForeground(colour);
    if (bold) {
        range.format.setFontWeight(QFont::Bold);
    }
    return range;
}

// Draws one line of text with its format ranges, elided at the right, vertically centred.
void drawText(QPainter *painter, const QStyleOptionViewItem &option, const QRect &textRect, const QString &text,
              const QVector<QTextLayout::FormatRange> &formats)
{
    // A text that fits even in its widest characters needs no eliding, nor its measuring.
    const bool fits = qint64(text.size()) * option.fontMetrics.maxWidth() <= textRect.width();
    const QString elided = fits ? text : option.fontMetrics.elidedText(text, Qt::ElideRight, textRect.width());
    QTextLayout layout(elided, option.font);
    layout.setFormats(formats);
    QTextOption textOption;
    textOption.setTextDirection(option.direction);
    textOption.setAlignment(QStyle::visualAlignment(option.direction, option.displayAlignment));
    layout.setTextOption(textOption);
    layout.beginLayout();
    QTextLine line = layout.createLine();
    if (!line.isValid()) {
        layout.endLayout();
        return;
    }
    line.setLineWidth(textRect.width());
    line.setPosition(QPointF(0, 0));
    layout.endLayout();
    const QRectF bounds = layout.boundingRect();
    const QSize size(qRound(bounds.width()), qRound(bounds.height()));
    const QRect box = QStyle::alignedRect(Qt::LeftToRight, Qt::AlignVCenter, size, textRect);
    layout.draw(painter, QPointF(textRect.x(), box.y()), {}, QRectF());
}
} // namespace

CommandBarStyleDelegate::CommandBarStyleDelegate(QObject *parent)
    : QStyledItemDelegate(parent)
{ }

void CommandBarStyleDelegate::setPattern(const QString &text)
{
    m_pattern = text;
}

void CommandBarStyleDelegate::paint(QPainter *painter, const QStyleOptionViewItem &option,
                                    const QModelIndex &index) const
{
    painter->save();
    QStyleOptionViewItem options = option;
    initStyleOption(&options, index);
    options.text.clear();
    const QStyle *style = option.widget ? option.widget->style() : QApplication::style();
    style->drawControl(QStyle::CE_ItemViewItem, &options, painter, option.widget);

    const int hMargin = style->pixelMetric(QStyle::PM_FocusFrameHMargin, &option, option.widget);
    QRect textRect = option.rect;
    const auto *filter = dynamic_cast<const CommandBarFilterModel *>(index.model());
    if (filter && filter->anyRowHasIcon()) {
        // Every row keeps the icon column, so texts stay aligned.
        const int iconWidth = option.decorationSize.width() + hMargin * 2;
        if (option.direction == Qt::RightToLeft) {
            textRect.setRight(textRect.right() - iconWidth);
        } else {
            textRect.setLeft(textRect.left() + iconWidth);
        }
    }

    // The palette's dimmed and link colours are meant for the view's base: on the selection, or
    // in a scheme that does not care, they may vanish. Each falls back to the row's own text
    // colour, and matches whose colour alone does not set them apart from the text are bold.
    const QColor background = RowColors::background(options);
    const QColor textColour = RowColors::text(options);
    const QColor dimmedColour = RowColors::firstLegible(
        background, { option.palette.color(QPalette::Current, QPalette::PlaceholderText), textColour });
    const QColor linkColour =
        RowColors::firstLegible(background, { option.palette.color(QPalette::Current, QPalette::Link), textColour });
    const bool boldMatches = !RowColors::standsOut(linkColour, textColour);

    const QString text = index.data(Qt::DisplayRole).toString();
    const int colon = text.indexOf(QLatin1Char(':'));
    QVector<QTextLayout::FormatRange> formats;
    int actionStart = 0;
    if (colon > 0) {
        formats.append(colouredRange(0, colon, dimmedColour));
        actionStart = std::min(colon + 2, int(text.size()));
    }
    const QVector<VyFuzzyMatcher::Range> ranges = VyFuzzyMatcher::matchedRanges(
        m_pattern, QStringView(text).mid(actionStart), VyFuzzyMatcher::RangeType::WholeMatch);
    for (const VyFuzzyMatcher::Range &range : ranges) {
        formats.append(colouredRange(range.start + actionStart, range.length, linkColour, boldMatches));
    }

    textRect.adjust(hMargin, 0, -hMargin, 0);
    painter->setPen(textColour);
    drawText(painter, option, textRect, text, formats);
    painter->restore();
}
