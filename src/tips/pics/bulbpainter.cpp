// SPDX-FileCopyrightText: 2026 The VyPrefPanes developers
// SPDX-License-Identifier: MIT

// Paints the light bulb of the tip dialog into a 150 by 150 PNG with alpha, at build time;
// with a scale of 2, into the 300 by 300 picture that screens of twice the density show.
//
//   bulbpainter <output.png> [scale]

#include <QGuiApplication>
#include <QImage>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>
#include <QtMath>

#include <cstdio>
#include <cstdlib>

namespace
{
// Draws in fixed 150 by 150 coordinates, which main() scales to the picture's real size after
// checking the arguments. Rays, glass and base are painted in that order, so the base covers the
// lower edge of the glass and the ends of the wires. The centre and radius here place the rays and
// the round top, but neck, filament and base have their own literal coordinates, which must be
// changed with them.
const QPointF centre(75, 60);
constexpr qreal glassRadius = 38;

void paintRays(QPainter &painter)
{
    painter.setPen(QPen(QColor(255, 193, 7, 220), 5, Qt::SolidLine, Qt::RoundCap));
    // Seven rays over the upper half, as y grows downwards: at -90 degrees the direction is (0,
    // -1) and the ray runs from (75, 13) to (75, 2).
    for (int degrees = -180; degrees <= 0; degrees += 30) {
        const qreal angle = qDegreesToRadians(qreal(degrees));
        const QPointF direction(qCos(angle), qSin(angle));
        painter.drawLine(centre + direction * (glassRadius + 9), centre + direction * (glassRadius + 20));
    }
}

QPainterPath glassOutline()
{
    // A round top narrowing into the neck that sits in the screw base.
    QPainterPath path;
    path.moveTo(58, 104);
    path.cubicTo(56, 92, 37, 84, 37, 60);
    // Starts at the leftmost point of the circle, 75 - 38 = 37, and goes clockwise over the top to
    // x = 113. The curves before and after use these two numbers; with another radius arcTo()
    // would add a straight joining line.
    path.arcTo(QRectF(centre.x() - glassRadius, centre.y() - glassRadius, 2 * glassRadius, 2 * glassRadius), 180, -180);
    path.cubicTo(113, 84, 94, 92, 92, 104);
    path.closeSubpath();
    return path;
}

void paintGlass(QPainter &painter)
{
    // Centred up and left of the glass middle; points farther than 52 away keep the last colour.
    QRadialGradient glow(centre - QPointF(8, 10), 52);
    glow.setColorAt(0.0, QColor(255, 253, 231));
    glow.setColorAt(0.45, QColor(255, 235, 120));
    glow.setColorAt(1.0, QColor(251, 180, 30));
    painter.setBrush(glow);
    painter.setPen(QPen(QColor(191, 120, 0), 3, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter.drawPath(glassOutline());

    // The filament on its two wires.
    painter.setBrush(Qt::NoBrush);
    painter.setPen(QPen(QColor(150, 90, 20), 2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter.drawLine(QPointF(66, 104), QPointF(64, 74));
    painter.drawLine(QPointF(84, 104), QPointF(86, 74));
    painter.setPen(QPen(QColor(230, 81, 0), 2.5, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    QPainterPath coil;
    coil.moveTo(64, 74);
    // Six steps of 11/3 cover the 22 units between the wires; odd steps go up to 66 and even ones
    // down to 74, so the last ends at (86, 74) on the right wire.
    for (int step = 1; step <= 6; ++step) {
        coil.lineTo(64 + step * 11.0 / 3.0, step % 2 ? 66 : 74);
    }
    painter.drawPath(coil);

    // A reflection on the upper left of the glass.
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(255, 255, 255, 170));
    // Keeps the shift and rotation from reaching paintBase(), which uses the same painter.
    painter.save();
    painter.translate(58, 42);
    painter.rotate(-35);
    painter.drawEllipse(QRectF(-6, -12, 12, 24));
    painter.restore();
}

void paintBase(QPainter &painter)
{
    // Spans the widest ring, 56 to 94, so the shading lines up across all three.
    QLinearGradient metal(QPointF(56, 0), QPointF(94, 0));
    metal.setColorAt(0.0, QColor(120, 124, 130));
    metal.setColorAt(0.4, QColor(225, 228, 232));
    metal.setColorAt(1.0, QColor(105, 110, 116));
    painter.setPen(QPen(QColor(70, 74, 80), 1.5));
    painter.setBrush(metal);
    const QRectF rings[] = { { 56, 104, 38, 9 }, { 58, 113, 34, 9 }, { 60, 122, 30, 9 } };
    for (const QRectF &ring : rings) {
        painter.drawRoundedRect(ring, 4, 4);
    }
    painter.setBrush(QColor(60, 62, 66));
    painter.drawRoundedRect(QRectF(66, 131, 18, 8), 4, 4);
}
} // namespace

int main(int argc, char **argv)
{
    // atoi() gives 0 for text that is no number, which the range check below refuses.
    const int scale = argc == 3 ? std::atoi(argv[2]) : 1;
    if (argc < 2 || argc > 3 || scale < 1 || scale > 4) {
        std::fprintf(stderr, "usage: bulbpainter <output.png> [scale 1 to 4]\n");
        return 2;
    }
    QImage image(150 * scale, 150 * scale, QImage::Format_ARGB32_Premultiplied);
    // A new QImage has undefined pixels until it is filled.
    image.fill(Qt::transparent);
    {
        // The inner block ends the painter before the image is saved.
        QPainter painter(&image);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.scale(scale, scale);
        paintRays(painter);
        paintGlass(painter);
        paintBase(painter);
    }
    if (!image.save(QString::fromLocal8Bit(argv[1]), "PNG")) {
        std::fprintf(stderr, "bulbpainter: cannot write %s\n", argv[1]);
        return 1;
    }
    return 0;
}
