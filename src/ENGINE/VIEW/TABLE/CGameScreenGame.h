#pragma once

#include "ENGINE/VIEW/CGameScreenObject.h"
#include "ENGINE/VIEW/TABLE/CCallingCardModel.h"
#include "ENGINE/VIEW/TABLE/CDealingCardModel.h"

namespace vesk {

class CGameDialogShiftUp;
class CGameEnding;
class CGameShufflingView;
class CTextNode;
struct CStatusStep;

/// The screen on which a game is played. It shows the snapshots that it is given, and reports the user's moves and the
/// requests that keep the game going: EVENT_BEATOFF to EVENT_SHIFTUP, EVENT_GAMEOVER and EVENT_GAMEBREAK.
class CGameScreenGame : public CGameScreenObject {
    Q_OBJECT

public:
    explicit CGameScreenGame(CGameAvatarImageFactory& avatars);

    /// Readies it for a new game.
    CGameScreenGame& init();

    /// Takes in a snapshot as the user `uid` sees it. `game` must live on, and be kept up to date: a card that starts
    /// to fly now refers to it, and the screen shows what it holds when that card lands.
    void setGame(const CGameModel& game, int uid);
    void setGame(CGameModel&&, int) = delete;

    /// The player whom the last request concerns.
    int calledID() const { return _calledID; }

    /// The card that the user has picked up or dropped last; empty for a pass that the screen makes by itself.
    const CPlayingCard& cardSelected() const { return _cardSelected; }

    /// Shows a newly chosen card back.
    void updateCards() { _table->updateCards(); }

    void setMute(bool mute);
    void setVisible(bool visible) override;

protected:
    void attached(CStage& stage) override;

private:
    void redraw();
    void present(const CStatusStep& step);
    void reaction();
    void act(const CStatusStep& step);
    void enableUsersHand();
    void delayDeal();
    void muteShuffling();

    void onHandChangeEvent(CGamePlayerView& hand);
    void playCard(const CGamePlayerView& hand);
    void onDialogShiftUpChangeEvent();
    void onEnterFrameEvent();
    bool beatenOff() const;
    /// Asks for the next frame while a card flies or the table or the flourish fades.
    void keepMoving();

    /// The snapshot on show, with the user's hand sorted and the picked card marked.
    CGameModel _game;
    int _uid = 0;
    int _calledID = 0;
    CPlayingCard _cardSelected;
    /// The deal is waiting for the shuffle to have been seen.
    bool _shuffling = false;
    bool _mute = false;

    // From the bottom to the top.
    CSnapshotView* _table;
    CTextNode* _messageProcess;
    CSimpleButton* _buttonBeatOff;
    CSimpleButton* _buttonTakeCards;
    CGameShufflingView* _shufflingView;
    CGameDialogShiftUp* _dialogShiftUp;
    CGameEnding* _ending;
    CDealingCardModel _dealing{*this};
    CCallingCardModel _calling{*this, *_table};
};

} // namespace vesk
