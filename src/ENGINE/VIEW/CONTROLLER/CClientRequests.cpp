/*
 * Turns each client action into a message for the server and hands it to one transport callback. A
 * public method builds the JSON members that its message needs, postAsUser() or postAsOwner() adds
 * the uid under the matching key, and post() adds hid and writes the text. The connection messages
 * and the cleanup skip those helpers. The user, the game and the polls are held by reference and
 * read at each call, so a request names whoever is signed in and whichever game is open at that
 * moment.
 */
#include "ENGINE/VIEW/CONTROLLER/CClientRequests.h"

#include "ENGINE/MODEL/CAuthModel.h"
#include "ENGINE/VIEW/CONTROLLER/CClientPolls.h"

namespace vesk {

namespace {

using enum CServerMessage::ID;
using enum CTypeMessage::ID;

constexpr int RATING_LIMIT = 5;

} // namespace

CClientRequests::CClientRequests(CPost postServerMessage, const CAuthModel& user, const CGameModel& game,
                                 CClientPolls& polls)
    : _postServerMessage(std::move(postServerMessage))
    , _user(user)
    , _game(game)
    , _polls(polls)
{}

void CClientRequests::setServer(const CJsonObject& server) const
{
    _postServerMessage(MSG_SET_SERVER, MSG_TYPE_JSON, server.toText());
}

void CClientRequests::ping(const QString& dataFolder) const
{
    _postServerMessage(MSG_PING, MSG_TYPE_STRING, dataFolder);
}

void CClientRequests::costGames() const
{
    _postServerMessage(MSG_COST_GAMES, MSG_TYPE_STRING, "");
}

// This and the two ways of leaving empty a relaying transport's queue, with any poll's request that waits in it.
void CClientRequests::cleanup() const
{
    // The marks are cleared before the message goes out: with one thread the reply is handled
    // inside the post, and clearing them afterwards could wipe the mark of a question asked
    // meanwhile.
    _polls.free();
    _postServerMessage(MSG_CLEANUP, MSG_TYPE_STRING, "");
}

void CClientRequests::leaveGame(int gameID) const
{
    _polls.free();
    postAsUser(MSG_LEAVE_GAME, {{"gameID", gameID}});
}

void CClientRequests::leaveAllGames() const
{
    _polls.free();
    postAsUser(MSG_LEAVE_ALL_GAMES);
}

void CClientRequests::saveProfile() const
{
    postAsUser(MSG_SAVE_PROFILE, {{"userName", _user.name}, {"image", _user.imageSrc}});
}

void CClientRequests::deleteProfile() const
{
    postAsUser(MSG_DELETE_PROFILE);
}

void CClientRequests::ratingList() const
{
    // Goes straight to post(), so it carries hid but neither userID nor ownerID.
    post(MSG_RATING_LIST, {{"limit", RATING_LIMIT}});
}

void CClientRequests::createGame(int gameType) const
{
    postAsOwner(MSG_CREATE_GAME, {{"gameType", gameType}});
}

void CClientRequests::listOwnerInvitingGames() const
{
    postAsOwner(MSG_LIST_OWNER_INVITING_GAMES, {openGame()});
}

void CClientRequests::setInvited(int playerID, bool invited) const
{
    // Here userID is the player concerned and the sender goes as ownerID; postAsUser() would write
    // the sender's uid under the same key. User 3 inviting player 7 to game 12 sends gameID 12,
    // userID 7 and ownerID 3.
    postAsOwner(invited ? MSG_INVITE_PLAYER : MSG_REMOVE_PLAYER, {openGame(), {"userID", playerID}});
}

void CClientRequests::startGame() const
{
    postAsOwner(MSG_START_GAME, {openGame()});
}

void CClientRequests::removeGame() const
{
    removeGame(_game.gameID());
}

void CClientRequests::removeGame(int gameID) const
{
    postAsOwner(MSG_REMOVE_GAME, {{"gameID", gameID}});
}

void CClientRequests::listAvailableGames() const
{
    postAsUser(MSG_LIST_AVAILABLE_GAMES);
}

void CClientRequests::joinToGame(int gameID) const
{
    postAsUser(MSG_JOIN_TO_GAME, {{"gameID", gameID}});
}

void CClientRequests::listSavingGames() const
{
    postAsOwner(MSG_LIST_SAVING_GAMES);
}

void CClientRequests::restoreGame(int gameID) const
{
    postAsOwner(MSG_RESTORE_GAME, {{"gameID", gameID}});
}

void CClientRequests::gameSnapshot() const
{
    postAsUser(MSG_GAME_SNAPSHOT, {openGame()});
}

void CClientRequests::requestDeal() const
{
    triggerReset();
    postAsOwner(MSG_REQUEST_DEAL, {openGame()});
}

void CClientRequests::requestFor(CServerMessage::ID request, int playerID) const
{
    triggerReset();
    postAsOwner(request, {openGame(), {"userID", playerID}});
}

void CClientRequests::playCard(CServerMessage::ID request, int cardHash) const
{
    triggerReset();
    postAsUser(request, {openGame(), {"card", cardHash}});
}

void CClientRequests::chatMessage(const QString& message) const
{
    postAsUser(MSG_CHAT_MESSAGE, {chatRoom(), {"msg", message}});
}

void CClientRequests::chatMessages() const
{
    post(MSG_CHAT_MESSAGES, {chatRoom()});
}

void CClientRequests::post(int msgID, CJsonObject payload) const
{
    payload.set("hid", _user.hid);
    _postServerMessage(msgID, MSG_TYPE_JSON, payload.toText());
}

void CClientRequests::postAsUser(int msgID, CJsonObject payload) const
{
    payload.set("userID", _user.uid);
    post(msgID, std::move(payload));
}

void CClientRequests::postAsOwner(int msgID, CJsonObject payload) const
{
    payload.set("ownerID", _user.uid);
    post(msgID, std::move(payload));
}

CJsonObject::Member CClientRequests::openGame() const
{
    return {"gameID", _game.gameID()};
}

CJsonObject::Member CClientRequests::chatRoom() const
{
    // Both chat requests take their room from here, so a user reads the room they write to. The
    // running snapshot poll decides: with game 12 open it gives 12, and once that poll stops it
    // gives 0, even if the model still holds 12.
    return {"gameID", _polls.games.snapshot.running() ? _game.gameID() : 0};
}

void CClientRequests::triggerReset() const
{
    post(MSG_TRIGGER_RESET, {openGame()});
}

} // namespace vesk
