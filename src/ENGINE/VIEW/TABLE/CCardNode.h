#pragma once

#include "ENGINE/VIEW/TABLE/CCardPlace.h"
#include "PLATFORM/SCENE/CPictureNode.h"

namespace vesk {

/// Draws an opaque picture as a card that lies on the table: with round corners, smooth edges and a soft shadow. The
/// card is rendered once for its turn and size on the display, so a repaint or a move only copies pixels.
class CCardNode : public CPictureNode {
    Q_OBJECT

public:
    enum class Shadow {
        /// A soft shadow all around.
        SOFT,
        /// A dark rim along the edges and a shadow cast to the lower right, for a card that may lie on other cards.
        LAYERED,
    };

    CCardPlace place() const { return {x(), y(), rotation()}; }
    void setPlace(const CCardPlace& place);

    void setShadow(Shadow shadow);

    /// Looks like setBrightened(), but is not worked out anew whenever the card moves.
    void setHighlighted(bool highlighted);
    bool highlighted() const { return _highlighted; }

protected:
    QRectF extent() const override;
    void draw(QPainter& painter) const override;
    bool covers(QPointF point) const override;

private:
    struct Rendering {
        CPicture picture;
        /// From the card's units to the display's pixels, with the card's corner staying at the origin.
        QTransform pose;
        /// Its offset is where it lies from the card's corner.
        QImage pixels;
    };

    mutable Rendering _rendering;
    Shadow _shadow = Shadow::SOFT;
    bool _highlighted = false;
};

} // namespace vesk
