/*
 * Maps request ids to the paths and form fields of the web API. Each row gives the message id, the
 * path and the fields in order. A field written as one string has the same name in the form and in
 * the request; a pair gives the form's name first and the request's key second.
 */
#include "ENGINE/SERVER/TRANSPORT/WebEndpoints.h"

#include "ENGINE/PROTOCOL/CServerMessage.h"

namespace vesk {

// The span looks into a table that lives until the program ends, so callers may keep it but must
// not expect to own it.
std::span<const CWebEndpoint> webEndpoints()
{
    using Ask = CServerMessage;
    // Built once, on the first call. In "register" the pair {"name", "fullName"} sends the
    // request's fullName as the form's name, while "saveProfile" fills the same form name from
    // userName. Paths are not unique: MSG_LEAVE_GAME and MSG_LEAVE_ALL_GAMES both use "leftGame"
    // with the same fields, so a path alone does not tell the message id. An empty list, as for
    // "costGames", means that no field is sent.
    static const std::vector<CWebEndpoint> endpoints{
        {Ask::MSG_CHECK_AUTH, "checkAuth", {"hid"}},
        {Ask::MSG_LOGOUT, "logout", {"hid", "userID"}},
        {Ask::MSG_SIGNUP, "signUp", {"login", "password"}},
        {Ask::MSG_REGISTRATION, "register", {"login", "password", {"name", "fullName"}}},
        {Ask::MSG_CREATE_GAME, "createGame", {"hid", "ownerID", "gameType"}},
        {Ask::MSG_LIST_OWNER_INVITING_GAMES, "listInvitingGames", {"hid", "ownerID"}},
        {Ask::MSG_INVITE_PLAYER, "invitePlayer", {"hid", "ownerID", "gameID", "userID"}},
        {Ask::MSG_REMOVE_PLAYER, "removePlayer", {"hid", "ownerID", "gameID", "userID"}},
        {Ask::MSG_REMOVE_GAME, "removeGame", {"hid", "ownerID", "gameID"}},
        {Ask::MSG_START_GAME, "startGame", {"hid", "ownerID", "gameID"}},
        {Ask::MSG_GAME_SNAPSHOT, "gameSnapshot", {"hid", "userID", "gameID"}},
        {Ask::MSG_REQUEST_DEAL, "distributionCards", {"hid", "ownerID", "gameID"}},
        {Ask::MSG_REQUEST_CARD, "requestCard", {"hid", "ownerID", "gameID", "userID"}},
        {Ask::MSG_ATTACK, "gameAttack", {"hid", "gameID", "userID", "card"}},
        {Ask::MSG_REQUEST_NPC_ATTACK, "attackNPC", {"hid", "ownerID", "gameID", "userID"}},
        {Ask::MSG_REQUEST_NPC_DEFEND, "defendNPC", {"hid", "ownerID", "gameID", "userID"}},
        {Ask::MSG_STRIKEOFF, "gameDefend", {"hid", "gameID", "userID", "card"}},
        {Ask::MSG_SHIFTUP, "callShiftUp", {"hid", "gameID", "userID", "card"}},
        {Ask::MSG_TRIGGER_RESET, "resetTrigger", {"hid", "gameID"}},
        {Ask::MSG_RATING_LIST, "ratingList", {"hid", "limit"}},
        {Ask::MSG_LIST_AVAILABLE_GAMES, "listAvailableGames", {"hid", "userID"}},
        {Ask::MSG_JOIN_TO_GAME, "joinGame", {"hid", "gameID", "userID"}},
        {Ask::MSG_LEAVE_GAME, "leftGame", {"hid", "userID", "gameID"}},
        {Ask::MSG_LEAVE_ALL_GAMES, "leftGame", {"hid", "userID", "gameID"}}, // with game 0
        {Ask::MSG_SAVE_PROFILE, "saveProfile", {"hid", "userID", "image", {"name", "userName"}}},
        {Ask::MSG_DELETE_PROFILE, "deleteProfile", {"hid", "userID"}},
        {Ask::MSG_COST_GAMES, "costGames", {}},
        {Ask::MSG_LIST_SAVING_GAMES, "listSavingGames", {"hid", {"userID", "ownerID"}}},
        {Ask::MSG_RESTORE_GAME, "restoreGame", {"hid", "ownerID", "gameID"}},
        {Ask::MSG_CHAT_MESSAGE, "sendMessage", {"hid", "userID", "gameID", "msg"}},
        {Ask::MSG_CHAT_MESSAGES, "chatMessages", {"hid", "gameID"}},
    };
    // The vector is never changed after it is built, which keeps the span's pointer and length
    // valid.
    return endpoints;
}

} // namespace vesk
