#pragma once

#include "ENGINE/PROTOCOL/CGameEngine.h"
#include "ENGINE/SERVER/CGameServerModel.h"

#include <memory>

namespace vesk {

/// The dispatcher, and the base of the transports: it decodes a request and calls its operation on the model.
class CGameServerEngineCustom : public CGameEngine {
    Q_OBJECT

public:
    using CGameEngine::CGameEngine;

    /// Whatever no operation can take is answered with a bare MSG_NONE.
    void parseMessage(const CMessage& message) override;

protected:
    std::unique_ptr<CGameServerModel> _server; ///< a transport that dispatches sets it in its constructor
};

} // namespace vesk
