#include "PLATFORM/SCENE/CPictureNode.h"

#include "PLATFORM/SCENE/Pixels.h"

#include <algorithm>

namespace vesk {

namespace {

/// Turning blurs a picture of the display's own density. One that is half as dense again stays sharp, and is not so
/// dense that it shimmers; no picture has more detail than three pixels to a unit.
qreal densityForTurning(qreal displayDensity)
{
    return std::max(displayDensity, std::min(1.5 * displayDensity, 3.0));
}

} // namespace

CPictureNode::CPictureNode(CPicture picture, Anchor anchor)
    : _picture(std::move(picture))
    , _anchor(anchor)
{}

void CPictureNode::setPicture(const CPicture& picture)
{
    if (picture == _picture)
        return;
    invalidate();
    _picture = picture;
}

void CPictureNode::setSize(QSizeF size)
{
    if (size == _size)
        return;
    invalidate();
    _size = size;
}

QRectF CPictureNode::extent() const
{
    if (!_picture)
        return {};
    const QSizeF size = _size ? *_size : _picture.size();
    return {QPointF(_anchor == TOP_LEFT ? 0 : -size.width() / 2, _anchor == CENTRE ? -size.height() / 2 : 0), size};
}

void CPictureNode::draw(QPainter& painter) const
{
    const QRectF rect = extent();
    const QTransform toPixels = painter.deviceTransform();
    if (isUpright(toPixels)) {
        const QRectF pixels = toPixels.mapRect(rect);
        paintInPixels(painter);
        painter.drawImage(pixels.topLeft().toPoint(), _picture.scaled(pixels.size().toSize()));
    } else {
        // Smoothing the rectangle's edges splits every row into many short runs, which Qt shares out among threads
        // however few the rows are; the picture's own edge is clear, or smoothed by the scaling.
        painter.setRenderHint(QPainter::Antialiasing, false);
        painter.drawImage(rect, _picture.scaled((rect.size() * densityForTurning(pixelsPerUnit(toPixels))).toSize()));
    }
}

} // namespace vesk
