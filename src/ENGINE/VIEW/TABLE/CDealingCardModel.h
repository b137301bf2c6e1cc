#pragma once

#include "ENGINE/VIEW/TABLE/CCardFlight.h"

namespace vesk {

/// The flight of a dealt card, face down, from the stock to the seat that collects it.
class CDealingCardModel : public CCardFlight {
public:
    explicit CDealingCardModel(CNode& screen)
        : CCardFlight(screen)
    {}

private:
    bool start(int seat, const CGameModel& shown, const CGameModel& next) override;
};

} // namespace vesk
