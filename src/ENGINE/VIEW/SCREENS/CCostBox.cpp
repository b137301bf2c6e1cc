/*
 * Shows a cost in a panel that setCost() resizes to fit it.
 */
#include "ENGINE/VIEW/SCREENS/CCostBox.h"

namespace vesk {

namespace {

constexpr int BOX_HEIGHT = 32;
constexpr int MARGIN = 10;
constexpr int GAP = 5;

} // namespace

CCostBox::CCostBox()
    : _value(add<CLabelledNumber>("RImageLabelCost", QPointF(MARGIN, 0), GAP))
{
    _value->setY((BOX_HEIGHT - _value->labelHeight()) / 2);
    setCost(0);
}

void CCostBox::setCost(int cost)
{
    _cost = cost;
    _value->setValue(cost);
    // A number 50 wide, label included, gives a box of 50 + 2 * 10 = 70.
    _box->setRect({0, 0, _value->width() + 2 * MARGIN, BOX_HEIGHT});
}

} // namespace vesk
