/*
 * Requests pass through the relay queue to the web model one at a time, and its replies return
 * through the queue, which alone decides what reaches the client.
 */
#include "ENGINE/SERVER/TRANSPORT/CGameWebClientEngine.h"

#include "ENGINE/SERVER/TRANSPORT/CGameServerModelWebProxy.h"

namespace vesk {

CGameWebClientEngine::CGameWebClientEngine(CPost postClientMessage)
    : _frames("WEB CLIENT ERROR: ")
{
    auto proxy = std::make_unique<CGameServerModelWebProxy>(*this);
    connect(&_frames, &CRelayQueue::cleared, proxy.get(), &CGameServerModelWebProxy::abortExchanges);
    _server = std::move(proxy);
    // The base version is named because this class's own would hand the frame back to the queue,
    // which drops it as a duplicate.
    connect(&_frames, &CRelayQueue::frameDue, this,
            [this](const CMessage& frame) { CGameServerEngineCustom::parseMessage(frame); });
    connect(&_frames, &CRelayQueue::answered, this, [post = std::move(postClientMessage)](const CMessage& reply) {
        post(reply.msgID, reply.msgType, reply.msg);
    });
}

void CGameWebClientEngine::parseMessage(const CMessage& message)
{
    if (message.msgID == CServerMessage::MSG_CONNECT) {
        _frames.clear();
        CRequest request;
        // Set even when the text is no JSON, since init takes a request without it for a ping.
        request.urlAPI = CJsonObject::parse(message.text()).value_or(CJsonObject()).text("host");
        _server->init(request);
    } else if (message.msgID == CServerMessage::MSG_DISCONNECT) {
        _frames.clear();
    } else {
        _frames.takeRequest(message);
    }
}

void CGameWebClientEngine::postMessage(const CMessage& message)
{
    _frames.takeReply(message);
}

} // namespace vesk
