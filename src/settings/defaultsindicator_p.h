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

#include "widgetoverlay_p.h"

/**
 * \brief The look of a setting that is not at its default, for applications without a
 * style sheet of their own: a rounded frame in the color scheme's neutral color, drawn
 * over the widget.
 */
class DefaultsIndicator : public WidgetOverlay
{
public:
    /** Shows (creating it) or removes the indicator of \a target. */
    static void setShown(QWidget *target, bool shown);
    /** Whether \a target carries the indicator. */
    static bool isShownOver(const QWidget *target);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    explicit DefaultsIndicator(QWidget *target);
};
