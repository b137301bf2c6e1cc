/*
 * Builds a Yes/No dialog whose message is a picture, chosen by its index in PRESETS.
 */
#include "ENGINE/VIEW/SCREENS/CGameDialogWarning.h"

#include "ENGINE/PROTOCOL/CGameEngineEvent.h"
#include "LIB/WIDGETS/LocalPicture.h"

namespace vesk {

namespace {

// Indexed by Message, so the order must stay that of the enum.
constexpr const char* PRESETS[] = {"RImageMessageAvatarDelete", "RImageMessageProfileDelete"};
constexpr qreal BUTTON_X = 70;

} // namespace

CGameDialogWarning::CGameDialogWarning()
    : CGameDialog(DARK_BACKDROP, SMALL_PAPER)
{
    addTitle("RImageTitleWarning");
    addButton("RImageButtonYes", CGameEngineEvent::EVENT_OK, {BUTTON_X, buttonRow()});
    addButton("RImageButtonNo", CGameEngineEvent::EVENT_CANCEL, {-BUTTON_X, buttonRow()});
}

void CGameDialogWarning::setMessage(int msgID)
{
    if (msgID < 0 || msgID >= std::ssize(PRESETS))
        return;
    _presetIndex = msgID;
    _presetMessage->setPicture(localPicture(PRESETS[msgID]));
}

void CGameDialogWarning::showMessage(int msgID)
{
    // An id outside PRESETS changes neither the picture nor msgID(), yet the dialog still comes
    // up.
    setMessage(msgID);
    show();
    raise();
}

} // namespace vesk
