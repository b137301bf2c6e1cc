#include "LIB/WIDGETS/CSimpleButton.h"

#include "LIB/LANG.h"
#include "PLATFORM/CResources.h"

namespace vesk {

namespace {

CPicture pictureOr(const QString& name, const CPicture& fallback)
{
    return CResources::contains(name) ? CPicture(name) : fallback;
}

} // namespace

CSimpleButton::CSimpleButton()
{
    setHandCursor(true);
    connect(this, &CNode::pointerEntered, this, &CSimpleButton::onEnter);
    connect(this, &CNode::pointerLeft, this, &CSimpleButton::onLeave);
    connect(this, &CNode::pointerPressed, this, &CSimpleButton::onPress);
    connect(this, &CNode::pointerReleased, this, &CSimpleButton::onRelease);
    connect(this, &CNode::pointerMoved, this, [this] { follow(STATE_HOVER); });
}

CSimpleButton::CSimpleButton(const QString& name, int buttonID)
    : CSimpleButton()
{
    id = buttonID;
    setObjectName(name);

    const bool captioned = !CResources::contains(name + "Normal");
    const auto resource = [&](const char* state) { return captioned ? LANG::localName(name + state) : name + state; };
    setFrameImage(STATE_NORMAL, CPicture(resource("Normal")));
    setFrameImage(STATE_HOVER, CPicture(resource("Hover")));
    setFrameImage(STATE_ACTIVE, pictureOr(resource("Active"), _frames[STATE_HOVER]));
    setFrameImage(STATE_DISABLED, pictureOr(resource("Disabled"), {}));
}

void CSimpleButton::setFrameImage(unsigned index, const CPicture& picture)
{
    if (index >= _frames.size())
        return;
    _frames[index] = picture;
    showState(_state);
}

void CSimpleButton::setEnabled(bool enabled)
{
    if (enabled == this->enabled())
        return;
    showState(enabled ? STATE_NORMAL : STATE_DISABLED);
    setHandCursor(enabled);
}

void CSimpleButton::showState(State state)
{
    _state = state;
    _image->setPicture(_frames[state]);
}

void CSimpleButton::follow(State state)
{
    if (enabled())
        showState(state);
}

void CSimpleButton::onEnter(CPointerEvent& event)
{
    if (!enabled())
        return;
    event.stop();
    if (!_hover && !report(EVENT_MOUSE_HOVER))
        return;
    _hover = true;
    follow(STATE_HOVER);
}

void CSimpleButton::onLeave()
{
    if (!enabled() || (_hover && !report(EVENT_MOUSE_OUT)))
        return;
    _hover = false;
    follow(STATE_NORMAL);
}

void CSimpleButton::onPress()
{
    if (!enabled())
        return;
    showState(STATE_ACTIVE);
    if (report(EVENT_BUTTON_DOWN))
        Q_EMIT pressed();
}

void CSimpleButton::onRelease(CPointerEvent& event)
{
    if (!enabled())
        return;
    event.stop();
    showState(STATE_NORMAL);
    report(EVENT_BUTTON_UP);
}

} // namespace vesk
