/*
 * Fades an item and its children as one picture: follow() keeps the effect on only during a fade,
 * and draw() renders the source into a reusable layer, then paints that at the painter's opacity.
 */
#include "PLATFORM/SCENE/CGroupOpacity.h"

#include <QGraphicsItem>
#include <QGraphicsScene>
#include <QPainter>

namespace vesk {

void CGroupOpacity::follow(QGraphicsItem& item)
{
    const bool fading = item.opacity() > 0 && item.opacity() < 1;
    // Having an effect stands for the last state, so further calls during a fade keep the effect
    // and its layer.
    if (fading == (item.graphicsEffect() != nullptr))
        return;
    item.setFlag(QGraphicsItem::ItemDoesntPropagateOpacityToChildren, fading);
    item.setGraphicsEffect(fading ? new CGroupOpacity : nullptr);
    if (item.scene())
        item.scene()->update();
}

void CGroupOpacity::draw(QPainter* painter)
{
    const QRect window = painter->window();
    const QRectF area = sourceBoundingRect(Qt::DeviceCoordinates).toAlignedRect().adjusted(-1, -1, 1, 1) & window;
    const qreal ratio = painter->device()->devicePixelRatio();
    if (area.isEmpty())
        return;
    if (_layer.size() != window.size() * ratio) {
        _layer = QImage(window.size() * ratio, QImage::Format_ARGB32_Premultiplied);
        _layer.setDevicePixelRatio(ratio);
    }

    // With no transform on either painter, the children fall on the layer where they would fall on the window.
    painter->setWorldTransform({});
    QPainter layer(&_layer);
    // The layer outlasts a frame, and only Source mode lets a transparent fill replace the old
    // pixels.
    layer.setCompositionMode(QPainter::CompositionMode_Source);
    layer.fillRect(area, Qt::transparent);
    layer.setCompositionMode(QPainter::CompositionMode_SourceOver);
    layer.setRenderHints(painter->renderHints());
    drawSource(&layer);
    layer.end();

    painter->setRenderHint(QPainter::SmoothPixmapTransform, false);
    // The source rectangle is in layer pixels: at ratio 2, a corner at (10, 20) is read from (20,
    // 40).
    painter->drawImage(area.topLeft(), _layer, QRectF(area.topLeft() * ratio, area.size() * ratio));
}

} // namespace vesk
