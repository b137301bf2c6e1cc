#include "ENGINE/SERVER/CGameServerModel.h"

namespace vesk {

void CGameServerModel::response(int msgID, const std::optional<CJsonValue>& result, int frameID,
                                const CJsonValue& errorMessage, int errorID)
{
    CJsonObject reply;
    if (result)
        reply.set("result", *result);
    reply.set("errorMessage", errorMessage);
    reply.set("errorID", errorID);
    _engine.postMessage({msgID, CTypeMessage::MSG_TYPE_JSON, reply.toText(), frameID});
}

} // namespace vesk
