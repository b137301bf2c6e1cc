#pragma once

#include "ENGINE/VIEW/TABLE/CCardNode.h"

namespace vesk {

/// One of the card backs over a shadow, centred on its origin, for the user to choose from.
class CCardShirtView : public CNode {
    Q_OBJECT

public:
    CCardShirtView();

    /// -1 until a back is chosen.
    int index() const { return _index; }

    /// Shows the registered back whose number is nearest to `index`.
    void setIndex(int index);

private:
    CCardNode* _shirt = nullptr;
    int _index = -1;
};

} // namespace vesk
