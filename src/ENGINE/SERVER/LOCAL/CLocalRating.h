#pragma once

#include "ENGINE/SERVER/LOCAL/CLocalPart.h"

namespace vesk {

class CServerGameModel;
class CSqlRow;

/// Fills in what the columns `id`, `name`, `avatar` and `balance` of `users` hold.
void readProfile(CGameUserEntity& user, const CSqlRow& row);

/// The players' statistics, rating and stakes.
class CLocalRating : public CLocalPart {
public:
    using CLocalPart::CLocalPart;

    /// The `limit` best players' records, as a list.
    QString list(int limit) const;

    /// Fills in the statistics of `user.uid`, if there are any.
    void readStatistics(CGameUserEntity& user) const;

    /// A record with nothing but the statistics. It never fails: those that cannot be read are empty.
    CGameUserEntity getUserStatistics(int userID) const;

    /// An NPC's character, or anybody else's statistics.
    QString getUserDescription(int userID) const;

    // These two run inside the caller's transaction.

    /// Takes the player's stake and counts the game as started.
    void doPlayerStartGame(int gameType, int userID) const;
    /// Scores a game that is over and marks its winners and losers. It leaves any other alone.
    void doGameOver(CServerGameModel& game) const;

private:
    void addToBalance(int userID, double amount) const;
    void ensureRow(int userID) const;
};

} // namespace vesk
