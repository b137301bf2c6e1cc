/*
 * Reads host and port from a request's JSON; text that does not parse counts as an empty object.
 */
#include "ENGINE/SERVER/TRANSPORT/CLanAddress.h"

#include "LIB/CStringUtils.h"
#include "PLATFORM/CJsonObject.h"

#include <utility>

namespace vesk {

CLanAddress CLanAddress::of(const CMessage& connectRequest)
{
    const auto json = CJsonObject::parse(connectRequest.text()).value_or(CJsonObject());
    const auto port = json.findValue("port").value_or(nullptr).isNull() ? 0 : json.findInteger("port");

    CLanAddress address{CStringUtils::trim(json.text("host")), std::nullopt};
    // 70000 fits no quint16 and leaves nothing, while a missing or null port gives 0.
    if (port && std::in_range<quint16>(*port))
        address.port = *port;
    return address;
}

} // namespace vesk
