#include "ENGINE/SERVER/TRANSPORT/CRelayQueue.h"

#include "ENGINE/SERVER/RequestTable.h"
#include "PLATFORM/Log.h"

#include <algorithm>

namespace vesk {

CRelayQueue::CRelayQueue(QString errorPrefix)
    : _errorPrefix(std::move(errorPrefix))
{
    connect(&_watchdog, &CTimer::tick, this, &CRelayQueue::onWatchdogTimerEvent);
}

void CRelayQueue::takeRequest(const CMessage& request)
{
    switch (request.msgID) {
    case CServerMessage::MSG_CLEANUP:
        clear();
        return;
    case CServerMessage::MSG_LEAVE_GAME:
    case CServerMessage::MSG_LEAVE_ALL_GAMES:
        clear();
        break;
    default:
        break;
    }

    if (findFrame(request) || _frames.size() == MAX_FRAMES)
        return;
    _frames.push_back({request.msgID, request.msgType, request.msg, generateFrameID()});
    if (_frames.size() == 1)
        sendFrame();
}

void CRelayQueue::takeReply(const CMessage& reply)
{
    // A stray reply sends nothing: the watchdog sends the head again in its time anyway, and a server that streams
    // replies nobody asked for would otherwise have it sent once for each.
    if (_frames.empty() || _frames.front().frameID != reply.frameID)
        return;
    _watchdog.stop();
    const int requestID = _frames.front().msgID;
    _frames.pop_front();
    if (mayAnswer(requestID, reply.msgID)) {
        Q_EMIT answered(reply);
    } else {
        debugLog(_errorPrefix + QString("Request %1 was answered with reply %2: ").arg(requestID).arg(reply.msgID) +
                 peerText(reply.msg.value_or("null")));
        Q_EMIT answered(failedExchange(reply.frameID));
    }
    // If the watchdog runs again, whoever took the answer has posted a request that is in flight already.
    if (!_watchdog.running())
        sendFrame();
}

void CRelayQueue::restart()
{
    _watchdog.stop();
    sendFrame();
}

void CRelayQueue::postpone()
{
    if (_watchdog.running())
        _watchdog.startOver();
}

void CRelayQueue::clear()
{
    _frames.clear();
    _watchdog.stop();
    Q_EMIT cleared();
}

int CRelayQueue::generateFrameID()
{
    return ++_frameID;
}

bool CRelayQueue::findFrame(const CMessage& request) const
{
    return std::ranges::any_of(_frames, [&](const CMessage& frame) {
        return frame.msgID == request.msgID && frame.msgType == request.msgType && frame.msg == request.msg;
    });
}

void CRelayQueue::sendFrame()
{
    if (_frames.empty())
        return;
    _watchdog.start();
    // A copy, as the answer can remove the head before the signal returns.
    Q_EMIT frameDue(CMessage(_frames.front()));
}

void CRelayQueue::onWatchdogTimerEvent()
{
    debugLog("LAN CLIENT WATCHDOG");
    sendFrame();
}

} // namespace vesk
