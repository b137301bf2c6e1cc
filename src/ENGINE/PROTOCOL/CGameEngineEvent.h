/*
 * Numbers the events of the client and wraps one such number in a small value object. The object
 * holds nothing but the number, which the constructor takes unchecked, so eventID() can return a
 * value that is not in the enum. event() does check it and finds the name by position, which ties
 * the order of the enum to the table there.
 */
#pragma once

#include <QString>

namespace vesk {

/// Everything that a part of the client can report to its owner, and every reason that a reply can give as its
/// `errorID`.
class CGameEngineEvent {
public:
    // The numbers run from 0 to 71 without a gap, because event() uses them as indexes. A new
    // event belongs at the end, with its name at the end of the table, and the two checks in
    // event() have to move on to the new last constant. One put in the middle would renumber those
    // after it, and a peer that still used the old numbers would read a different reason from an
    // `errorID`.
    enum ID : int {
        EVENT_NONE = 0,
        EVENT_GAME_SCREEN_READY = 1,
        EVENT_GAME_SCREEN_SLEEP = 2,
        EVENT_PLAYER_CARD_SELECT = 3,
        EVENT_PLAYER_CARD_GO = 4,
        EVENT_MAIN_MENU = 5,
        EVENT_MENUITEM_NEW_GAME = 6,
        EVENT_MENUITEM_CONTINUE = 7,
        EVENT_MENUITEM_RATING = 8,
        EVENT_MENUITEM_RULES = 9,
        EVENT_MENUITEM_ABOUT = 10,
        // Its name is "AboutWWW": a name can differ from its constant, so neither can be derived
        // from the other.
        EVENT_WWW = 11,
        EVENT_PLAYER_INFO = 12,
        EVENT_CREATE_GAME = 13,
        EVENT_JOIN_TO_GAME = 14,
        EVENT_CREATE_THROWUP = 15,
        EVENT_CREATE_SHIFTUP = 16,
        EVENT_CREATE_THROWUP_COUPLE = 17,
        EVENT_CREATE_SHIFTUP_COUPLE = 18,
        EVENT_START_GAME = 19,
        EVENT_INVITED = 20,
        EVENT_SELECT_GAME = 21,
        EVENT_BEATOFF = 22,
        EVENT_TAKE_CARDS = 23,
        EVENT_REQUEST_DEAL = 24,
        EVENT_REQUEST_CARD = 25,
        EVENT_ATTACK = 26,
        EVENT_REQUEST_NPC_ATTACK = 27,
        EVENT_REQUEST_NPC_DEFEND = 28,
        EVENT_STRIKEOFF = 29,
        EVENT_SHIFTUP = 30,
        EVENT_AUTHORIZATED = 31,
        EVENT_NOT_AUTHORIZATED = 32,
        EVENT_AUTH_ERROR_IO = 33,
        EVENT_AUTH_ERROR_DATA = 34,
        EVENT_SIGNUP = 35,
        EVENT_REGISTRATION = 36,
        EVENT_LOGIN = 37,
        EVENT_REGISTRY = 38,
        EVENT_AUTH_ERROR_CUSTOM = 39,
        EVENT_AUTH_ERROR_SIGNUP = 40,
        EVENT_AUTH_ERROR_REGISTRATION = 41,
        EVENT_GAMEOVER = 42,
        EVENT_NETWORK = 43,
        EVENT_ERROR_LOCAL_ADDRESS = 44,
        EVENT_ERROR_LOCAL_PORT = 45,
        EVENT_ERROR_NETWORK_ID = 46,
        EVENT_ERROR_REMOTE_PORT = 47,
        EVENT_EMPTY_LOCAL_ADDRESS = 48,
        EVENT_EMPTY_REMOTE_ADDRESS = 49,
        EVENT_EMPTY_URL_WEB_API = 50,
        EVENT_LOGOUT = 51,
        EVENT_OK = 52,
        EVENT_CANCEL = 53,
        EVENT_AVATAR_LOAD = 54,
        EVENT_AVATAR_DELETE = 55,
        EVENT_PROFILE_SAVE = 56,
        EVENT_PROFILE_DELETE = 57,
        EVENT_PREFERENCE = 58,
        EVENT_SOUND = 59,
        EVENT_MUSIC = 60,
        EVENT_MUSICLIST_LOADED = 61,
        EVENT_MUSICLIST_ERROR = 62,
        EVENT_MUSIC_COMPLETE = 63,
        EVENT_SERVER_ERROR = 64,
        EVENT_SERVER_UNAVAILABLE = 65,
        EVENT_GAMEBREAK = 66,
        EVENT_BALANCE = 67,
        EVENT_CHAT_MESSAGE = 68,
        EVENT_CHAT_CLOSE = 69,
        EVENT_EXIT = 70,
        // The upper bound in event(), both for the size of the table and for the range of known
        // numbers.
        EVENT_SETTINGS_TOO_LONG = 71,
    };

    // Explicit, so that a plain int is not turned into an event unnoticed.
    explicit constexpr CGameEngineEvent(int eventID)
        : _eventID(eventID)
    {}

    constexpr int eventID() const { return _eventID; }

    /// The name of the event's type, such as "GameEngineEventMainMenu".
    QString event() const;

private:
    int _eventID;
};

} // namespace vesk
