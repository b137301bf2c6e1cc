#pragma once

#include "LIB/WIDGETS/CToggle.h"

namespace vesk {

/// A toggle of a group, in which its owner keeps one checked.
class CSimpleRadioButton : public CToggle {
    Q_OBJECT

public:
    using CToggle::CToggle;

    /// Its place in the group, set by the owner.
    int index = -1;

protected:
    void drawFallback(QPainter& painter, int radius) const override;
};

} // namespace vesk
