#pragma once

#include "ENGINE/SERVER/CGameServerModel.h"
#include "ENGINE/SERVER/LOCAL/CLocalPlay.h"
#include "ENGINE/SERVER/LOCAL/CLocalStore.h"

#include <functional>

namespace vesk {

/// The game server over the local database. It holds no state of its own, so there can be one for every connection.
class CGameServerModelLocal : public CGameServerModel {
    Q_OBJECT

public:
    /// Whose requests a model serves.
    enum Client {
        CLIENT_REMOTE, ///< a peer on the LAN, whose ping never opens the store
        CLIENT_OWN,    ///< this application's: its first ping names the database's folder
    };

    CGameServerModelLocal(CGameEngine& engine, CLocalStore& store, Client client = CLIENT_REMOTE);

    /// If the store cannot be opened, it does not answer but ends the start (failStart), which tells the player why and
    /// ends the application with EXIT_FAILURE.
    void init(const CRequest& request) override;

    void doCheckAuth(const CRequest& request) override;
    void doRegistry(const CRequest& request) override;
    void doSignUp(const CRequest& request) override;
    void doLogout(const CRequest& request) override;
    void doSaveProfile(const CRequest& request) override;
    void doDeleteProfile(const CRequest& request) override;
    void doGetGameSnapshot(const CRequest& request) override;
    void doGetListInvitingGames(const CRequest& request) override;
    void doGetListAvailableGames(const CRequest& request) override;
    void doCreateGame(const CRequest& request) override;
    void doRemoveGame(const CRequest& request) override;
    void doInvitePlayer(const CRequest& request) override;
    void doRemovePlayer(const CRequest& request) override;
    void doStartGame(const CRequest& request) override;
    void doRequestDealCards(const CRequest& request) override;
    void doLeaveGame(const CRequest& request) override;
    void doLeaveAllGames(const CRequest& request) override;
    void doRequestCard(const CRequest& request) override;
    void doGameAttack(const CRequest& request) override;
    void doGameStrikeOff(const CRequest& request) override;
    void doGameShiftUp(const CRequest& request) override;
    void doJoinToGame(const CRequest& request) override;
    void doRequestDefendNPC(const CRequest& request) override;
    void doRequestAttackNPC(const CRequest& request) override;
    void doGetRatingList(const CRequest& request) override;
    void doResetTrigger(const CRequest& request) override;
    void getCostGames(const CRequest& request) override;
    void doGetListSavingGames(const CRequest& request) override;
    void doRestoreGame(const CRequest& request) override;
    void doAddMessage(const CRequest& request) override;
    void doGetMessages(const CRequest& request) override;

private:
    /// How an operation answers when it does not succeed.
    struct Failure {
        const char* key; ///< of the string table
        CJsonValue result = nullptr;
        int errorID = 0;
    };
    /// Gives the result, or nothing to refuse.
    using Work = std::function<std::optional<CJsonValue>()>;

    /// Replies only when `work` has ended, transactions and all, for the reply can bring the next request with it.
    void answer(const CRequest& request, const Failure& failure, const Work& work);
    void signIn(const CRequest& request, const Failure& failure, const Work& work);
    /// The sign-in gate: only a known key is served, and only in the name of its own user.
    void serve(const CRequest& request, const Failure& failure, const Work& work);
    /// For a gated operation whose result is true or false.
    void acknowledge(const CRequest& request, const char* key, const std::function<bool()>& work);
    void play(const CRequest& request, const char* key, const CPlayGuard& guard, const CLocalPlay::Step& step);

    CLocalStore& _store;
    Client _client;
};

} // namespace vesk
