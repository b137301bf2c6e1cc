#pragma once

#include "ENGINE/VIEW/SCREENS/COMMON/CLabelledNumber.h"
#include "LIB/WIDGETS/CPanel.h"

namespace vesk {

/// A small panel that tells what a game costs. Its origin is its top-left corner.
class CCostBox : public CNode {
    Q_OBJECT

public:
    CCostBox();

    int cost() const { return _cost; }
    void setCost(int cost);

private:
    CPanel* _box = add<CPanel>();
    CLabelledNumber* _value;
    int _cost = 0;
};

} // namespace vesk
