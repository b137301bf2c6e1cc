#pragma once

#include "ENGINE/PROTOCOL/CGameEngine.h"
#include "ENGINE/PROTOCOL/CGameNetworkDef.h"
#include "ENGINE/SERVER/LOCAL/CLocalStore.h"
#include "PLATFORM/CJsonObject.h"

#include <array>
#include <memory>

namespace vesk {

/// The router, and the whole server half as the client sees it: it serves MSG_SET_SERVER itself and hands every other
/// request to the transport that was chosen. Build it on the thread on which it runs.
class CGameServerEngine : public CGameEngine {
    Q_OBJECT

public:
    explicit CGameServerEngine(CPost postClientMessage);

    void parseMessage(const CMessage& message) override;

private:
    void setServer(const CJsonObject& settings);

    CLocalStore _store;
    std::array<std::unique_ptr<CGameEngine>, 3> _servers; ///< by network kind
    int _current = CGameNetworkDef::NETWORK_SERVER;
};

} // namespace vesk
