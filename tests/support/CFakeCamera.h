#pragma once

#include "PLATFORM/DEVICES/CCamera.h"

#include <utility>

namespace vesk {

/// A camera that the device has only when the test says so, and whose viewfinder stays open until the test ends it.
class CFakeCamera : public CStandIn<CCamera> {
public:
    bool present = false;

    /// Throws, which fails the test, when the viewfinder is not open.
    void finish(const std::optional<QString>& path) { std::exchange(_finished, {})(path); }

    bool available() const override { return present; }
    void capture(const Texts& /*texts*/, QObject* /*context*/, Finished finished) override
    {
        _finished = std::move(finished);
    }

private:
    Finished _finished;
};

} // namespace vesk
