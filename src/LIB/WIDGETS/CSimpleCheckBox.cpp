/*
 * Draws a square about the origin and, when checked, a cross ending 4 short of its sides: radius
 * 10 gives arms of 6.
 */
#include "LIB/WIDGETS/CSimpleCheckBox.h"

#include <QPainter>

namespace vesk {

void CSimpleCheckBox::drawFallback(QPainter& painter, int radius) const
{
    painter.drawRect(-radius, -radius, 2 * radius, 2 * radius);
    if (checked()) {
        const int arm = radius - 4;
        painter.drawLine(-arm, -arm, arm, arm);
        painter.drawLine(-arm, arm, arm, -arm);
    }
}

} // namespace vesk
