#pragma once

#include <QColor>
#include <QImage>

namespace vesk {

/// A blurred silhouette under a drawing. Lengths are in units, the angle in degrees clockwise from the right.
struct CDropShadow {
    qreal distance = 0;
    qreal angle = 0;
    QRgb colour = 0x333333;
    qreal opacity = 1;
    qreal blur = 0;

    /// How far it can reach beyond the drawing.
    qreal reach() const { return distance + 1.5 * blur; }
};

/// Filters that work in place on premultiplied ARGB pixels of the display.
namespace Filters {

/// Multiplies red, green and blue by 1.3.
void brighten(QImage& image);

/// Blurs over 1.3 pixels. They are the display's and not units, so that small text stays easy to read.
void soften(QImage& image);

void addShadow(QImage& image, const CDropShadow& shadow, qreal pixelsPerUnit);

} // namespace Filters

} // namespace vesk
