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

/// From here on the painter's coordinates are the pixels of its device.
inline void paintInPixels(QPainter& painter)
{
    painter.setWorldTransform(painter.deviceTransform().inverted() * painter.worldTransform());
    // Nothing is left to smooth, and Qt copies pixels its fastest way only without this.
    painter.setRenderHint(QPainter::SmoothPixmapTransform, false);
}

} // namespace vesk
