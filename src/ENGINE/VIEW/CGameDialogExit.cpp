/*
 * Fills the small paper with a warning title, the question and two buttons set evenly about the
 * centre, each reporting its own event.
 */
#include "ENGINE/VIEW/CGameDialogExit.h"

#include "ENGINE/PROTOCOL/CGameEngineEvent.h"
#include "LIB/WIDGETS/LocalPicture.h"

namespace vesk {

CGameDialogExit::CGameDialogExit()
    : CGameDialog(LIGHT_BACKDROP, SMALL_PAPER)
{
    addTitle("RImageTitleWarning");
    addPicture(localPicture("RImageMessageExitLogout"), -8);
    addButton("RImageButtonCancel", CGameEngineEvent::EVENT_CANCEL, {-80, 55});
    addButton("RImageButtonExit", CGameEngineEvent::EVENT_EXIT, {80, 55});
}

} // namespace vesk
