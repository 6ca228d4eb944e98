// SPDX-FileCopyrightText: 2026 The VyPrefPanes developers
// SPDX-License-Identifier: MIT

#include "tipbulb_p.h"

#include <QEvent>
#include <QPixmap>

namespace
{
// Shows the bulb at 150 logical pixels a side, choosing the picture by the device pixel ratio on
// construction, show and screen change, and reloading only when that ratio differs from the last
// one shown.
constexpr int side = 150;
}

TipBulb::TipBulb(QWidget *parent)
    : QLabel(parent)
{
    setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    showForDevicePixelRatio();
}

bool TipBulb::event(QEvent *event)
{
    const bool handled = QLabel::event(event);
    if (event->type() == QEvent::ScreenChangeInternal || event->type() == QEvent::Show) {
        showForDevicePixelRatio();
    }
    return handled;
}

void TipBulb::showForDevicePixelRatio()
{
    const qreal ratio = devicePixelRatioF();
    if (qFuzzyCompare(ratio, m_shownRatio)) {
        return;
    }
    m_shownRatio = ratio;
    if (ratio <= 1.0) {
        setPixmap(QPixmap(QStringLiteral(":/vyprefpanes/pics/vytip-bulb.png")));
        return;
    }
    QPixmap dense(QStringLiteral(":/vyprefpanes/pics/vytip-bulb@2x.png"));
    // At a ratio of 1.5 the 300 pixel picture is scaled to 225, and setting the ratio below makes
    // it take up 150 again.
    const int pixels = qRound(side * ratio);
    if (dense.width() != pixels) {
        dense = dense.scaled(pixels, pixels, Qt::KeepAspectRatio, Qt::SmoothTransformation);
    }
    dense.setDevicePixelRatio(ratio);
    setPixmap(dense);
}
