#pragma once

#include "PLATFORM/SCENE/CNode.h"
#include "PLATFORM/SCENE/CPicture.h"

namespace vesk {

/// Shows a picture, smoothed. It takes the pointer over the picture's whole rectangle, clear parts included.
class CPictureNode : public CNode {
    Q_OBJECT

public:
    /// The point of the picture that lies on the node's origin, whichever picture it is given.
    enum Anchor { TOP_LEFT, TOP_CENTRE, CENTRE };

    explicit CPictureNode(CPicture picture = {}, Anchor anchor = TOP_LEFT);

    const CPicture& picture() const { return _picture; }
    void setPicture(const CPicture& picture);

    /// Draws this and any later picture at `size` in place of its own.
    void setSize(QSizeF size);

protected:
    QRectF extent() const override;
    void draw(QPainter& painter) const override;

private:
    CPicture _picture;
    Anchor _anchor;
    std::optional<QSizeF> _size;
};

} // namespace vesk
