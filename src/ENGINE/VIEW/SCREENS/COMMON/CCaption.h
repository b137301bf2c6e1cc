#pragma once

#include "LIB/WIDGETS/LocalPicture.h"
#include "PLATFORM/SCENE/CPictureNode.h"

namespace vesk {

/// Words on a screen: the picture `name` in the user's language, with its anchor at `place`.
class CCaption : public CPictureNode {
public:
    /// Without a name it shows nothing yet.
    CCaption(const QString& name, QPointF place, Anchor anchor = TOP_LEFT)
        : CPictureNode({}, anchor)
    {
        setPos(place);
        setCaption(name);
    }

    void setCaption(const QString& name) { setPicture(name.isEmpty() ? CPicture() : localPicture(name)); }
};

} // namespace vesk
