/*
 * Hands hand-built messages to a game server engine and checks what it posts back, then decodes
 * single requests with no engine at all. The engine runs on a stub model that agrees to
 * everything, so a bare acknowledgement in place of a true result shows that a message never
 * became an operation. Posted messages gather in a vector, which is emptied after each request.
 * The decoding tests look up the kind of a request by its id and read the payload directly.
 */
#include "ENGINE/SERVER/CGameServerEngineCustom.h"
#include "ENGINE/SERVER/RequestTable.h"
#include "support/CLogCapture.h"
#include "support/Testing.h"

#include <stdexcept>

namespace vesk {

namespace {

using Ask = CServerMessage;

constexpr int JSON = CTypeMessage::MSG_TYPE_JSON;
constexpr int STRING = CTypeMessage::MSG_TYPE_STRING;

/// Answers every operation with true.
class CAgreeingModel : public CGameServerModel {
public:
    using CGameServerModel::CGameServerModel;

private:
    void doOperation(const CRequest& request) override { response(request.replyID, true, request.frameID); }
};

class CDispatcher : public CGameServerEngineCustom {
public:
    CDispatcher() { _server = std::make_unique<CAgreeingModel>(*this); }

    std::vector<CMessage> answers(const CMessage& request)
    {
        // The answers must be posted before parseMessage returns, as nothing here waits for them.
        // Taking the vector out leaves an empty one, so a later call would not see them again.
        parseMessage(request);
        return std::exchange(_posted, {});
    }

private:
    void postMessage(const CMessage& message) override { _posted.push_back(message); }

    std::vector<CMessage> _posted;
};

CRequest decode(int msgID, const QString& payload)
{
    // The id must be one that findRequestKind knows, since its result is dereferenced unchecked. A
    // request with a bad field still comes back, marked malformed; the exception below is for
    // payloads from which nothing can be read.
    const auto request = decodeRequest(*findRequestKind(msgID), {msgID, JSON, payload});
    if (!request)
        throw std::invalid_argument("no request can be read from " + payload.toStdString());
    return *request;
}

} // namespace

TEST(Dispatch, AReplyCarriesItsResultAndTheRequestsFrame)
{
    const CMessage reply{CClientMessage::MSG_COST_GAMES, JSON, R"({"result":true,"errorMessage":"","errorID":0})", 17};
    // The reply is JSON even where the request was a plain string, and an empty payload will do
    // for an operation that needs no fields.
    for (const int msgType : {STRING, JSON})
        EXPECT_THAT(CDispatcher().answers({Ask::MSG_COST_GAMES, msgType, "", 17}), testing::ElementsAre(reply));
}

TEST(Dispatch, WhatNoOperationCanTakeGetsABareAcknowledgement)
{
    const CLogCapture log;
    const CMessage none{CClientMessage::MSG_NONE, STRING, std::nullopt, 9};
    // The attack fails here in four ways: by the string type, and by a payload that is an array, a
    // cut-off object or absent. Frame 9 comes back each time.
    const CMessage requests[] = {
        {Ask::MSG_PING, JSON, "{}", 9},
        {Ask::MSG_ATTACK, STRING, "{}", 9},
        {Ask::MSG_ATTACK, JSON, "[]", 9},
        {Ask::MSG_ATTACK, JSON, "{", 9},
        {Ask::MSG_ATTACK, JSON, std::nullopt, 9},
        {Ask::MSG_CLEANUP, STRING, "", 9},
        {-1, JSON, "{}", 9},
    };
    for (const CMessage& request : requests)
        EXPECT_THAT(CDispatcher().answers(request), testing::ElementsAre(none)) << request.msgID << request.text();
    // The clean-up is the game's own request, which only the relaying transports act on.
    EXPECT_THAT(log.lines(), testing::ElementsAre("UNKNOWN SERVER MESSAGE: -1"));
}

TEST(Dispatch, ReadsCardsAndLimitsWithTheirDefaults)
{
    const struct {
        int msgID;
        const char* key;
        QString json;
        QString value; ///< empty if the request is malformed
    } cases[] = {
        {Ask::MSG_ATTACK, "card", "14", "14"},         {Ask::MSG_ATTACK, "card", "60", "0"},
        {Ask::MSG_ATTACK, "card", "-1", "0"},          {Ask::MSG_ATTACK, "card", "null", "0"},
        {Ask::MSG_ATTACK, "card", "\"14\"", ""},       {Ask::MSG_RATING_LIST, "limit", "3", "3"},
        {Ask::MSG_RATING_LIST, "limit", "0", "5"},     {Ask::MSG_RATING_LIST, "limit", "null", "5"},
        {Ask::MSG_RATING_LIST, "limit", "false", "5"}, {Ask::MSG_RATING_LIST, "limit", "\"\"", "5"},
        {Ask::MSG_RATING_LIST, "limit", "-1", ""},     {Ask::MSG_RATING_LIST, "limit", "2.5", ""},
        {Ask::MSG_RATING_LIST, "limit", "\"3\"", ""},  {Ask::MSG_RATING_LIST, "limit", "true", ""},
    };
    for (const auto& [msgID, key, json, value] : cases) {
        // The value goes in as raw JSON, so 14 arrives as a number and "14" in quotes as a string.
        // The other fields are well formed, leaving the inserted one as the only cause of a
        // malformed request.
        const CRequest request = decode(msgID, QString(R"({"hid":"k","userID":1,"gameID":2,"%1":%2})").arg(key, json));
        // A null QString equals an empty one, which is how a malformed request matches an empty
        // expectation.
        EXPECT_EQ(request.malformed ? QString() : requestValue(request, key), value) << key << ' ' << json;
    }
}

TEST(Dispatch, TakesTheKeyOutOfAStoredSignInRecord)
{
    EXPECT_EQ(decode(Ask::MSG_CHECK_AUTH, R"({"auth":"{\"uid\":3,\"hid\":\"abc\"}"})").hid, "abc");
    // An auth record takes precedence over the hid beside it: an unreadable record gives an empty
    // key, not "abc".
    EXPECT_EQ(decode(Ask::MSG_CHECK_AUTH, R"({"auth":"rubbish","hid":"abc"})").hid, "");
}

} // namespace vesk
