#pragma once

#include "PLATFORM/CService.h"

#include <QString>

#include <optional>

namespace vesk {

/// What tells this device from every other. A desktop has nothing of the kind.
class CDeviceInfo : public CService<CDeviceInfo> {
public:
    struct Identity {
        QString imei;
        QString imsi;
        QString buildID;
    };

    /// The best of the device's identities, asked for once in a run; empty when it has none.
    const QString& identifier();

protected:
    virtual Identity identity() const { return {}; }

private:
    std::optional<QString> _identifier;
};

} // namespace vesk
