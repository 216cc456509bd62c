/*
 * Draws the icon at any size by scaling a fixed 256-unit drawing. The drawing is a gradient tile,
 * rounded and inset by 8 units so that the corners and margin stay transparent, with three orbits
 * and a nucleus on top. drawIcon passes the size of one output pixel in units, so strokes and the
 * nucleus keep a minimum size on screen.
 */
#include "tools/icon/icon_picture.h"

#include <QLinearGradient>
#include <QPainter>
#include <QRadialGradient>
#include <algorithm>

namespace icon {
namespace {

// Drawn on a 256-unit square; strokes never thinner than one pixel of the actual size.
constexpr double Units = 256;

void drawTile(QPainter& painter) {
    QLinearGradient sky(0, 0, 0, Units);
    sky.setColorAt(0, QColor(0x12, 0x33, 0x5e));
    sky.setColorAt(1, QColor(0x08, 0x14, 0x2e));
    painter.setPen(Qt::NoPen);
    painter.setBrush(sky);
    painter.drawRoundedRect(QRectF(8, 8, Units - 16, Units - 16), 40, 40);
}

void drawAtom(QPainter& painter, double onePixel) {
    const QPointF centre(Units / 2, Units / 2);
    for (int orbit = 0; orbit < 3; ++orbit) {
        painter.save();
        painter.translate(centre);
        painter.rotate(orbit * 60.0 - 30.0);
        // The 1.4-pixel floor wins only at small sizes. At 16 px one pixel is 16 units, so the pen
        // is 22.4 units rather than 12.
        painter.setPen(QPen(QColor(0xa8, 0xd8, 0xff), std::max(12.0, 1.4 * onePixel)));
        painter.setBrush(Qt::NoBrush);
        painter.drawEllipse(QPointF(0, 0), 100, 36);
        painter.restore();
    }
    QRadialGradient nucleus(centre, 30);
    nucleus.setColorAt(0, QColor(0xff, 0xf2, 0xc8));
    nucleus.setColorAt(0.6, QColor(0xff, 0xa8, 0x3c));
    nucleus.setColorAt(1, QColor(0xe0, 0x6a, 0x10));
    painter.setPen(Qt::NoPen);
    painter.setBrush(nucleus);
    painter.drawEllipse(centre, std::max(26.0, 2.5 * onePixel), std::max(26.0, 2.5 * onePixel));
}

}  // namespace

QImage drawIcon(int size) {
    // A new ARGB32 image holds undefined pixels, so it is cleared to transparent before the tile
    // is drawn.
    QImage image(size, size, QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    const double scale = size / Units;
    painter.scale(scale, scale);
    drawTile(painter);
    drawAtom(painter, 1 / scale);
    return image;
}

}  // namespace icon
