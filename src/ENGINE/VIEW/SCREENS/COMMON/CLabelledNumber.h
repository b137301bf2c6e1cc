#pragma once

#include "ENGINE/VIEW/SCREENS/COMMON/CCaption.h"

namespace vesk {

/// A caption with a bold red number after it, 0 at first. Its origin is the caption's top-left corner.
class CLabelledNumber : public CNode {
public:
    CLabelledNumber(const QString& label, QPointF place, int gap = 10);

    void setValue(qint64 value);

    qreal labelHeight() const { return _label->height(); }

private:
    CCaption* _label;
    CPictureNode* _value = add<CPictureNode>();
};

} // namespace vesk
