#include "LIB/WIDGETS/CSimpleRadioButton.h"

#include <QPainter>

namespace vesk {

void CSimpleRadioButton::drawFallback(QPainter& painter, int radius) const
{
    painter.drawEllipse(QPointF(), radius, radius);
    if (checked()) {
        // A radius of 8 gives a dot of radius 3.
        const qreal dot = radius / 2.0 - 1;
        painter.setBrush(painter.pen().color());
        painter.drawEllipse(QPointF(), dot, dot);
    }
}

} // namespace vesk
