#pragma once

#include "LIB/WIDGETS/CFramedControl.h"

namespace vesk {

/// What the check box and the radio button share. A toggle is centred on its origin. It never checks itself: it
/// reports the press, and its owner decides.
class CToggle : public CFramedControl {
    Q_OBJECT

public:
    /// Added to a state, it gives the frame of the checked look.
    static constexpr int STATE_CHECKED = LOOK_FRAMES;

    enum ChangeEvent : int { EVENT_CHANGE = EVENT_BUTTON_UP + 1 };

    static constexpr int DEFAULT_RADIUS = 8;

    /// `radius` sizes the plain drawing that stands in for a missing picture.
    explicit CToggle(int radius = DEFAULT_RADIUS);

    /// Takes the pictures `name` + "Off" and "On": "RImageCheckboxA", "RImageRadioButton".
    explicit CToggle(const QString& name, int toggleID = 0);

    bool checked() const { return look() == CHECKED_LOOK; }

    /// A new value is reported before this returns.
    void setChecked(bool checked);

protected:
    /// Draws the stand-in with the painter's pen and brush.
    virtual void drawFallback(QPainter& painter, int radius) const = 0;

    QRectF extent() const override;
    void draw(QPainter& painter) const override;
    void frameChanging() override { invalidate(); }

private:
    static constexpr int CHECKED_LOOK = 1;

    int _radius;
};

} // namespace vesk
