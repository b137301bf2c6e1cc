/*
 * Offers two answers, each button with its own event; EVENT_NONE is stored first, so an unanswered
 * dialog holds neither of them.
 */
#include "ENGINE/VIEW/TABLE/CGameDialogShiftUp.h"

#include "LIB/WIDGETS/LocalPicture.h"

namespace vesk {

CGameDialogShiftUp::CGameDialogShiftUp()
    : CGameDialog(LIGHT_BACKDROP, SMALL_PAPER)
{
    storeEventID(EVENT_NONE);
    addPicture(localPicture("RImageDialogTextShiftUpA"), -60);
    addButton("RImageButtonStrikeOff", EVENT_STRIKEOFF, {-80, 55});
    addButton("RImageButtonShiftUp", EVENT_SHIFTUP, {80, 55});
}

} // namespace vesk
