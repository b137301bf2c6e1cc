// The controller's answers to what the screens, the top menu and the exit dialog report.

#include "ENGINE/VIEW/CONTROLLER/ApplicationTitle.h"
#include "ENGINE/VIEW/CONTROLLER/CGameClientEngine.h"
#include "PLATFORM/DEVICES/CBrowser.h"

namespace vesk {

using enum CGameDef::ID;
using enum CGameEngineEvent::ID;

// Runs whenever a screen reports a change, and reads from the screen which event it was. An event
// not listed here falls through to the play control, which ignores it unless the snapshot poll
// runs and the game screen is where the user is heading.
void CGameClientEngine::onGameScreenChangeEvent(CGameScreenObject& screen)
{
    const CClientScreens& screens = _client.screens;
    switch (const int eventID = screen.eventID()) {
    case EVENT_GAME_SCREEN_READY:
        return onScreenReady(screen);
    // Going to sleep matters for the rating screen alone: it ends the poll that openRating
    // started.
    case EVENT_GAME_SCREEN_SLEEP:
        if (&screen == screens.rating)
            _client.polls.rating.stop();
        return;

    case EVENT_MAIN_MENU:
        return onMainMenu(screen);
    case EVENT_MENUITEM_NEW_GAME:
        return _client.view.open(screens.newGame);
    case EVENT_MENUITEM_CONTINUE:
        return _client.view.open(screens.loadGame);
    case EVENT_MENUITEM_RATING:
        return _play.openRating();
    case EVENT_MENUITEM_RULES:
        return _client.view.open(screens.rules);
    case EVENT_MENUITEM_ABOUT:
        return _client.view.open(screens.about);
    case EVENT_PLAYER_INFO:
        return onPlayerInfo(screen);
    case EVENT_WWW:
        return CBrowser::instance().openPage(AUTHOR_WWW);
    case EVENT_BALANCE:
        return CBrowser::instance().openPage(_client.costs.balanceURL());

    case EVENT_CREATE_GAME:
        return _lobby.openCreateGame();
    case EVENT_CREATE_THROWUP:
    case EVENT_CREATE_SHIFTUP:
    case EVENT_CREATE_THROWUP_COUPLE:
    case EVENT_CREATE_SHIFTUP_COUPLE:
        // The game type is the event's distance from EVENT_CREATE_THROWUP, which itself gives 0,
        // so renumbering these events would change the types that are requested.
        return _lobby.createGame(eventID - EVENT_CREATE_THROWUP);
    case EVENT_INVITED:
        return _lobby.toggleInvited();
    case EVENT_START_GAME:
        // Two kinds of screen send this event: the list of saved games restores the selected one,
        // and any other screen starts the game being set up.
        if (&screen == screens.loadGame)
            return _lobby.restoreGame(screens.loadGame->currentGameID());
        return _lobby.startGame();
    case EVENT_JOIN_TO_GAME:
        return _lobby.openJoinToGame();
    case EVENT_SELECT_GAME:
        return _lobby.toggleJoined();

    case EVENT_SIGNUP:
        return _account.signUp();
    case EVENT_REGISTRY:
        return _account.registry();
    case EVENT_LOGIN:
        return _client.view.open(screens.signUp);
    case EVENT_REGISTRATION:
        return _client.view.open(screens.registration);
    case EVENT_AVATAR_LOAD:
        return screens.profile->doLoadAvatar();
    case EVENT_PROFILE_SAVE:
        return _account.saveProfile();
    case EVENT_PROFILE_DELETE:
        return _account.deleteProfile();

    case EVENT_NETWORK:
        return _connection.applyChoice();
    case EVENT_PREFERENCE:
        return _preferences.confirm();
    case EVENT_SOUND:
        return _preferences.toggleSound();
    case EVENT_MUSIC:
        return _preferences.toggleMusic();

    default:
        return _play.onGameEvent(eventID);
    }
}

void CGameClientEngine::onScreenReady(CGameScreenObject& screen)
{
    const CClientScreens& screens = _client.screens;
    // These items follow the screen that has just come in: the network can be chosen only from the
    // welcome screen and the profile only from the main menu, while the chat depends on being
    // signed in.
    _client.overlays.setMenuItemEnabled(ID_MENUITEM_NETWORK, &screen == screens.welcome);
    _client.overlays.setMenuItemEnabled(ID_MENUITEM_PROFILE, &screen == screens.mainMenu);
    _client.overlays.setMenuItemEnabled(ID_MENUITEM_CHAT, _client.auth.signUp());

    const CGameScreenObject* previous = _client.flow.previous();
    // A detour keeps the title of the screen it was opened from. It also notes that screen's name,
    // except when it follows another detour and its stack already holds a name; otherwise two
    // detours visited in turn would keep recording each other.
    if (&screen == screens.game)
        setApplicationTitle(_client.stage, _client.game.gameType());
    else if (!screens.isDetour(&screen))
        setApplicationTitle(_client.stage);
    else if (!screens.isDetour(previous) || screen.stack().isEmpty())
        screen.stack().append(previous->objectName());

    // Neither screen belongs to a game, so polls still running here are stopped and their games
    // given up. The saved games are then asked for anew, and the answer decides whether the main
    // menu offers to continue one.
    if (&screen == screens.mainMenu || &screen == screens.welcome) {
        _connection.forgetRetry();
        _lobby.leavePolledGames();
        if (_client.auth.signUp())
            _client.requests.listSavingGames();
    }

    // The sound system's first use costs the thread tens of milliseconds, which would break the first fade-in; so the
    // music waits for the first screen to be ready, and later reports start nothing.
    _client.music.start();
}

void CGameClientEngine::onPlayerInfo(const CGameScreenObject& screen)
{
    const CClientScreens& screens = _client.screens;
    // The same event opens and closes the player's page: sent from that page itself, it leads
    // back.
    if (&screen == screens.info)
        return _client.view.goBack();
    // From the profile the page shows the user's own data; from elsewhere, the player selected in
    // the rating.
    if (&screen == screens.profile)
        screens.info->setPlayer(_client.auth.data());
    else
        screens.info->setPlayer(screens.rating->selectedPlayer());
    _client.view.open(screens.info);
}

void CGameClientEngine::onMainMenu(const CGameScreenObject& screen)
{
    // leaveShownGame picks its request by the screen now shown, so it runs before anything moves
    // on to another one.
    _lobby.leaveShownGame();
    if (&screen == _client.screens.welcome)
        _connection.retryCosts();
    _account.enterMainMenu();
}

void CGameClientEngine::onTopMenuChangeEvent()
{
    // Hidden before the choice is looked at, so the menu closes even for an item that is not
    // handled below.
    _client.overlays.topMenu->doHide();
    switch (_client.overlays.topMenu->eventTagID()) {
    case ID_MENUITEM_HOME:
        return goHome();
    case ID_MENUITEM_NETWORK:
        // A request still under way may have left the spinner up, and it would otherwise stay over
        // the network screen.
        _client.view.setPreloader(false);
        return _client.view.open(_client.screens.network);
    case ID_MENUITEM_PROFILE:
        return _account.openProfile();
    case ID_MENUITEM_PREFERENCE:
        return _preferences.open();
    case ID_MENUITEM_CHAT:
        return _chat.open();
    case ID_MENUITEM_EXIT:
        // Someone signed in is asked first, and his exit then goes through onApplicationExitEvent,
        // which leaves his games. With nobody signed in, the application quits without a question.
        if (_client.auth.signUp())
            _client.overlays.dialogExit->show();
        else
            Q_EMIT quit();
        return;
    default:
        return;
    }
}

void CGameClientEngine::onDialogExitChangeEvent()
{
    _client.overlays.dialogExit->hide();
    // Any other answer just closes the dialog.
    if (_client.overlays.dialogExit->eventID() == EVENT_EXIT)
        onApplicationExitEvent();
}

void CGameClientEngine::goHome()
{
    // Until the welcome screen is ready, which stops them, the polls of the game left would ask again as soon as the
    // clean-up has freed them.
    _client.polls.games.hold();
    _lobby.leaveShownGame();
    _client.flow.current()->stack().clear();
    // A create or start request may have left the current screen disabled under the spinner; this
    // gives it back before the welcome screen is opened.
    _lobby.stopWaiting();
    _client.requests.cleanup();
    _client.view.open(_client.screens.welcome);
}

} // namespace vesk
