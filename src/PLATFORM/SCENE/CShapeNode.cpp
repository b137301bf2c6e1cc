/*
 * Keeps a list of figures and paints them in the order in which they were added. drawRect() and
 * drawPath() both go through append(), which also grows the extent; draw() then works on copies
 * and fits those marked as snapped to the pixels of the device it paints on. The free functions
 * build colours, pens and gradients.
 */
#include "PLATFORM/SCENE/CShapeNode.h"

#include "PLATFORM/SCENE/Pixels.h"

#include <algorithm>

namespace vesk {

namespace {

qreal widthOf(const QPen& outline)
{
    // A pen made from Qt::NoPen still has a width of 1, so the style has to be asked first.
    return outline.style() == Qt::NoPen ? 0 : outline.widthF();
}

/// Moves and stretches `path` by less than a pixel, and rounds the width of `outline`, so that no edge is blurred.
void snap(QPainterPath& path, QPen& outline, const QTransform& toPixels)
{
    const QRectF exact = path.boundingRect();
    if (!isUpright(toPixels) || exact.isEmpty())
        return;

    const qreal density = pixelsPerUnit(toPixels);
    const int lineWidth = widthOf(outline) > 0 ? std::max(1, qRound(outline.widthF() * density)) : 0;
    outline.setWidthF(lineWidth / density);

    // A line of odd width is sharp when its centre lies in the middle of a pixel, one of even
    // width when it lies between two. At one pixel to a unit, corners at 10.3 and 20.6 go to 10.5
    // and 21.5 with a one-pixel outline, and to 10 and 21 with none.
    const QPointF lineCentre = lineWidth % 2 != 0 ? QPointF(0.5, 0.5) : QPointF();
    const auto onGrid = [&](QPointF point) {
        return toPixels.inverted().map(toPixels.map(point).toPoint() + lineCentre);
    };
    const QRectF snapped(onGrid(exact.topLeft()), onGrid(exact.bottomRight()));
    // This takes effect from the last call up: the path moves to the origin, is stretched there,
    // then moves to its snapped place.
    path = QTransform::fromTranslate(snapped.x(), snapped.y())
               .scale(snapped.width() / exact.width(), snapped.height() / exact.height())
               .translate(-exact.x(), -exact.y())
               .map(path);
}

} // namespace

QColor rgb(QRgb colour, qreal opacity)
{
    QColor result(colour);
    result.setAlphaF(static_cast<float>(opacity));
    return result;
}

QPen stroke(const QColor& colour, qreal width)
{
    return QPen(colour, width, Qt::SolidLine, Qt::RoundCap, Qt::MiterJoin);
}

QBrush verticalGradient(qreal height, std::initializer_list<CGradientStop> stops)
{
    QLinearGradient gradient(0, 0, 0, height);
    for (const CGradientStop& stop : stops)
        gradient.setColorAt(stop.ratio / 255.0, rgb(stop.colour));
    return gradient;
}

CShapeNode::CShapeNode(const QRectF& rect, const QBrush& fill, const QPen& outline)
{
    drawRect(rect, fill, outline);
}

void CShapeNode::clear()
{
    invalidate();
    _figures.clear();
    _extent = {};
}

void CShapeNode::drawRect(const QRectF& rect, const QBrush& fill, const QPen& outline, qreal cornerRadius)
{
    QPainterPath path;
    path.addRoundedRect(rect, cornerRadius, cornerRadius);
    append({path, fill, outline, true});
}

void CShapeNode::drawPath(const QPainterPath& path, const QBrush& fill, const QPen& outline)
{
    append({path, fill, outline, false});
}

void CShapeNode::append(Figure figure)
{
    invalidate();
    const qreal overhang = widthOf(figure.outline) / 2;
    // Half of the outline lies outside the path. covers() leaves that half out, so the pointer is
    // taken by the path's inside alone.
    _extent |= figure.path.boundingRect().adjusted(-overhang, -overhang, overhang, overhang);
    _figures.push_back(std::move(figure));
}

void CShapeNode::draw(QPainter& painter) const
{
    // Copied because snap() changes the path and the pen: each painting must start from the exact
    // figure, or the rounding would add up.
    for (Figure figure : _figures) {
        if (figure.snapped)
            snap(figure.path, figure.outline, painter.deviceTransform());
        painter.setBrush(figure.fill);
        painter.setPen(figure.outline);
        painter.drawPath(figure.path);
    }
}

bool CShapeNode::covers(QPointF point) const
{
    return std::ranges::any_of(_figures, [point](const Figure& figure) { return figure.path.contains(point); });
}

} // namespace vesk
