#pragma once

namespace vesk {

/// The replies and notices that a server sends to a client.
struct CClientMessage {
    enum ID : int {
        MSG_SERVER_ERROR = 10000, ///< a notice: a transport failed
        MSG_PONG = 10001,
        MSG_NONE = 10002, ///< only acknowledges
        MSG_AUTH_RESPONSE = 10003,
        MSG_GAME_SNAPSHOT = 10004,
        MSG_LIST_INVITING_GAMES = 10005, ///< reserved
        MSG_CREATED_GAME = 10006,
        MSG_REMOVED_GAME = 10007,
        MSG_INVITED_PLAYER = 10008,
        MSG_REMOVED_PLAYER = 10009,
        MSG_LEAVED_GAME = 10010,
        MSG_LEAVED_ALL_GAMES = 10011,
        MSG_LIST_MYPLAYING_GAMES = 10012, ///< reserved
        MSG_JOINED_TO_GAME = 10013,
        MSG_LIST_RATINGS = 10014,
        MSG_LIST_AVAILABLE_GAMES = 10015,
        MSG_STARTED_GAME = 10016,
        MSG_LIST_OWNER_INVITING_GAMES = 10017,
        MSG_SERVER_UNAVAILABLE = 10018, ///< a notice: the LAN host cannot be reached
        MSG_COST_GAMES = 10019,
        MSG_LIST_SAVING_GAMES = 10020,
        MSG_RESTORED_GAME = 10021,
        MSG_CHAT_MESSAGES = 10022,
    };
};

} // namespace vesk
