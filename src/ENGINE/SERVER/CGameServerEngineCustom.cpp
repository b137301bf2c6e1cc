#include "ENGINE/SERVER/CGameServerEngineCustom.h"

#include "ENGINE/SERVER/RequestTable.h"

#include <functional>

namespace vesk {

void CGameServerEngineCustom::parseMessage(const CMessage& message)
{
    const CRequestKind* kind = findRequestKind(message.msgID);
    if (!kind) {
        _unknownRequests.write("UNKNOWN SERVER MESSAGE: " + QString::number(message.msgID));
    } else if (const auto request = decodeRequest(*kind, message)) {
        std::invoke(kind->operation, *_server, *request);
        return;
    }
    postMessage({CClientMessage::MSG_NONE, CTypeMessage::MSG_TYPE_STRING, std::nullopt, message.frameID});
}

} // namespace vesk
