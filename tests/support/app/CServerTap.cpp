/*
 * Passes a client request on to the real server unless its id is in `lost`, and a server reply on
 * to the client unless its id is in `held`. Requests gather in one growing list, which can be
 * asked for the latest of an id or for what is new. Replies made up by a test, like those released
 * later, go straight to the client without that check.
 */
#include "support/app/CServerTap.h"

#include "CMain.h"

#include <algorithm>
#include <stdexcept>
#include <utility>

namespace vesk {

CServerTap::CServerTap(const CPost& postClientMessage)
    : _postClientMessage(postClientMessage)
    , _server(CMain::gameServer([this](int msgID, int msgType, const std::optional<QString>& msg) {
        if (held.contains(msgID))
            _heldReplies.push_back({msgID, msgType, msg});
        else
            _postClientMessage(msgID, msgType, msg);
    }))
{}

void CServerTap::deliverHeld()
{
    // Cleared first, so that a reply the server gives while these are being delivered passes
    // straight through.
    held.clear();
    for (const CMessage& reply : std::exchange(_heldReplies, {}))
        postMessage(reply);
}

void CServerTap::parseMessage(const CMessage& message)
{
    // Recorded before it is rerouted: `rerouted` reads the payload back through `last`, so the
    // entry must already be there.
    requests.push_back(message);
    if (!lost.contains(message.msgID))
        _server->parseMessage(rerouted(message));
}

void CServerTap::postMessage(const CMessage& message)
{
    _postClientMessage(message.msgID, message.msgType, message.msg);
}

void CServerTap::reply(int msgID, const CJsonValue& result, int errorID)
{
    const CJsonObject payload{{"result", result}, {"errorMessage", ""}, {"errorID", errorID}};
    postMessage({msgID, CTypeMessage::MSG_TYPE_JSON, payload.toText()});
}

std::vector<int> CServerTap::takeIDs()
{
    std::vector<int> ids;
    // The mark stays between calls: with 5 requests of which 3 were taken, this gives the last 2,
    // and a further call gives none.
    for (; _taken < requests.size(); ++_taken)
        ids.push_back(requests[_taken].msgID);
    return ids;
}

CJsonObject CServerTap::last(int msgID) const
{
    const auto found = std::ranges::find(requests.rbegin(), requests.rend(), msgID, &CMessage::msgID);
    if (found == requests.rend())
        throw std::out_of_range("there was no request " + std::to_string(msgID));
    return CJsonObject::parse(found->text()).value_or(CJsonObject());
}

CMessage CServerTap::rerouted(CMessage message) const
{
    if (message.msgID != CServerMessage::MSG_SET_SERVER)
        return message;
    if (const auto server = servers.find(last(message.msgID).integer("type")); server != servers.end())
        message.msg = server->second.toText();
    return message;
}

} // namespace vesk
