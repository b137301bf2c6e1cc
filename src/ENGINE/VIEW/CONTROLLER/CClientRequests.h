#pragma once

#include "ENGINE/PROTOCOL/CMessage.h"
#include "PLATFORM/CJsonObject.h"

namespace vesk {

class CAuthModel;
class CGameModel;
struct CClientPolls;

/// Writes the client's requests, in the name of the signed-in user and, unless another is named, for the open game.
/// With one thread the reply is handled before the call returns, so a caller sets its own state first.
class CClientRequests {
public:
    CClientRequests(CPost postServerMessage, const CAuthModel& user, const CGameModel& game, CClientPolls& polls);

    void setServer(const CJsonObject& server) const;
    void ping(const QString& dataFolder) const;
    void costGames() const;
    void cleanup() const;

    void saveProfile() const;
    void deleteProfile() const;
    void ratingList() const;

    void createGame(int gameType) const;
    void listOwnerInvitingGames() const;
    void setInvited(int playerID, bool invited) const;
    void startGame() const;
    void removeGame() const;
    void removeGame(int gameID) const;

    void listAvailableGames() const;
    void joinToGame(int gameID) const;
    void leaveGame(int gameID) const;
    void leaveAllGames() const;

    void listSavingGames() const;
    void restoreGame(int gameID) const;

    void gameSnapshot() const;

    // The moves. Each is preceded by the reset of the game's action trigger, without which the server refuses it.
    void requestDeal() const;
    void requestFor(CServerMessage::ID request, int playerID) const;
    void playCard(CServerMessage::ID request, int cardHash) const;

    void chatMessage(const QString& message) const;
    void chatMessages() const;

private:
    // Each adds members to those given: the sign-in key, then also the user as `userID` or as `ownerID`.
    void post(int msgID, CJsonObject payload) const;
    void postAsUser(int msgID, CJsonObject payload = {}) const;
    void postAsOwner(int msgID, CJsonObject payload = {}) const;

    CJsonObject::Member openGame() const;
    CJsonObject::Member chatRoom() const;
    void triggerReset() const;

    CPost _postServerMessage;
    const CAuthModel& _user;
    const CGameModel& _game;
    CClientPolls& _polls;
};

} // namespace vesk
