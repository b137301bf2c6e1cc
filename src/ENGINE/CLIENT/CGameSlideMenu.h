#pragma once

#include "LIB/WIDGETS/CSimpleButton.h"

#include <vector>

namespace vesk {

/// A strip of buttons that waits beyond an edge of the drawing area, slides in when the pointer comes near, and out
/// again when it is left alone. It reports the id of the item pressed.
class CGameSlideMenu : public CComponent {
    Q_OBJECT

public:
    enum Position : int { POSITION_RIGHT, POSITION_BOTTOM, POSITION_LEFT, POSITION_TOP };

    explicit CGameSlideMenu(Position position = POSITION_TOP, int cellSize = 60);

    /// Adds a button in the next cell; `name` names its pictures as for CSimpleButton.
    CSimpleButton* addMenuItem(int itemID, const QString& name);

    /// Null when no item has the id.
    CSimpleButton* getMenuItem(int itemID) const;

    /// The id of the item pressed last, -1 before the first.
    int eventTagID() const { return eventID(); }

    /// Slides it all the way out, although the pointer that chose an item is still on it.
    void doHide();

protected:
    void attached(CStage& stage) override;

private:
    enum class State { HIDE, SHOWING, HIDING, SHOW };

    bool horizontal() const { return _position == POSITION_TOP || _position == POSITION_BOTTOM; }
    QRectF hotRectangle() const;
    void onPointer(QPointF position);
    void onFrame();
    void slideTo(int offset);

    Position _position;
    int _width;
    std::vector<CSimpleButton*> _items;
    State _animationState = State::HIDE;
    int _offset = 0; ///< how far it is from its shown place
    int _idleFrames = 0;
    bool _dismissed = false;
};

} // namespace vesk
