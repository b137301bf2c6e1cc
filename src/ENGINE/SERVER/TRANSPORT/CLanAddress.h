#pragma once

#include "ENGINE/PROTOCOL/CMessage.h"

namespace vesk {

/// Where a MSG_CONNECT tells a LAN transport to listen or to connect.
struct CLanAddress {
    static CLanAddress of(const CMessage& connectRequest);

    QString host;
    std::optional<quint16> port; ///< 0 when none was given; nothing when what was given is no port
};

} // namespace vesk
