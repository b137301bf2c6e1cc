#pragma once

#include "ENGINE/VIEW/CGameDialog.h"

namespace vesk {

/// Asks the defender whether a card that can do both is to beat the attack or to transfer it.
class CGameDialogShiftUp : public CGameDialog {
    Q_OBJECT

public:
    enum Event : int { EVENT_NONE = 1000, EVENT_STRIKEOFF = 1001, EVENT_SHIFTUP = 1002 };

    CGameDialogShiftUp();
};

} // namespace vesk
