/*
 * Maps each request to the local class that does the work: accounts, chat, rating, lobby, saved
 * games or play. A method here chooses the gate, the string-table key for a refusal and the
 * members of the request to pass on; the rules of the game and the SQL are left to those classes.
 * The helper objects are built for one call and work on the shared _store. The work runs before
 * answer() returns, which is why the lambdas can capture the request by reference.
 */
#include "ENGINE/MODEL/Lists.h"
#include "ENGINE/PROTOCOL/CGameEngineEvent.h"
#include "ENGINE/SERVER/LOCAL/CGameServerModelLocal.h"
#include "ENGINE/SERVER/LOCAL/CLocalAccounts.h"
#include "ENGINE/SERVER/LOCAL/CLocalChat.h"
#include "ENGINE/SERVER/LOCAL/CLocalLobby.h"
#include "ENGINE/SERVER/LOCAL/CLocalRating.h"
#include "ENGINE/SERVER/LOCAL/CLocalSavedGames.h"
#include "ENGINE/SERVER/LOCAL/Costs.h"
#include "LIB/DateText.h"
#include "PLATFORM/DATABASE/CDatabase.h"

namespace vesk {

namespace {

// The game statuses in which a move is admitted, checked through CLocalPlay::move. An attack is
// also admitted while cards are being taken, a defence only in normal play. Both NPC requests
// share one guard, so it has to list both statuses.
constexpr CPlayGuard CARD_GUARD{CGameModel::STATUS_DEALINGCARDS};
constexpr CPlayGuard ATTACK_GUARD{CGameModel::STATUS_PLAYING, CGameModel::STATUS_TAKINGCARDS};
constexpr CPlayGuard DEFENCE_GUARD{CGameModel::STATUS_PLAYING};
constexpr CPlayGuard NPC_GUARD{CGameModel::STATUS_PLAYING, CGameModel::STATUS_TAKINGCARDS, true};

} // namespace

void CGameServerModelLocal::getCostGames(const CRequest& request)
{
    // The costs are told apart by position alone: the first item belongs to game type 0, the next
    // to type 1 and so on. Leaving a type out would shift all that follow it.
    QStringList costs;
    for (int gameType = 0; gameType < CGameModel::GAME_TYPE_COUNT; ++gameType)
        costs.append(QString::number(getCostGame(gameType)));
    const CJsonObject terms{
        {"costs", costs.join(ITEM_SEPARATOR)},
        {"balanceURL", BALANCE_URL},
        {"timestamp", toUniversalDateText(CClock::instance().now())},
    };
    // The terms travel as a text inside the result, so the receiver has to parse JSON twice: the
    // reply, then its result. Neither a key nor an open store is asked for, so this also answers
    // before sign-in.
    response(request.replyID, terms.toText(), request.frameID);
}

// Accounts

void CGameServerModelLocal::doCheckAuth(const CRequest& request)
{
    // This goes through signIn() and not serve(), since the key is the very thing under test.
    // checkAuth also looks at the key's age, and an empty result becomes EVENT_NOT_AUTHORIZATED.
    signIn(request, {"LANG_ERROR_CHECK_AUTH", nullptr, CGameEngineEvent::EVENT_NOT_AUTHORIZATED},
           [&] { return CLocalAccounts(_store).checkAuth(request.hid); });
}

void CGameServerModelLocal::doRegistry(const CRequest& request)
{
    // registerUser either returns an account or throws. A database error therefore reaches the
    // client with its own text, and the key given here serves for a malformed request and for
    // other exceptions.
    signIn(request, {"LANG_ERROR_REGISTRY", nullptr, CGameEngineEvent::EVENT_AUTH_ERROR_REGISTRATION},
           [&] { return CLocalAccounts(_store).registerUser(request.login, request.password, request.fullName); });
}

void CGameServerModelLocal::doSignUp(const CRequest& request)
{
    // No matching account gives an empty result, which is refused with this key and event; a wrong
    // login and a wrong password get the same answer.
    signIn(request, {"LANG_ERROR_SINGUP", nullptr, CGameEngineEvent::EVENT_AUTH_ERROR_SIGNUP},
           [&] { return CLocalAccounts(_store).signUp(request.login, request.password); });
}

void CGameServerModelLocal::doLogout(const CRequest& request)
{
    // Touches neither the store nor the key, so it answers true even when the store is closed or
    // the key is unknown.
    response(request.replyID, true, request.frameID);
}

void CGameServerModelLocal::doSaveProfile(const CRequest& request)
{
    // saveProfile returns nothing, so true stands for "did not throw"; a failure can show itself
    // only as an exception, which answer() turns into a refusal.
    acknowledge(request, "LANG_SERVER_ERROR", [&] {
        CLocalAccounts(_store).saveProfile(request.userID, request.userName, request.image);
        return true;
    });
}

void CGameServerModelLocal::doDeleteProfile(const CRequest& request)
{
    acknowledge(request, "LANG_SERVER_ERROR", [&] {
        CLocalAccounts(_store).deleteProfile(request.userID);
        return true;
    });
}

// Chat and rating

void CGameServerModelLocal::doAddMessage(const CRequest& request)
{
    acknowledge(request, "LANG_ERROR_MESSAGE_ADD",
                [&] { return CLocalChat(_store).add(request.userID, request.gameID, request.msg); });
}

void CGameServerModelLocal::doGetMessages(const CRequest& request)
{
    serve(request, {"LANG_ERROR_CHAT_MESSAGES"}, [&] { return CLocalChat(_store).list(request.gameID); });
}

void CGameServerModelLocal::doGetRatingList(const CRequest& request)
{
    // The limit is 5, CRequest::DEFAULT_LIMIT, unless the decoded request carries another.
    serve(request, {"LANG_ERROR_RATING_LIST"}, [&] { return CLocalRating(_store).list(request.limit); });
}

// Lobby

void CGameServerModelLocal::doCreateGame(const CRequest& request)
{
    serve(request, {"LANG_ERROR_CREATE_GAME"},
          [&] { return CLocalLobby(_store).create(request.ownerID, request.gameType); });
}

void CGameServerModelLocal::doRemoveGame(const CRequest& request)
{
    acknowledge(request, "LANG_ERROR_REMOVE_GAME",
                [&] { return CLocalLobby(_store).remove(request.gameID, request.ownerID); });
}

void CGameServerModelLocal::doGetListInvitingGames(const CRequest& request)
{
    serve(request, {"LANG_ERROR_LIST_INVITING_GAMES"},
          [&] { return CLocalLobby(_store).listInviting(request.ownerID, request.gameID); });
}

void CGameServerModelLocal::doGetListAvailableGames(const CRequest& request)
{
    serve(request, {"LANG_ERROR_LIST_AVAILABLE_GAMES"},
          [&] { return CLocalLobby(_store).listAvailable(request.ownerID); });
}

void CGameServerModelLocal::doJoinToGame(const CRequest& request)
{
    // The reply is the list read after the attempt and not the outcome of the join. A database
    // error in the join is left to logDatabaseError, apart from the reading of the list. Swapping
    // the two steps would send a list from before the join.
    serve(request, {"LANG_ERROR_JOIN_TO_GAME"}, [&] {
        logDatabaseError([&] { CLocalLobby(_store).join(request.gameID, request.userID); });
        return CLocalLobby(_store).listAvailable(request.userID);
    });
}

void CGameServerModelLocal::doInvitePlayer(const CRequest& request)
{
    // As in doJoinToGame, the answer is the state after the attempt; here it is the owner's list
    // of inviting games, not the invited player's.
    serve(request, {"LANG_ERROR_INVITE_PLAYER"}, [&] {
        logDatabaseError([&] { CLocalLobby(_store).invite(request.gameID, request.ownerID, request.userID); });
        return CLocalLobby(_store).listInviting(request.ownerID);
    });
}

void CGameServerModelLocal::doRemovePlayer(const CRequest& request)
{
    serve(request, {"LANG_ERROR_REMOVE_PLAYER"}, [&] {
        logDatabaseError([&] { CLocalLobby(_store).uninvite(request.gameID, request.ownerID, request.userID); });
        return CLocalLobby(_store).listInviting(request.ownerID);
    });
}

void CGameServerModelLocal::doStartGame(const CRequest& request)
{
    serve(request, {"LANG_ERROR_START_GAME"},
          [&] { return CLocalLobby(_store).start(request.gameID, request.ownerID); });
}

// Leaving and coming back

void CGameServerModelLocal::doLeaveGame(const CRequest& request)
{
    // Leaving belongs to the saved games, but the answer comes from the lobby: the player gets the
    // available games as they stand once the game has been left.
    serve(request, {"LANG_ERROR_LEAVE_GAME"}, [&] {
        logDatabaseError([&] { CLocalSavedGames(_store).leave(request.gameID, request.userID); });
        return CLocalLobby(_store).listAvailable(request.userID);
    });
}

void CGameServerModelLocal::doLeaveAllGames(const CRequest& request)
{
    serve(request, {"LANG_ERROR_LEAVE_ALL_GAMES"}, [&] {
        logDatabaseError([&] { CLocalSavedGames(_store).leaveAll(request.userID); });
        return CLocalLobby(_store).listAvailable(request.userID);
    });
}

void CGameServerModelLocal::doGetListSavingGames(const CRequest& request)
{
    serve(request, {"LANG_ERROR_LIST_SAVING_GAMES"}, [&] { return CLocalSavedGames(_store).list(request.ownerID); });
}

void CGameServerModelLocal::doRestoreGame(const CRequest& request)
{
    serve(request, {"LANG_ERROR_RESTORE_GAME"},
          [&] { return CLocalSavedGames(_store).restore(request.gameID, request.ownerID); });
}

// Play

void CGameServerModelLocal::doGetGameSnapshot(const CRequest& request)
{
    serve(request, {"LANG_ERROR_GAME_SNAPSHOT"},
          [&] { return CLocalPlay(_store).snapshot(request.gameID, request.userID); });
}

void CGameServerModelLocal::doResetTrigger(const CRequest& request)
{
    // resetTrigger gives no result of its own, so the request counts as done unless it throws.
    acknowledge(request, "LANG_ERROR_RESET_TRIGGER", [&] {
        CLocalPlay(_store).resetTrigger(request.gameID);
        return true;
    });
}

void CGameServerModelLocal::doRequestDealCards(const CRequest& request)
{
    // Dealing does not go through play(): it has no guard or step to give to CLocalPlay::move, and
    // the owner's ID goes straight to deal(), whose true or false becomes the answer.
    acknowledge(request, "LANG_ERROR_REQUEST_DEAL_CARDS",
                [&] { return CLocalPlay(_store).deal(request.gameID, request.ownerID); });
}

void CGameServerModelLocal::doRequestCard(const CRequest& request)
{
    // A pointer to a member serves as the step: it is called on the game that move() supplies,
    // with the seat as its argument.
    play(request, "LANG_ERROR_REQUEST_CARD", CARD_GUARD, &CServerGameModel::dealCard);
}

void CGameServerModelLocal::doGameAttack(const CRequest& request)
{
    // The card decides the move: an empty one calls pass(), any other is led or thrown in by
    // attack(). False from either is refused with the key.
    play(request, "LANG_ERROR_GAME_ATTACK", ATTACK_GUARD, [&](CServerGameModel& game, int seat) {
        return request.card.isEmpty() ? game.pass(seat) : game.attack(seat, request.card);
    });
}

void CGameServerModelLocal::doGameStrikeOff(const CRequest& request)
{
    // The same split for the defender: an empty card calls take(), any other tries to beat with
    // it.
    play(request, "LANG_ERROR_GAME_STRIKEOFF", DEFENCE_GUARD, [&](CServerGameModel& game, int seat) {
        return request.card.isEmpty() ? game.take(seat) : game.strikeOff(seat, request.card);
    });
}

void CGameServerModelLocal::doGameShiftUp(const CRequest& request)
{
    // An empty card has no meaning of its own here, unlike in an attack or a defence; it goes to
    // shiftUp() as it is.
    play(request, "LANG_ERROR_GAME_SHIFTUP", DEFENCE_GUARD,
         [&](CServerGameModel& game, int seat) { return game.shiftUp(seat, request.card); });
}

void CGameServerModelLocal::doRequestAttackNPC(const CRequest& request)
{
    // The request's card is not used: attackAsNPC gets the game and a seat, and the move is worked
    // out on the server.
    play(request, "LANG_ERROR_REQUEST_ATTACK_NPC", NPC_GUARD, &CServerGameModel::attackAsNPC);
}

void CGameServerModelLocal::doRequestDefendNPC(const CRequest& request)
{
    play(request, "LANG_ERROR_REQUEST_DEFEND_NPC", NPC_GUARD, &CServerGameModel::defendAsNPC);
}

} // namespace vesk
