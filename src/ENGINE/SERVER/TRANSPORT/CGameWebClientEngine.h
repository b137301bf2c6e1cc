#pragma once

#include "ENGINE/SERVER/CGameServerEngineCustom.h"
#include "ENGINE/SERVER/TRANSPORT/CRelayQueue.h"

namespace vesk {

/// The web transport: it hands the requests to the web API's model, one at a time.
class CGameWebClientEngine : public CGameServerEngineCustom {
    Q_OBJECT

public:
    explicit CGameWebClientEngine(CPost postClientMessage);

    void parseMessage(const CMessage& message) override;

    /// Takes the replies of the model and the dispatcher.
    void postMessage(const CMessage& message) override;

private:
    CRelayQueue _frames;
};

} // namespace vesk
