/*
 * Fills a rectangle with a vertical gradient, brass at both ends and lighter between; setRect
 * clears the last drawing first, so calling it again replaces the panel.
 */
#include "LIB/WIDGETS/CPanel.h"

namespace vesk {

namespace {

constexpr QRgb BRASS = 0xD0C080;
constexpr QRgb SHEEN = 0xF0E0A0;
constexpr qreal OUTLINE_WIDTH = 3;

} // namespace

CPanel::CPanel()
{
    setDropShadow({.opacity = 0.75, .blur = 10});
    setSoftened(true);
}

void CPanel::setRect(const QRectF& rect)
{
    clear();
    drawRect(rect, verticalGradient(rect.height(), {{0, BRASS}, {96, SHEEN}, {192, SHEEN}, {255, BRASS}}),
             stroke(Qt::black, OUTLINE_WIDTH));
}

} // namespace vesk
