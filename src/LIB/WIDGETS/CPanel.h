#pragma once

#include "PLATFORM/SCENE/CShapeNode.h"

namespace vesk {

/// The brass panel, outlined in black and with a soft shadow, on which small boxes that pop up are laid out.
class CPanel : public CShapeNode {
    Q_OBJECT

public:
    CPanel();

    /// The sheen runs down from y 0 over the rectangle's height, wherever the rectangle lies.
    void setRect(const QRectF& rect);
};

} // namespace vesk
