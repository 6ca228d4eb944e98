// SPDX-FileCopyrightText: 2026 The VyPrefPanes developers
// SPDX-License-Identifier: MIT

#include "widgetoverlay_p.h"

#include <QEvent>
#include <QPainter>

WidgetOverlay::WidgetOverlay(QWidget *target, const char *name)
    : QWidget(target)
    , m_target(target)
{
    setObjectName(QLatin1String(name));
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setAttribute(Qt::WA_NoSystemBackground);
    setFocusPolicy(Qt::NoFocus);
    setGeometry(target->rect());
    target->installEventFilter(this);
}

WidgetOverlay *WidgetOverlay::of(const QWidget *target, const char *name)
{
    return target->findChild<WidgetOverlay *>(QLatin1String(name), Qt::FindDirectChildrenOnly);
}

void WidgetOverlay::showOver()
{
    raise();
    show();
}

bool WidgetOverlay::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_target) {
        switch (event->type()) {
        case QEvent::Resize:
            setGeometry(m_target->rect());
            break;
        case QEvent::ChildAdded:
            raise(); // above children the widget adds later
            break;
        default:
            break;
        }
    }
    return false;
}

void WidgetOverlay::paintFrame(QPainter &painter, const QColor &color, qreal inset, const QBrush &fill) const
{
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(color, 2));
    painter.setBrush(fill);
    painter.drawRoundedRect(QRectF(rect()).adjusted(inset, inset, -inset, -inset), 3, 3);
}
