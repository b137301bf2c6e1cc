#pragma once

#include "PLATFORM/SCENE/CNode.h"

#include <QBrush>
#include <QPainterPath>
#include <QPen>

#include <initializer_list>
#include <vector>

namespace vesk {

/// A colour written as 0xRRGGBB.
QColor rgb(QRgb colour, qreal opacity = 1);

/// A line with round ends and sharp corners.
QPen stroke(const QColor& colour, qreal width = 1);

struct CGradientStop {
    /// From 0 at the top to 255 at the bottom.
    int ratio;
    QRgb colour;
};

/// Runs down from y 0 to `height`; beyond its ends their colours go on.
QBrush verticalGradient(qreal height, std::initializer_list<CGradientStop> stops);

/// Filled and outlined figures, the later ones on top. It takes the pointer inside them, however clear their fill.
class CShapeNode : public CNode {
    Q_OBJECT

public:
    CShapeNode() = default;

    /// Starts with one rectangle.
    CShapeNode(const QRectF& rect, const QBrush& fill, const QPen& outline = Qt::NoPen);

    void clear();

    /// Its edges and its outline are snapped to whole pixels of the display.
    void drawRect(const QRectF& rect, const QBrush& fill, const QPen& outline = Qt::NoPen, qreal cornerRadius = 0);

    void drawPath(const QPainterPath& path, const QBrush& fill, const QPen& outline = Qt::NoPen);

protected:
    QRectF extent() const override { return _extent; }
    void draw(QPainter& painter) const override;
    bool covers(QPointF point) const override;

private:
    struct Figure {
        QPainterPath path;
        QBrush fill;
        QPen outline;
        bool snapped;
    };

    void append(Figure figure);

    std::vector<Figure> _figures;
    QRectF _extent;
};

} // namespace vesk
