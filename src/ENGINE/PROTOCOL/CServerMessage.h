#pragma once

namespace vesk {

/// The requests that a client sends to a server.
struct CServerMessage {
    enum ID : int {
        MSG_PING = 20000,
        MSG_CHECK_AUTH = 20001,
        MSG_LOGOUT = 20002,
        MSG_SIGNUP = 20003, ///< signs in; a new account is MSG_REGISTRATION
        MSG_REGISTRATION = 20004,
        MSG_CREATE_GAME = 20005,
        MSG_LIST_OWNER_INVITING_GAMES = 20006,
        MSG_INVITE_PLAYER = 20007,
        MSG_REMOVE_PLAYER = 20008,
        MSG_REMOVE_GAME = 20009,
        MSG_START_GAME = 20010,
        MSG_GAME_SNAPSHOT = 20011,
        MSG_REQUEST_DEAL = 20012,
        MSG_REQUEST_CARD = 20013,
        MSG_ATTACK = 20014, ///< leads or throws in; no card passes
        MSG_REQUEST_NPC_ATTACK = 20015,
        MSG_REQUEST_NPC_DEFEND = 20016,
        MSG_STRIKEOFF = 20017,  ///< beats a card; no card takes
        MSG_SHIFTUP = 20018,    ///< transfers the attack
        MSG_CONNECT = 20019,    ///< only from the router to a transport
        MSG_DISCONNECT = 20020, ///< only from the router to a transport
        MSG_TRIGGER_RESET = 20021,
        MSG_RATING_LIST = 20022,
        MSG_LIST_AVAILABLE_GAMES = 20023,
        MSG_JOIN_TO_GAME = 20024,
        MSG_LEAVE_GAME = 20025,
        MSG_LEAVE_ALL_GAMES = 20026,
        MSG_SET_SERVER = 20027,
        MSG_SAVE_PROFILE = 20028,
        MSG_DELETE_PROFILE = 20029,
        MSG_CLEANUP = 20030,
        MSG_COST_GAMES = 20031,
        MSG_LIST_SAVING_GAMES = 20032,
        MSG_RESTORE_GAME = 20033,
        MSG_CHAT_MESSAGE = 20034,
        MSG_CHAT_MESSAGES = 20035,
    };
};

} // namespace vesk
