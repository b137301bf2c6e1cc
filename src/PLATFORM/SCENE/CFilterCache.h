#pragma once

#include "PLATFORM/SCENE/Filters.h"

#include <QTransform>

#include <functional>
#include <optional>

namespace vesk {

/// A node's drawing, turned and with its filters applied, kept for as long as it falls on the same pixels.
class CFilterCache {
public:
    struct Look {
        std::optional<CDropShadow> shadow;
        bool brightened = false;
        bool softened = false;

        bool plain() const { return !shadow && !brightened && !softened; }
    };

    /// Paints what `draw` puts within `area`. Whoever changes the drawing or its look takes a new cache.
    void paint(QPainter& painter, const QRectF& area, const Look& look, const std::function<void(QPainter&)>& draw);

private:
    QImage _image;
    QRect _pixels;
    QTransform _toPixels;
};

} // namespace vesk
