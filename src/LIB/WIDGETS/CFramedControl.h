#pragma once

#include "LIB/WIDGETS/CComponent.h"
#include "PLATFORM/SCENE/CPictureNode.h"

#include <vector>

namespace vesk {

/// The pointer's state machine of the button and the toggles: it shows the frame picture of the pointer's state in the
/// control's current look, centred on the origin, and reports presses and releases.
class CFramedControl : public CComponent {
    Q_OBJECT

public:
    enum State : int { STATE_NORMAL, STATE_HOVER, STATE_ACTIVE, STATE_DISABLED };

    /// The reports that every control makes; each numbers its own on from these.
    enum Event : int { EVENT_NONE, EVENT_BUTTON_DOWN, EVENT_BUTTON_UP };

    /// An index past the last frame is ignored.
    void setFrameImage(unsigned index, const CPicture& picture);

    /// The index of the frame on show: the state, counted on through the looks before the current one.
    int state() const { return _frame; }

    bool enabled() const { return _frame % LOOK_FRAMES != STATE_DISABLED; }

    /// Disabled, it ignores the pointer and reports nothing.
    void setEnabled(bool enabled);

Q_SIGNALS:
    /// Follows the report of EVENT_BUTTON_DOWN, for the many owners who care for nothing else.
    void pressed();

protected:
    static constexpr int LOOK_FRAMES = 4;

    /// Each look has a frame for every state: a toggle has its cleared and its checked look.
    explicit CFramedControl(int looks = 1);

    int look() const { return _frame / LOOK_FRAMES; }

    /// Shows the frame of the same state in another look.
    void setLook(int look);

    // Hear the pointer arrive and leave before the frame follows it; false when the owner has destroyed the control in
    // answer to a report.
    virtual bool arrive() { return true; }
    virtual bool leave() { return true; }

    /// Called before another frame is shown, for a control that draws something of its own.
    virtual void frameChanging() {}

    const CPicture& shownPicture() const { return _image->picture(); }

private:
    void onEnter(CPointerEvent& event);
    void onLeave();
    void onPress();
    void onRelease(CPointerEvent& event);

    /// In the current look, unless it is disabled.
    void follow(State state);
    void showFrame(int index);

    std::vector<CPicture> _frames;
    CPictureNode* _image = add<CPictureNode>(CPicture(), CPictureNode::CENTRE);
    int _frame = STATE_NORMAL;
};

} // namespace vesk
