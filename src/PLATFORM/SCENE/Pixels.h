#pragma once

// For drawing on the display's own grid of pixels, which is what keeps edges sharp at any size of the window.

#include <QPainter>

#include <cmath>

namespace vesk {

/// Neither turned nor mirrored.
inline bool isUpright(const QTransform& transform)
{
    return transform.type() <= QTransform::TxScale && transform.m11() > 0 && transform.m22() > 0;
}

inline qreal pixelsPerUnit(const QTransform& toPixels)
{
    return std::sqrt(std::abs(toPixels.determinant()));
}

/// Qt shares a drawing of more than about a hundred runs of pixels out among threads, which for something of a card's
/// size costs more than the drawing itself. Drawn in strips of fewer rows, one run each, it stays on this thread.
template <typename Draw>
void drawInStrips(QPainter& painter, QSize pixels, Draw draw)
{
    constexpr int STRIP_HEIGHT = 64;
    const QTransform transform = painter.transform();
    for (int top = 0; top < pixels.height(); top += STRIP_HEIGHT) {
        painter.resetTransform();
        painter.setClipRect(0, top, pixels.width(), STRIP_HEIGHT);
        painter.setTransform(transform);
        draw();
    }
}

/// From here on the painter's coordinates are the pixels of its device.
inline void paintInPixels(QPainter& painter)
{
    painter.setWorldTransform(painter.deviceTransform().inverted() * painter.worldTransform());
    // Nothing is left to smooth, and Qt copies pixels its fastest way only without this.
    painter.setRenderHint(QPainter::SmoothPixmapTransform, false);
}

} // namespace vesk
