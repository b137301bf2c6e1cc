#include "ENGINE/SERVER/CGameServerModel.h"

namespace vesk {

namespace {

/// Written apart, so that a large result is freed before its text travels on.
QString replyText(std::optional<CJsonValue> result, const CJsonValue& errorMessage, int errorID)
{
    CJsonObject reply;
    if (result)
        reply.set("result", std::move(*result));
    reply.set("errorMessage", errorMessage);
    reply.set("errorID", errorID);
    return reply.toText();
}

} // namespace

void CGameServerModel::response(int msgID, std::optional<CJsonValue> result, int frameID,
                                const CJsonValue& errorMessage, int errorID)
{
    _engine.postMessage(
        {msgID, CTypeMessage::MSG_TYPE_JSON, replyText(std::move(result), errorMessage, errorID), frameID});
}

} // namespace vesk
