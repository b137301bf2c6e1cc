#pragma once

#include "PLATFORM/SCENE/CTextNode.h"

namespace vesk {

/// One softened line of plain text that stays inside its width: a longer text ends in an ellipsis.
class CTextLine : public CTextNode {
public:
    /// `place` is the middle of the top edge for a centred style, and else the top-left corner.
    CTextLine(const CTextStyle& style, QPointF place, int width);

    void setLine(const QString& text);

private:
    CTextStyle _lineStyle;
    int _room;
};

} // namespace vesk
