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

#include <QLabel>

/**
 * \brief The tip dialog's light bulb, ":/vyprefpanes/pics/vytip-bulb.png", 150 by 150
 * pixels on a screen of ordinary density.
 *
 * On a denser screen it shows the picture painted at twice the pixels (scaled down to the
 * screen's device pixel ratio where that is not 2) instead of a blurry enlargement, and it
 * picks again when its window moves to a screen of another density.
 */
class TipBulb : public QLabel
{
public:
    explicit TipBulb(QWidget *parent);

protected:
    bool event(QEvent *event) override;

private:
    void showForDevicePixelRatio();

    qreal m_shownRatio = 0.0;
};
