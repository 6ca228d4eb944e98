// SPDX-FileCopyrightText: 2026 The VyPrefPanes developers
// SPDX-License-Identifier: MIT

#include "searchmatchindicator_p.h"

#include "defaultsindicator_p.h"

#include <vycolorscheme.h>

#include <QApplication>
#include <QPainter>
#include <QVariantAnimation>

namespace
{
constexpr char indicatorName[] = "_vy_search_match";
constexpr int flashMilliseconds = 900;
constexpr int markFillAlpha = 40; // the wash of a found setting
constexpr int flashFillAlpha = 100; // the wash at the start of a flash

// Full strength until the flash ends, then nothing: a flash that does not move.
qreal holdToTheEnd(qreal progress)
{
    return progress < 1.0 ? 0.0 : 1.0;
}

// Where the application, or the desktop's choice it follows, turns effects off, the flash
// holds its strength and goes at once instead of fading.
QEasingCurve flashCurve()
{
    if (QApplication::isEffectEnabled(Qt::UI_General)) {
        return QEasingCurve(QEasingCurve::InQuad);
    }
    QEasingCurve still;
    still.setCustomType(holdToTheEnd);
    return still;
}
} // namespace

SearchMatchIndicator::SearchMatchIndicator(QWidget *target)
    : WidgetOverlay(target, indicatorName)
{ }

SearchMatchIndicator *SearchMatchIndicator::of(const QWidget *target)
{
    return static_cast<SearchMatchIndicator *>(WidgetOverlay::of(target, indicatorName));
}

SearchMatchIndicator *SearchMatchIndicator::ensure(QWidget *target)
{
    SearchMatchIndicator *indicator = of(target);
    if (!indicator) {
        indicator = new SearchMatchIndicator(target);
    }
    indicator->showOver();
    return indicator;
}

void SearchMatchIndicator::setMarked(QWidget *target, bool marked)
{
    if (!target) {
        return;
    }
    if (marked) {
        ensure(target)->m_marked = true;
    } else if (SearchMatchIndicator *indicator = of(target)) {
        indicator->m_marked = false;
        indicator->removeWhenUnused();
    }
}

bool SearchMatchIndicator::isMarked(const QWidget *target)
{
    const SearchMatchIndicator *indicator = target ? of(target) : nullptr;
    return indicator && indicator->m_marked;
}

void SearchMatchIndicator::flash(QWidget *target)
{
    if (!target) {
        return;
    }
    SearchMatchIndicator *indicator = ensure(target);
    if (!indicator->m_flash) {
        indicator->m_flash = new QVariantAnimation(indicator);
        indicator->m_flash->setStartValue(1.0);
        indicator->m_flash->setEndValue(0.0);
        indicator->m_flash->setDuration(flashMilliseconds);
        QObject::connect(indicator->m_flash, &QVariantAnimation::valueChanged, indicator,
                         [indicator] { indicator->update(); });
        QObject::connect(indicator->m_flash, &QVariantAnimation::finished, indicator,
                         [indicator] { indicator->removeWhenUnused(); });
    }
    indicator->m_flash->stop();
    indicator->m_flash->setEasingCurve(flashCurve());
    indicator->m_flash->start();
    indicator->update();
}

void SearchMatchIndicator::removeWhenUnused()
{
    if (m_marked || (m_flash && m_flash->state() == QAbstractAnimation::Running)) {
        update();
        return;
    }
    // Called from the flash's own signal: the overlay goes once that returns.
    hide();
    setObjectName(QString());
    deleteLater();
}

void SearchMatchIndicator::paintEvent(QPaintEvent *)
{
    // 1 at the start of a flash, 0 without one.
    const qreal strength =
        m_flash && m_flash->state() == QAbstractAnimation::Running ? m_flash->currentValue().toReal() : 0.0;
    QColor color =
        VyColorScheme(QPalette::Active, VyColorScheme::View).decoration(VyColorScheme::DecorationFocus).color();
    QPainter painter(this);
    // Inside the defaults frame when the widget has both marks.
    const qreal inset = DefaultsIndicator::isShownOver(target()) ? 3.5 : 1;
    QColor fill = color;
    const qreal frameAlpha = m_marked ? 1.0 : strength;
    fill.setAlphaF(frameAlpha * (markFillAlpha + (flashFillAlpha - markFillAlpha) * strength) / 255.0);
    color.setAlphaF(frameAlpha);
    paintFrame(painter, color, inset, fill);
}
