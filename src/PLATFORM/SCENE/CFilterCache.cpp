#include "PLATFORM/SCENE/CFilterCache.h"

#include "PLATFORM/SCENE/Pixels.h"

namespace vesk {

void CFilterCache::paint(QPainter& painter, const QRectF& area, const Look& look,
                         const std::function<void(QPainter&)>& draw)
{
    // Softening spreads the drawing by a pixel.
    const QTransform toPixels = painter.deviceTransform();
    const QRect pixels = toPixels.mapRect(area).toAlignedRect().adjusted(-1, -1, 1, 1);

    if (pixels != _pixels || toPixels != _toPixels) {
        _pixels = pixels;
        _toPixels = toPixels;
        // A picture of the same size is drawn again in place, which spares a new one and its paint engine.
        if (_image.size() != pixels.size())
            _image = QImage(pixels.size(), QImage::Format_ARGB32_Premultiplied);
        _image.fill(Qt::transparent);

        QPainter source(&_image);
        source.setRenderHints(painter.renderHints());
        source.setTransform(toPixels * QTransform::fromTranslate(-pixels.x(), -pixels.y()));
        drawInStrips(source, pixels.size(), [&] { draw(source); });
        source.end();

        if (look.shadow)
            Filters::addShadow(_image, *look.shadow, pixelsPerUnit(toPixels));
        if (look.brightened)
            Filters::brighten(_image);
        if (look.softened)
            Filters::soften(_image);
    }

    paintInPixels(painter);
    painter.drawImage(_pixels.topLeft(), _image);
}

} // namespace vesk
