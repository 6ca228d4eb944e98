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

#include <QBrush>
#include <QPointer>
#include <QWidget>

class QPainter;

/**
 * \brief A mark drawn over a setting's widget: a transparent child of the widget, sized to
 * it and raised above its other children, that takes no input and no focus and goes with
 * the widget. Subclasses paint the mark.
 */
class WidgetOverlay : public QWidget
{
protected:
    /** An overlay of \a target named \a name, so that of() finds it again. */
    WidgetOverlay(QWidget *target, const char *name);

    /** The overlay named \a name over \a target, or null. */
    static WidgetOverlay *of(const QWidget *target, const char *name);
    /** Raises and shows the overlay. */
    void showOver();
    QWidget *target() const { return m_target; }
    /**
     * Draws the look all setting marks share: a rounded frame in \a color, \a inset pixels
     * inside the overlay, filled with \a fill.
     */
    void paintFrame(QPainter &painter, const QColor &color, qreal inset, const QBrush &fill = Qt::NoBrush) const;

    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    QPointer<QWidget> m_target;
};
