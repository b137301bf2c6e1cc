/*
 * Joins the client to the server's engine by two channels. Requests and replies both go through
 * post(), so the mode decides for either direction whether a message is delivered within the call
 * or sent.
 */
#include "CServerHalf.h"

namespace vesk {

CServerHalf::CServerHalf(Mode mode, const Factory& makeEngine, CChannel<CMessage>::Receiver client)
    : _mode(mode)
    , _serverToClient("ID_SERVER_TO_CLIENT_CHANNEL_MESSAGE", std::move(client))
    , _clientToServer("ID_CLIENT_TO_SERVER_CHANNEL_MESSAGE",
                      [this](const CMessage& message) { _engine->parseMessage(message); })
{
    // Holds its own copy of makeEngine, since the worker may run this after the caller's reference
    // has ended.
    const auto serverInit = [this, makeEngine] {
        _engine = makeEngine([this](int msgID, int msgType, const std::optional<QString>& msg) {
            post(_serverToClient, {msgID, msgType, msg});
        });
    };
    if (mode == Mode::STANDALONE) {
        serverInit();
        return;
    }

    _worker = std::make_unique<CWorker>(serverInit, [this] { _engine.reset(); });
    // Moved before the thread starts, so that requests are received there and not on the caller's
    // thread.
    _clientToServer.moveToThread(_worker.get());
    QObject::connect(_worker.get(), &QThread::started, [] { debugLog("SERVER_WORKER_STATE_EVENT"); });
    _worker->start();
}

void CServerHalf::post(CChannel<CMessage>& channel, const CMessage& message) const
{
    if (_mode == Mode::STANDALONE)
        channel.deliver(message);
    else
        channel.send(message);
}

} // namespace vesk
