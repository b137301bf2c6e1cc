#include "ENGINE/SERVER/CGameServerEngineCustom.h"

#include "ENGINE/SERVER/RequestTable.h"
#include "PLATFORM/Log.h"

#include <functional>

namespace vesk {

namespace {

/// The requests that the game sends without an operation, such as its own clean-up, are no news for the log.
bool isRequestID(int msgID)
{
    return msgID >= CServerMessage::MSG_PING && msgID <= CServerMessage::MSG_CHAT_MESSAGES;
}

} // namespace

void CGameServerEngineCustom::parseMessage(const CMessage& message)
{
    const CRequestKind* kind = findRequestKind(message.msgID);
    if (!kind) {
        if (!isRequestID(message.msgID))
            debugLog("UNKNOWN SERVER MESSAGE: " + QString::number(message.msgID));
    } else if (const auto request = decodeRequest(*kind, message)) {
        std::invoke(kind->operation, *_server, *request);
        return;
    }
    postMessage({CClientMessage::MSG_NONE, CTypeMessage::MSG_TYPE_STRING, std::nullopt, message.frameID});
}

} // namespace vesk
