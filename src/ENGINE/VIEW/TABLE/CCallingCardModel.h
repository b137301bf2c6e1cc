#pragma once

#include "ENGINE/VIEW/TABLE/CCardFlight.h"

namespace vesk {

/// The flight of the card that an NPC has played, face up, from its place in the hand to the middle of the table.
class CCallingCardModel : public CCardFlight {
public:
    CCallingCardModel(CNode& screen, const CSnapshotView& table)
        : CCardFlight(screen)
        , _table(table)
    {}

private:
    bool start(int seat, const CGameModel& shown, const CGameModel& next) override;

    const CSnapshotView& _table;
};

} // namespace vesk
