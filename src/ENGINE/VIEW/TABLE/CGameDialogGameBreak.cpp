/*
 * Picks singular or plural pictures by the number of players who have left, and a set of heights
 * that spreads their names evenly around the same middle.
 */
#include "ENGINE/VIEW/TABLE/CGameDialogGameBreak.h"

#include "LIB/WIDGETS/LocalPicture.h"

namespace vesk {

namespace {

constexpr std::array ONE_TOP{15};
constexpr std::array TWO_TOPS{5, 40};
constexpr std::array THREE_TOPS{-5, 23, 51};

} // namespace

CGameDialogGameBreak::CGameDialogGameBreak()
    : CGameEndDialog("RImageTitleGameBreak")
{
    _text = addPicture(localPicture("RImageGameBreakA"), -60);
    _resume = addPicture(localPicture("RImageGameBreakResultA"), -15);
}

void CGameDialogGameBreak::setGame(const CGameModel& game)
{
    const QStringList leavers = namesWith(game, CGamePlayer::STATUS_LEAVED);
    const bool several = leavers.size() > 1;
    _text->setPicture(localPicture(several ? "RImageGameBreakB" : "RImageGameBreakA"));
    _resume->setPicture(localPicture(several ? "RImageGameBreakResultB" : "RImageGameBreakResultA"));
    // With no leavers the last branch merely clears the old names; with more than three, the first
    // three in seat order are shown.
    if (leavers.size() == 1)
        showNames(leavers, ONE_TOP);
    else if (leavers.size() == 2)
        showNames(leavers, TWO_TOPS);
    else
        showNames(leavers, THREE_TOPS);
}

} // namespace vesk
