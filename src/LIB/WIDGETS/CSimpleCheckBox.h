#pragma once

#include "LIB/WIDGETS/CToggle.h"

namespace vesk {

/// A toggle that stands by itself.
class CSimpleCheckBox : public CToggle {
    Q_OBJECT

public:
    using CToggle::CToggle;

protected:
    void drawFallback(QPainter& painter, int radius) const override;
};

} // namespace vesk
