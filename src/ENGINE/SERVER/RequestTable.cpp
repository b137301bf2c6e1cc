/*
 * Lists the requests that the server takes in one table and decodes messages by it. A row ties a
 * message ID to the model method, the reply ID, the payload keys and the member that holds the
 * acting user. decodeRequest walks a row's keys, and field() finds for each the functions that
 * read it into a CRequest and write it out as text. A new request thus needs a row, and a new key
 * an entry in field() as well. Both tables are built on first use and then stay unchanged.
 */
#include "ENGINE/SERVER/RequestTable.h"

#include "ENGINE/PROTOCOL/CGameEngineEvent.h"
#include "ENGINE/SERVER/CGameServerModel.h"
#include "PLATFORM/CJsonObject.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <map>

namespace vesk {

namespace {

using Ask = CServerMessage;
using Reply = CClientMessage;
using Model = CGameServerModel;

constexpr auto OWNER = &CRequest::ownerID;
constexpr auto USER = &CRequest::userID;

const std::vector<CRequestKind>& requestKinds()
{
    // clang-format off
    static const std::vector<CRequestKind> kinds{
        {Ask::MSG_PING, &Model::init, Reply::MSG_PONG},
        {Ask::MSG_CHECK_AUTH, &Model::doCheckAuth, Reply::MSG_AUTH_RESPONSE, {"hid"}},
        {Ask::MSG_LOGOUT, &Model::doLogout, Reply::MSG_NONE, {"hid", "userID"}},
        {Ask::MSG_SIGNUP, &Model::doSignUp, Reply::MSG_AUTH_RESPONSE, {"login", "password"}},
        {Ask::MSG_REGISTRATION, &Model::doRegistry, Reply::MSG_AUTH_RESPONSE, {"login", "password", "fullName"}},
        {Ask::MSG_CREATE_GAME, &Model::doCreateGame, Reply::MSG_CREATED_GAME, {"hid", "ownerID", "gameType"}, OWNER},
        {Ask::MSG_LIST_OWNER_INVITING_GAMES, &Model::doGetListInvitingGames, Reply::MSG_LIST_OWNER_INVITING_GAMES,
            {"hid", "ownerID", "gameID"}, OWNER},
        {Ask::MSG_INVITE_PLAYER, &Model::doInvitePlayer, Reply::MSG_INVITED_PLAYER,
            {"hid", "ownerID", "gameID", "userID"}, OWNER},
        {Ask::MSG_REMOVE_PLAYER, &Model::doRemovePlayer, Reply::MSG_REMOVED_PLAYER,
            {"hid", "ownerID", "gameID", "userID"}, OWNER},
        {Ask::MSG_REMOVE_GAME, &Model::doRemoveGame, Reply::MSG_REMOVED_GAME, {"hid", "ownerID", "gameID"}, OWNER},
        {Ask::MSG_START_GAME, &Model::doStartGame, Reply::MSG_STARTED_GAME, {"hid", "ownerID", "gameID"}, OWNER},
        {Ask::MSG_GAME_SNAPSHOT, &Model::doGetGameSnapshot, Reply::MSG_GAME_SNAPSHOT,
            {"hid", "userID", "gameID"}, USER},
        {Ask::MSG_REQUEST_DEAL, &Model::doRequestDealCards, Reply::MSG_NONE, {"hid", "ownerID", "gameID"}, OWNER},
        {Ask::MSG_REQUEST_CARD, &Model::doRequestCard, Reply::MSG_NONE, {"hid", "ownerID", "gameID", "userID"}, OWNER},
        {Ask::MSG_ATTACK, &Model::doGameAttack, Reply::MSG_NONE, {"hid", "gameID", "userID", "card"}, USER},
        {Ask::MSG_REQUEST_NPC_ATTACK, &Model::doRequestAttackNPC, Reply::MSG_NONE,
            {"hid", "ownerID", "gameID", "userID"}, OWNER},
        {Ask::MSG_REQUEST_NPC_DEFEND, &Model::doRequestDefendNPC, Reply::MSG_NONE,
            {"hid", "ownerID", "gameID", "userID"}, OWNER},
        {Ask::MSG_STRIKEOFF, &Model::doGameStrikeOff, Reply::MSG_NONE, {"hid", "gameID", "userID", "card"}, USER},
        {Ask::MSG_SHIFTUP, &Model::doGameShiftUp, Reply::MSG_NONE, {"hid", "gameID", "userID", "card"}, USER},
        {Ask::MSG_TRIGGER_RESET, &Model::doResetTrigger, Reply::MSG_NONE, {"hid", "gameID"}},
        {Ask::MSG_RATING_LIST, &Model::doGetRatingList, Reply::MSG_LIST_RATINGS, {"hid", "limit"}},
        {Ask::MSG_LIST_AVAILABLE_GAMES, &Model::doGetListAvailableGames, Reply::MSG_LIST_AVAILABLE_GAMES,
            {"hid", "userID"}, USER},
        {Ask::MSG_JOIN_TO_GAME, &Model::doJoinToGame, Reply::MSG_JOINED_TO_GAME, {"hid", "gameID", "userID"}, USER},
        {Ask::MSG_LEAVE_GAME, &Model::doLeaveGame, Reply::MSG_LEAVED_GAME, {"hid", "gameID", "userID"}, USER},
        {Ask::MSG_LEAVE_ALL_GAMES, &Model::doLeaveAllGames, Reply::MSG_LEAVED_ALL_GAMES, {"hid", "userID"}, USER},
        {Ask::MSG_SAVE_PROFILE, &Model::doSaveProfile, Reply::MSG_NONE, {"hid", "userID", "userName", "image"}, USER},
        {Ask::MSG_DELETE_PROFILE, &Model::doDeleteProfile, Reply::MSG_NONE, {"hid", "userID"}, USER},
        {Ask::MSG_COST_GAMES, &Model::getCostGames, Reply::MSG_COST_GAMES},
        {Ask::MSG_LIST_SAVING_GAMES, &Model::doGetListSavingGames, Reply::MSG_LIST_SAVING_GAMES,
            {"hid", "ownerID"}, OWNER},
        {Ask::MSG_RESTORE_GAME, &Model::doRestoreGame, Reply::MSG_RESTORED_GAME, {"hid", "ownerID", "gameID"}, OWNER},
        {Ask::MSG_CHAT_MESSAGE, &Model::doAddMessage, Reply::MSG_NONE, {"hid", "userID", "gameID", "msg"}, USER},
        {Ask::MSG_CHAT_MESSAGES, &Model::doGetMessages, Reply::MSG_CHAT_MESSAGES, {"hid", "gameID"}},
    };
    // clang-format on
    return kinds;
}

bool isAbsent(const CJsonObject& json, std::string_view key)
{
    return json.findValue(key).value_or(nullptr).isNull();
}

template <typename Value>
bool take(Value& member, const std::optional<Value>& found)
{
    // Without a value the member keeps what it had, which in a fresh request is its default.
    if (found)
        member = *found;
    return found.has_value();
}

// Each reader answers whether the payload's member was acceptable.

bool read(int& member, const CJsonObject& json, std::string_view key)
{
    return take(member, json.findInteger(key));
}

bool read(QString& member, const CJsonObject& json, std::string_view key)
{
    return take(member, json.findText(key));
}

bool read(std::optional<QString>& member, const CJsonObject& json, std::string_view key)
{
    // Absent text and a value of another type both leave the member empty, but only the second is
    // unacceptable.
    member = json.findText(key);
    return member || isAbsent(json, key);
}

bool read(CPlayingCard& member, const CJsonObject& json, std::string_view key)
{
    // A missing card is acceptable, while a value that is not a number is not. Whether the number
    // stands for a card is not judged by the result.
    member = CPlayingCard::makeInstanceFromHash(json.integer(key));
    return json.findReal(key) || isAbsent(json, key);
}

bool readLimit(CRequest& request, const CJsonObject& json, std::string_view key)
{
    const auto number = json.findReal(key);
    // Only positive whole numbers set a limit, and one that wholePart cannot give becomes the
    // largest int: 20 gives 20, while 2.5 and -5 are not acceptable.
    if (number && *number > 0 && std::trunc(*number) == *number) {
        request.limit = wholePart(*number).value_or(std::numeric_limits<int>::max());
        return true;
    }
    // Absent, null, 0, false and empty text count as no limit given: they are accepted, and
    // request.limit keeps its default.
    return isAbsent(json, key) || number == 0 || json.findFlag(key) == false || json.findText(key) == QString();
}

QString toText(int number)
{
    return QString::number(number);
}

QString toText(const std::optional<QString>& text)
{
    return text.value_or(QString());
}

QString toText(const CPlayingCard& card)
{
    return toText(card.hash());
}

/// How a key of a payload gets into a request, and out of it again.
struct Field {
    bool (*read)(CRequest& request, const CJsonObject& json, std::string_view key);
    QString (*text)(const CRequest& request);
};

// The type of the member picks the overloads of read and toText, so a member of a new type needs
// one of each.
template <auto member>
constexpr Field FIELD{
    [](CRequest& request, const CJsonObject& json, std::string_view key) { return read(request.*member, json, key); },
    [](const CRequest& request) { return toText(request.*member); },
};

const Field& field(std::string_view key)
{
    // limit has a reader of its own but the usual text. The views refer to string literals, so the
    // keys outlive the map.
    static const std::map<std::string_view, Field> fields{
        {"hid", FIELD<&CRequest::hid>},           {"ownerID", FIELD<&CRequest::ownerID>},
        {"userID", FIELD<&CRequest::userID>},     {"gameID", FIELD<&CRequest::gameID>},
        {"gameType", FIELD<&CRequest::gameType>}, {"limit", {readLimit, FIELD<&CRequest::limit>.text}},
        {"card", FIELD<&CRequest::card>},         {"login", FIELD<&CRequest::login>},
        {"password", FIELD<&CRequest::password>}, {"fullName", FIELD<&CRequest::fullName>},
        {"userName", FIELD<&CRequest::userName>}, {"image", FIELD<&CRequest::image>},
        {"msg", FIELD<&CRequest::msg>},
    };
    // at() throws std::out_of_range for an unknown key, so each key in a row of requestKinds must
    // have an entry above.
    return fields.at(key);
}

/// Brings the few payloads that differ from their row into its form.
void normalise(CJsonObject& json, int msgID)
{
    // The hid of this request lies inside a JSON text under auth. It is lifted to the top level,
    // where the row's key looks for it; a text that does not parse counts as an empty object.
    if (msgID == Ask::MSG_CHECK_AUTH)
        json.set("hid", CJsonObject::parse(json.text("auth")).value_or(CJsonObject()).text("hid"));
    else if (msgID == Ask::MSG_LIST_OWNER_INVITING_GAMES && isAbsent(json, "gameID"))
        json.set("gameID", 0);
}

} // namespace

const CRequestKind* findRequestKind(int msgID)
{
    const auto found = std::ranges::find(requestKinds(), msgID, &CRequestKind::msgID);
    // The pointer refers to the static table and stays valid; null means that no row has this ID.
    return found != requestKinds().end() ? &*found : nullptr;
}

bool mayAnswer(int msgID, int replyID)
{
    switch (replyID) {
    // These replies may answer any message, even one without a row; any other must be the one that
    // the row names.
    case Reply::MSG_NONE:
    case Reply::MSG_AUTH_RESPONSE:
    case Reply::MSG_SERVER_ERROR:
    case Reply::MSG_SERVER_UNAVAILABLE:
        return true;
    default:
        const CRequestKind* kind = findRequestKind(msgID);
        return kind && kind->replyID == replyID;
    }
}

CMessage failedExchange(int frameID)
{
    const CJsonObject payload{{"result", nullptr},
                              {"errorMessage", "LANG_SERVER_MESSAGE"},
                              {"errorID", CGameEngineEvent::EVENT_SERVER_ERROR}};
    return {Reply::MSG_SERVER_ERROR, CTypeMessage::MSG_TYPE_JSON, payload.toText(), frameID};
}

std::optional<CRequest> decodeRequest(const CRequestKind& kind, const CMessage& message)
{
    CRequest request;
    request.msgID = kind.msgID;
    request.replyID = kind.replyID;
    request.frameID = message.frameID;

    if (kind.msgID == Ask::MSG_COST_GAMES)
        return request;
    // A ping carries plain text instead of JSON, so its row has no keys, and another message type
    // is rejected.
    if (kind.msgID == Ask::MSG_PING) {
        request.pathLocalStorage = message.text();
        return message.msgType == CTypeMessage::MSG_TYPE_STRING ? std::optional(request) : std::nullopt;
    }

    // An empty result means that the message could not be decoded at all, while malformed marks a
    // decoded request with an unacceptable member.
    auto json = message.isJson() ? CJsonObject::parse(message.text()) : std::nullopt;
    if (!json)
        return std::nullopt;
    // This has to come before the keys are read: a missing gameID in a request for the owner's
    // inviting games becomes 0 here and would otherwise make it malformed.
    normalise(*json, kind.msgID);
    // The right side of |= is evaluated each time, so the remaining keys are read even after a bad
    // one.
    for (const std::string_view key : kind.keys)
        request.malformed |= !field(key).read(request, *json, key);
    if (kind.msgID == Ask::MSG_LIST_AVAILABLE_GAMES)
        request.ownerID = request.userID;
    // A row can list userID and still name no acting member, as the one for MSG_LOGOUT does;
    // actingID then keeps its default.
    if (kind.actingID)
        request.actingID = request.*kind.actingID;
    return request;
}

QString requestValue(const CRequest& request, std::string_view key)
{
    // The key comes from the caller and not from a row, so an unknown one throws here.
    return field(key).text(request);
}

} // namespace vesk
