#pragma once

#include "ENGINE/VIEW/CONTROLLER/CClientView.h"

#include <QObject>

namespace vesk {

class CAuth;
class CClientRequests;
class CGameModel;
class CStage;
struct CGamePolls;

/// The three roads to the game screen: creating a game, joining one and continuing a saved one.
class CLobbyControl : public QObject {
public:
    /// `game` is the client's own, which the lobby fills; the window on `stage` is named after a game that is joined.
    CLobbyControl(const CClientView& view, const CAuth& auth, CGamePolls& polls, const CClientRequests& requests,
                  CGameModel& game, CStage& stage);

    void openCreateGame();
    void createGame(int gameType);
    void toggleInvited() const;
    void startGame();
    void onCreatedGame(const QString& result);
    void onPolledNewGame(const QString& result);

    void openJoinToGame();
    void toggleJoined() const;
    void onListAvailableGames(const QString& result);

    void onListSavingGames(const QString& result) const;

    /// Continues a saved game; unlike the other requests, it leaves the screen to the user meanwhile.
    void restoreGame(int gameID);

    /// A game was started or restored.
    void onStartedGame(const QString& result);

    /// Gives up the game that the current screen is about.
    void leaveShownGame() const;

    /// Gives up every game that is still being polled.
    void leavePolledGames();

    /// Whether a screen waits, disabled, for the reply to its create or start request.
    bool waiting() const { return _waiting; }

    /// Ends that wait, and gives the screen back to the user.
    void stopWaiting();

    /// Tells the user that the request has failed.
    void fail();

private:
    void wait();
    /// Notes that the request about to go out is answered by leading on from `screen`.
    void ask(const CGameScreenObject& screen);
    /// Whether the reply to the request sent last can still be shown where it was asked for. The player may have
    /// gone elsewhere in the meantime, or been told that it failed.
    bool answersWhereAsked();
    /// Gives up, without showing it, the game of a reply that came too late, so that the server does not keep it.
    void giveUp(const QString& result);
    void enterGame(const QString& snapshot);

    const CClientView _view;
    const CAuth& _auth;
    CGamePolls& _polls;
    const CClientRequests& _requests;
    CGameModel& _game;
    CStage& _stage;
    bool _waiting = false;
    const CGameScreenObject* _askedFrom = nullptr;
};

} // namespace vesk
