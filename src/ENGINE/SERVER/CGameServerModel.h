/*
 * Gives the dispatcher one virtual method per operation, all of which fall through to doOperation
 * until a subclass overrides them. A subclass can therefore override single operations, or
 * doOperation alone to treat them all alike, for example by passing them on. Replies go back
 * through response(), which wraps a result and an error into JSON, or through post(), which sends
 * a finished message unchanged. Both end in the engine that was given to the constructor.
 */
#pragma once

#include "ENGINE/PROTOCOL/CGameEngine.h"
#include "ENGINE/SERVER/CRequest.h"
#include "PLATFORM/CJsonObject.h"

namespace vesk {

/// The operations of a game server. Each answers its request exactly once, at once or later, through the engine.
class CGameServerModel : public QObject {
    Q_OBJECT

public:
    // The engine is kept by reference and has to outlive the model. CGameServerEngineCustom meets
    // this by owning its model in _server.
    explicit CGameServerModel(CGameEngine& engine)
        : _engine(engine)
    {}

    // The dispatcher posts its bare MSG_NONE only when it has called no operation. Once one of
    // these methods is called, the reply is up to the model: a subclass that overrides neither the
    // operation nor doOperation leaves the request without one.
    virtual void init(const CRequest& request) { doOperation(request); }
    virtual void doCheckAuth(const CRequest& request) { doOperation(request); }
    virtual void doRegistry(const CRequest& request) { doOperation(request); }
    virtual void doSignUp(const CRequest& request) { doOperation(request); }
    virtual void doLogout(const CRequest& request) { doOperation(request); }
    virtual void doSaveProfile(const CRequest& request) { doOperation(request); }
    virtual void doDeleteProfile(const CRequest& request) { doOperation(request); }
    virtual void doGetGameSnapshot(const CRequest& request) { doOperation(request); }
    virtual void doGetListInvitingGames(const CRequest& request) { doOperation(request); }
    virtual void doGetListAvailableGames(const CRequest& request) { doOperation(request); }
    virtual void doCreateGame(const CRequest& request) { doOperation(request); }
    virtual void doRemoveGame(const CRequest& request) { doOperation(request); }
    virtual void doInvitePlayer(const CRequest& request) { doOperation(request); }
    virtual void doRemovePlayer(const CRequest& request) { doOperation(request); }
    virtual void doStartGame(const CRequest& request) { doOperation(request); }
    virtual void doRequestDealCards(const CRequest& request) { doOperation(request); }
    virtual void doLeaveGame(const CRequest& request) { doOperation(request); }
    virtual void doLeaveAllGames(const CRequest& request) { doOperation(request); }
    virtual void doRequestCard(const CRequest& request) { doOperation(request); }
    // An empty request.card is a valid move and not a malformed request: here it is a pass, in
    // doGameStrikeOff it means that the defender takes.
    virtual void doGameAttack(const CRequest& request) { doOperation(request); }
    virtual void doGameStrikeOff(const CRequest& request) { doOperation(request); }
    virtual void doGameShiftUp(const CRequest& request) { doOperation(request); }
    virtual void doJoinToGame(const CRequest& request) { doOperation(request); }
    virtual void doRequestDefendNPC(const CRequest& request) { doOperation(request); }
    virtual void doRequestAttackNPC(const CRequest& request) { doOperation(request); }
    virtual void doGetRatingList(const CRequest& request) { doOperation(request); }
    virtual void doResetTrigger(const CRequest& request) { doOperation(request); }
    virtual void getCostGames(const CRequest& request) { doOperation(request); }
    virtual void doGetListSavingGames(const CRequest& request) { doOperation(request); }
    virtual void doRestoreGame(const CRequest& request) { doOperation(request); }
    virtual void doAddMessage(const CRequest& request) { doOperation(request); }
    virtual void doGetMessages(const CRequest& request) { doOperation(request); }

protected:
    /// Takes every operation that is not overridden, for a model that treats them all alike.
    virtual void doOperation(const CRequest& /*request*/) {}

    /// Posts a reply; a `result` of std::nullopt is left out of it. The next request can arrive before this returns.
    void response(int msgID, std::optional<CJsonValue> result, int frameID, const CJsonValue& errorMessage = "",
                  int errorID = 0);
    /// Posts a reply made elsewhere.
    void post(const CMessage& reply) { _engine.postMessage(reply); }

private:
    // Not owned. It is reached only through response() and post(), so a subclass cannot post past
    // them by this member.
    CGameEngine& _engine;
};

} // namespace vesk
