/*
 * Wires one client's parts together. Members are built in the order of the header's declarations,
 * not of this list, so the avatars, costs and game exist before the screens, and the polls before
 * the requests.
 */
#include "ENGINE/VIEW/CONTROLLER/CClientState.h"

namespace vesk {

CClientState::CClientState(CStage& stage, CCookie& cookie, const QString& dataFolder, const CPost& postServerMessage)
    : stage(stage)
    , dataFolder(dataFolder)
    , settings(cookie)
    , avatars(dataFolder)
    , container(stage.root().add())
    , screens(*container, avatars, costs)
    , overlays(*container)
    , flow(*overlays.messageErrorBox, [this](const CGameScreenObject* screen) { return screens.isDetour(screen); })
    , auth(postServerMessage, *overlays.preloader, cookie)
    , requests(postServerMessage, auth.data(), game, polls)
{}

} // namespace vesk
