#pragma once

#include "ENGINE/MODEL/CPlayingCard.h"

#include <QString>

#include <optional>

namespace vesk {

/// A decoded request, as an operation of a server model takes it. Only the members that its kind carries are filled.
struct CRequest {
    static constexpr int DEFAULT_LIMIT = 5;

    int msgID = 0;   ///< of CServerMessage
    int replyID = 0; ///< of CClientMessage: what the operation answers with
    int frameID = 0;

    /// A member that has no default was missing or of the wrong type.
    bool malformed = false;

    /// The user in whose name the request is made, if it names one. The sign-in key has to be this user's.
    std::optional<int> actingID;

    QString hid; ///< the sign-in key
    int ownerID = 0;
    int userID = 0;
    int gameID = 0;
    int gameType = 0;
    int limit = DEFAULT_LIMIT;
    CPlayingCard card; ///< empty for a pass or a take

    QString login;
    QString password;
    QString fullName;
    std::optional<QString> userName;
    std::optional<QString> image;
    QString msg; ///< a chat line

    QString pathLocalStorage;      ///< of a ping
    std::optional<QString> urlAPI; ///< from the web transport to its model; no client can send it
};

} // namespace vesk
