#pragma once

#include "ENGINE/MODEL/CGameModel.h"
#include "ENGINE/VIEW/SCREENS/COMMON/CAvatarSlot.h"
#include "ENGINE/VIEW/SCREENS/COMMON/CPagedList.h"
#include "ENGINE/VIEW/SCREENS/COMMON/CPaperScreen.h"

#include <array>

namespace vesk {

/// Where the user pages through other people's open games and asks to join one, or withdraws.
class CGameScreenJoinToGame : public CPaperScreen {
    Q_OBJECT

public:
    explicit CGameScreenJoinToGame(CGameAvatarImageFactory& avatars);

    void setAvailableGames(std::vector<CGameModel> games, int userID);

    /// Of the game on the page; 0 when there is none.
    int currentGameID() const { return _games.empty() ? 0 : _pages->currentID(); }

    /// Whether the user is one of that game's players, accepted or not.
    bool checkedJoinToGame() const { return _checkJoin->checked(); }

private:
    void addGameCard(CGameAvatarImageFactory& avatars);
    void showGame();

    std::vector<CGameModel> _games;
    int _userID = 0;
    CCaption* _noGames;
    CNode* _card = nullptr;
    CCaption* _variant = nullptr;
    CPictureNode* _ownerName = nullptr;
    std::array<CAvatarSlot*, CGameModel::MAX_PLAYERS> _slots{};
    CSimpleCheckBox* _checkJoin = nullptr;
    CPagedList* _pages;
};

} // namespace vesk
