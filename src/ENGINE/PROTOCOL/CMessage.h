#pragma once

#include "ENGINE/PROTOCOL/CClientMessage.h"
#include "ENGINE/PROTOCOL/CServerMessage.h"
#include "ENGINE/PROTOCOL/CTypeMessage.h"

#include <QString>

#include <functional>
#include <optional>

namespace vesk {

/// The envelope of every request, reply and notice. Its numbers come from peers, so they can have any value.
struct CMessage {
    int msgID = 0;   ///< of CServerMessage or CClientMessage
    int msgType = 0; ///< of CTypeMessage
    std::optional<QString> msg = std::nullopt;
    int frameID = 0; ///< the number of a relayed request, echoed by its reply; it never crosses between the halves

    bool isJson() const { return msgType == CTypeMessage::MSG_TYPE_JSON; }
    QString text() const { return msg.value_or(QString()); }

    bool operator==(const CMessage&) const = default;
};

/// The road to the other half: `postServerMessage` for a client, `postClientMessage` for a server. When both halves
/// share a thread, the answer can arrive before the call returns.
using CPost = std::function<void(int msgID, int msgType, const std::optional<QString>& msg)>;

} // namespace vesk
