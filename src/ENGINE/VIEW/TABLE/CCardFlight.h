#pragma once

#include "ENGINE/VIEW/TABLE/CFlightPath.h"
#include "ENGINE/VIEW/TABLE/CSnapshotView.h"

namespace vesk {

/// A card that flies across the table between the snapshot on show and the next one. It is armed with the player who
/// is about to move, and starts when a snapshot shows that move.
class CCardFlight {
public:
    virtual ~CCardFlight() = default;
    Q_DISABLE_COPY_MOVE(CCardFlight)

    /// It stays armed until it starts.
    void arm(int playerID) { _armedID = playerID; }

    /// Starts if `next` shows the move that it is armed for. It then refers to `next` until it lands.
    bool launch(const CGameModel& shown, const CGameModel& next);

    bool busy() const { return _gameNext != nullptr; }

    /// Flies on for a frame. In the frame in which it lands, it gives the model that it was launched with, as that
    /// stands by then; null otherwise.
    const CGameModel* move();

    /// Disarms and stops it.
    void reset();

    void setMute(bool mute) { _mute = mute; }

protected:
    /// Adds the flying card on top of `screen`.
    explicit CCardFlight(CNode& screen);

    /// Calls init() if the seat's move is one that this flight shows. Both models have that seat.
    virtual bool start(int seat, const CGameModel& shown, const CGameModel& next) = 0;

    /// An empty card shows its back throughout, a hidden one until the first frame.
    void init(const CGamePlayingCard& card, const CCardPlace& from, const CFlightPath& path);

private:
    CGamePlayingCardView* _card;
    const CGameModel* _gameNext = nullptr;
    CFlightPath _path;
    int _armedID = 0;
    int _soundID = 0;
    bool _mute = false;
};

} // namespace vesk
