#include "LIB/WIDGETS/CFramedControl.h"

namespace vesk {

CFramedControl::CFramedControl(int looks)
    : _frames(static_cast<std::size_t>(looks * LOOK_FRAMES))
{
    setHandCursor(true);
    connect(this, &CNode::pointerEntered, this, &CFramedControl::onEnter);
    connect(this, &CNode::pointerLeft, this, &CFramedControl::onLeave);
    connect(this, &CNode::pointerPressed, this, &CFramedControl::onPress);
    connect(this, &CNode::pointerReleased, this, &CFramedControl::onRelease);
    connect(this, &CNode::pointerMoved, this, [this] { follow(STATE_HOVER); });
}

void CFramedControl::setFrameImage(unsigned index, const CPicture& picture)
{
    if (index >= _frames.size())
        return;
    _frames[index] = picture;
    showFrame(_frame);
}

void CFramedControl::setEnabled(bool enabled)
{
    if (enabled == this->enabled())
        return;
    showFrame(look() * LOOK_FRAMES + (enabled ? STATE_NORMAL : STATE_DISABLED));
    setHandCursor(enabled);
}

void CFramedControl::setLook(int look)
{
    showFrame(look * LOOK_FRAMES + _frame % LOOK_FRAMES);
}

void CFramedControl::follow(State state)
{
    if (enabled())
        showFrame(look() * LOOK_FRAMES + state);
}

void CFramedControl::showFrame(int index)
{
    if (index == _frame && _frames[index] == _image->picture())
        return;
    frameChanging();
    _frame = index;
    _image->setPicture(_frames[index]);
}

// On arrival and leave the report comes before the frame changes; on a press and a release it comes after, so that an
// owner who disables or hides the control in answer has the last word on its frame.

void CFramedControl::onEnter(CPointerEvent& event)
{
    if (!enabled())
        return;
    event.stop();
    if (arrive())
        follow(STATE_HOVER);
}

void CFramedControl::onLeave()
{
    if (enabled() && leave())
        follow(STATE_NORMAL);
}

void CFramedControl::onPress()
{
    if (!enabled())
        return;
    follow(STATE_ACTIVE);
    if (report(EVENT_BUTTON_DOWN))
        Q_EMIT pressed();
}

void CFramedControl::onRelease(CPointerEvent& event)
{
    if (!enabled())
        return;
    event.stop();
    follow(STATE_NORMAL);
    report(EVENT_BUTTON_UP);
}

} // namespace vesk
