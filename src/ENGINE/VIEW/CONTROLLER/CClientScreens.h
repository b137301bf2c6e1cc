/*
 * Builds the client's screens inside one scene node and keeps typed pointers to them. Each
 * pointer's initializer calls add(), which creates the screen in the container, names it and
 * appends it to the list behind objects() and findObjectByName(). A screen's stack of earlier
 * screens stores these names, so going back ends in a lookup here. The class deletes no screen
 * itself, and its pointers are good only while the container keeps the screens.
 */
#pragma once

#include "ENGINE/VIEW/CGameScreenObject.h"
#include "ENGINE/VIEW/SCREENS/CGameScreenAbout.h"
#include "ENGINE/VIEW/SCREENS/CGameScreenCreateGame.h"
#include "ENGINE/VIEW/SCREENS/CGameScreenInfo.h"
#include "ENGINE/VIEW/SCREENS/CGameScreenJoinToGame.h"
#include "ENGINE/VIEW/SCREENS/CGameScreenLoadGame.h"
#include "ENGINE/VIEW/SCREENS/CGameScreenMainMenu.h"
#include "ENGINE/VIEW/SCREENS/CGameScreenNetwork.h"
#include "ENGINE/VIEW/SCREENS/CGameScreenNewGame.h"
#include "ENGINE/VIEW/SCREENS/CGameScreenPreference.h"
#include "ENGINE/VIEW/SCREENS/CGameScreenProfile.h"
#include "ENGINE/VIEW/SCREENS/CGameScreenRating.h"
#include "ENGINE/VIEW/SCREENS/CGameScreenRecruit.h"
#include "ENGINE/VIEW/SCREENS/CGameScreenRegistration.h"
#include "ENGINE/VIEW/SCREENS/CGameScreenRules.h"
#include "ENGINE/VIEW/SCREENS/CGameScreenSignUp.h"
#include "ENGINE/VIEW/SCREENS/CGameScreenWelcome.h"
#include "ENGINE/VIEW/TABLE/CGameScreenGame.h"

namespace vesk {

/// One application's seventeen screens, built once and hidden, and the registry that finds them by name.
class CClientScreens {
    // These come first because the screens below are built with them.
    CNode& _container;
    CGameAvatarImageFactory& _avatars;
    const CGameCosts& _costs;
    // In order of construction, which is the order of the declarations below. It has to be
    // declared before the screens, since add() appends to it while they are being initialized.
    std::vector<CGameScreenObject*> _objects;

    // The arguments are passed on as lvalues, so a screen is built with the very object that the
    // client holds, and a plain temporary does not compile.
    template <typename Screen, typename... Arguments>
    Screen* add(const QString& name, Arguments&... arguments)
    {
        auto* screen = _container.add<Screen>(arguments...);
        screen->setObjectName(name);
        _objects.push_back(screen);
        return screen;
    }

public:
    CClientScreens(CNode& container, CGameAvatarImageFactory& avatars, const CGameCosts& costs)
        : _container(container)
        , _avatars(avatars)
        , _costs(costs)
    {}

    const std::vector<CGameScreenObject*>& objects() const { return _objects; }

    /// Null when no screen has the name.
    CGameScreenObject* findObjectByName(const QString& name) const
    {
        // Gives the first match, so a name used twice would hide the later screen.
        const auto found = std::ranges::find(_objects, name, &QObject::objectName);
        return found == _objects.end() ? nullptr : *found;
    }

    /// Whether its OK returns to wherever the user came from.
    bool isDetour(const CGameScreenObject* screen) const
    {
        // Compares pointers, so null is no detour. The screen flow asks this through the function
        // that the client state gives it.
        return screen == network || screen == info || screen == preference;
    }

    // These initializers run in the order of declaration, after the constructor has bound the
    // three references above. Moving one changes its place in objects().
    CGameScreenWelcome* const welcome = add<CGameScreenWelcome>("GAME_SCREEN_WELCOME");
    CGameScreenMainMenu* const mainMenu = add<CGameScreenMainMenu>("GAME_SCREEN_MAIN_MENU");
    CGameScreenRules* const rules = add<CGameScreenRules>("GAME_SCREEN_RULES");
    CGameScreenAbout* const about = add<CGameScreenAbout>("GAME_SCREEN_ABOUT");
    CGameScreenRating* const rating = add<CGameScreenRating>("GAME_SCREEN_RATING");
    CGameScreenNewGame* const newGame = add<CGameScreenNewGame>("GAME_SCREEN_NEW_GAME");
    CGameScreenCreateGame* const createGame = add<CGameScreenCreateGame>("GAME_SCREEN_CREATE_GAME", _costs);
    CGameScreenRecruit* const recruit = add<CGameScreenRecruit>("GAME_SCREEN_RECRUIT", _avatars);
    CGameScreenJoinToGame* const joinToGame = add<CGameScreenJoinToGame>("GAME_SCREEN_JOIN_TO_GAME", _avatars);
    CGameScreenGame* const game = add<CGameScreenGame>("GAME_SCREEN_GAME", _avatars);
    CGameScreenSignUp* const signUp = add<CGameScreenSignUp>("GAME_SCREEN_SIGNUP");
    CGameScreenRegistration* const registration = add<CGameScreenRegistration>("GAME_SCREEN_REGISTRATION");
    CGameScreenNetwork* const network = add<CGameScreenNetwork>("GAME_SCREEN_NETWORK");
    CGameScreenProfile* const profile = add<CGameScreenProfile>("GAME_SCREEN_PROFILE", _avatars, _costs);
    CGameScreenInfo* const info = add<CGameScreenInfo>("GAME_SCREEN_INFO", _avatars);
    CGameScreenPreference* const preference = add<CGameScreenPreference>("GAME_SCREEN_PREFERENCE");
    CGameScreenLoadGame* const loadGame = add<CGameScreenLoadGame>("GAME_SCREEN_LOAD_GAME", _avatars);
};

} // namespace vesk
