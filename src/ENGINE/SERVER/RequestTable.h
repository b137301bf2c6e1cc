#pragma once

#include "ENGINE/PROTOCOL/CMessage.h"
#include "ENGINE/SERVER/CRequest.h"

#include <string_view>
#include <vector>

// Which operation serves a request, what the request carries and what it is answered with.
namespace vesk {

class CGameServerModel;

/// A row of the request table.
struct CRequestKind {
    int msgID = 0;
    void (CGameServerModel::*operation)(const CRequest&) = nullptr;
    int replyID = 0;
    // NOLINTNEXTLINE(readability-redundant-member-init): GCC warns of initializer lists that omit it
    std::vector<std::string_view> keys = {}; ///< its members, by their names in the JSON payload
    int CRequest::*actingID = nullptr;       ///< the member that names the sender
};

/// Null for an id that no operation serves.
const CRequestKind* findRequestKind(int msgID);

/// Whether a reply of `replyID` can answer a request of `msgID`: it is the request's own reply, or one that any request
/// may get (a failure notice, the sign-in gate's answer, or the acknowledgement of a request that is not served).
bool mayAnswer(int msgID, int replyID);

/// The answer to a request whose exchange with another server failed, or that the server answered with a reply that
/// cannot answer it.
CMessage failedExchange(int frameID);

/// Nothing when the payload is not of the type that the kind takes.
std::optional<CRequest> decodeRequest(const CRequestKind& kind, const CMessage& message);

/// The value of one of a request's keys as text: a number in decimal, a card as its hash, no value as the empty text.
QString requestValue(const CRequest& request, std::string_view key);

} // namespace vesk
