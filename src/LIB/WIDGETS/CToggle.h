#pragma once

#include "LIB/WIDGETS/CComponent.h"
#include "PLATFORM/SCENE/CPictureNode.h"

#include <array>

namespace vesk {

/// What the check box and the radio button share. A toggle is centred on its origin. It never checks itself: it
/// reports the press, and its owner decides.
class CToggle : public CComponent {
    Q_OBJECT

public:
    enum State : int { STATE_NORMAL, STATE_HOVER, STATE_ACTIVE, STATE_DISABLED, STATE_CHECKED };
    enum Event : int { EVENT_NONE, EVENT_BUTTON_DOWN, EVENT_BUTTON_UP, EVENT_CHANGE };

    static constexpr int DEFAULT_RADIUS = 8;

    /// `radius` sizes the plain drawing that stands in for a missing picture.
    explicit CToggle(int radius = DEFAULT_RADIUS);

    /// Takes the pictures `name` + "Off" and "On": "RImageCheckboxA", "RImageRadioButton".
    explicit CToggle(const QString& name, int toggleID = 0);

    /// `index` is a state, with STATE_CHECKED added for the checked look; any other is ignored.
    void setFrameImage(unsigned index, const CPicture& picture);

    /// The index of the frame on show.
    int state() const { return _state; }

    bool checked() const { return (_state & STATE_CHECKED) != 0; }

    /// A new value is reported before this returns.
    void setChecked(bool checked);

Q_SIGNALS:
    /// Follows the report of EVENT_BUTTON_DOWN.
    void pressed();

protected:
    /// Draws the stand-in with the painter's pen and brush.
    virtual void drawFallback(QPainter& painter, int radius) const = 0;

    QRectF extent() const override;
    void draw(QPainter& painter) const override;

private:
    void follow(State state);
    void showFrame(int index);

    std::array<CPicture, 8> _frames;
    CPictureNode* _image = add<CPictureNode>(CPicture(), CPictureNode::CENTRE);
    int _state = STATE_NORMAL;
    int _radius;
};

} // namespace vesk
