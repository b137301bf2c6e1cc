#pragma once

#include "ENGINE/MODEL/CGameModel.h"
#include "ENGINE/VIEW/SCREENS/COMMON/CAvatarSlot.h"
#include "ENGINE/VIEW/SCREENS/COMMON/CPagedList.h"
#include "ENGINE/VIEW/SCREENS/COMMON/CPaperScreen.h"
#include "ENGINE/VIEW/TABLE/CGamePreview.h"

namespace vesk {

/// Where the user pages through the games that were left unfinished and continues one.
class CGameScreenLoadGame : public CPaperScreen {
    Q_OBJECT

public:
    explicit CGameScreenLoadGame(CGameAvatarImageFactory& avatars);

    /// In each game the user sits first.
    void setSavingGames(std::vector<CGameModel> games);

    /// Of the game on the page; 0 when there is none.
    int currentGameID() const { return _games.empty() ? 0 : _pages->currentID(); }

private:
    void showGame();
    void seatOpponents(const CGameModel& game);

    std::vector<CGameModel> _games;
    std::vector<CAvatarSlot*> _slots;
    CNode* _card;
    CCaption* _variant;
    CGamePreview* _preview;
    CPagedList* _pages;
    CSimpleButton* _buttonStart;
};

} // namespace vesk
