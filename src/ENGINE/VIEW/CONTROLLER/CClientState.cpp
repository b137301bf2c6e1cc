#include "ENGINE/VIEW/CONTROLLER/CClientState.h"

#include "LIB/LANG.h"

namespace vesk {

namespace {

constexpr std::array<const char*, CGameModel::GAME_TYPE_COUNT> GAME_TITLES{
    "LANG_GAME_DESC_THROWUP",
    "LANG_GAME_DESC_SHIFTUP",
    "LANG_GAME_DESC_THROWUP_COUPLE",
    "LANG_GAME_DESC_SHIFTUP_COUPLE",
};

} // namespace

CClientState::CClientState(CStage& stage, CCookie& cookie, const QString& dataFolder, const CPost& postServerMessage)
    : stage(stage)
    , dataFolder(dataFolder)
    , settings(cookie)
    , avatars(dataFolder)
    , container(stage.root().add())
    , screens(*container, avatars)
    , overlays(*container)
    , flow(*overlays.messageErrorBox)
    , auth(postServerMessage, *overlays.preloader, cookie)
    , requests(postServerMessage, auth.data(), game, polls)
{}

void CClientState::goBack()
{
    if (QStringList& stack = flow.current()->stack(); !stack.isEmpty())
        open(screens.findObjectByName(stack.takeLast()));
}

void CClientState::setApplicationTitle(int gameType) const
{
    stage.setWindowTitle(LANG::getString(CGameModel::isGameType(gameType) ? GAME_TITLES[gameType] : "LANG_GAME_VESK"));
}

} // namespace vesk
