/*
 * Names an event by using its number as an index into a table, where a number that is no event
 * gets the name of EVENT_NONE.
 */
#include "ENGINE/PROTOCOL/CGameEngineEvent.h"

#include <array>

namespace vesk {

// The names stand in the order of the enum, so that place and number agree: EVENT_MAIN_MENU is 5,
// and NAMES[5] is "MainMenu". The static_assert stops the build when an event is added without a
// name, but it compares just the count, so the order has to be kept by hand.
QString CGameEngineEvent::event() const
{
    // clang-format off
    static constexpr std::array NAMES = {
        "None", "GameScreenReady", "GameScreenSleep", "PlayerCardSelect", "PlayerCardGo", "MainMenu", "MenuitemNewGame",
        "MenuitemContinue", "MenuitemRating", "MenuitemRules", "MenuitemAbout", "AboutWWW", "PlayerInfo", "CreateGame",
        "JoinToGame", "CreateThrowUpVeskGame", "CreateShiftUpVeskGame", "CreateThrowUpCoupleVeskGame",
        "CreateShiftUpCoupleVeskGame", "StartGame", "Invited", "SelectGame", "BeatOff", "TakeCards", "RequestDeal",
        "RequestCard", "Attack", "RequestNPCAttack", "RequestNPCDefend", "StrikeOff", "ShiftUp", "Authorizated",
        "NotAuthorizated", "AuthErrorIO", "AuthErrorData", "SignUp", "Registration", "Login", "Registry",
        "AuthErrorCustom", "AuthErrorSignUp", "AuthErrorRegistration", "GameOver", "Network", "ErrorLocalAddress",
        "ErrorLocalPort", "ErrorNetworkID", "ErrorRemotePort", "EmptyLocalAddress", "EmptyRemoteAddress",
        "EmptyURLWebAPI", "Logout", "Ok", "Cancel", "AvatarLoad", "AvatarDelete", "ProfileSave", "ProfileDelete",
        "Preference", "Sound", "Music", "MusiclistLoaded", "MusiclistError", "MusicComplete", "ServerError",
        "ServerUnavailable", "GameBreak", "Balance", "ChatMessage", "ChatClose", "Exit", "SettingsTooLong",
    };
    // clang-format on
    static_assert(NAMES.size() == EVENT_SETTINGS_TOO_LONG + 1);

    // Needed before the table is read, as the constructor takes any int: both -1 and 72 give
    // "GameEngineEventNone".
    const bool known = _eventID >= EVENT_NONE && _eventID <= EVENT_SETTINGS_TOO_LONG;
    return QString("GameEngineEvent") + NAMES[known ? _eventID : EVENT_NONE];
}

} // namespace vesk
