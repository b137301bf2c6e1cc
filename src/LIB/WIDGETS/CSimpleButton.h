#pragma once

#include "LIB/WIDGETS/CComponent.h"
#include "PLATFORM/SCENE/CPictureNode.h"

#include <array>

namespace vesk {

/// A button that shows one of four pictures, centred on its origin.
class CSimpleButton : public CComponent {
    Q_OBJECT

public:
    enum State : int { STATE_NORMAL, STATE_HOVER, STATE_ACTIVE, STATE_DISABLED };
    enum Event : int { EVENT_NONE, EVENT_BUTTON_DOWN, EVENT_BUTTON_UP, EVENT_MOUSE_HOVER, EVENT_MOUSE_OUT };

    CSimpleButton();

    /// Takes the pictures `name` + "Normal", "Hover", "Active" and "Disabled", in the user's language if they carry
    /// text. Without an active picture the hover one serves; the disabled one may be missing too. `name`, such as
    /// "RImageButtonOk", is also its object name.
    explicit CSimpleButton(const QString& name, int buttonID = 0);

    /// An index that is not a State is ignored.
    void setFrameImage(unsigned index, const CPicture& picture);

    State state() const { return _state; }

    bool enabled() const { return _state != STATE_DISABLED; }
    void setEnabled(bool enabled);

Q_SIGNALS:
    /// Follows the report of EVENT_BUTTON_DOWN, for the many owners who care for nothing else.
    void pressed();

private:
    void showState(State state);
    void onEnter(CPointerEvent& event);
    void onLeave();
    void onPress();
    void onRelease(CPointerEvent& event);
    void follow(State state);

    std::array<CPicture, 4> _frames;
    CPictureNode* _image = add<CPictureNode>(CPicture(), CPictureNode::CENTRE);
    State _state = STATE_NORMAL;
    bool _hover = false;
};

} // namespace vesk
