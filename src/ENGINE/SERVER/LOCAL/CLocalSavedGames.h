#pragma once

#include "ENGINE/SERVER/LOCAL/CLocalGames.h"

namespace vesk {

/// Leaving games, which breaks off those that are running, and taking them up again.
class CLocalSavedGames : public CLocalPart {
public:
    using CLocalPart::CLocalPart;

    void leave(int gameID, int userID) const;
    void leaveAll(int userID) const;

    /// The games that their owner broke off, oldest first and as they were before; nothing if there is none.
    std::optional<QString> list(int ownerID) const;

    /// The snapshot of the game that goes on.
    std::optional<QString> restore(int gameID, int ownerID) const;

private:
    void withdraw(int gameID, int userID) const;

    CLocalGames _games{store()};
};

} // namespace vesk
