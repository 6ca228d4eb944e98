// SPDX-FileCopyrightText: 2026 The VyPrefPanes developers
// SPDX-License-Identifier: MIT

#include "popupcomposer.h"

#include <QLabel>
#include <QPainter>
#include <QPixmap>

QWidget *composeWithPopups(QWidget *window, const QList<QWidget *> &popups)
{
    QList<QWidget *> layers { window };
    layers += popups;
    QRect bounds;
    for (QWidget *layer : qAsConst(layers)) {
        bounds |= QRect(layer->mapToGlobal(QPoint(0, 0)), layer->size());
    }
    // At the window's device pixel ratio, so that the grabs are not scaled down.
    const qreal ratio = window->devicePixelRatioF();
    QPixmap picture(bounds.size() * ratio);
    picture.setDevicePixelRatio(ratio);
    picture.fill(Qt::transparent);
    {
        QPainter painter(&picture);
        for (QWidget *layer : qAsConst(layers)) {
            painter.drawPixmap(layer->mapToGlobal(QPoint(0, 0)) - bounds.topLeft(), layer->grab());
        }
    }
    auto *label = new QLabel;
    label->setAttribute(Qt::WA_TranslucentBackground);
    label->setPixmap(picture);
    label->resize(bounds.size());
    return label;
}
