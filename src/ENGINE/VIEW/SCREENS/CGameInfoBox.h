#pragma once

#include "ENGINE/MODEL/CGameUserEntity.h"
#include "ENGINE/VIEW/SCREENS/COMMON/CLabelledNumber.h"

namespace vesk {

/// A player's six counters, each summed over all game types.
class CGameInfoBox : public CNode {
    Q_OBJECT

public:
    CGameInfoBox();

    void setTotals(const CGameUserEntity& player);

private:
    std::vector<CLabelledNumber*> _numbers;
};

} // namespace vesk
