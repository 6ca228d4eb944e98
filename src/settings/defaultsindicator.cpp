// SPDX-FileCopyrightText: 2026 The VyPrefPanes developers
// SPDX-License-Identifier: MIT

#include "defaultsindicator_p.h"

#include <vycolorscheme.h>

#include <QEvent>
#include <QPainter>

namespace
{
// Tells the indicator from the widget's other children. The class has no Q_OBJECT macro, so by
// type alone findChild() would take any QWidget; the constructor and of() must use the same name.
constexpr char indicatorName[] = "_vy_defaults_indicator";
}

DefaultsIndicator::DefaultsIndicator(QWidget *target)
    : QWidget(target)
    , m_target(target)
{
    setObjectName(QLatin1String(indicatorName));
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setAttribute(Qt::WA_NoSystemBackground);
    setFocusPolicy(Qt::NoFocus);
    setGeometry(target->rect());
    target->installEventFilter(this);
}

DefaultsIndicator *DefaultsIndicator::of(const QWidget *target)
{
    // A nested widget can carry an indicator of its own, which must not be taken for this one.
    return target->findChild<DefaultsIndicator *>(QLatin1String(indicatorName), Qt::FindDirectChildrenOnly);
}

void DefaultsIndicator::setShown(QWidget *target, bool shown)
{
    if (!target) {
        return;
    }
    DefaultsIndicator *indicator = of(target);
    if (!shown) {
        // Deleting also takes the event filter off the target; a null pointer, when there is no
        // indicator, does nothing.
        delete indicator;
        return;
    }
    if (!indicator) {
        indicator = new DefaultsIndicator(target);
    }
    indicator->raise();
    indicator->show();
}

bool DefaultsIndicator::eventFilter(QObject *watched, QEvent *event)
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

void DefaultsIndicator::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const QColor neutral =
        VyColorScheme(QPalette::Active, VyColorScheme::View).foreground(VyColorScheme::ForegroundNeutral).color();
    painter.setPen(QPen(neutral, 2));
    painter.setBrush(Qt::NoBrush);
    // The pen is 2 wide and centered on its path, so the path lies 1 inside: in a 100 by 30 widget
    // it runs from 1,1 to 99,29 and the stroke reaches just to the edges.
    painter.drawRoundedRect(QRectF(rect()).adjusted(1, 1, -1, -1), 3, 3);
}
