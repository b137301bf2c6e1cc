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
    : _radius(std::max(radius, 0))
{
    setHandCursor(true);
    connect(this, &CNode::pointerEntered, this, [this](CPointerEvent& event) {
        event.stop();
        follow(STATE_HOVER);
    });
    connect(this, &CNode::pointerLeft, this, [this] { follow(STATE_NORMAL); });
    connect(this, &CNode::pointerMoved, this, [this] { follow(STATE_HOVER); });
    connect(this, &CNode::pointerPressed, this, [this] {
        follow(STATE_ACTIVE);
        if (report(EVENT_BUTTON_DOWN))
            Q_EMIT pressed();
    });
    connect(this, &CNode::pointerReleased, this, [this](CPointerEvent& event) {
        event.stop();
        follow(STATE_NORMAL);
        report(EVENT_BUTTON_UP);
    });
}

CToggle::CToggle(const QString& name, int toggleID)
    : CToggle()
{
    id = toggleID;
    for (const int state : {STATE_NORMAL, STATE_HOVER, STATE_ACTIVE}) {
        setFrameImage(state, CPicture(name + "Off"));
        setFrameImage(state | STATE_CHECKED, CPicture(name + "On"));
    }
}

void CToggle::setFrameImage(unsigned index, const CPicture& picture)
{
    if (index >= _frames.size())
        return;
    _frames[index] = picture;
    showFrame(_state);
}

void CToggle::setChecked(bool checked)
{
    if (checked == this->checked())
        return;
    showFrame(_state ^ STATE_CHECKED);
    report(EVENT_CHANGE);
}

void CToggle::follow(State state)
{
    showFrame(state | (_state & STATE_CHECKED));
}

void CToggle::showFrame(int index)
{
    if (index == _state && _frames[index] == _image->picture())
        return;
    invalidate();
    _state = index;
    _image->setPicture(_frames[index]);
}

QRectF CToggle::extent() const
{
    const qreal reach = _radius + LINE_WIDTH / 2;
    return _image->picture() ? QRectF() : QRectF(-reach, -reach, 2 * reach, 2 * reach);
}

void CToggle::draw(QPainter& painter) const
{
    painter.setPen(stroke(rgb(COLOR_LINE), LINE_WIDTH));
    painter.setBrush(rgb(COLOR_BG));
    drawFallback(painter, _radius);
}

} // namespace vesk
