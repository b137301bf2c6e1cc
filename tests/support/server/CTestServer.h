#pragma once

#include "ENGINE/SERVER/CGameServerEngineCustom.h"
#include "ENGINE/SERVER/LOCAL/CGameServerModelLocal.h"

namespace vesk {

/// The local server with no router or transport: its replies go straight to a post.
class CTestServer : public CGameServerEngineCustom {
public:
    explicit CTestServer(CPost postClientMessage,
                         CGameServerModelLocal::Client client = CGameServerModelLocal::CLIENT_OWN)
        : _post(std::move(postClientMessage))
    {
        _server = std::make_unique<CGameServerModelLocal>(*this, _store, client);
    }
    ~CTestServer() override { _server.reset(); }

    void postMessage(const CMessage& message) override { _post(message.msgID, message.msgType, message.msg); }

private:
    CPost _post;
    CLocalStore _store;
};

} // namespace vesk
