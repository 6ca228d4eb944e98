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

class QVariantAnimation;

/**
 * \brief The mark of a setting that the settings search found: a rounded frame in the
 * color scheme's focus color over a light wash of it, drawn over the widget.
 *
 * It shares the defaults indicator's look in another color and with a fill, so the two
 * tell apart by more than their hue; over a widget that carries both, it is drawn inside
 * the defaults frame. A flash shows it strongly and fades back within a second (where
 * user-interface effects are off, it stays strong for that second and then goes at once).
 */
class SearchMatchIndicator : public WidgetOverlay
{
public:
    /** Shows (creating it) or removes the search mark of \a target. */
    static void setMarked(QWidget *target, bool marked);
    /** Whether \a target carries the search mark (not counting a flash). */
    static bool isMarked(const QWidget *target);
    /** Shows the mark of \a target strongly once, fading back to its state before. */
    static void flash(QWidget *target);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    explicit SearchMatchIndicator(QWidget *target);
    static SearchMatchIndicator *of(const QWidget *target);
    static SearchMatchIndicator *ensure(QWidget *target);
    /** Goes once neither the search nor a flash needs it. */
    void removeWhenUnused();

    QVariantAnimation *m_flash = nullptr;
    bool m_marked = false;
};
