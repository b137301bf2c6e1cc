#pragma once

#include <QObject>

namespace vesk {

struct CClientState;

/// A running game, from its snapshots and moves to the rating that follows it.
class CPlayControl : public QObject {
public:
    explicit CPlayControl(CClientState& client);

    /// Sends what the game screen has reported, or ends the game.
    void onGameEvent(int eventID);
    void onGameSnapshot(const QString& result);

    void openRating();

    /// Nothing for a request that has failed.
    void onRatingList(const std::optional<QString>& result);

private:
    void endGame();

    CClientState& _client;
};

} // namespace vesk
