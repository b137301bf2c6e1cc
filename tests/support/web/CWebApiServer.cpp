/*
 * Answers web forms by translating them into the messages of the local game server. `serve` finds
 * the endpoint, lets `requestOf` build the message and passes it to `parseMessage`. The model's
 * reply comes back through `postMessage` into `_reply`, from which `replyBody` makes the response.
 * The reply must therefore be posted before `parseMessage` returns.
 */
#include "support/web/CWebApiServer.h"

#include "ENGINE/SERVER/LOCAL/CGameServerModelLocal.h"
#include "ENGINE/SERVER/TRANSPORT/WebEndpoints.h"

#include <algorithm>

namespace vesk {

namespace {

bool isNumber(std::string_view key)
{
    return key.ends_with("ID") || key == "gameType" || key == "limit" || key == "card";
}

/// The request that a client made, for its web transport to post this form.
std::optional<CMessage> requestOf(const QString& path, const QMap<QString, QString>& form)
{
    const auto endpoint = std::ranges::find_if(webEndpoints(), [&](const auto& row) { return path == row.path; });
    if (endpoint == webEndpoints().end())
        return std::nullopt;

    CJsonObject payload;
    // A field that the form lacks becomes 0 or an empty text, and so does a number that cannot be
    // read.
    for (const auto& [name, key] : endpoint->fields)
        payload.set(key, isNumber(key) ? CJsonValue(form[name].toInt()) : CJsonValue(form[name]));

    int msgID = endpoint->msgID;
    // The text is made before "auth" is added, so it holds just the form's own fields.
    if (msgID == CServerMessage::MSG_CHECK_AUTH)
        payload.set("auth", payload.toText());
    else if (msgID == CServerMessage::MSG_LEAVE_GAME && payload.integer("gameID") == 0)
        msgID = CServerMessage::MSG_LEAVE_ALL_GAMES;
    return CMessage{msgID, CTypeMessage::MSG_TYPE_JSON, payload.toText()};
}

} // namespace

CWebApiServer::CWebApiServer()
{
    _store.open(_folder.path());
    // The cast is made here because the base is private, and `make_unique` could not convert to
    // it.
    _server = std::make_unique<CGameServerModelLocal>(static_cast<CGameEngine&>(*this), _store);
}

CWebApiServer::~CWebApiServer()
{
    _server.reset(); // before the store that it uses
}

void CWebApiServer::setCosts(const QString& costs, const QString& balanceUrl)
{
    _costs = costs;
    _balanceUrl = balanceUrl;
}

void CWebApiServer::serve(const CHttpExchange& exchange)
{
    // For "/vesk/signUp" the parts are "", "vesk" and "signUp", so part 2 is the endpoint.
    const QString path = exchange.target.section('/', 2, 2);
    const auto request = requestOf(path, exchange.form());
    if (!request) {
        exchange.answer("<h1>Not Found</h1>", 404);
    } else if (_failing.removeOne(path)) {
        // One entry is used up per failure, so naming an endpoint twice fails two requests.
        exchange.answer("<h1>Internal Server Error</h1>", 500);
    } else {
        parseMessage(*request);
        exchange.answer(replyBody().toText().toUtf8());
    }
}

CJsonObject CWebApiServer::replyBody() const
{
    auto body = CJsonObject::parse(_reply.text()).value_or(CJsonObject());
    body.set("msgID", _reply.msgID);
    if (_reply.msgID == CClientMessage::MSG_COST_GAMES && !_costs.isEmpty()) {
        // "result" is JSON kept as text inside the JSON body, so it is parsed, extended and
        // written back as text.
        auto result = CJsonObject::parse(body.text("result")).value_or(CJsonObject());
        result.set("costs", _costs);
        result.set("balanceURL", _balanceUrl);
        body.set("result", result.toText());
    }
    return body;
}

} // namespace vesk
