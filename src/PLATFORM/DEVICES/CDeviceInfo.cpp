/*
 * Prefers the IMEI, then the build ID, then the IMSI, and remembers even an empty result.
 */
#include "PLATFORM/DEVICES/CDeviceInfo.h"

namespace vesk {

const QString& CDeviceInfo::identifier()
{
    if (!_identifier) {
        const auto [imei, imsi, buildID] = identity();
        _identifier = !imei.isEmpty() ? imei : !buildID.isEmpty() ? buildID : imsi;
    }
    return *_identifier;
}

} // namespace vesk
