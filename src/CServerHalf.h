#pragma once

#include "ENGINE/PROTOCOL/CGameEngine.h"
#include "PLATFORM/CChannel.h"
#include "PLATFORM/CWorker.h"

#include <memory>

namespace vesk {

/// The server's engine and the two channels that join it to the client: the only road between the halves.
class CServerHalf {
public:
    enum class Mode {
        WORKER,    ///< on a thread of its own
        STANDALONE ///< on the client's thread, where a reply arrives inside the post that asked for it
    };

    using Factory = std::function<std::unique_ptr<CGameEngine>(CPost postClientMessage)>;

    /// `makeEngine` is called on the server's thread, `client` on the caller's.
    CServerHalf(Mode mode, const Factory& makeEngine, CChannel<CMessage>::Receiver client);

    void postServerMessage(const CMessage& message) { post(_clientToServer, message); }

private:
    void post(CChannel<CMessage>& channel, const CMessage& message) const;

    const Mode _mode;
    CChannel<CMessage> _serverToClient;
    CChannel<CMessage> _clientToServer;
    std::unique_ptr<CGameEngine> _engine; ///< only for the server's thread
    std::unique_ptr<CWorker> _worker;     ///< last, so that the thread ends before anything that it uses
};

} // namespace vesk
