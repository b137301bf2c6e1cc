#pragma once

#include "ENGINE/PROTOCOL/CGameEngine.h"
#include "PLATFORM/CJsonObject.h"

#include <map>
#include <memory>
#include <set>
#include <vector>

namespace vesk {

/// Sits in front of an application's real server: it records the client's requests, and can lose some and answer in
/// the server's place.
class CServerTap : public CGameEngine {
public:
    explicit CServerTap(const CPost& postClientMessage);

    void parseMessage(const CMessage& message) override;

    /// Gives the client a message as if the server had sent it: `postMessage({MSG_SERVER_ERROR})`.
    void postMessage(const CMessage& message) override;

    /// The same, for a reply in its usual JSON form.
    void reply(int msgID, const CJsonValue& result, int errorID = 0);

    /// The ids of the requests since the last call, in order.
    std::vector<int> takeIDs();

    /// The payload of the latest request with this id. Throws when there was none.
    CJsonObject last(int msgID) const;

    std::vector<CMessage> requests;

    /// Requests with these ids are recorded, but never reach the server.
    std::set<int> lost;

    /// The server's replies with these ids are kept back, as a slow server's would be, until `deliverHeld`.
    std::set<int> held;

    /// Gives the client the replies that were kept back, in order, and keeps back no more of them.
    void deliverHeld();

    /// The replies kept back so far.
    const std::vector<CMessage>& heldReplies() const { return _heldReplies; }

    /// By network kind, the payload of MSG_SET_SERVER that takes the place of whatever address the user has typed.
    std::map<int, CJsonObject> servers;

private:
    CMessage rerouted(CMessage message) const;

    CPost _postClientMessage;
    std::vector<CMessage> _heldReplies;
    std::unique_ptr<CGameEngine> _server;
    std::size_t _taken = 0;
};

} // namespace vesk
