/*
 * Picks the window title for a game type from the language strings.
 */
#include "ENGINE/VIEW/CONTROLLER/ApplicationTitle.h"

#include "ENGINE/MODEL/CGameModel.h"
#include "LIB/LANG.h"
#include "PLATFORM/SCENE/CStage.h"

#include <array>

namespace vesk {

namespace {

// Indexed by game type, so the order must follow the type numbers; isGameType() guards the index,
// and the default -1 takes the general title.
constexpr std::array<const char*, CGameModel::GAME_TYPE_COUNT> GAME_TITLES{
    "LANG_GAME_DESC_THROWUP",
    "LANG_GAME_DESC_SHIFTUP",
    "LANG_GAME_DESC_THROWUP_COUPLE",
    "LANG_GAME_DESC_SHIFTUP_COUPLE",
};

} // namespace

void setApplicationTitle(CStage& stage, int gameType)
{
    stage.setWindowTitle(LANG::getString(CGameModel::isGameType(gameType) ? GAME_TITLES[gameType] : "LANG_GAME_VESK"));
}

} // namespace vesk
