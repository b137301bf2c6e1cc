#pragma once

#include "ENGINE/SERVER/LOCAL/CLocalPart.h"

namespace vesk {

/// The chat of each game, and the lobby's under the game id 0.
class CLocalChat : public CLocalPart {
public:
    using CLocalPart::CLocalPart;

    /// A line for a game that does not exist goes to the lobby; a blank one is refused.
    bool add(int userID, int gameID, const QString& text) const;

    /// The latest lines as a list, newest first; nothing for an empty chat.
    std::optional<QString> list(int gameID) const;
};

} // namespace vesk
