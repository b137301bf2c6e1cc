/*
 * Keeps the checked state as one of two looks of a framed control, so that the look is the only
 * record of it. While no picture is shown, the toggle has an extent of its own and paints itself
 * through the subclass's drawFallback().
 */
#include "LIB/WIDGETS/CToggle.h"

#include "PLATFORM/SCENE/CShapeNode.h"

#include <QPainter>

#include <algorithm>

namespace vesk {

namespace {

constexpr QRgb COLOR_LINE = 0x4080F0;
constexpr QRgb COLOR_BG = 0xE0E0E0;
constexpr qreal LINE_WIDTH = 3;

} // namespace

CToggle::CToggle(int radius)
    : CFramedControl(CHECKED_LOOK + 1)
    , _radius(std::max(radius, 0))
{}

CToggle::CToggle(const QString& name, int toggleID)
    : CToggle()
{
    id = toggleID;
    for (const int state : {STATE_NORMAL, STATE_HOVER, STATE_ACTIVE}) {
        setFrameImage(state, CPicture(name + "Off"));
        setFrameImage(state + STATE_CHECKED, CPicture(name + "On"));
    }
}

void CToggle::setChecked(bool checked)
{
    // Setting the same value reports nothing, so a handler that sets it again does not loop.
    if (checked == this->checked())
        return;
    setLook(checked ? CHECKED_LOOK : 0);
    report(EVENT_CHANGE);
}

QRectF CToggle::extent() const
{
    // Half of the pen's width falls outside the outline: a radius of 8 reaches 9.5.
    const qreal reach = _radius + LINE_WIDTH / 2;
    return shownPicture() ? QRectF() : QRectF(-reach, -reach, 2 * reach, 2 * reach);
}

void CToggle::draw(QPainter& painter) const
{
    painter.setPen(stroke(rgb(COLOR_LINE), LINE_WIDTH));
    painter.setBrush(rgb(COLOR_BG));
    drawFallback(painter, _radius);
}

} // namespace vesk
