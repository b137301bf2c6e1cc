#pragma once

#include "ENGINE/VIEW/CONTROLLER/CClientView.h"

#include <QObject>

namespace vesk {

class CAuth;
class CClientRequests;
class CGameModel;
class CPoll;

/// A running game, from its snapshots and moves to the rating that follows it.
class CPlayControl : public QObject {
public:
    /// `game` is the client's own, which each snapshot renews; the lobby starts `snapshot`, and this ends it.
    CPlayControl(const CClientView& view, CAuth& auth, CPoll& snapshot, CPoll& rating, const CClientRequests& requests,
                 CGameModel& game);

    /// Sends what the game screen has reported, or ends the game.
    void onGameEvent(int eventID);
    void onGameSnapshot(const QString& result);

    void openRating();

    /// Nothing for a request that has failed.
    void onRatingList(const std::optional<QString>& result);

private:
    void endGame();

    const CClientView _view;
    CAuth& _auth;
    CPoll& _snapshot;
    CPoll& _rating;
    const CClientRequests& _requests;
    CGameModel& _game;
};

} // namespace vesk
