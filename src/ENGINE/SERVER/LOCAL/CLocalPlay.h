#pragma once

#include "ENGINE/SERVER/CRequest.h"
#include "ENGINE/SERVER/LOCAL/CLocalGames.h"

#include <functional>

namespace vesk {

/// When a step of a game may be asked for. A user asks for his own steps, and a game's owner for those of its NPCs.
struct CPlayGuard {
    CGameModel::Status status = CGameModel::STATUS_PLAYING;
    CGameModel::Status otherStatus = status;
    bool npcMove = false; ///< only for an NPC, and only once the game is idle
};

/// The running games: their snapshots, and the frame in which each step is guarded, made, scored and stored.
class CLocalPlay : public CLocalPart {
public:
    /// Changes the game for the player in `seat`, or says why it does not.
    using Step = std::function<Refusal(CServerGameModel& game, int seat)>;

    using CLocalPart::CLocalPart;

    std::optional<QString> snapshot(int gameID, int userID) const;

    bool deal(int gameID, int ownerID) const;

    /// Makes a step for the request's `userID` and sets the game's trigger, so that a repeated request is refused.
    bool move(const CRequest& request, const CPlayGuard& guard, const Step& step) const;
    void resetTrigger(int gameID) const;

private:
    /// One transaction, which is committed only if the row passes `admits` and `change` answers true.
    bool rewrite(int gameID, const std::function<bool(const CGameRow&)>& admits,
                 const std::function<bool(CGameRow&, CServerGameModel&)>& change) const;
    bool isPlaying(int gameID, int userID) const;

    CLocalGames _games{store()};
};

} // namespace vesk
