/*
 * Offers creating a game, joining one or going back to the main menu, as three buttons with their
 * events.
 */
#include "ENGINE/VIEW/SCREENS/CGameScreenNewGame.h"

namespace vesk {

CGameScreenNewGame::CGameScreenNewGame()
    : CPaperScreen("RImageTitleNewGameA")
{
    addButton("RImageButtonCreateNewGame", EVENT_CREATE_GAME, {MIDDLE, 190});
    addButton("RImageButtonJoinToGame", EVENT_JOIN_TO_GAME, {MIDDLE, 240});
    addButton("RImageButtonMainMenu", EVENT_MAIN_MENU, {MIDDLE, 360});
}

} // namespace vesk
